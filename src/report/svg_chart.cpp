#include "report/svg_chart.h"

#include <algorithm>
#include <cmath>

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
        if (t.empty() || std::find(seen.begin(), seen.end(), t) != seen.end()) continue;
        seen.push_back(t);
        if (!s.empty()) s += ", ";
        s += t;
    }
    return s;
}

}  // namespace

x_scale make_x_scale(const std::vector<double>& abscissa, bool log) {
    x_scale x;
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    for (double v : abscissa)
        if (std::isfinite(v) && (!log || v > 0)) lo = std::min(lo, v), hi = std::max(hi, v);
    x.axis = make_axis(lo, hi, log, 8);
    x.column = pixel_columns(x.axis, abscissa);
    return x;
}

const char* line_colour(std::size_t k) {
    static constexpr const char* palette[] = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e", "#9467bd",
                                              "#8c564b", "#e377c2", "#17becf", "#7f7f7f", "#bcbd22"};
    return palette[k % 10];
}

void put_chart_svg(std::string& out, const x_scale& x, const std::string& x_title,
                   const std::vector<const table_series*>& lines) {
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    for (const table_series* s : lines) {
        if (s == nullptr) continue;
        for (std::size_t i = 0; i < s->values.size() && i < x.column.size(); ++i)
            if (x.column[i] >= 0 && std::isfinite(s->values[i])) lo = std::min(lo, s->values[i]), hi = std::max(hi, s->values[i]);
    }
    const chart_axis y = make_axis(lo, hi, false, 6);
    put_plot_open(out, x.axis, y, joined(lines, [](const table_series& s) -> const std::string& { return s.label; }));
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k] != nullptr)
            put_path(out, x.column, lines[k]->values, y, std::string("class=\"l\" stroke=\"") + line_colour(k) + '"');
    put_plot_close(out, x_title, joined(lines, [](const table_series& s) -> const std::string& { return s.unit; }));
}
