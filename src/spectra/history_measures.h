// Intensity measures of one time history of a table: its peak, and for an acceleration the
// ground-motion measures engineers characterise a record by. Conventions are in the manual page.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct measure_options {
    std::string unit;             // length unit of the tables' values (m cm mm ft in); empty when not given
    double unit_metres = 0;       // that unit in metres; 0 when not given
    std::vector<double> periods;  // of the sa_T columns, s
};

// The metres of a length unit name; 0 for a name not known.
double metres_of_unit(std::string_view unit);

// Header cells of the measure columns, in order: points, dt [s], peak, at [s], rms, pga [g], ...
std::vector<std::string> measure_names(const measure_options& o);

struct history_measures {
    std::size_t points = 0;     // rows of the column
    std::size_t left_out = 0;   // of them, rows without a value (NaN, overflow) left out
    // dt onwards, one per name after points; empty where the measure cannot be formed.
    std::vector<std::optional<double>> values;
};

// `time` and `values`: the column's rows as read (NaN where a cell holds no value). A row without a
// value is left out: the peak never stands there, and the integrals join its neighbours by a
// straight line. `acceleration`: the column is a translational acceleration, so the ground-motion
// measures are formed. `one_thread`: all on the calling thread, for a caller that measures columns
// side by side.
history_measures measure_history(const std::vector<double>& time, const std::vector<double>& values,
                                 bool acceleration, const measure_options& o, bool one_thread = false);

// The cells of a row, one per name: numbers in scientific form with 7 significant digits.
std::vector<std::string> measure_cells(const history_measures& m);
