// The suite page as the Nu HTML Checker and a real browser see it: a small page with every part
// and the page of a suite run through the binary.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "drawing/svg_plot.h"
#include "e2e/browser_picture.h"
#include "e2e/motion_suite.h"
#include "e2e/run_binary.h"
#include "e2e/web_checks.h"
#include "suite/suite_page.h"
#include "suite/suite_page_fixture.h"

namespace {

namespace fs = std::filesystem;

// Three runs checked against a target: the spectra and two requests' peaks.
void write_pages(const fs::path& dir) {
    std::string page;
    put_suite_page(page, suite_page_test::small_page());
    e2e::write_file(dir / "small_report.html", page);
    motion_suite::make(dir, {0.8, 1.0, 1.2});
    const e2e::run_result r = e2e::run_csvconv(
        dir, {"--suite", "suite.csv", "--target", "ec8:type=1,ground=B,ag=0.2", "--t1", "0.5", "--units", "cm"}, "");
    // A status of 1 is accepted here, since the page, not a clean run, is what the tests check;
    // but the report must have been written.
    ASSERT_LE(r.status, 1) << r.err;
    ASSERT_TRUE(fs::exists(dir / "suite_report.html"));
}

TEST(SuitePageChecks, PassesTheNuHtmlChecker) {
    // The jar comes from the path in CSVCONV_VNU_JAR when that is set and not empty, else from the
    // default install folder.
    const fs::path jar = web_checks::web_check("CSVCONV_VNU_JAR", "vnu-jar/build/dist/vnu.jar");
    if (!fs::exists(web_checks::java) || !fs::exists(jar))
        GTEST_SKIP() << "no " << web_checks::java << " or no " << jar.string() << " (see the README's prerequisites)";
    e2e::temp_dir dir;
    write_pages(dir.path());
    // Both pages are checked in one call; with --errors-only, any output at all, on either stream,
    // counts as a failure.
    const e2e::run_result r = e2e::run_program(
        web_checks::java, dir.path(),
        {"-jar", jar.string(), "--also-check-svg", "--errors-only", "small_report.html", "suite_report.html"}, "");
    EXPECT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_EQ(r.err + r.out, "");
}

TEST(SuitePageChecks, PassesAxeCore) {
    const fs::path axe = web_checks::web_check("CSVCONV_AXE_JS", "axe-core/axe.min.js");
    if (!fs::exists(web_checks::browser) || !fs::exists(axe))
        GTEST_SKIP() << "no " << web_checks::browser << " or no " << axe.string() << " (see the README's prerequisites)";
    e2e::temp_dir dir;
    write_pages(dir.path());
    // The page passes only on "AXE:[]:AXE"; an empty string, meaning the rules never ran, fails as
    // well.
    for (const char* page : {"small_report.html", "suite_report.html"})
        EXPECT_EQ(web_checks::axe_violations(dir / page, axe), "AXE:[]:AXE") << page;
}

// Every chart on the picture, each in its own plot area, with something coloured drawn in it.
TEST(SuitePageChecks, BrowserDrawsEveryChart) {
    if (!fs::exists(browser_test::browser)) GTEST_SKIP() << "no " << browser_test::browser;
#ifndef CSVCONV_HAVE_PNG
    GTEST_SKIP() << "built without libpng";
#endif
    e2e::temp_dir dir;
    write_pages(dir.path());
    // Each page is paired with the number of plot areas it must show: two on the small page, three
    // on the suite's.
    for (const auto& [name, charts] : {std::pair{"small_report.html", 2u}, std::pair{"suite_report.html", 3u}}) {
        const fs::path png = dir / (std::string(name) + ".png");
        // The window is 4000 rows tall, and each page gets its own browser profile folder.
        ASSERT_TRUE(browser_test::screenshot(dir / name, png, 4000, dir / ("profile_" + std::string(name))));
        browser_test::picture pic;
        ASSERT_TRUE(browser_test::read_png(png, pic));
        // A drawn height within 50 rows of the window's bottom edge is taken to mean the page may
        // continue past it.
        EXPECT_LT(browser_test::drawn_height(pic), 4000 - 50) << name << ": the window is too short for the page";
        const std::vector<browser_test::band> bands = browser_test::plot_areas(pic);
        ASSERT_EQ(bands.size(), charts) << name;
        for (const browser_test::band& b : bands) {
            // Each band must be within 4 rows of plot_height and hold more than 50 coloured
            // pixels.
            EXPECT_NEAR(b.bottom - b.top + 1, plot_height, 4) << name << " at row " << b.top;
            EXPECT_GT(b.coloured, 50) << name << " at row " << b.top;
        }
    }
}

}  // namespace
