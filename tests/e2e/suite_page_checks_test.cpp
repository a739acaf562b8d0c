// The suite page as the Nu HTML Checker and a real browser see it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/browser_picture.h"
#include "e2e/run_binary.h"
#include "suite/suite_page.h"
#include "suite/suite_page_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(SuitePageChecks, PassesTheNuHtmlChecker) {
#ifndef CSVCONV_VNU_JAR
    GTEST_SKIP() << "no Nu HTML Checker (.ci/run installs it)";
#else
    e2e::temp_dir dir;
    std::string page;
    put_suite_page(page, suite_page_test::small_page());
    e2e::write_file(dir / "suite_report.html", page);
    const e2e::run_result r =
        e2e::run_program(CSVCONV_JAVA, dir.path(), {"-jar", CSVCONV_VNU_JAR, "--errors-only", "suite_report.html"}, "");
    EXPECT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_EQ(r.err + r.out, "");
#endif
}

// Both charts on the picture, each in its own plot area, with something coloured drawn in it.
TEST(SuitePageChecks, BrowserDrawsEveryChart) {
    if (!fs::exists(browser_test::browser)) GTEST_SKIP() << "no " << browser_test::browser;
#ifndef CSVCONV_HAVE_PNG
    GTEST_SKIP() << "built without libpng";
#endif
    e2e::temp_dir dir;
    std::string page;
    put_suite_page(page, suite_page_test::small_page());
    e2e::write_file(dir / "suite_report.html", page);
    const fs::path png = dir / "suite.png";
    ASSERT_TRUE(browser_test::screenshot(dir / "suite_report.html", png, 3000, dir / "profile"));
    browser_test::picture pic;
    ASSERT_TRUE(browser_test::read_png(png, pic));
    const std::vector<browser_test::band> bands = browser_test::plot_areas(pic);
    ASSERT_EQ(bands.size(), 2u);
    for (const browser_test::band& b : bands) EXPECT_GT(b.coloured, 50) << "at row " << b.top;
}

}  // namespace
