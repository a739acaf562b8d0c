#include "report/svg_chart.h"

#include <algorithm>
#include <cmath>

#include "drawing/decimate.h"
#include "drawing/html_text.h"

namespace {

void put_tag(std::string& out, const char* tag, std::initializer_list<std::pair<const char*, long>> at,
             const char* rest = "") {
    out += '<';
    out += tag;
    for (const auto& [k, v] : at) {
        out += ' ';
        out += k;
        out += "=\"";
        put_int(out, v);
        out += '"';
    }
    out += rest;
}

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

// A place along an axis kept to a sane span: a range too wide for doubles gives no number.
double bounded(double f) { return f >= -1 ? std::min(f, 2.0) : -1; }

// The y pixel of v (0 at the top of the plot area).
long y_pixel(const chart_axis& y, double v) {
    return std::lround((1 - bounded(axis_fraction(y, v))) * plot_height);
}

void put_line_path(std::string& out, const x_scale& x, const chart_axis& y, const table_series& s, const char* colour) {
    const std::vector<std::size_t> rows = keep_extremes(x.column, s.values);
    if (rows.empty()) return;
    out += "<path class=\"l\" stroke=\"";
    out += colour;
    out += "\" d=\"M";
    long px = x.column[rows[0]], py = y_pixel(y, s.values[rows[0]]);
    put_int(out, px);
    out += ',';
    put_int(out, py);
    if (rows.size() == 1) out += "h1";  // a single point still shows
    // Relative steps between whole pixels: short, and free of accumulated rounding.
    for (std::size_t k = 1; k < rows.size(); ++k) {
        const long cx = x.column[rows[k]], cy = y_pixel(y, s.values[rows[k]]);
        if (cx == px) {
            out += 'v';
            put_int(out, cy - py);
        } else if (cy == py) {
            out += 'h';
            put_int(out, cx - px);
        } else {
            out += 'l';
            put_int(out, cx - px);
            out += ',';
            put_int(out, cy - py);
        }
        px = cx;
        py = cy;
    }
    out += "\"/>";
}

}  // namespace

x_scale make_x_scale(const std::vector<double>& abscissa, bool log) {
    x_scale x;
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    for (double v : abscissa)
        if (std::isfinite(v) && (!log || v > 0)) lo = std::min(lo, v), hi = std::max(hi, v);
    x.axis = make_axis(lo, hi, log, 8);
    x.column.reserve(abscissa.size());
    for (double v : abscissa) {
        const bool shown = std::isfinite(v) && (!log || v > 0);
        const double f = shown ? bounded(axis_fraction(x.axis, v)) : -1;
        x.column.push_back(shown ? std::clamp(static_cast<int>(f * plot_width), 0, plot_width - 1) : -1);
    }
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

    put_tag(out, "svg", {{"width", chart_width}, {"height", chart_height}}, " class=\"chart\" viewBox=\"0 0 ");
    put_int(out, chart_width);
    out += ' ';
    put_int(out, chart_height);
    out += "\" xmlns=\"http://www.w3.org/2000/svg\">";
    put_tag(out, "text", {{"x", plot_left}, {"y", plot_top - 7}}, " class=\"cap\">");
    put_html(out, joined(lines, [](const table_series& s) -> const std::string& { return s.label; }));
    out += "</text>";
    out += "<g transform=\"translate(";
    put_int(out, plot_left);
    out += ',';
    put_int(out, plot_top);
    out += ")\">";
    put_tag(out, "rect", {{"width", plot_width}, {"height", plot_height}}, " fill=\"");
    out += plot_fill;
    out += "\"/>";
    // Grid and tick texts.
    for (std::size_t k = 0; k < x.axis.ticks.size(); ++k) {
        const long px = std::lround(bounded(axis_fraction(x.axis, x.axis.ticks[k])) * plot_width);
        put_tag(out, "path", {}, " class=\"g\" d=\"M");
        put_int(out, px);
        out += ",0v";
        put_int(out, plot_height);
        out += "\"/>";
        put_tag(out, "text", {{"x", px}, {"y", plot_height + 15}}, " class=\"tx\">");
        put_html(out, x.axis.tick_texts[k]);
        out += "</text>";
    }
    for (std::size_t k = 0; k < y.ticks.size(); ++k) {
        const long py = y_pixel(y, y.ticks[k]);
        put_tag(out, "path", {}, " class=\"g\" d=\"M0,");
        put_int(out, py);
        out += 'h';
        put_int(out, plot_width);
        out += "\"/>";
        put_tag(out, "text", {{"x", -5}, {"y", py + 4}}, " class=\"ty\">");
        put_html(out, y.tick_texts[k]);
        out += "</text>";
    }
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k] != nullptr) put_line_path(out, x, y, *lines[k], line_colour(k));
    put_tag(out, "rect", {{"width", plot_width}, {"height", plot_height}}, " class=\"f\"/>");
    put_tag(out, "text", {{"x", plot_width / 2}, {"y", plot_height + 33}}, " class=\"tx\">");
    put_html(out, x_title);
    out += "</text>";
    put_tag(out, "text", {{"x", -plot_height / 2}, {"y", -plot_left + 12}}, " class=\"tx\" transform=\"rotate(-90)\">");
    put_html(out, joined(lines, [](const table_series& s) -> const std::string& { return s.unit; }));
    out += "</text></g></svg>";
}
