// The example run's report drawn by a real browser: every chart of the page is on the picture,
// each in its own plot area, with its lines in it.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/report_fixture.h"
#include "report/svg_chart.h"

#ifdef CSVCONV_HAVE_PNG
#include <png.h>
#endif

namespace {

namespace fs = std::filesystem;

const char* const browser = "/usr/bin/chromium";

struct picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* at(int x, int y) const { return &rgb[3 * (static_cast<std::size_t>(y) * width + x)]; }
};

bool read_png(const fs::path& p, picture& pic) {
#ifdef CSVCONV_HAVE_PNG
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, p.c_str())) return false;
    img.format = PNG_FORMAT_RGB;
    pic.width = static_cast<int>(img.width);
    pic.height = static_cast<int>(img.height);
    pic.rgb.resize(PNG_IMAGE_SIZE(img));
    return png_image_finish_read(&img, nullptr, pic.rgb.data(), 0, nullptr) != 0;
#else
    (void)p;
    (void)pic;
    return false;
#endif
}

// The page drawn into a window `height` pixels tall.
bool screenshot(const fs::path& page, const fs::path& png, int height, const fs::path& profile) {
    const e2e::run_result r = e2e::run_program(
        browser, page.parent_path(),
        {"--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars", "--user-data-dir=" + profile.string(),
         "--screenshot=" + png.string(), "--window-size=1000," + std::to_string(height), "file://" + page.string()},
        "");
    return r.status == 0 && fs::exists(png);
}

struct band {
    int top, bottom, coloured;
};

// The plot areas on the picture: runs of rows that show the plot areas' own colour (nothing else
// on the page has it; grid lines and flat lines break a run for a few rows), and how many strongly
// coloured pixels each holds.
std::vector<band> plot_areas(const picture& pic) {
    const unsigned char fill[3] = {0xfd, 0xfd, 0xf6};
    std::vector<band> bands;
    int gap = 1000;
    for (int y = 0; y < pic.height; ++y) {
        int filled = 0, coloured = 0;
        for (int x = 0; x < pic.width; ++x) {
            const unsigned char* p = pic.at(x, y);
            if (p[0] == fill[0] && p[1] == fill[1] && p[2] == fill[2]) ++filled;
            if (std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 60) ++coloured;
        }
        if (filled < 8) {
            ++gap;
            continue;
        }
        if (gap > 12 || bands.empty()) bands.push_back({y, y, 0});
        bands.back().bottom = y;
        bands.back().coloured += coloured;
        gap = 0;
    }
    return bands;
}

// Rows from the top to the last one that is not white.
int drawn_height(const picture& pic) {
    for (int y = pic.height - 1; y >= 0; --y)
        for (int x = 0; x < pic.width; ++x)
            if (pic.at(x, y)[0] != 255 || pic.at(x, y)[1] != 255 || pic.at(x, y)[2] != 255) return y + 1;
    return 0;
}

TEST(ReportBrowser, EveryChartOfTheExampleIsDrawn) {
    if (!fs::exists(browser)) GTEST_SKIP() << "no " << browser;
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
