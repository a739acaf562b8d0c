// A table's part of the page: charts, stacked panels, legends with the peaks as read, notes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "report/svg_chart.h"
#include "report/table_fixture.h"
#include "report/table_section.h"

namespace {

std::size_t count_of(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

std::string section(const csv_table& t, bool log_x = false, bool log_amplitude = false) {
    std::string out;
    put_table_section(out, "run_001.csv", t, {log_x, log_amplitude});
    return out;
}

TEST(TableSection, OneChartPerTenLinesWithLegend) {
    const std::string out = section(report_test::hand_table(25, 300));
    EXPECT_EQ(count_of(out, "<figure>"), 3u);
    EXPECT_EQ(count_of(out, "<svg width=\"720\""), 3u);
    EXPECT_EQ(count_of(out, "<path class=\"l\""), 25u);
    EXPECT_EQ(count_of(out, "<table class=\"legend\">"), 3u);
    // Every line's identification and peak as the table has them, in its colour.
    for (int c = 0; c < 25; ++c) {
        EXPECT_NE(out.find("<td>" + std::to_string(101 + c) + "</td>"), std::string::npos);
        EXPECT_NE(out.find("<td>9.99" + std::to_string(c) + "E+01</td><td>0.12" + std::to_string(c) + "</td>"),
                  std::string::npos);
    }
    EXPECT_EQ(count_of(out, std::string("stroke=\"") + line_colour(0) + "\""), 3u * 2);  // line and swatch
    EXPECT_EQ(count_of(out, std::string("stroke=\"") + line_colour(9) + "\""), 2u * 2);
    EXPECT_NE(out.find("TITLE:HAND &lt;MADE&gt;"), std::string::npos);
    EXPECT_NE(out.find("<a href=\"run_001.csv\">run_001.csv</a>"), std::string::npos);
}

TEST(TableSection, PairsAreStackedPanelsOfOneChart) {
    const std::string out = section(report_test::hand_table(3, 200, 0, 0.1, true), true);
    EXPECT_EQ(count_of(out, "<figure>"), 1u);
    EXPECT_EQ(count_of(out, "<svg width=\"720\""), 2u);
    EXPECT_EQ(count_of(out, "<path class=\"l\""), 6u);
    EXPECT_NE(out.find(">AMPL-X<"), std::string::npos);
    EXPECT_NE(out.find(">PHASE-X<"), std::string::npos);
    // Amplitude and phase of one column in one legend row.
    EXPECT_NE(out.find("<td>AMPL-X</td><td>9.991E+01</td><td>0.121</td><td>PHASE-X</td><td>9.991E+02</td><td>0.121</td>"),
              std::string::npos);
}

TEST(TableSection, LogarithmicAxisLeavesOutFrequencyZero) {
    const csv_table t = report_test::hand_table(1, 101, 0, 0.5);
    const std::string lin = section(t), log = section(t, true);
    EXPECT_NE(log.find("logarithmic"), std::string::npos);
    EXPECT_EQ(log.find("nan"), std::string::npos);
    EXPECT_EQ(log.find("inf"), std::string::npos);
    // The logarithmic axis spans the values above 0, its ticks inside.
    EXPECT_NE(log.find("over TIME (S), logarithmic from 0.5 to 50;"), std::string::npos);
    EXPECT_NE(log.find(">0.5<"), std::string::npos);
    EXPECT_NE(log.find(">50<"), std::string::npos);
    EXPECT_NE(lin.find("over TIME (S) from 0 to 50;"), std::string::npos);
}

TEST(TableSection, NotesForWhatCouldNotBeRead) {
    csv_table cut = report_test::hand_table(2, 50);
    cut.stop_line = 61;
    cut.note = "line 61: a row of 2 cells where 3 were due <cut>";
    std::string out = section(cut);
    EXPECT_NE(out.find("<p class=\"note\">run_001.csv: reading stopped at line 61: a row of 2 cells where 3 were due &lt;cut&gt;</p>"),
              std::string::npos);
    EXPECT_EQ(count_of(out, "<svg width=\"720\""), 1u);  // what was read is drawn

    csv_table empty;
    empty.stop_line = 1;
    empty.note = "empty file";
    out = section(empty);
    EXPECT_NE(out.find("run_001.csv: no data rows to draw"), std::string::npos);
    EXPECT_EQ(out.find("<svg"), std::string::npos);

    // A first column of no number at all: a note, not a chart over an axis of nothing.
    csv_table no_x = report_test::hand_table(2, 50);
    no_x.abscissa.assign(50, std::numeric_limits<double>::quiet_NaN());
    out.clear();
    EXPECT_EQ(put_table_section(out, "run_001.csv", no_x, {}), "no value in the first column to draw over");
    EXPECT_EQ(out.find("<svg"), std::string::npos);
    out.clear();
    EXPECT_EQ(put_table_section(out, "run_001.csv", report_test::hand_table(2, 50, -1, 0.01), {true, false}),
              "no value above 0 in the first column for a logarithmic axis");
    out.clear();
    EXPECT_EQ(put_table_section(out, "run_001.csv", cut, {}), "reading stopped at line 61: a row of 2 cells where 3 were due <cut>");
    // Said once: the note names its line itself.
    EXPECT_EQ(count_of(out, "line 61"), 1u);
    out.clear();
    EXPECT_EQ(put_table_section(out, "run_001.csv", report_test::hand_table(2, 50), {}), "");

    out.clear();
    put_missing_table(out, "run_002.csv", "no such table");
    EXPECT_NE(out.find("run_002.csv: no such table"), std::string::npos);
    EXPECT_EQ(out.find("href"), std::string::npos);
}

// Amplitudes of a spectrum on a logarithmic scale: values of 0 and below are left out and counted
// in a note; the phase panel stays linear.
TEST(TableSection, LogarithmicAmplitudesLeaveOutZeroAndBelow) {
    csv_table t = report_test::hand_table(2, 100, 0.1, 0.1, true);
    for (std::size_t c : {0u, 2u})
        for (double& v : t.series[c].values) v = std::fabs(v) + 1;
    t.series[0].values[10] = 0;
    t.series[2].values[20] = -3;
    t.series[2].values[21] = std::numeric_limits<double>::quiet_NaN();
    const std::string out = section(t, true, true);
    EXPECT_NE(out.find("<p class=\"note\">2 values of 0 or below are left out of the logarithmic scale.</p>"),
              std::string::npos);
    EXPECT_EQ(count_of(out, "(L/T**2), logarithmic"), 2u);  // the units beside the axis and in the text alternative
    EXPECT_EQ(count_of(out, "(DEG.), logarithmic"), 0u);
    EXPECT_EQ(section(t, true, false).find("left out"), std::string::npos);
}

// Every chart says in words what it shows; the legend's headings name their columns.
TEST(TableSection, ChartsHaveATextAlternative) {
    const std::string out = section(report_test::hand_table(3, 300));
    EXPECT_NE(out.find("role=\"img\""), std::string::npos);
    EXPECT_NE(out.find("<title>run_001.csv: 3 lines of ACCELE over TIME (S) from 0 to 3; values from "),
              std::string::npos);
    EXPECT_EQ(out.find("<th></th>"), std::string::npos);
    EXPECT_NE(out.find("<th>value of largest magnitude</th>"), std::string::npos);
}

// Tables no reader should give, drawn anyway: values no number, beyond any range, lines
// shorter or longer than the abscissa, an identification that is not there.
TEST(TableSection, OddTablesDrawWithoutFault) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    csv_table t = report_test::hand_table(5, 40);
    t.series[0].values.assign(40, nan);
    t.series[1].values = {HUGE_VAL, -1.7e308, 1.7e308, 1e-320};
    t.series[2].values.resize(80, 3.0);
    t.series[3].ident = 99;
    t.abscissa[7] = nan;
    for (bool log_x : {false, true}) {
        const std::string out = section(t, log_x);
        EXPECT_EQ(out.find("nan"), std::string::npos);
        EXPECT_EQ(out.find("inf"), std::string::npos);
        EXPECT_EQ(count_of(out, "<svg width=\"720\""), 1u);
        EXPECT_EQ(count_of(out, "<tr>"), 6u);
    }
}

}  // namespace
