/*
 * Writes one table's section of the page. put_heading opens the section, which carries the table's
 * file name as its id, and a "lead" block. The table's three header lines follow, then any notes.
 * Then, for each chart from plan_charts, a figure with one or two panels drawn by put_chart_svg, a
 * legend, and the measures when given. The lead block is closed after the first figure, or right
 * after the notes when nothing can be drawn. put_missing_table writes the same opening with a
 * single note instead. The first note's text is returned to the caller, which reports it as the
 * table's problem.
 */
#include "report/table_section.h"

#include <algorithm>

#include "drawing/html_text.h"
#include "report/chart_plan.h"
#include "report/svg_chart.h"

namespace {

void put_heading(std::string& out, std::string_view file_name, bool link) {
    // The name as a link writes it: an id without blanks for any stem, and the same text as the links.
    out += "<section class=\"table\" id=\"";
    put_href(out, file_name);
    // The heading, header lines, notes and first chart print together.
    out += "\"><div class=\"lead\"><h2>";
    if (link) {
        out += "<a href=\"";
        put_href(out, file_name);
        out += "\">";
    }
    put_html(out, file_name);
    out += link ? "</a></h2>" : "</h2>";
}

const table_ident* ident_of(const csv_table& t, std::size_t series) {
    // Null for no_series, for a series index past the table, or for an ident index past the
    // idents.
    if (series == no_series || series >= t.series.size()) return nullptr;
    const std::size_t i = t.series[series].ident;
    return i < t.idents.size() ? &t.idents[i] : nullptr;
}

const table_ident* ident_of(const csv_table& t, const planned_line& l) {
    const table_ident* id = ident_of(t, l.first);
    // If the first series has no ident, the second series' ident identifies the line.
    return id != nullptr ? id : ident_of(t, l.second);
}

// Under the chart: per line its identification, colour, and the largest absolute value of each
// panel with its abscissa, both as the table has them.
void put_legend(std::string& out, const csv_table& t, const planned_chart& c) {
    // Legend columns are the union of the lines' field names, in the order first seen. A line
    // lacking a field gets an empty cell.
    std::vector<std::string> tags;
    for (const planned_line& l : c.lines)
        if (const table_ident* id = ident_of(t, l))
            for (const auto& f : id->fields)
                if (std::find(tags.begin(), tags.end(), f.first) == tags.end()) tags.push_back(f.first);
    // E.g. axis label "FREQUENCY" and unit "HZ" give "at FREQUENCY HZ". An empty part is dropped.
    std::string at = "at";
    for (const std::string* part : {&t.axis_label, &t.axis_unit})
        if (!part->empty()) at += " " + *part;
    out += "<table class=\"legend\"><tr><th>colour</th>";
    for (const std::string& tag : tags) put_cell(out, tag, "th");
    // A paired chart repeats the three columns for its second panel.
    for (int p = 0; p < (c.paired ? 2 : 1); ++p) {
        put_cell(out, "line", "th");
        put_cell(out, "value of largest magnitude", "th");
        put_cell(out, at, "th");
    }
    out += "</tr>";
    for (std::size_t k = 0; k < c.lines.size(); ++k) {
        out += "<tr><td><svg width=\"24\" height=\"10\" aria-hidden=\"true\"><path d=\"M0,5h24\" stroke=\"";
        out += line_colour(k);
        out += "\" stroke-width=\"3\"/></svg></td>";
        const table_ident* id = ident_of(t, c.lines[k]);
        for (const std::string& tag : tags) {
            std::string_view v;
            if (id != nullptr)
                for (const auto& f : id->fields)
                    if (f.first == tag) v = f.second;
            put_cell(out, v);
        }
        for (std::size_t s : {c.lines[k].first, c.lines[k].second}) {
            if (s == c.lines[k].second && !c.paired) break;
            const bool there = s != no_series && s < t.series.size();
            put_cell(out, there ? t.series[s].label : "");
            put_cell(out, there ? t.series[s].peak_text : "");
            put_cell(out, there ? t.series[s].peak_at_text : "");
        }
        out += "</tr>";
    }
    out += "</table>";
}

}  // namespace

std::string put_table_section(std::string& out, std::string_view file_name, const csv_table& t, table_axes axes,
                              const sheet_measures* measures) {
    put_heading(out, file_name, true);
    out += "<p class=\"head\">";
    put_html(out, t.kind_line);
    out += "<br>";
    put_html(out, t.title_line);
    out += "<br>";
    put_html(out, t.factor_line);
    out += "</p>";
    std::string problem;
    // Every note is printed, but only the first becomes the returned problem.
    auto note = [&](const std::string& what) {
        out += "<p class=\"note\">";
        put_html(out, file_name);
        out += ": ";
        put_html(out, what);
        out += "</p>";
        if (problem.empty()) problem = what;
    };
    if (t.stop_line != 0) note("reading stopped at " + t.note);  // the note names the line
    const std::vector<planned_chart> charts = plan_charts(t);
    const x_scale x = make_x_scale(t.abscissa, axes.log_x);
    const bool rows = !charts.empty() && !t.abscissa.empty();
    // The checks run in order. With no charts or no rows the text is "no data rows". Otherwise,
    // rows that all sit off the axis get the logarithmic or the linear text.
    if (!rows || std::none_of(x.column.begin(), x.column.end(), [](int c) { return c >= 0; })) {
        note(!rows        ? "no data rows to draw"
             : axes.log_x ? "no value above 0 in the first column for a logarithmic axis"
                          : "no value in the first column to draw over");
        // No figure follows, so the lead block and the section are closed here.
        out += "</div></section>\n";
        return problem;
    }
    // E.g. "FREQUENCY HZ, logarithmic" for a logarithmic frequency axis.
    const chart_texts texts{std::string(file_name),
                            t.axis_label + (t.axis_unit.empty() ? "" : " " + t.axis_unit) +
                                (axes.log_x ? ", logarithmic" : "")};
    for (std::size_t k = 0; k < charts.size(); ++k) {
        const planned_chart& c = charts[k];
        out += "<figure>";
        std::size_t left_out = 0;
        // Panel 0 draws each line's first series and panel 1 its second. Only panel 0 may use a
        // logarithmic value axis.
        for (int p = 0; p < (c.paired ? 2 : 1); ++p) {
            std::vector<const table_series*> lines;
            for (const planned_line& l : c.lines) {
                const std::size_t s = p == 0 ? l.first : l.second;
                // A missing series is kept as null, so positions, colours and legend rows stay
                // aligned.
                lines.push_back(s != no_series && s < t.series.size() ? &t.series[s] : nullptr);
            }
            // Dropped values of both panels add up into the one note below.
            left_out += put_chart_svg(out, x, texts, lines, p == 0 && axes.log_amplitude);
        }
        put_legend(out, t, c);
        if (measures != nullptr) put_chart_measures(out, *measures, file_name, c);
        if (left_out != 0) {
            out += "<p class=\"note\">";
            put_int(out, static_cast<long long>(left_out));
            out += left_out == 1 ? " value of 0 or below is" : " values of 0 or below are";
            out += " left out of the logarithmic scale.</p>";
        }
        // Closing the lead block after the first figure keeps the heading, header lines and first
        // chart together.
        out += k == 0 ? "</figure></div>\n" : "</figure>\n";
    }
    out += "</section>\n";
    return problem;
}

void put_missing_table(std::string& out, std::string_view file_name, std::string_view why) {
    // With no file to open, the heading is plain text, not a link.
    put_heading(out, file_name, false);
    out += "<p class=\"note\">";
    put_html(out, file_name);
    out += ": ";
    put_html(out, why);
    out += "</p></div></section>\n";
}
