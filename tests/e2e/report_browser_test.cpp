// The example run's report drawn by a real browser: every chart of the page is on the picture,
// each in its own plot area, with its lines in it.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/browser_picture.h"
#include "e2e/report_fixture.h"
#include "report/svg_chart.h"

namespace {

namespace fs = std::filesystem;

using namespace browser_test;

TEST(ReportBrowser, EveryChartOfTheExampleIsDrawn) {
    if (browser.empty()) GTEST_SKIP() << "no chromium on PATH";
#ifndef CSVCONV_HAVE_PNG
    GTEST_SKIP() << "built without libpng";
#endif
    e2e::temp_dir dir;
    ASSERT_EQ(report_test::convert_example(dir.path()), 0);
    ASSERT_EQ(e2e::run_csvconv(dir.path(), {"--report", "case1"}, "").status, 0);
    const std::string page = e2e::read_file(dir / "case1_report.html");
    const std::size_t charts = report_test::count_of(page, "<svg width=\"720\"");
    ASSERT_GE(charts, 10u);

    // A smaller page of the same run: its first request alone.
    std::string one = page.substr(0, page.find("<section class=\"table\" id=\"case1_002.csv\"")) + "</main></body></html>\n";
    e2e::write_file(dir / "one.html", one);
    const std::size_t one_charts = report_test::count_of(one, "<svg width=\"720\"");
    ASSERT_LT(one_charts, charts);

    const int window = 10000;
    int heights[2] = {0, 0};
    std::size_t k = 0;
    for (const auto& [name, expected] : {std::pair{"case1_report.html", charts}, std::pair{"one.html", one_charts}}) {
        const fs::path png = dir / (std::string(name) + ".png");
        ASSERT_TRUE(screenshot(dir / name, png, window, dir / ("profile" + std::to_string(k))));
        picture pic;
        ASSERT_TRUE(read_png(png, pic));
        ASSERT_EQ(pic.height, window);
        heights[k++] = drawn_height(pic);
        EXPECT_LT(drawn_height(pic), window - 50) << name << ": the window is too short for the page";
        const std::vector<band> bands = plot_areas(pic);
        EXPECT_EQ(bands.size(), expected) << name;
        for (const band& b : bands) {
            EXPECT_NEAR(b.bottom - b.top + 1, plot_height, 4) << name << " at row " << b.top;
            EXPECT_GT(b.coloured, 50) << name << ": no lines in the chart at row " << b.top;
        }
    }
    // The page grows with its charts.
    EXPECT_GT(heights[0], heights[1] + static_cast<int>(charts - one_charts) * plot_height);
}

}  // namespace
