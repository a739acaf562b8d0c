// The report printed (Chromium's print to PDF, read back page by page): a table's heading, header
// lines and first chart on one page; the run table's header row on every page the table spans.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/report_fixture.h"

namespace {

namespace fs = std::filesystem;

const std::string browser = e2e::on_path("chromium");
const char* const pdftotext = "/usr/bin/pdftotext";

// The text of each printed page of `page`; empty when the browser or the reader failed.
std::vector<std::string> printed_pages(const fs::path& page) {
    const fs::path pdf = page.parent_path() / (page.stem().string() + ".pdf");
    const e2e::run_result r = e2e::run_program(
        browser, page.parent_path(),
        {"--headless", "--no-sandbox", "--disable-gpu", "--no-pdf-header-footer",
         "--user-data-dir=" + (page.parent_path() / "profile").string(), "--print-to-pdf=" + pdf.string(),
         "file://" + page.string()},
        "");
    std::vector<std::string> pages;
    if (r.status != 0 || !fs::exists(pdf)) return pages;
    for (int k = 1;; ++k) {
        const e2e::run_result t =
            e2e::run_program(pdftotext, page.parent_path(), {"-f", std::to_string(k), "-l", std::to_string(k), pdf.string(), "-"}, "");
        if (t.status != 0) break;
        pages.push_back(t.out);
    }
    return pages;
}

bool tools_missing() { return !fs::exists(browser) || !fs::exists(pdftotext); }

TEST(ReportPrint, HeadingHeaderLinesAndFirstChartStayTogether) {
    if (tools_missing()) GTEST_SKIP() << "no " << browser << " or " << pdftotext;
    e2e::temp_dir dir;
    ASSERT_EQ(report_test::convert_example(dir.path()), 0);
    ASSERT_EQ(e2e::run_csvconv(dir.path(), {"--report", "case1"}, "").status, 0);
    const std::vector<std::string> pages = printed_pages(dir / "case1_report.html");
    ASSERT_GT(pages.size(), 3u);
    std::size_t headings = 0;
    bool after_summary = false;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::vector<std::string> lines = e2e::lines_of(pages[p]);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (lines[k].starts_with("End of the run")) after_summary = true;
            // A heading: a table's name alone on its line, after the run table.
            if (!after_summary || !lines[k].starts_with("case1_") || !lines[k].ends_with(".csv") ||
                lines[k].find(' ') != std::string::npos)
                continue;
            ++headings;
            std::string rest;
            for (std::size_t j = k + 1; j < lines.size(); ++j) rest += lines[j] + "\n";
            EXPECT_NE(rest.find("FACTER="), std::string::npos) << lines[k] << " at the foot of page " << p + 1;
            EXPECT_NE(rest.find("colour"), std::string::npos) << lines[k] << ": its first chart is not on page " << p + 1;
        }
    }
    EXPECT_EQ(headings, 12u);  // every table of the example
}

TEST(ReportPrint, RunTableHeaderOnEveryPage) {
    if (tools_missing()) GTEST_SKIP() << "no " << browser << " or " << pdftotext;
    e2e::temp_dir dir;
    // A list file of 80 requests (their tables not there: a note each).
    std::string list;
    for (int n = 1; n <= 80; ++n) {
        const std::string num = txt::fi(n, 3);
        list += "\n\nOUTPUT FILE NAME : p_" + std::string(n < 10 ? "00" : "0") + std::to_string(n) +
                ".csv ;  ; \n  TYPE OF DATA :  1 (ACCELE WAVE),  NUMBER OF DATA =  1,  KOP =  0\n  TITLE  : REQUEST " + num +
                "\n  FACTOR =   1.0000\n  OUTD   :\n    ( NODE=  101, NONB=    0, NDRC=    1, NMDL=    1, DAMP=   0.0000000E+00)\n";
    }
    e2e::write_file(dir / "p.lst", list + "\n\n Normal End\n");
    ASSERT_EQ(e2e::run_csvconv(dir.path(), {"--report", "p"}, "").status, 0);
    const std::vector<std::string> pages = printed_pages(dir / "p_report.html");
    std::size_t spanned = 0;
    while (spanned < pages.size() && pages[spanned].find("End of the run") == std::string::npos) ++spanned;
    ASSERT_LT(spanned, pages.size());
    ASSERT_GE(spanned, 1u);  // the table goes on over more than one page
    for (std::size_t p = 0; p <= spanned; ++p) EXPECT_NE(pages[p].find("settings and"), std::string::npos) << "page " << p + 1;
}

}  // namespace
