// Axes: round ranges, ticks at 1, 2, 5 times powers of ten, logarithmic decades.
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/chart_axis.h"

namespace {

// One parametrised case: the data range lo..hi, whether the axis is logarithmic, the tick limit
// handed to make_axis, and the exact tick labels expected.
struct axis_case {
    double lo, hi;
    bool log;
    int max_ticks;
    std::vector<std::string> texts;
};

// Names a case in gtest output by its range, with "log " in front for a logarithmic axis, so a
// failing instance can be told apart.
void PrintTo(const axis_case& c, std::ostream* os) { *os << (c.log ? "log " : "") << c.lo << " to " << c.hi; }

class AxisTicks : public ::testing::TestWithParam<axis_case> {};

TEST_P(AxisTicks, RoundRangeAndTickTexts) {
    const axis_case& c = GetParam();
    // Every later check compares against this one axis, so the label check comes first and the
    // tick count must match the label count before front() and back() are read.
    const chart_axis a = make_axis(c.lo, c.hi, c.log, c.max_ticks);
    EXPECT_EQ(a.tick_texts, c.texts);
    ASSERT_EQ(a.ticks.size(), a.tick_texts.size());
    if (c.log) {  // spans the values as they are, its ticks inside
        EXPECT_DOUBLE_EQ(a.lo, c.lo);
        EXPECT_DOUBLE_EQ(a.hi, c.hi);
        // The 1e-9 relative slack lets a tick computed as a power of ten fall a rounding error
        // outside the data ends, as 0.02 might for the case starting at 0.02.
        EXPECT_GE(a.ticks.front(), a.lo * (1 - 1e-9));
        EXPECT_LE(a.ticks.back(), a.hi * (1 + 1e-9));
        return;
    }
    // A linear axis is rounded outward to cover the data, e.g. 0..31.4 with at most 8 ticks takes
    // step 5 and is drawn 0..35.
    EXPECT_LE(a.lo, c.lo);
    EXPECT_GE(a.hi, c.hi);
    // A single value is widened around it.
    if (c.lo == c.hi) EXPECT_LT(a.lo, c.lo);
    if (c.lo == c.hi) EXPECT_GT(a.hi, c.hi);
    // The first tick sits exactly on the drawn low end; the last is only required within 1e-9 of
    // |hi|, allowing floating error in the top tick.
    EXPECT_DOUBLE_EQ(a.ticks.front(), a.lo);
    EXPECT_NEAR(a.ticks.back(), a.hi, 1e-9 * std::fabs(a.hi));
}

// A lone 7 is widened to 6..8 in steps of 0.5, a lone 0 to -1..1, and a span of 3e-6 switches the
// labels to E notation. Labels carry as many decimals as the step needs, so step 0.02 gives
// "123456.00". On a logarithmic axis, wide spans keep whole decades only, every third one for
// 1e-9..1e9. Narrower spans get 1-2-5 ticks, 1.5..12 gets every integer, and 2.0..2.1 gets even
// steps of 0.02.
INSTANTIATE_TEST_SUITE_P(
    Cases, AxisTicks,
    ::testing::Values(
        axis_case{0, 31.4, false, 8, {"0", "5", "10", "15", "20", "25", "30", "35"}},
        axis_case{-312.6, 244.1, false, 6, {"-400", "-200", "0", "200", "400"}},
        axis_case{-0.0031, 0.0029, false, 6, {"-0.004", "-0.002", "0.000", "0.002", "0.004"}},
        axis_case{0, 3e-6, false, 4, {"0.00E+00", "1.00E-06", "2.00E-06", "3.00E-06"}},
        axis_case{7, 7, false, 6, {"6.0", "6.5", "7.0", "7.5", "8.0"}},
        axis_case{0, 0, false, 6, {"-1.0", "-0.5", "0.0", "0.5", "1.0"}},
        axis_case{123456.01, 123456.07, false, 6, {"123456.00", "123456.02", "123456.04", "123456.06", "123456.08"}},
        axis_case{0.0024, 25, true, 8, {"0.01", "0.1", "1", "10"}},
        axis_case{0.024, 25, true, 8, {"0.05", "0.1", "0.2", "0.5", "1", "2", "5", "10", "20"}},
        axis_case{0.02, 5, true, 8, {"0.02", "0.05", "0.1", "0.2", "0.5", "1", "2", "5"}},
        axis_case{1.5, 12, true, 8, {"2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        axis_case{2.0, 2.1, true, 6, {"2.00", "2.02", "2.04", "2.06", "2.08", "2.10"}},
        axis_case{1e-9, 1e9, true, 8, {"1.00E-09", "1.00E-06", "0.001", "1", "1000", "1.00E+06", "1.00E+09"}}));

// A logarithmic axis keeps its data ends, so 0.1..10 spans log10 from -1 to 1 and the value 1
// falls at the middle. The linear half assumes 0..10 with 6 ticks is not widened.
TEST(AxisTest, FractionAlongTheAxis) {
    const chart_axis lin = make_axis(0, 10, false, 6);
    EXPECT_DOUBLE_EQ(axis_fraction(lin, 0), 0);
    EXPECT_DOUBLE_EQ(axis_fraction(lin, 5), 0.5);
    const chart_axis log = make_axis(0.1, 10, true, 8);
    EXPECT_DOUBLE_EQ(axis_fraction(log, 1), 0.5);
    EXPECT_DOUBLE_EQ(axis_fraction(log, 10), 1);
}

// No value at all draws the axis of a lone 0, or when logarithmic of a lone 1 (from half to twice
// it); a range too wide to round to a step keeps its ends as its only ticks.
TEST(AxisTest, NoRangeToDrawStillGivesAnAxis) {
    // Each case gives the input range, the log flag, the expected labels and the drawn ends.
    // HUGE_VAL to -HUGE_VAL is a range with lo above hi, as a min/max over no values leaves it.
    const struct {
        double lo, hi;
        bool log;
        std::vector<std::string> texts;
        double drawn_lo, drawn_hi;
    } cases[] = {
        {HUGE_VAL, -HUGE_VAL, false, {"-1.0", "-0.5", "0.0", "0.5", "1.0"}, -1, 1},
        {HUGE_VAL, -HUGE_VAL, true, {"0.5", "0.6", "0.7", "0.8", "0.9", "1", "2"}, 0.5, 2},
        {-1.7e308, 1.7e308, false, {"-1.70+308", "1.70+308"}, -1.7e308, 1.7e308},
    };
    // In the third case hi - lo is 3.4e308, beyond the largest double, so no step can be derived
    // from the width.
    for (const auto& c : cases) {
        const chart_axis a = make_axis(c.lo, c.hi, c.log, 6);
        EXPECT_EQ(a.tick_texts, c.texts) << c.lo << (c.log ? " log" : "");
        EXPECT_DOUBLE_EQ(a.lo, c.drawn_lo);
        EXPECT_DOUBLE_EQ(a.hi, c.drawn_hi);
    }
}

}  // namespace
