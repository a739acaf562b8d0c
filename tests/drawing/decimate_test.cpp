// The reduction of a line for drawing keeps the extremes of every pixel column, in row order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "drawing/decimate.h"

namespace {

// One generated line: how many rows it has and how many pixel columns they are spread over.
struct shape {
    std::size_t rows;
    int pixels;
};

// Prints the shape so a failing instance names its row and pixel counts.
void PrintTo(const shape& s, std::ostream* os) { *os << s.rows << " rows over " << s.pixels << " pixels"; }

class KeepExtremes : public ::testing::TestWithParam<shape> {};

TEST_P(KeepExtremes, EveryColumnKeepsItsSmallestAndLargestValue) {
    const auto [rows, pixels] = GetParam();
    // The seed comes from the shape, so each case draws the same noise on every run, e.g. 100 rows
    // over 632 pixels seeds 3732.
    std::mt19937 gen(static_cast<unsigned>(rows * 31 + static_cast<std::size_t>(pixels)));
    std::normal_distribution<double> noise(0, 1);
    std::vector<int> column(rows);
    std::vector<double> v(rows);
    for (std::size_t i = 0; i < rows; ++i) {
        // Rows spread evenly over the columns. For 2000 rows over 632 pixels, row 1000 lands in
        // column 316. A single row puts everything in column 0 and leaves every other column
        // empty.
        column[i] = static_cast<int>(i * static_cast<std::size_t>(pixels) / rows);
        // Scaling every 97th row by 50 puts a column's extreme on a single row, so dropping it
        // would be noticed.
        v[i] = noise(gen) * (i % 97 == 0 ? 50 : 1);  // rare spikes
    }
    const std::vector<std::size_t> kept = keep_extremes(column, v);
    // Sorted with no equal neighbours means the kept indices strictly increase and so keep row
    // order.
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
    EXPECT_EQ(std::adjacent_find(kept.begin(), kept.end()), kept.end());
    EXPECT_LE(kept.size(), 2 * static_cast<std::size_t>(pixels));
    for (int c = 0; c < pixels; ++c) {
        // The HUGE_VAL sentinels stay put for a column that has no rows, which is how empty
        // columns are recognised below.
        double lo = HUGE_VAL, hi = -HUGE_VAL, klo = HUGE_VAL, khi = -HUGE_VAL;
        for (std::size_t i = 0; i < rows; ++i)
            if (column[i] == c) lo = std::min(lo, v[i]), hi = std::max(hi, v[i]);
        for (std::size_t i : kept)
            if (column[i] == c) klo = std::min(klo, v[i]), khi = std::max(khi, v[i]);
        if (lo == HUGE_VAL) continue;  // fewer rows than pixels: an empty column
        EXPECT_EQ(klo, lo) << "column " << c;
        EXPECT_EQ(khi, hi) << "column " << c;
    }
    // So the line's own extremes are drawn too.
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    // Every row lies in some column here, so the whole line's minimum and maximum must be among
    // the kept rows.
    for (std::size_t i : kept) lo = std::min(lo, v[i]), hi = std::max(hi, v[i]);
    EXPECT_EQ(lo, *std::min_element(v.begin(), v.end()));
    EXPECT_EQ(hi, *std::max_element(v.begin(), v.end()));
}

INSTANTIATE_TEST_SUITE_P(Shapes, KeepExtremes,
                         ::testing::Values(shape{1, 632}, shape{100, 632}, shape{2000, 632}, shape{200000, 632},
                                           shape{8000, 1}));

// Column 0 keeps row 1, its maximum 1, and row 2, its minimum -2. Column 1 holds two equal 5s and
// keeps only the first, row 4. Column 2 holds only an infinite value and contributes nothing.
TEST(KeepExtremesTest, LeavesOutRowsOffTheAxisAndValuesThatAreNoNumber) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Row 0 has no place on the axis (frequency 0 on a logarithmic one); row 3 is no number.
    const std::vector<int> column = {-1, 0, 0, 0, 1, 1, 2};
    const std::vector<double> v = {99, 1, -2, nan, 5, 5, HUGE_VAL};
    EXPECT_EQ(keep_extremes(column, v), (std::vector<std::size_t>{1, 2, 4}));
    EXPECT_TRUE(keep_extremes({}, {}).empty());
}

// Rows 0 and 3 are neither extreme. The two extremes come back in row order whether the maximum or
// the minimum comes first.
TEST(KeepExtremesTest, MaximumBeforeMinimumKeepsThatOrder) {
    EXPECT_EQ(keep_extremes({0, 0, 0, 0}, {0, 3, -4, 1}), (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(keep_extremes({0, 0, 0, 0}, {0, -3, 4, 1}), (std::vector<std::size_t>{1, 2}));
}

}  // namespace
