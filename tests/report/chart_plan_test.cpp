// Lines into charts: at most ten a chart, pairs of a frequency table stacked in two panels.
#include <gtest/gtest.h>

#include "report/chart_plan.h"
#include "report/table_fixture.h"

namespace {

// One plan: the number of table columns, whether each has a phase partner, and the expected line
// count of each chart in order.
struct plan_case {
    std::size_t columns;
    bool pairs;
    std::vector<std::size_t> lines_per_chart;
};

// Names the case in test output, so a failing instance shows its columns and whether it pairs
// them.
void PrintTo(const plan_case& c, std::ostream* os) { *os << c.columns << (c.pairs ? " pairs" : " columns"); }

class PlanCharts : public ::testing::TestWithParam<plan_case> {};

// Lines must take the series in order, with no gaps or repeats. In pairs, first is the amplitude
// and second the next series of the same identification; otherwise second is no_series. At the
// end, every series must have been used.
TEST_P(PlanCharts, ChartsOfAtMostTenLinesInColumnOrder) {
    const plan_case& c = GetParam();
    const csv_table t = report_test::hand_table(c.columns, 5, 0, 1, c.pairs);
    const std::vector<planned_chart> charts = plan_charts(t);
    std::vector<std::size_t> sizes;
    std::size_t next = 0;
    for (const planned_chart& ch : charts) {
        sizes.push_back(ch.lines.size());
        EXPECT_EQ(ch.paired, c.pairs);
        for (const planned_line& l : ch.lines) {
            EXPECT_EQ(l.first, next++);
            if (c.pairs) {
                EXPECT_EQ(l.second, next++);
                EXPECT_EQ(t.series[l.first].ident, t.series[l.second].ident);
            } else {
                EXPECT_EQ(l.second, no_series);
            }
        }
    }
    EXPECT_EQ(sizes, c.lines_per_chart);
    EXPECT_EQ(next, t.series.size());
}

// 25 columns split 10, 10, 5. 12 pairs are 24 series but only 12 lines, so 10 and 2. 999 columns
// give 99 charts of ten and a last of nine.
INSTANTIATE_TEST_SUITE_P(Cases, PlanCharts,
                         ::testing::Values(plan_case{0, false, {}}, plan_case{1, false, {1}}, plan_case{10, false, {10}},
                                           plan_case{25, false, {10, 10, 5}}, plan_case{12, true, {10, 2}},
                                           plan_case{999, false, [] {
                                               // Built in a lambda so the long expected list of
                                               // sizes fits in one value.
                                               std::vector<std::size_t> v(99, 10);
                                               v.push_back(9);
                                               return v;
                                           }()}));

// Labels and units are cleared and label_rows is off, so the pairing has to come from the shared
// identification alone.
TEST(PlanChartsTest, PairsWithoutLabelRowsByTheirIdentification) {
    csv_table t = report_test::hand_table(3, 4, 0, 1, true);
    t.label_rows = false;
    for (table_series& s : t.series) s.label.clear(), s.unit.clear();
    const std::vector<planned_chart> charts = plan_charts(t);
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_TRUE(charts[0].paired);
    ASSERT_EQ(charts[0].lines.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(charts[0].lines[k].first, 2 * k);
        EXPECT_EQ(charts[0].lines[k].second, 2 * k + 1);
    }
}

TEST(PlanChartsTest, PhaseWithoutItsAmplitudeStillShows) {
    csv_table t = report_test::hand_table(2, 3, 0, 1, true);
    // Series 0 is now column 0's phase, then series 1 and 2 are column 1's amplitude and phase.
    t.series.erase(t.series.begin());  // the first column's amplitude is gone
    const std::vector<planned_chart> charts = plan_charts(t);
    ASSERT_EQ(charts.size(), 1u);
    ASSERT_EQ(charts[0].lines.size(), 2u);
    // no_series in first marks a missing amplitude; the phase still gets a line of its own.
    EXPECT_EQ(charts[0].lines[0].first, no_series);
    EXPECT_EQ(charts[0].lines[0].second, 0u);
    EXPECT_EQ(charts[0].lines[1].first, 1u);
    EXPECT_EQ(charts[0].lines[1].second, 2u);
}

// An edited table whose amplitudes are all gone: each phase is a line of its own, and the lines
// before it that hold no amplitude are passed over, not looked into.
TEST(PlanChartsTest, LonePhasesOfSeveralColumns) {
    csv_table t = report_test::hand_table(3, 3, 0, 1, true);
    // The loop erases indices 4, 2, then 0, from the back, so earlier indices stay valid. Only the
    // three phases remain, at 0, 1 and 2.
    for (std::size_t k = 3; k-- > 0;) t.series.erase(t.series.begin() + static_cast<std::ptrdiff_t>(2 * k));
    const std::vector<planned_chart> charts = plan_charts(t);
    ASSERT_EQ(charts.size(), 1u);
    ASSERT_EQ(charts[0].lines.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(charts[0].lines[k].first, no_series);
        EXPECT_EQ(charts[0].lines[k].second, k);
    }
}

}  // namespace
