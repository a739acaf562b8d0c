/*
 * Draws a fixed-size SVG chart into a string. put_plot_open writes the box, caption, grid and tick
 * texts, and opens a group translated to the plot area. The caller then draws lines with put_path
 * in plot-area pixels, using x_pixel, y_pixel and pixel_columns. put_plot_close frames the area,
 * writes the axis titles and closes the group and the svg. It needs the width that put_plot_open
 * returned, to place the y title.
 */
#include "drawing/svg_plot.h"

#include <algorithm>
#include <cmath>

#include "drawing/decimate.h"
#include "drawing/html_text.h"

namespace {

// A place along an axis kept to a sane span: a range too wide for doubles gives no number.
double bounded(double f) { return f >= -1 ? std::min(f, 2.0) : -1; }

// Width in pixels of a tick text in the page's 11 px sans-serif font (its digits, signs, point and E).
double text_width(std::string_view s) {
    double em = 0;
    // For example, "-1.00E+07" adds up to 5.337 em, about 58.7 px.
    for (char c : s) em += c >= '0' && c <= '9' ? 0.636 : c == '.' ? 0.318 : c == '-' ? 0.361 : c == '+' ? 0.838 : 0.64;
    return em * 11;
}

}  // namespace

// bounded turns a NaN fraction into -1, so such a value gives pixel -620.
long x_pixel(const chart_axis& x, double v) { return std::lround(bounded(axis_fraction(x, v)) * plot_width); }

// The fraction is flipped because SVG's y grows downward: a fraction of 0.25 gives (1 - 0.25) *
// 220 = 165.
long y_pixel(const chart_axis& y, double v) { return std::lround((1 - bounded(axis_fraction(y, v))) * plot_height); }

std::vector<int> pixel_columns(const chart_axis& x, const std::vector<double>& abscissa) {
    std::vector<int> column;
    column.reserve(abscissa.size());
    for (double v : abscissa) {
        const bool shown = std::isfinite(v) && (!x.log || v > 0);
        const double f = shown ? bounded(axis_fraction(x, v)) : -1;
        // The fraction is truncated, then clamped to 0..619. Fraction 1 (hi) gives 620 and falls
        // into the last column, and values beyond either end of the axis fall into the edge
        // columns.
        column.push_back(shown ? std::clamp(static_cast<int>(f * plot_width), 0, plot_width - 1) : -1);
    }
    return column;
}

double put_plot_open(std::string& out, const chart_axis& x, const chart_axis& y, std::string_view alt,
                     std::string_view caption) {
    put_tag(out, "svg", {{"width", chart_width}, {"height", chart_height}}, " class=\"chart\" role=\"img\" viewBox=\"0 0 ");
    put_int(out, chart_width);
    out += ' ';
    put_int(out, chart_height);
    out += "\" xmlns=\"http://www.w3.org/2000/svg\"><title>";
    put_html(out, alt);
    out += "</title>";
    put_tag(out, "text", {{"x", plot_left}, {"y", plot_top - 7}}, " class=\"cap\">");
    put_html(out, caption);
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
    for (std::size_t k = 0; k < x.ticks.size(); ++k) {
        const long px = x_pixel(x, x.ticks[k]);
        put_tag(out, "path", {}, " class=\"g\" d=\"M");
        put_int(out, px);
        out += ",0v";
        put_int(out, plot_height);
        out += "\"/>";
        // 15 px below the plot area, centred on the tick by class tx.
        put_tag(out, "text", {{"x", px}, {"y", plot_height + 15}}, " class=\"tx\">");
        put_html(out, x.tick_texts[k]);
        out += "</text>";
    }
    double widest = 0;
    for (std::size_t k = 0; k < y.ticks.size(); ++k) {
        const long py = y_pixel(y, y.ticks[k]);
        put_tag(out, "path", {}, " class=\"g\" d=\"M0,");
        put_int(out, py);
        out += 'h';
        put_int(out, plot_width);
        out += "\"/>";
        // The text is right-aligned 5 px left of the area by class ty; the +4 brings the middle of
        // the 11 px text near the grid line.
        put_tag(out, "text", {{"x", -5}, {"y", py + 4}}, " class=\"ty\">");
        put_html(out, y.tick_texts[k]);
        out += "</text>";
        widest = std::max(widest, text_width(y.tick_texts[k]));
    }
    return widest;
}

void put_plot_close(std::string& out, std::string_view x_title, std::string_view y_title, double widest_tick) {
    put_tag(out, "rect", {{"width", plot_width}, {"height", plot_height}}, " class=\"f\"/>");
    put_tag(out, "text", {{"x", plot_width / 2}, {"y", plot_height + 33}}, " class=\"tx\">");
    put_html(out, x_title);
    out += "</text>";
    // The rotated title: its descenders 4 px left of the widest tick text, its top inside the box.
    const long title_at = -std::min(std::lround(5 + widest_tick + 4 + 3), static_cast<long>(plot_left - 9));
    // Under rotate(-90), x runs up the plot and y runs leftward, so x = -110 centres the title on
    // the area's height.
    put_tag(out, "text", {{"x", -plot_height / 2}, {"y", title_at}}, " class=\"tx\" transform=\"rotate(-90)\">");
    put_html(out, y_title);
    out += "</text></g></svg>";
}

void put_path(std::string& out, const std::vector<int>& column, const std::vector<double>& values, const chart_axis& y,
              std::string_view attributes) {
    const std::vector<std::size_t> rows = keep_extremes(column, values);
    // When no row has a finite value in a shown column, no path is written at all.
    if (rows.empty()) return;
    out += "<path ";
    out += attributes;
    out += " d=\"M";
    long px = column[rows[0]], py = y_pixel(y, values[rows[0]]);
    put_int(out, px);
    out += ',';
    put_int(out, py);
    // A path that is only a moveto draws nothing, hence the one-pixel step.
    if (rows.size() == 1) out += "h1";  // a single point still shows
    // Relative steps between whole pixels: short, and free of accumulated rounding.
    for (std::size_t k = 1; k < rows.size(); ++k) {
        const long cx = column[rows[k]], cy = y_pixel(y, values[rows[k]]);
        // The minimum and maximum of one column share its x, so they give a vertical step such as
        // v-40.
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
