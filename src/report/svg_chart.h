// One chart panel as inline SVG: lines of a table over its first column.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "drawing/chart_axis.h"
#include "drawing/svg_plot.h"
#include "tables/csv_table.h"

// The abscissa of a table on the drawing: its axis and the pixel column of every row
// (-1 for a row a logarithmic axis cannot show: abscissa 0 or below).
struct x_scale {
    chart_axis axis;
    std::vector<int> column;
};

x_scale make_x_scale(const std::vector<double>& abscissa, bool log);

// The colour of the k-th line of a chart (k < 10; the palette repeats beyond), each at least 3:1
// against the plot area and the page.
const char* line_colour(std::size_t k);

// What a chart is of, in words: `subject` (say the table's name) opens its text alternative.
struct chart_texts {
    std::string subject;
    std::string x_title;
};

// Appends an <svg> of fixed size: a text alternative (what the chart shows: its subject, lines and
// axes), the lines' labels, a framed plot area with ticks and grid, the lines' units along its
// height clear of the tick texts, and the lines (each reduced to its extremes per pixel column),
// the k-th in line_colour(k); null lines are skipped. On a logarithmic value axis (`log_y`) values
// of 0 and below cannot be drawn: returns how many were left out.
std::size_t put_chart_svg(std::string& out, const x_scale& x, const chart_texts& texts,
                          const std::vector<const table_series*>& lines, bool log_y);
