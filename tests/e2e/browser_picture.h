// Pages drawn by a real browser and read back as pictures: where their plot areas stand and what
// they hold.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/run_binary.h"

#ifdef CSVCONV_HAVE_PNG
#include <png.h>
#endif

namespace browser_test {

namespace fs = std::filesystem;

// The browser CI installs, wherever PATH has it (a snap on some systems); empty when there is none.
inline const std::string browser = e2e::on_path("chromium");

struct picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* at(int x, int y) const { return &rgb[3 * (static_cast<std::size_t>(y) * width + x)]; }
};

inline bool read_png(const fs::path& p, picture& pic) {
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
inline bool screenshot(const fs::path& page, const fs::path& png, int height, const fs::path& profile) {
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
inline std::vector<band> plot_areas(const picture& pic) {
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
inline int drawn_height(const picture& pic) {
    for (int y = pic.height - 1; y >= 0; --y)
        for (int x = 0; x < pic.width; ++x)
            if (pic.at(x, y)[0] != 255 || pic.at(x, y)[1] != 255 || pic.at(x, y)[2] != 255) return y + 1;
    return 0;
}

}  // namespace browser_test
