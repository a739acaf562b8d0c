// One chart panel: line colours that stand out from the plot area, and the rotated units clear of
// the tick texts however wide those are.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "report/chart_plan.h"
#include "report/svg_chart.h"

namespace {

// Relative luminance of "#rrggbb" and the contrast ratio of two colours, as accessibility checkers reckon them.
double luminance(const std::string& hex) {
    double l = 0;
    const double weight[3] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i) {
        const double c = std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16) / 255.0;
        l += weight[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return l;
}

double contrast(const std::string& a, const std::string& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(SvgChart, LineColoursStandOutAndDiffer) {
    for (std::size_t k = 0; k < lines_per_chart; ++k) {
        EXPECT_GE(contrast(line_colour(k), plot_fill), 3.0) << line_colour(k);
        EXPECT_GE(contrast(line_colour(k), "#ffffff"), 3.0) << line_colour(k);  // the legend's swatch
        for (std::size_t j = 0; j < k; ++j) EXPECT_STRNE(line_colour(k), line_colour(j));
    }
}

table_series line_of(std::vector<double> v) {
    table_series s;
    s.label = "ACCELE";
    s.unit = "(L/T**2)";
    s.values = std::move(v);
    return s;
}

// Widest first: tick texts in exponent form of both signs, long fixed decimals, small numbers.
TEST(SvgChart, UnitsStandClearOfTheTickTexts) {
    const std::vector<std::vector<double>> cases = {
        {-1.2e7, 3e7}, {-1.5e-9, 2e-9}, {-123456.01, -123456.07}, {-0.0031, 0.0029}, {0, 5}};
    const x_scale x = make_x_scale({0, 1}, false);
    for (const std::vector<double>& values : cases) {
        const table_series s = line_of(values);
        std::string out;
        put_chart_svg(out, x, {"t.csv", "TIME (S)"}, {&s}, false);
        // Tick texts end 5 px left of the plot area; about 7 px a character at most.
        std::size_t widest = 0;
        const std::regex tick("class=\"ty\">([^<]*)<");
        for (auto it = std::sregex_iterator(out.begin(), out.end(), tick); it != std::sregex_iterator(); ++it)
            widest = std::max(widest, (*it)[1].str().size());
        EXPECT_LE(widest, 9u) << out;
        std::smatch units;
        ASSERT_TRUE(std::regex_search(out, units, std::regex("y=\"(-?[0-9]+)\" class=\"tx\" transform=\"rotate\\(-90\\)\">\\(L/T\\*\\*2\\)<")))
            << out;
        const int baseline = std::stoi(units[1]);
        // Descenders (3 px) to the right of the baseline stay left of the widest tick text; the
        // text's height (9 px) left of it stays inside the box.
        EXPECT_LE(baseline + 3, -(5 + static_cast<int>(std::ceil(6.5 * static_cast<double>(widest))))) << values[0];
        EXPECT_GE(baseline - 9, -plot_left) << values[0];
    }
}

}  // namespace
