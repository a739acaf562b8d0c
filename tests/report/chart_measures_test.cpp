/*
 * Tests three paths into a chart's table of measures. read_sheet_measures parses sheet text into
 * measure names and per-(table, column) cells. put_chart_measures writes an HTML table of those
 * cells for the lines of one planned chart. add_table_measures computes the same kind of cells
 * straight from a table's acceleration columns. Only acceleration rows or columns give cells, so a
 * table or sheet without any gives nothing.
 */
#include "report/chart_measures.h"

#include <gtest/gtest.h>

#include "report/table_fixture.h"

namespace {

// The rows cover the cases read_sheet_measures must sort out: one with empty measure cells, a
// VELOCITY row, a quoted table name holding a comma, a row cut short after its node, and one whose
// column cell is no number.
const std::string sheet_text =
    "request,table,column,nond,quantity,points,peak,pga [g],pgv [cm/s],arias [m/s],d5_95 [s],cav [cm/s],cav5 [cm/s]\n"
    "1,case1_001.csv,1,101,ACCELERATION,600,1.0E+00,1.0E-01,2.0E+00,3.0E-02,4.0E+00,5.0E+01,6.0E+01\n"
    "1,case1_001.csv,3,103,ACCELERATION,600,1.0E+00,,2.5E+00,,4.5E+00,5.5E+01,\n"
    "2,case1_002.csv,1,101,VELOCITY,600,1.0E+00,,,,,,\n"
    "3,\"run,3.csv\",2,7,ACCELERATION,600,1.0E+00,1.0E-01,2.0E+00,3.0E-02,4.0E+00,5.0E+01,6.0E+01\n"
    "3,short.csv,1,7\n"
    "3,bad.csv,x,7,ACCELERATION,600,1.0E+00,1.0E-01,2.0E+00,3.0E-02,4.0E+00,5.0E+01,6.0E+01\n";

TEST(ChartMeasures, ReadsTheShownMeasuresOfAccelerationRows) {
    const sheet_measures m = read_sheet_measures(sheet_text);
    // The sheet's cav5 heading has no place in the list, so its values are dropped even where a
    // row holds them.
    EXPECT_EQ(m.names, (std::vector<std::string>{"pga [g]", "pgv [cm/s]", "arias [m/s]", "d5_95 [s]", "cav [cm/s]"}));
    ASSERT_EQ(m.cells.size(), 3u);
    EXPECT_EQ(m.cells.at({"case1_001.csv", 1}), (std::vector<std::string>{"1.0E-01", "2.0E+00", "3.0E-02", "4.0E+00", "5.0E+01"}));
    // An empty cell stays in the row as an empty string, so the cells keep their places under the
    // names.
    EXPECT_EQ(m.cells.at({"case1_001.csv", 3})[0], "");
    EXPECT_EQ(m.cells.count({"run,3.csv", 2}), 1u);
    // Velocities, short rows and rows of no column number are not shown.
    EXPECT_EQ(m.cells.count({"case1_002.csv", 1}), 0u);
    EXPECT_TRUE(read_sheet_measures("").cells.empty());
    // A heading without any of the shown measures yields no cells, even for an acceleration-less
    // row that is otherwise well formed.
    EXPECT_TRUE(read_sheet_measures("request,table,column,peak\n1,a.csv,1,2\n").cells.empty());
}

TEST(ChartMeasures, TableOfTheChartsLinesFoundInTheSheet) {
    const sheet_measures m = read_sheet_measures(sheet_text);
    planned_chart c;
    // The sheet holds columns 1 and 3 of case1_001.csv, so rows are expected for those two and
    // none for column 2.
    c.lines = {{0, no_series}, {1, no_series}, {2, no_series}};
    std::string out;
    put_chart_measures(out, m, "case1_001.csv", c);
    EXPECT_NE(out.find("<th>pga [g]</th>"), std::string::npos);
    EXPECT_NE(out.find("<td>1</td><td>1.0E-01</td><td>2.0E+00</td>"), std::string::npos) << out;
    EXPECT_NE(out.find("<td>3</td><td></td><td>2.5E+00</td>"), std::string::npos) << out;
    EXPECT_EQ(out.find("<td>2</td>"), std::string::npos) << out;
    std::string none;
    put_chart_measures(none, m, "case1_002.csv", c);
    // A table the sheet has no acceleration rows for writes nothing at all, not an empty table.
    EXPECT_EQ(none, "");
}

// Computed from a table: the acceleration columns only, in the shown measures' order and units.
TEST(ChartMeasures, ComputedFromTheAccelerationColumnsOfATable) {
    csv_table t = report_test::hand_table(3, 200);
    // A rotational unit makes series 1, the table's column 2, no acceleration, so only two columns
    // get cells.
    t.series[1].unit = "(RAD/T**2)";
    sheet_measures m;
    add_table_measures(m, "case1_001.csv", t, {"cm", 0.01, {}});
    EXPECT_EQ(m.names, (std::vector<std::string>{"pga [g]", "pgv [cm/s]", "pgd [cm]", "arias [m/s]", "d5_75 [s]",
                                                 "d5_95 [s]", "cav [cm/s]", "housner_si [cm]", "tm [s]"}));
    ASSERT_EQ(m.cells.size(), 2u);
    double peak = 0;
    for (double v : t.series[2].values) peak = std::max(peak, std::fabs(v));
    // Series 2 is column 3. Its largest magnitude, taken as cm/s², divided by 980.665 gives g: a
    // peak of 3 gives about 0.003059. The tolerance is relative because the cell holds rounded
    // text.
    EXPECT_NEAR(std::stod(m.cells.at({"case1_001.csv", 3})[0]), peak / 980.665, 1e-6 * peak);
    EXPECT_EQ(m.cells.count({"case1_001.csv", 2}), 0u);
    // The kind line alone decides acceleration; as VELOCITY, every column is passed over.
    t.kind_line = "TIME HISTORY --- VELOCITY, IOUT=NC1=  2";
    sheet_measures none;
    add_table_measures(none, "case1_002.csv", t, {"cm", 0.01, {}});
    EXPECT_TRUE(none.cells.empty());
}

}  // namespace
