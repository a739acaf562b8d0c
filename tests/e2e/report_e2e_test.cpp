// --report through the built binary: a converted run's page, and what happens when the list file,
// a table or the page's folder is not as a run left it.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "e2e/analysis_fixture.h"
#include "e2e/report_fixture.h"

namespace {

namespace fs = std::filesystem;
using report_test::converted_run;
using report_test::count_of;
using report_test::request_card;

const std::string fpac1 = "FPAC\n" + txt::fi(1, 8) + "             0.4" + txt::fi(0, 8) + "\n";
const std::string eres1 = "ERES\n" + txt::fi(1, 8) + txt::fi(40, 8) + txt::fi(0, 8) +
                          "            0.05            0.02             5.0" + txt::fi(0, 8) + "\n";

// Three storeys with both spectra, and a request of velocities the file does not hold.
converted_run storeys(const std::string& stem = "case1") {
    rfw::file_builder fb(rfw::layout::dp);
    report_test::add_waves(fb, 101, 3, 600, 0.01, report_test::storey);
    return converted_run({{1, {{101, 1}, {102, 1}, {103, 1}}, 0, fpac1 + eres1}, {2, {{101, 1}}, 0, ""}}, fb, stem);
}

// The cell of a table's data rows with the largest absolute value in its first value column.
std::string largest_cell(const std::string& csv) {
    std::string best;
    double top = -1;
    for (const std::string& l : e2e::lines_of(csv)) {
        if (l.size() < 30 || l[14] != ',' || l[13] < '0' || l[13] > '9') continue;
        const std::string cell(txt::rtrim(txt::ltrim(l.substr(15, 14))));
        const double v = std::fabs(std::stod(cell));
        if (v > top) top = v, best = cell;
    }
    return best;
}

TEST(ReportE2e, PageOfAConvertedRun) {
    converted_run run = storeys();
    ASSERT_EQ(run.convert().status, 0);
    const e2e::run_result r = run.report();
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    const std::string page = run.file("case1_report.html");
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(page.find("</html>"), std::string::npos);
    // One chart per table: the main table, the Fourier spectra and the response spectra.
    EXPECT_EQ(count_of(page, "<svg width=\"720\""), 3u);
    for (const char* name : {"case1_001.csv", "case1_001_fpac1.csv", "case1_001_eres1.csv", "case1.lst"})
        EXPECT_NE(page.find(std::string("href=\"") + name + "\""), std::string::npos) << name;
    // The title as escaped text, the run's end, the item that was not found, the table never written.
    EXPECT_NE(page.find("REQUEST OF KIND 1 &lt;&amp;&gt;"), std::string::npos);
    EXPECT_EQ(page.find("KIND 1 <&>"), std::string::npos);
    EXPECT_NE(page.find("Normal End"), std::string::npos);
    EXPECT_NE(page.find("NONE DATA"), std::string::npos);
    EXPECT_NE(page.find("case1_002.csv: none of the request&#39;s items was found"), std::string::npos);
    // The legends show the peaks as the tables write them.
    for (const char* name : {"case1_001.csv", "case1_001_fpac1.csv", "case1_001_eres1.csv"}) {
        const std::string peak = largest_cell(run.file(name));
        ASSERT_FALSE(peak.empty()) << name;
        EXPECT_NE(page.find("<td>" + peak + "</td>"), std::string::npos) << name << " " << peak;
    }
    // Nothing is loaded from outside the page.
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("src="), std::string::npos);
    EXPECT_EQ(count_of(page, "http"), count_of(page, "http://www.w3.org/2000/svg"));
}

TEST(ReportE2e, ChangesNoOtherFileAndReplacesAnEarlierPage) {
    converted_run run = storeys();
    ASSERT_EQ(run.convert().status, 0);
    e2e::write_file(run.dir / "case1_report.html", "an earlier page");
    auto before = e2e::files_of(run.dir.path());
    ASSERT_EQ(run.report().status, 0);
    auto after = e2e::files_of(run.dir.path());
    EXPECT_NE(after["case1_report.html"], "an earlier page");
    before.erase("case1_report.html");
    after.erase("case1_report.html");
    EXPECT_EQ(before, after);
}

TEST(ReportE2e, StemInAnotherFolder) {
    converted_run run = storeys();
    fs::create_directories(run.dir / "run.d");
    for (const char* f : {"case1.inp", "model.TP18"}) fs::rename(run.dir / f, run.dir / "run.d" / f);
    ASSERT_EQ(e2e::run_csvconv(run.dir.path(), {"run.d/case1.inp", "run.d/model.TP18"}, "").status, 0);
    const e2e::run_result r = run.report("run.d/case1");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string page = run.file("run.d/case1_report.html");
    EXPECT_EQ(count_of(page, "<svg width=\"720\""), 3u);
    EXPECT_FALSE(fs::exists(run.dir / "case1_report.html"));
    // The list file names the tables with the folder the run was started from; the links do not.
    ASSERT_NE(run.file("run.d/case1.lst").find("OUTPUT FILE NAME : run.d/case1_001.csv ;"), std::string::npos);
    EXPECT_EQ(report_test::dead_links(page), std::vector<std::string>{});
    EXPECT_NE(page.find("href=\"#case1_001_eres1.csv\""), std::string::npos);
    // A table gone is named on standard error as the user reaches it.
    fs::remove(run.dir / "run.d/case1_001_fpac1.csv");
    EXPECT_EQ(run.report("run.d/case1").err,
              "csvconv: run.d/case1_001_fpac1.csv: no such table (not written, or removed)\n");
}

// Stems of blanks, markup characters, the list file's own separator and more: every table is found,
// every section has a valid id, every link reaches its section.
TEST(ReportE2e, StemsOfAnyCharacters) {
    for (const std::string stem : {"x&y #1;2", "a ; b ; c", "q\"t<1>\u00e9", "run_001.csv ; x"}) {
        converted_run run = storeys(stem);
        ASSERT_EQ(run.convert().status, 0) << stem;
        const e2e::run_result r = run.report();
        EXPECT_EQ(r.status, 0) << stem;
        EXPECT_EQ(r.err, "") << stem;
        const std::string page = run.file(stem + "_report.html");
        EXPECT_EQ(count_of(page, "<svg width=\"720\""), 3u) << stem;
        EXPECT_EQ(page.find("no such table"), std::string::npos) << stem;
        EXPECT_EQ(report_test::dead_links(page), std::vector<std::string>{}) << stem;
        for (const std::string& id : report_test::attribute_values(page, "id"))
            EXPECT_EQ(id.find_first_of(" \t\n&<>\"#;"), std::string::npos) << id;
    }
}

// From 100 items on, the list file's count overflows to asterisks: the page counts the item lines.
TEST(ReportE2e, CountsItemsPast99) {
    rfw::file_builder fb(rfw::layout::dp);
    report_test::add_waves(fb, 1, 110, 50, 0.01, report_test::storey);
    std::vector<std::pair<int, int>> items;
    for (int node = 1; node <= 120; ++node) items.push_back({node, 1});
    converted_run run({{1, items, 0, ""}, {1, {{1, 1}, {2, 1}}, 0, ""}}, fb);
    ASSERT_EQ(run.convert().status, 0);
    ASSERT_NE(run.file("case1.lst").find("NUMBER OF DATA = **,"), std::string::npos);
    ASSERT_EQ(run.report().status, 0);
    const std::string page = run.file("case1_report.html");
    EXPECT_NE(page.find("<td>110 of 120</td>"), std::string::npos);
    EXPECT_NE(page.find("<td>2 of 2</td>"), std::string::npos);
}

// A conversion that ends with status 1 gives a page that says the run failed, and where.
TEST(ReportE2e, FailedRunsSayTheyFailed) {
    {  // No result file: the run goes through to its end, converting nothing.
        converted_run run = storeys();
        fs::remove(run.dir / "model.TP18");
        ASSERT_EQ(run.convert().status, 1);
        ASSERT_NE(run.file("case1.lst").find(" Normal End"), std::string::npos);
        const e2e::run_result r = run.report();
        EXPECT_EQ(r.status, 0);
        const std::string page = run.file("case1_report.html");
        EXPECT_NE(page.find("End of the run: <span class=\"note\">failed, nothing was read"), std::string::npos);
        EXPECT_EQ(page.find("Normal End"), std::string::npos);
        EXPECT_NE(page.find("TP18 NOT EXIST"), std::string::npos);
    }
    {  // A result file cut short: error 1009 in the first request.
        converted_run run = storeys();
        const std::string whole = run.file("model.TP18");
        e2e::write_file(run.dir / "model.TP18", whole.substr(0, whole.size() / 2));
        ASSERT_EQ(run.convert().status, 1);
        const e2e::run_result r = run.report();
        EXPECT_EQ(r.status, 0);
        const std::string page = run.file("case1_report.html");
        EXPECT_NE(page.find("End of the run: <span class=\"note\">failed, request 1 stopped</span>"), std::string::npos);
        EXPECT_NE(page.find("ERROR NO. 1009"), std::string::npos);
        EXPECT_NE(page.find("stopped by the error at the end of the run"), std::string::npos);
        EXPECT_NE(page.find("case1_001.csv: not complete"), std::string::npos);
        EXPECT_EQ(page.find("Normal End"), std::string::npos);
        EXPECT_EQ(page.find("reading stopped"), std::string::npos);
        EXPECT_EQ(count_of(r.err, "not complete: its request stopped"), 3u) << r.err;
    }
}

TEST(ReportE2e, MissingListFile) {
    e2e::temp_dir dir;
    const e2e::run_result r = e2e::run_csvconv(dir.path(), {"--report", "case9"}, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("case9.lst"), std::string::npos) << r.err;
    EXPECT_TRUE(e2e::files_of(dir.path()).empty());
}

TEST(ReportE2e, PageThatCannotBeWritten) {
    converted_run run = storeys();
    ASSERT_EQ(run.convert().status, 0);
    // In its place a folder: the page cannot be put there, and no half page or temporary file stays.
    fs::create_directories(run.dir / "case1_report.html");
    const auto before = e2e::files_of(run.dir.path());
    e2e::run_result r = run.report();
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("case1_report.html"), std::string::npos) << r.err;
    EXPECT_EQ(e2e::files_of(run.dir.path()), before);
    fs::remove(run.dir / "case1_report.html");
    // A write that fails halfway (files limited to 4 KiB) leaves the earlier page whole.
    e2e::write_file(run.dir / "case1_report.html", "an earlier page");
    r = e2e::run_program("/bin/bash", run.dir.path(),
                         {"-c", "ulimit -f 4; trap '' XFSZ; exec \"$0\" --report case1", CSVCONV_BIN}, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(run.file("case1_report.html"), "an earlier page");
    EXPECT_EQ(e2e::files_of(run.dir.path()).size(), before.size() + 1);
    if (::geteuid() != 0) {  // root writes into any folder
        fs::remove(run.dir / "case1_report.html");
        fs::permissions(run.dir.path(), fs::perms::owner_write, fs::perm_options::remove);
        r = run.report();
        fs::permissions(run.dir.path(), fs::perms::owner_write, fs::perm_options::add);
        EXPECT_EQ(r.status, 1);
        EXPECT_FALSE(fs::exists(run.dir / "case1_report.html"));
    }
}

TEST(ReportE2e, DamagedTableIsANoteAndTheOthersStay) {
    converted_run run = storeys();
    ASSERT_EQ(run.convert().status, 0);
    // Text in a number cell of the main table, 20 lines into it.
    std::vector<std::string> lines = e2e::lines_of(run.file("case1_001.csv"));
    ASSERT_GT(lines.size(), 20u);
    lines[19].replace(16, 12, "not a number");
    std::string edited;
    for (const std::string& l : lines) edited += l + "\n";
    e2e::write_file(run.dir / "case1_001.csv", edited);
    // The response spectra cut in the middle of a row.
    const std::string eres = run.file("case1_001_eres1.csv");
    e2e::write_file(run.dir / "case1_001_eres1.csv", eres.substr(0, eres.size() / 2));
    fs::remove(run.dir / "case1_001_fpac1.csv");

    const e2e::run_result r = run.report();
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string page = run.file("case1_report.html");
    EXPECT_NE(page.find("case1_001.csv: reading stopped at line 20: cell 2 is not a number</p>"), std::string::npos);
    EXPECT_EQ(count_of(page, "line 20"), 1u);
    // One line on standard error per table that could not be drawn whole, as on the page.
    const std::vector<std::string> err = e2e::lines_of(r.err);
    ASSERT_EQ(err.size(), 3u) << r.err;
    EXPECT_EQ(err[0], "csvconv: case1_001.csv: reading stopped at line 20: cell 2 is not a number");
    EXPECT_EQ(err[1], "csvconv: case1_001_fpac1.csv: no such table (not written, or removed)");
    EXPECT_EQ(err[2].rfind("csvconv: case1_001_eres1.csv: reading stopped at line ", 0), 0u) << err[2];
    EXPECT_NE(page.find("case1_001_eres1.csv: reading stopped at line"), std::string::npos);
    EXPECT_NE(page.find("case1_001_fpac1.csv: no such table"), std::string::npos);
    // What could be read is still drawn.
    EXPECT_EQ(count_of(page, "<svg width=\"720\""), 2u);
}

// A folder where a table or the list file should be: a note or a message, never an abort.
TEST(ReportE2e, FolderInPlaceOfATableOrTheListFile) {
    converted_run run = storeys();
    ASSERT_EQ(run.convert().status, 0);
    fs::remove(run.dir / "case1_001_eres1.csv");
    fs::create_directories(run.dir / "case1_001_eres1.csv");
    e2e::run_result r = run.report();
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(run.file("case1_report.html").find("case1_001_eres1.csv: Is a directory"), std::string::npos);
    // Named on standard error as any table that could not be drawn.
    EXPECT_EQ(r.err, "csvconv: case1_001_eres1.csv: Is a directory\n");

    fs::remove(run.dir / "case1.lst");
    fs::create_directories(run.dir / "case1.lst");
    r = run.report();
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("case1.lst: Is a directory"), std::string::npos) << r.err;
}

// The example's charts: spectra over logarithmic axes, Fourier amplitudes and powers on logarithmic
// scales, transfer functions and histories linear; every chart with a text alternative, the page's
// content in its main landmark, no empty header cell.
TEST(ReportE2e, ExampleAxesAndTextAlternatives) {
    e2e::temp_dir dir;
    ASSERT_EQ(report_test::convert_example(dir.path()), 0);
    ASSERT_EQ(e2e::run_csvconv(dir.path(), {"--report", "case1"}, "").status, 0);
    const std::string page = e2e::read_file(dir / "case1_report.html");
    struct axes_case {
        const char* table;
        const char* x_title;
        std::size_t log_value_panels;  // units "..., logarithmic" beside the axis
    };
    for (const axes_case& c : {axes_case{"case1_001.csv", "TIME (S)<", 0},
                               axes_case{"case1_001_fpac1.csv", "FREQUENCY (Hz), logarithmic<", 1},
                               axes_case{"case1_002_fpac2.csv", "FREQUENCY (Hz), logarithmic<", 1},
                               axes_case{"case1_002_eres1.csv", "PERIOD (T), logarithmic<", 0},
                               axes_case{"case1_007.csv", "FREQUENCY (Hz), logarithmic<", 0},
                               axes_case{"case1_008.csv", "FREQUENCY (Hz), logarithmic<", 1},
                               axes_case{"case1_009.csv", "FREQUENCY (Hz)<", 0}}) {
        const std::string s = report_test::section_of(page, c.table);
        ASSERT_FALSE(s.empty()) << c.table;
        EXPECT_NE(s.find(std::string(">") + c.x_title), std::string::npos) << c.table;
        EXPECT_EQ(count_of(s, "logarithmic</text></g></svg>"), c.log_value_panels) << c.table;
        // Each chart's text alternative names the table.
        EXPECT_EQ(count_of(s, "role=\"img\""), count_of(s, "<svg width=\"720\""));
        EXPECT_EQ(count_of(s, std::string("<title>") + c.table + ": "), count_of(s, "<svg width=\"720\"")) << c.table;
    }
    EXPECT_EQ(count_of(page, "<main>"), 1u);
    EXPECT_LT(page.find("<main>"), page.find("<h1>"));
    EXPECT_GT(page.find("</main>"), page.rfind("</section>"));
    EXPECT_EQ(page.find("<th></th>"), std::string::npos);
    EXPECT_EQ(page.find("largest |value|"), std::string::npos);
}

// Values that jump about, so that every pixel column of every line spans much of the chart.
float rough(int node, double t) {
    const auto k = static_cast<unsigned>(t * 1e4 + 0.5) * 2654435761u + static_cast<unsigned>(node) * 40503u;
    return static_cast<float>((k >> 8) % 20001) * 0.01f - 100.0f + static_cast<float>(node % 10);
}

TEST(ReportE2e, PageOf999ColumnsOf8000RowsStaysUnder8MB) {
    rfw::file_builder fb(rfw::layout::dp);
    report_test::add_waves(fb, 1, 999, 8000, 0.01, rough);
    std::vector<std::pair<int, int>> items;
    for (int node = 1; node <= 999; ++node) items.push_back({node, 1});
    converted_run run({{1, items, 0, ""}}, fb);
    ASSERT_EQ(run.convert().status, 0);
    ASSERT_GT(fs::file_size(run.dir / "case1_001.csv"), 100'000'000u);
    const e2e::run_result r = run.report();
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string page = run.file("case1_report.html");
    EXPECT_LT(page.size(), 8u * 1024 * 1024);
    std::cout << "PAGE 999 x 8000: " << page.size() << " bytes\n";
    EXPECT_EQ(count_of(page, "<svg width=\"720\""), 100u);  // 10 lines a chart
    EXPECT_EQ(count_of(page, "<path class=\"l\""), 999u);
}

// The same three motions over 20 s, sampled 2,000 or 200,000 times.
std::size_t page_size_of_rows(int rows) {
    rfw::file_builder fb(rfw::layout::dp);
    report_test::add_waves(fb, 101, 3, rows, 20.0 / rows, report_test::storey);
    converted_run run({{1, {{101, 1}, {102, 1}, {103, 1}}, 0, ""}}, fb);
    EXPECT_EQ(run.convert().status, 0);
    EXPECT_EQ(run.report().status, 0);
    return run.file("case1_report.html").size();
}

TEST(ReportE2e, PageOfManyRowsNoLargerThanOfFew) {
    const std::size_t few = page_size_of_rows(2000), many = page_size_of_rows(200000);
    EXPECT_GT(few, 0u);
    EXPECT_LE(many, few);
    std::cout << "PAGE rows 2000: " << few << " bytes, rows 200000: " << many << " bytes\n";
}

}  // namespace
