/*
 * Thins a chart line to the rows its pixel columns need: one pass over runs of rows with the same
 * column, each run giving its lowest and its highest finite row.
 */
#include "drawing/decimate.h"

#include <algorithm>
#include <cmath>

std::vector<std::size_t> keep_extremes(const std::vector<int>& column, const std::vector<double>& values) {
    std::vector<std::size_t> kept;
    const std::size_t n = std::min(column.size(), values.size());
    std::size_t i = 0;
    while (i < n) {
        const int c = column[i];
        std::size_t lo = n, hi = n;
        for (; i < n && column[i] == c; ++i) {
            if (c < 0 || !std::isfinite(values[i])) continue;
            // Strict comparisons keep the first row among tied extremes; for example, values 3, 9,
            // 1 in one column keep the row of 9 and then the row of 1.
            if (lo == n || values[i] < values[lo]) lo = i;
            if (hi == n || values[i] > values[hi]) hi = i;
        }
        if (lo == n) continue;
        // The zig-zag follows the rows: the earlier of the two extremes first.
        kept.push_back(std::min(lo, hi));
        if (lo != hi) kept.push_back(std::max(lo, hi));
    }
    return kept;
}
