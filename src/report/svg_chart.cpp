/*
 * Draws one chart panel as inline SVG. make_x_scale finds the range of the usable abscissa values
 * and maps each row to a pixel column, with -1 for rows a logarithmic axis cannot show.
 * put_chart_svg uses that column map twice: first to find the value range over the visible rows
 * only, then to draw each line as a path. Between the two it builds the value axis, the joined
 * labels and units, and a text alternative. Line colours come from a ten-entry palette indexed by
 * the line's position.
 */
#include "report/svg_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawing/svg_plot.h"

namespace {

// Texts of the lines joined by ", ", each once and in order.
template <class F>
std::string joined(const std::vector<const table_series*>& lines, F field) {
    std::vector<std::string> seen;
    std::string s;
    for (const table_series* l : lines) {
        if (l == nullptr) continue;
        const std::string& t = field(*l);
        // Duplicates and empty texts are skipped: labels "A", "", "B", "A" give "A, B".
        if (t.empty() || std::find(seen.begin(), seen.end(), t) != seen.end()) continue;
        seen.push_back(t);
        if (!s.empty()) s += ", ";
        s += t;
    }
    return s;
}

std::string number_text(double v) {
    char b[32];
    // %g keeps the text short: 0.0001 gives "0.0001", 0.00001 gives "1e-05".
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

}  // namespace

x_scale make_x_scale(const std::vector<double>& abscissa, bool log) {
    x_scale x;
    // If no value qualifies, lo stays above hi, and make_axis receives that inverted range.
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    for (double v : abscissa)
        if (std::isfinite(v) && (!log || v > 0)) lo = std::min(lo, v), hi = std::max(hi, v);
    x.axis = make_axis(lo, hi, log, 8);
    x.column = pixel_columns(x.axis, abscissa);
    return x;
}

const char* line_colour(std::size_t k) {
    static constexpr const char* palette[] = {"#1f77b4", "#d62728", "#2ca02c", "#c65f00", "#9467bd",
                                              "#8c564b", "#b8489f", "#0f8596", "#7f7f7f", "#8a8a00"};
    // The palette repeats past ten lines: k = 12 takes the entry at index 2.
    return palette[k % 10];
}

std::size_t put_chart_svg(std::string& out, const x_scale& x, const chart_texts& texts,
                          const std::vector<const table_series*>& lines, bool log_y) {
    // On a logarithmic value axis a row of value 0 or below is left out as a row off the abscissa is.
    auto drawn = [&](double v) { return std::isfinite(v) && (!log_y || v > 0); };
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    std::size_t left_out = 0;
    for (const table_series* s : lines) {
        if (s == nullptr) continue;
        // Only rows present in both the series and the column map count, so a shorter series just
        // stops early.
        for (std::size_t i = 0; i < s->values.size() && i < x.column.size(); ++i) {
            if (x.column[i] < 0) continue;
            const double v = s->values[i];
            if (drawn(v)) lo = std::min(lo, v), hi = std::max(hi, v);
            else if (std::isfinite(v)) ++left_out;
        }
    }
    const chart_axis y = make_axis(lo, hi, log_y, 6);
    const std::string labels = joined(lines, [](const table_series& s) -> const std::string& { return s.label; });
    std::string units = joined(lines, [](const table_series& s) -> const std::string& { return s.unit; });
    if (log_y) units += units.empty() ? "logarithmic" : ", logarithmic";

    std::size_t count = 0;
    for (const table_series* s : lines) count += s != nullptr;
    std::string alt = texts.subject + ": ";
    alt += std::to_string(count) + (count == 1 ? " line" : " lines");
    if (!labels.empty()) alt += " of " + labels;
    alt += " over " + texts.x_title + " from " + number_text(x.axis.lo) + " to " + number_text(x.axis.hi);
    // lo <= hi holds only when at least one value was drawn, so an all-empty chart gives no value
    // range.
    if (lo <= hi) alt += "; values from " + number_text(lo) + " to " + number_text(hi);
    if (!units.empty()) alt += " (" + units + ")";
    const double widest = put_plot_open(out, x.axis, y, alt, labels);
    std::vector<int> column;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k] == nullptr) continue;
        const std::vector<int>* shown = &x.column;
        if (log_y) {
            // The copy is refreshed for each line, so values hidden for one line do not hide rows
            // of the next.
            column = x.column;
            for (std::size_t i = 0; i < column.size() && i < lines[k]->values.size(); ++i)
                if (!drawn(lines[k]->values[i])) column[i] = -1;
            shown = &column;
        }
        // k counts null lines as well, so each drawn line keeps the colour of its own legend row.
        put_path(out, *shown, lines[k]->values, y, std::string("class=\"l\" stroke=\"") + line_colour(k) + '"');
    }
    put_plot_close(out, texts.x_title, units, widest);
    return left_out;
}
