// Reduction of a chart line to what a screen can show: per horizontal pixel column only its
// smallest and largest value, so every peak stays visible however many rows a table has.
#pragma once

#include <cstddef>
#include <vector>

// `column[i]` is the pixel column of row i (rows of one column follow each other; -1 leaves a row
// out). Returns the rows to draw, in row order: per run of rows in one column the row of its
// smallest and the row of its largest finite value (one row when they are the same).
std::vector<std::size_t> keep_extremes(const std::vector<int>& column, const std::vector<double>& values);
