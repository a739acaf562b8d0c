// --measures through the built binary: the sheet of a converted run, and what happens when the
// list file, a table or the sheet's folder is not as a run left it.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/analysis_fixture.h"
#include "e2e/report_fixture.h"
#include "tables/csv_table.h"
#include "tables/plain_csv.h"

namespace {

namespace fs = std::filesystem;
using report_test::converted_run;
using report_test::request_card;
using sheet = std::vector<std::vector<std::string>>;

// Runs --measures in the run's folder with empty standard input.
e2e::run_result measures(const converted_run& run, std::vector<std::string> args) {
    args.insert(args.begin(), "--measures");
    return e2e::run_csvconv(run.dir.path(), args, "");
}

// Accelerations of three storeys and velocities of two.
rfw::file_builder storey_results() {
    rfw::file_builder fb(rfw::layout::dp);
    // Three acceleration histories for nodes 101 to 103, with 600 points each, time step 0.01, and
    // values from report_test::storey.
    report_test::add_waves(fb, 101, 3, 600, 0.01, report_test::storey);
    for (int node : {101, 102}) {
        std::vector<float> v(600);
        // The velocities are sin(0.02 i), scaled by 1 for node 101 and by 2 for node 102. nc1 = 2
        // sets them apart from the accelerations.
        for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<float>(node - 100) * std::sin(0.02f * static_cast<float>(i));
        rfw::header h;
        h.nc1 = 2;
        h.nc2 = 1;
        h.nc4 = 1;
        h.nc5 = node;
        fb.set(rfw::wave(h, 0.01, v));
    }
    return fb;
}

converted_run storeys() {
    // Two requests: nodes 101 to 103 and nodes 101 and 102. The conversion gives tables
    // case1_001.csv and case1_002.csv.
    return converted_run({{1, {{101, 1}, {102, 1}, {103, 1}}, 0, ""}, {2, {{101, 1}, {102, 1}}, 0, ""}}, storey_results());
}

std::size_t column_of(const sheet& s, const std::string& name) {
    for (std::size_t i = 0; i < s[0].size(); ++i)
        if (s[0][i] == name) return i;
    // On a missing name the failure is recorded, but column 0 is returned so that the test runs
    // on.
    ADD_FAILURE() << "no column " << name;
    return 0;
}

TEST(MeasuresE2e, SheetOfAConvertedRun) {
    converted_run run = storeys();
    ASSERT_EQ(run.convert().status, 0);
    const e2e::run_result r = measures(run, {"case1", "--units", "cm", "--period", "1.0"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    const sheet s = read_plain_csv(run.file("case1_measures.csv"));
    // The header plus three acceleration rows and two velocity rows.
    ASSERT_EQ(s.size(), 6u);
    const std::vector<std::string> head(s[0].begin(), s[0].begin() + 11);
    EXPECT_EQ(head, (std::vector<std::string>{"request", "table", "column", "nond", "nonb", "dir", "nmdl", "quantity",
                                              "points", "dt [s]", "peak"}));
    // --period 1.0 names the last column sa_1.000 [g].
    EXPECT_EQ(s[0].back(), "sa_1.000 [g]");
    for (std::size_t k = 1; k < s.size(); ++k) EXPECT_EQ(s[k].size(), s[0].size()) << k;
    // Each row is the column it names, its peak as the table has it.
    const csv_table acc = read_csv_table(run.file("case1_001.csv"));
    for (std::size_t j = 0; j < 3; ++j) {
        const std::vector<std::string>& row = s[1 + j];
        EXPECT_EQ(row[0], "1");
        EXPECT_EQ(row[1], "case1_001.csv");
        EXPECT_EQ(row[2], std::to_string(j + 1));
        EXPECT_EQ(row[3], std::to_string(101 + j));
        EXPECT_EQ(row[5], "X");
        EXPECT_EQ(row[7], "ACCELERATION");
        EXPECT_EQ(row[8], "600");
        // Values are compared as numbers through stod, so the sheet may write them differently
        // from the table.
        EXPECT_EQ(std::stod(row[10]), std::stod(acc.series[j].peak_text)) << j;
        EXPECT_EQ(std::stod(row[column_of(s, "at [s]")]), std::stod(acc.series[j].peak_at_text)) << j;
        // With --units cm the peak is in cm/s², and 980.665 cm/s² is one standard g.
        EXPECT_NEAR(std::stod(row[column_of(s, "pga [g]")]), std::fabs(std::stod(acc.series[j].peak_text)) / 980.665, 1e-6);
        for (const char* name : {"arias [m/s]", "d5_95 [s]", "housner_si [cm]", "tm [s]", "sa_1.000 [g]"})
            EXPECT_FALSE(row[column_of(s, name)].empty()) << name;
    }
    // Velocities: peak, time and RMS only.
    EXPECT_EQ(s[4][1], "case1_002.csv");
    EXPECT_EQ(s[4][7], "VELOCITY");
    EXPECT_FALSE(s[4][column_of(s, "rms")].empty());
    // A velocity row leaves pga [g] and every column after it empty.
    for (std::size_t i = column_of(s, "pga [g]"); i < s[4].size(); ++i) EXPECT_EQ(s[4][i], "") << s[0][i];
}

TEST(MeasuresE2e, ChangesNoOtherFileReplacesAnEarlierSheetAndTakesTheListName) {
    converted_run run = storeys();
    ASSERT_EQ(run.convert().status, 0);
    e2e::write_file(run.dir / "case1_measures.csv", "an earlier sheet");
    auto before = e2e::files_of(run.dir.path());
    // The list file's name works as the stem, and the 6 rows show that the earlier text was
    // replaced.
    ASSERT_EQ(measures(run, {"case1.lst"}).status, 0);
    auto after = e2e::files_of(run.dir.path());
    const sheet s = read_plain_csv(after["case1_measures.csv"]);
    ASSERT_EQ(s.size(), 6u);
    // Without --units no measure needing g is formed, and the table-unit columns carry no unit.
    EXPECT_EQ(s[1][column_of(s, "pga [g]")], "");
    EXPECT_NE(s[1][column_of(s, "pgv")], "");
    before.erase("case1_measures.csv");
    after.erase("case1_measures.csv");
    // Apart from the sheet, the folder's files are the same before and after.
    EXPECT_EQ(before, after);
}

TEST(MeasuresE2e, StemInAnotherFolder) {
    converted_run run = storeys();
    ASSERT_EQ(run.convert().status, 0);
    fs::create_directories(run.dir / "run.d");
    for (const char* f : {"case1.lst", "case1_001.csv", "case1_002.csv"}) fs::rename(run.dir / f, run.dir / "run.d" / f);
    // The sheet goes next to the list file in run.d, and nothing is written in the working folder.
    const e2e::run_result r = measures(run, {"run.d/case1"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(read_plain_csv(run.file("run.d/case1_measures.csv")).size(), 6u);
    EXPECT_FALSE(fs::exists(run.dir / "case1_measures.csv"));
}

TEST(MeasuresE2e, MissingListFileAndSheetThatCannotBeWritten) {
    e2e::temp_dir dir;
    e2e::run_result r = e2e::run_csvconv(dir.path(), {"--measures", "case9"}, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("case9.lst"), std::string::npos) << r.err;
    EXPECT_TRUE(e2e::files_of(dir.path()).empty());

    converted_run run = storeys();
    ASSERT_EQ(run.convert().status, 0);
    // A folder with the sheet's name makes the sheet impossible to write. The run then fails with
    // status 1 and changes nothing.
    fs::create_directories(run.dir / "case1_measures.csv");
    const auto before = e2e::files_of(run.dir.path());
    r = measures(run, {"case1"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("case1_measures.csv"), std::string::npos) << r.err;
    EXPECT_EQ(e2e::files_of(run.dir.path()), before);
}

// A cut table gives the rows it can, cells without a value are left out, a missing table is a
// line: one line on standard error each, and the exit status stays 0.
TEST(MeasuresE2e, DamagedTablesGiveTheRowsTheyCan) {
    converted_run run = storeys();
    ASSERT_EQ(run.convert().status, 0);
    std::vector<std::string> lines = e2e::lines_of(run.file("case1_001.csv"));
    ASSERT_GT(lines.size(), 400u);
    // Row 20 of column 2 an overflow, row 30 of column 3 NaN; the table cut after 400 lines.
    lines[30].replace(30, 14, " *************");
    lines[40].replace(45, 14, "           NaN");
    std::string edited;
    for (std::size_t i = 0; i < 400; ++i) edited += lines[i] + "\n";
    edited += lines[400].substr(0, 20);
    e2e::write_file(run.dir / "case1_001.csv", edited);
    // The velocity table is removed, which accounts for the third line on standard error.
    fs::remove(run.dir / "case1_002.csv");

    const e2e::run_result r = measures(run, {"case1", "--units", "cm"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(e2e::lines_of(r.err).size(), 3u) << r.err;
    EXPECT_NE(r.err.find("case1_001.csv: reading stopped at line 401"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("case1_001.csv: 2 cells without a value left out of the measures of columns 2, 3"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("case1_002.csv: no such table"), std::string::npos) << r.err;
    const sheet s = read_plain_csv(run.file("case1_measures.csv"));
    // The header and the three acceleration rows; the velocity rows drop out with their table.
    ASSERT_EQ(s.size(), 4u);
    // Since lines[30] is row 20, data starts at index 11, so 400 kept lines hold 389 data rows.
    // The points count stays 389 even in the columns that lost a cell.
    for (std::size_t k = 1; k < 4; ++k) {
        EXPECT_EQ(s[k][8], "389") << k;  // the data rows before the cut
        EXPECT_NE(s[k][column_of(s, "arias [m/s]")], "") << k;
    }
}

// 999 columns: each data row goes on in a second line after 999 cells.
TEST(MeasuresE2e, TableOf999ColumnsOverContinuedRows) {
    rfw::file_builder fb(rfw::layout::dp);
    // Node k gets k(1 + t), with 40 points at time step 0.01, so its last sample is at 0.39 s.
    report_test::add_waves(fb, 1, 999, 40, 0.01, [](int node, double t) { return static_cast<float>(node * (1 + t)); });
    std::vector<std::pair<int, int>> items;
    for (int node = 1; node <= 999; ++node) items.push_back({node, 1});
    converted_run run({{1, items, 0, ""}}, fb);
    ASSERT_EQ(run.convert().status, 0);
    ASSERT_EQ(measures(run, {"case1", "--units", "m"}).status, 0);
    const sheet s = read_plain_csv(run.file("case1_measures.csv"));
    // The header plus one row for each of the 999 columns.
    ASSERT_EQ(s.size(), 1000u);
    for (std::size_t j : {1u, 998u, 999u}) {
        EXPECT_EQ(s[j][2], std::to_string(j));
        EXPECT_EQ(s[j][3], std::to_string(j));
        EXPECT_NEAR(std::stod(s[j][10]), j * 1.39, 1e-5 * j);  // the last sample, at 0.39 s
        // The integral of k(1 + t) from 0 to 0.39 is k(0.39 + 0.39²/2). The trapezoid rule gives
        // this value exactly for a straight line.
        EXPECT_NEAR(std::stod(s[j][column_of(s, "pgv [m/s]")]), j * (0.39 + 0.39 * 0.39 / 2), 1e-5 * j);
    }
}

// The report shows the sheet's measures under each acceleration chart, and only once there is a sheet.
TEST(MeasuresE2e, ReportShowsTheMeasuresUnderAccelerationCharts) {
    converted_run run = storeys();
    ASSERT_EQ(run.convert().status, 0);
    ASSERT_EQ(run.report().status, 0);
    // Before a sheet exists, the page shows no measures.
    EXPECT_EQ(run.file("case1_report.html").find("arias"), std::string::npos);
    ASSERT_EQ(measures(run, {"case1", "--units", "cm"}).status, 0);
    ASSERT_EQ(run.report().status, 0);
    const std::string page = run.file("case1_report.html");
    const sheet s = read_plain_csv(run.file("case1_measures.csv"));
    // The measures heading appears once, and each acceleration row's d5_95 is a cell of the page.
    EXPECT_EQ(report_test::count_of(page, "<th>arias [m/s]</th>"), 1u);
    for (std::size_t k = 1; k <= 3; ++k)
        EXPECT_NE(page.find("<td>" + s[k][column_of(s, "d5_95 [s]")] + "</td>"), std::string::npos) << k;
}

// With the tables' unit the page computes the measures itself, the same as the sheet's.
TEST(MeasuresE2e, ReportComputesTheMeasuresInTheTablesUnit) {
    converted_run run = storeys();
    ASSERT_EQ(run.convert().status, 0);
    const e2e::run_result r = e2e::run_csvconv(run.dir.path(), {"--report", "case1", "--units", "cm"}, "");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string page = run.file("case1_report.html");
    // With --units the report works out its own measures and writes no sheet.
    EXPECT_FALSE(fs::exists(run.dir / "case1_measures.csv"));
    ASSERT_EQ(measures(run, {"case1", "--units", "cm"}).status, 0);
    const sheet s = read_plain_csv(run.file("case1_measures.csv"));
    EXPECT_EQ(report_test::count_of(page, "<th>pgv [cm/s]</th>"), 1u);
    for (std::size_t k = 1; k <= 3; ++k)
        for (const char* name : {"pga [g]", "arias [m/s]", "housner_si [cm]"})
            EXPECT_NE(page.find("<td>" + s[k][column_of(s, name)] + "</td>"), std::string::npos) << k << " " << name;
}

TEST(MeasuresE2e, CommandLinesItCannotTake) {
    e2e::temp_dir dir;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--measures"}, {"--measures", "case1", "--units"}, {"--measures", "case1", "--units", "furlong"},
          {"--measures", "case1", "--period", "-1"}, {"--measures", "case1", "--period", "1s"},
          {"--measures", "case1", "case2"}, {"--measures", "case1", "--units", "m", "--units", "cm"},
          {"-K4", "--measures", "case1"}}) {
        const e2e::run_result r = e2e::run_csvconv(dir.path(), args, "");
        // Each command line is refused with status 2 and the usage line, and no file is written.
        // The lines cover a missing stem, --units without a unit, an unknown unit, a negative
        // period, a period with a suffix, two stems, --units given twice, and a flavour option
        // together with --measures.
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_NE(r.err.find("usage: csvconv --measures STEM"), std::string::npos) << r.err;
    }
    EXPECT_TRUE(e2e::files_of(dir.path()).empty());
}

TEST(MeasuresE2e, ReportUnitsItCannotTake) {
    e2e::temp_dir dir;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--report", "case1", "--units"}, {"--report", "case1", "--units", "furlong"},
          {"--report", "case1", "--units", "cm", "--units", "m"}, {"--units", "cm", "--report", "case1"}}) {
        const e2e::run_result r = e2e::run_csvconv(dir.path(), args, "");
        // The last case puts --units before --report, and it is refused like the others.
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_NE(r.err.find("csvconv: "), std::string::npos) << r.err;
    }
    EXPECT_TRUE(e2e::files_of(dir.path()).empty());
}

}  // namespace
