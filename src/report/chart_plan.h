// Which lines of a table go into which chart.
#pragma once

#include <cstddef>
#include <vector>

#include "tables/csv_table.h"

inline constexpr std::size_t no_series = static_cast<std::size_t>(-1);

// One line of a chart: a column of the table, and in a table of pairs its partner (the phase of
// an amplitude, the imaginary part of a real part), drawn in the same colour in a second panel.
struct planned_line {
    std::size_t first = no_series;   // index into csv_table::series
    std::size_t second = no_series;
};

struct planned_chart {
    bool paired = false;  // two stacked panels
    std::vector<planned_line> lines;  // at most lines_per_chart
};

inline constexpr std::size_t lines_per_chart = 10;

// The charts of a table, in column order. A frequency table written in pairs (two cells of one
// identification: AMPL- and PHASE-, REAL- and IMAG-) gets two panels per chart.
std::vector<planned_chart> plan_charts(const csv_table& t);
