// The parts every chart of a page is drawn with: the framed plot area with its grid, ticks and
// titles, and lines reduced to what the pixels can show.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drawing/chart_axis.h"

// The plot area inside each chart's box, for whoever checks a drawing. Left of it room for the
// widest tick text (nine characters, "-1.00E+07") and the units beside it.
inline constexpr int chart_width = 720, chart_height = 290, plot_left = 84, plot_top = 22, plot_width = 620,
                     plot_height = 220;
// The plot area's fill: a colour used nowhere else on the page.
inline constexpr const char* plot_fill = "#fdfdf6";

// The x pixel of v (0 at the left of the plot area), kept to a sane span beyond the axis.
long x_pixel(const chart_axis& x, double v);
// The y pixel of v (0 at the top of the plot area), kept the same way.
long y_pixel(const chart_axis& y, double v);
// The pixel column of every abscissa value: -1 for one the axis cannot show (not finite, or 0 or
// below on a logarithmic axis).
std::vector<int> pixel_columns(const chart_axis& x, const std::vector<double>& abscissa);

// Opens the <svg> of fixed size: its text alternative `alt`, the caption above, the plot area's
// fill, its grid and tick texts; what follows is drawn in plot-area pixels until put_plot_close.
// Returns the width of the widest tick text of y, for put_plot_close.
double put_plot_open(std::string& out, const chart_axis& x, const chart_axis& y, std::string_view alt,
                     std::string_view caption);
// The plot area's frame, the axis titles (y's clear of its tick texts), and the end of the <svg>.
void put_plot_close(std::string& out, std::string_view x_title, std::string_view y_title, double widest_tick);

// A line through (column[i], values[i]) reduced to the extremes per pixel column, as
// <path attributes d="...">; rows of column -1 or of no finite value are left out.
void put_path(std::string& out, const std::vector<int>& column, const std::vector<double>& values, const chart_axis& y,
              std::string_view attributes);
