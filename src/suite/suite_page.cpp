/*
 * Builds the suite's HTML report as one string. It holds a page frame with its own style and the
 * suite name. When a check was made, the verdict follows with its table and a chart of the
 * records' spectra against the target. After that come one chart per page request of the runs'
 * column peaks, and last the table of runs. Each part appends to the same output; text goes
 * through put_html and link parts through put_href, and the charts draw with the plot helpers and
 * the classes in suite_style.
 */
#include "suite/suite_page.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "drawing/html_text.h"
#include "drawing/page_frame.h"
#include "drawing/svg_plot.h"
#include "suite/check_tables.h"

namespace {

// The keys, charts and cells below use these class names, including pass and fail for results and
// num for right-aligned numbers.
constexpr const char* suite_style = R"(.rng{fill:#e6edf7}.rec{fill:none;stroke:#a8a8a8;stroke-width:0.8}
.mean{fill:none;stroke:#000;stroke-width:2.4;stroke-linejoin:round}.tgt{fill:none;stroke:#d62728;stroke-width:1.6}
.lim{fill:none;stroke:#d62728;stroke-width:1.4;stroke-dasharray:6 4}.mk{fill:none;stroke:#1f77b4;stroke-width:2}
.band{fill:#cfe0f3;stroke:none}.pmean{fill:none;stroke:#1f77b4;stroke-width:2;stroke-linejoin:round}
.dot{fill:#444;fill-opacity:0.55}.pass{color:#006000;font-weight:bold}.fail{color:#a00000;font-weight:bold}.key span{margin-right:14px;white-space:nowrap}.num{text-align:right}
)";

// A legend entry: a short sample of a line or area drawn with `cls`, then its meaning.
void put_key(std::string& out, const char* cls, bool area, const char* text) {
    // An area key is a 28 by 12 rectangle; a line key is a horizontal path across it at height 6.
    out += "<span><svg width=\"28\" height=\"12\">";
    out += area ? "<rect class=\"" : "<path class=\"";
    out += cls;
    out += area ? "\" width=\"28\" height=\"12\"/>" : "\" d=\"M0,6h28\"/>";
    out += "</svg> ";
    put_html(out, text);
    out += "</span>";
}

void put_verdict(std::string& out, const suite_page& p) {
    const check_result& r = p.result;
    out += "<p>Target ";
    put_html(out, p.target_text);
    out += ", rule ";
    put_html(out, rule_name(p.check.rule));
    out += ": the suite <span class=\"";
    out += r.pass ? "pass\">passes" : "fail\">fails";
    out += "</span>.</p>\n";
    // The verdict words go to a stream first and are then split, so each line becomes its own
    // escaped div.
    std::ostringstream words;
    write_verdict_words(words, p.check, r, p.target_text);
    std::istringstream lines(words.str());
    for (std::string line; std::getline(lines, line);) {
        out += "<div class=\"lines\">";
        put_html(out, line);
        out += "</div>";
    }
    out += "\n<table><tr><th>check</th><th>value</th><th>limit</th><th>period (s)</th><th>result</th></tr>";
    for (const check_row& row : r.rows) {
        out += "<tr>";
        put_cell(out, row.check);
        for (double v : {row.value, row.limit, row.period}) {
            out += "<td class=\"num\">";
            // A NaN value leaves its cell empty.
            if (!std::isnan(v)) out += short_number(v);
            out += "</td>";
        }
        out += "<td class=\"";
        // The result doubles as the cell's class, so pass and fail take their colours; "info" is
        // styled as a plain number cell.
        out += row.result == "info" ? "num" : row.result;
        out += "\">";
        put_html(out, row.result);
        out += "</td></tr>";
    }
    out += "</table>\n";
}

void put_spectra_chart(std::string& out, const check_input& in, const check_result& r) {
    // The bounds come only from positive periods; the top Sa covers the target, the mean and every
    // record at those periods.
    double t_lo = HUGE_VAL, t_hi = 0, sa_hi = 0;
    for (std::size_t k = 0; k < in.period.size(); ++k) {
        if (in.period[k] <= 0) continue;
        t_lo = std::min(t_lo, in.period[k]);
        t_hi = std::max(t_hi, in.period[k]);
        sa_hi = std::max({sa_hi, in.target[k], r.mean[k]});
        for (const std::vector<double>& rec : in.record) sa_hi = std::max(sa_hi, rec[k]);
    }
    // With no positive period nothing is drawn, not even the figure.
    if (t_hi <= 0) return;
    const chart_axis x = make_axis(t_lo, t_hi, true, 8);
    const chart_axis y = make_axis(0, sa_hi, false, 6);
    const std::vector<int> column = pixel_columns(x, in.period);
    out += "<figure>";
    const std::string alt = "5 % spectra of " + std::to_string(in.record.size()) +
                            " records, their mean, the target and 0.9 x target over periods from " + short_number(t_lo) +
                            " to " + short_number(t_hi) + " s; the period range " + short_number(in.lo) + "-" +
                            short_number(in.hi) + " s shaded";
    const double widest = put_plot_open(out, x, y, alt, "5 % pseudo-acceleration spectra");
    // The shaded period range is clamped to the plot and kept at least one pixel wide.
    const long x0 = std::clamp(x_pixel(x, in.lo), 0L, long{plot_width}), x1 = std::clamp(x_pixel(x, in.hi), 0L, long{plot_width});
    put_tag(out, "rect", {{"x", x0}, {"width", std::max(1L, x1 - x0)}, {"height", plot_height}}, " class=\"rng\"/>");
    for (const std::vector<double>& rec : in.record) put_path(out, column, rec, y, "class=\"rec\"");
    std::vector<double> limit;
    // The dashed limit is 0.9 times the target at each period; for example, a target of 0.50 g
    // puts the limit at 0.45 g.
    for (double t : in.target) limit.push_back(0.9 * t);
    put_path(out, column, in.target, y, "class=\"tgt\"");
    put_path(out, column, limit, y, "class=\"lim\"");
    put_path(out, column, r.mean, y, "class=\"mean\"");
    // Each range_ratio row with a value marks the mean at its period, which must equal one of the
    // input periods exactly.
    for (const check_row& row : r.rows)
        if (row.check == "range_ratio" && !std::isnan(row.value)) {
            const std::size_t k = static_cast<std::size_t>(
                std::find(in.period.begin(), in.period.end(), row.period) - in.period.begin());
            // A period that is not found, or a negative pixel column, ends the marking for all
            // later rows.
            if (k == in.period.size() || column[k] < 0) break;
            const long px = column[k], py = y_pixel(y, r.mean[k]);
            put_tag(out, "circle", {{"cx", px}, {"cy", py}, {"r", 6}}, " class=\"mk\"/>");
            put_tag(out, "text", {{"x", px + 9}, {"y", py - 8}}, ">");
            put_html(out, "smallest " + short_number(row.value) + " at " + short_number(row.period) + " s");
            out += "</text>";
        }
    put_plot_close(out, "period (s), logarithmic", "Sa (g)", widest);
    out += "<p class=\"key\">";
    put_key(out, "rec", false, "each record");
    put_key(out, "mean", false, "mean");
    put_key(out, "tgt", false, "target");
    put_key(out, "lim", false, "0.9 x target");
    put_key(out, "rng", true, "period range");
    out += "</p></figure>\n";
}

// Columns along the abscissa at 1, 2, ...: ticks at whole numbers, at most about 12 of them.
chart_axis column_axis(std::size_t n) {
    chart_axis x;
    // The axis runs half a column past each end, so column k sits at x = k.
    x.lo = 0.5;
    x.hi = static_cast<double>(n) + 0.5;
    // For n = 30 the step is 3 and the ticks fall at 1, 4, ..., 28; for n = 12 the step is 1 and
    // every column gets a tick.
    const std::size_t step = std::max<std::size_t>(1, (n + 11) / 12);
    for (std::size_t k = 1; k <= n; k += step) {
        x.ticks.push_back(static_cast<double>(k));
        std::string t;
        put_int(t, static_cast<long long>(k));
        x.tick_texts.push_back(t);
    }
    return x;
}

void put_peaks_chart(std::string& out, const page_request& q) {
    const std::size_t n = q.columns.size();
    if (n == 0) return;
    // The y axis reaches the largest 84th percentile, mean or single peak of any column.
    double hi = 0;
    for (const page_column& c : q.columns) {
        hi = std::max({hi, c.p84, c.mean});
        for (double v : c.peaks) hi = std::max(hi, v);
    }
    const chart_axis x = column_axis(n);
    const chart_axis y = make_axis(0, hi, false, 6);
    out += "<figure>";
    const double widest = put_plot_open(
        out, x, y,
        q.title + ": the peak of each run at each of " + std::to_string(n) +
            " columns, their mean and the 16th to 84th percentile band",
        q.title);
    std::vector<int> column;
    std::vector<double> mean;
    // The band: along the 84th percentiles, back along the 16th.
    std::string band = "<path class=\"band\" d=\"";
    for (std::size_t k = 0; k < n; ++k) {
        // Column k+1 sits at the tick numbered k+1, matching the numbers in the legend table.
        column.push_back(static_cast<int>(x_pixel(x, static_cast<double>(k + 1))));
        mean.push_back(q.columns[k].mean);
        band += k == 0 ? 'M' : 'L';
        put_int(band, column[k]);
        band += ',';
        put_int(band, y_pixel(y, q.columns[k].p84));
    }
    // Walks back from the last column, so the closed path outlines the band instead of crossing
    // it.
    for (std::size_t k = n; k-- > 0;) {
        band += 'L';
        put_int(band, column[k]);
        band += ',';
        put_int(band, y_pixel(y, q.columns[k].p16));
    }
    out += band + "Z\"/>";
    for (std::size_t k = 0; k < n; ++k) {
        // Runs that land on the same pixel are one dot.
        std::set<long> seen;
        // Non-finite peaks are not drawn, and merging into one dot happens only within a column.
        for (double v : q.columns[k].peaks)
            if (std::isfinite(v) && seen.insert(y_pixel(y, v)).second)
                put_tag(out, "circle", {{"cx", column[k]}, {"cy", y_pixel(y, v)}, {"r", 3}}, " class=\"dot\"/>");
    }
    put_path(out, column, mean, y, "class=\"pmean\"");
    // The y label carries a unit only when the request has one.
    put_plot_close(out, "column", q.unit.empty() ? "|peak|" : "|peak| " + q.unit, widest);
    out += "<p class=\"key\">";
    out += "<span><svg width=\"12\" height=\"12\"><circle class=\"dot\" cx=\"6\" cy=\"6\" r=\"3\"/></svg> each run</span>";
    put_key(out, "pmean", false, "mean");
    put_key(out, "band", true, "16th to 84th percentile (lognormal)");
    out += "</p><table class=\"legend\"><tr><th>column</th><th>identity</th><th>runs</th><th>mean</th><th>16th</th>"
           "<th>84th</th><th>design value</th></tr>";
    for (std::size_t k = 0; k < n; ++k) {
        const page_column& c = q.columns[k];
        out += "<tr><td class=\"num\">";
        put_int(out, static_cast<long long>(k + 1));
        out += "</td>";
        put_cell(out, c.name);
        out += "<td class=\"num\">";
        // Counts every peak the column holds, including the non-finite ones left undrawn.
        put_int(out, static_cast<long long>(c.peaks.size()));
        out += "</td>";
        for (double v : {c.mean, c.p16, c.p84, c.design}) {
            out += "<td class=\"num\">";
            if (!std::isnan(v)) out += short_number(v);
            out += "</td>";
        }
        out += "</tr>";
    }
    out += "</table></figure>\n";
}

void put_runs(std::string& out, const suite_page& p) {
    out += "<h2>Runs</h2>\n<table><tr><th>run</th><th>group</th><th>status</th>";
    for (const std::string& m : p.measure_names) put_cell(out, m, "th");
    out += "<th>report</th></tr>\n";
    for (const page_run& r : p.runs) {
        out += "<tr>";
        put_cell(out, r.label);
        put_cell(out, r.group);
        // Any status other than "ok" gets the fail colour.
        out += r.status == "ok" ? "<td class=\"pass\">" : "<td class=\"fail\">";
        put_html(out, r.status);
        out += "</td>";
        // One cell per measure name, left empty where the run has fewer measures.
        for (std::size_t k = 0; k < p.measure_names.size(); ++k) {
            out += "<td class=\"num\">";
            if (k < r.measures.size()) put_html(out, r.measures[k]);
            out += "</td>";
        }
        out += "<td>";
        if (!r.report.empty()) {
            out += "<a href=\"";
            // Each part of the path encoded on its own: the folders' slashes stay.
            std::string_view rest = r.report;
            // For example, "run1/case 1.html" gives put_href("run1"), then "/", then
            // put_href("case 1.html").
            for (std::size_t slash; (slash = rest.find('/')) != std::string_view::npos; rest.remove_prefix(slash + 1)) {
                put_href(out, rest.substr(0, slash));
                out += '/';
            }
            put_href(out, rest);
            out += "\">report</a>";
        }
        out += "</td></tr>\n";
    }
    out += "</table>\n";
}

}  // namespace

void put_suite_page(std::string& out, const suite_page& page) {
    put_page_open(out, "Suite " + page.suite_name, suite_style);
    out += "<h1>Suite ";
    put_html(out, page.suite_name);
    out += "</h1>\n";
    // The verdict and the spectra chart appear only for a checked suite.
    if (page.checked) {
        put_verdict(out, page);
        out += "<h2>Spectra against the target</h2>\n";
        put_spectra_chart(out, page.check, page.result);
    }
    // The peaks heading appears only when there is at least one request.
    if (!page.requests.empty()) out += "<h2>Peaks across the runs</h2>\n";
    for (const page_request& q : page.requests) put_peaks_chart(out, q);
    put_runs(out, page);
    put_page_end(out);
}
