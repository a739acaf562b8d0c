// The report's pages pass the Nu HTML Checker (their inline SVG too) and axe-core's accessibility
// rules in headless Chromium: the example's, one whose stem holds a blank, &, # and ;, and one of
// a run started from another folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "e2e/report_fixture.h"
#include "e2e/web_checks.h"

namespace {

namespace fs = std::filesystem;

using namespace web_checks;

// The three pages, reported in folders under `dir`.
std::vector<fs::path> report_pages(const fs::path& dir) {
    struct run {
        std::string folder, stem;
    };
    std::vector<fs::path> pages;
    for (const run& r : {run{"example", "case1"}, run{"odd", "x&y #1;2"}, run{"from", "case1"}}) {
        const fs::path top = dir / r.folder;
        const bool elsewhere = r.folder == "from";
        EXPECT_EQ(report_test::convert_example(top, r.stem, elsewhere ? "run.d" : ""), 0) << r.folder;
        const std::string stem = (elsewhere ? "run.d/" : "") + r.stem;
        EXPECT_EQ(e2e::run_csvconv(top, {"--report", stem}, "").status, 0) << r.folder;
        pages.push_back(top / (stem + "_report.html"));
    }
    return pages;
}

TEST(ReportValidity, PagesPassTheNuChecker) {
    const fs::path jar = web_check("CSVCONV_VNU_JAR", "vnu-jar/build/dist/vnu.jar");
    if (!fs::exists(java) || !fs::exists(jar))
        GTEST_SKIP() << "no " << java << " or no " << jar.string() << " (see the README's prerequisites)";
    e2e::temp_dir dir;
    std::vector<std::string> args = {"-jar", jar.string(), "--also-check-svg"};
    for (const fs::path& p : report_pages(dir.path())) args.push_back(p.string());
    const e2e::run_result v = e2e::run_program(java, dir.path(), args, "");
    EXPECT_EQ(v.status, 0) << v.out << v.err;
    EXPECT_EQ(v.err, "");
}

TEST(ReportValidity, PagesPassAxeCore) {
    const fs::path axe = web_check("CSVCONV_AXE_JS", "axe-core/axe.min.js");
    if (!fs::exists(browser) || !fs::exists(axe))
        GTEST_SKIP() << "no " << browser << " or no " << axe.string() << " (see the README's prerequisites)";
    e2e::temp_dir dir;
    for (const fs::path& page : report_pages(dir.path())) {
        EXPECT_EQ(axe_violations(page, axe), "AXE:[]:AXE") << page.string();
    }
}

}  // namespace
