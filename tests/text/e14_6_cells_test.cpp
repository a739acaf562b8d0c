// The table cells written in a run, against std::to_chars (exact, ties to even) as an independent
// reference.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "text/exact_decimal.h"
#include "text/fields.h"

namespace {

// 1PE14.6 of a finite float from its scientific form "-d.dddddde-xx".
std::string reference_cell(float v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::scientific, 6);
    const std::string s(buf, r.ptr);
    const std::size_t e = s.find('e');
    const int x = std::atoi(s.c_str() + e + 1);
    const int ax = x < 0 ? -x : x;
    std::string exp = std::string("E") + (x < 0 ? '-' : '+') + static_cast<char>('0' + ax / 10) +
                      static_cast<char>('0' + ax % 10);
    const std::string body = s.substr(0, e) + exp;
    return std::string(14 - body.size(), ' ') + body;
}

// Whether the exact value of v lies halfway between two seven-digit neighbours.
bool is_tie(float v) {
    char buf[128];
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::scientific, 40);
    const std::string s(buf, r.ptr);
    const std::size_t at = s.find('.') + 7;  // the eighth significant digit
    return s[at] == '5' && s.find_first_not_of('0', at + 1) == s.find('e');
}

std::vector<float> test_values(std::mt19937_64& rng) {
    std::vector<float> v = {0.0f, -0.0f, 1.0f, -1.0f, 1e-11f, 9.9999995e6f, 1e7f, 8388608.0f, 9999999.0f};
    // Any finite bit pattern.
    for (int i = 0; i < 200000; ++i) {
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
        if (std::isfinite(f)) v.push_back(f);
    }
    // Around each power of ten and each place where the seventh digit carries into a new decade.
    for (int x = -45; x <= 38; ++x) {
        for (const double at : {std::pow(10.0, x), 9.9999995 * std::pow(10.0, x)}) {
            float f = static_cast<float>(at);
            for (int i = 0; i < 8; ++i) f = std::nextafter(f, 0.0f);
            for (int i = 0; i < 16; ++i, f = std::nextafter(f, INFINITY))
                if (std::isfinite(f)) v.push_back(f);
        }
    }
    // Halves of odd integers at every scale of the fast range: many are exact ties.
    for (int k = 0; k <= 17; ++k) {
        const double low = std::pow(10.0, 6 - k) * std::ldexp(1.0, k + 1);
        for (int i = 0; i < 4000; ++i) {
            const auto odd = static_cast<std::uint64_t>(low * (1 + 9 * static_cast<double>(rng() % 1000000) / 1e6)) | 1;
            if (odd < (std::uint64_t{1} << 24)) v.push_back(std::ldexp(static_cast<float>(odd), -(k + 1)) * (i % 2 ? -1 : 1));
        }
    }
    return v;
}

TEST(E14_6Cells, AgreeWithToChars) {
    std::mt19937_64 rng(20261213);
    const std::vector<float> values = test_values(rng);
    int ties = 0;
    for (const float f : values) ties += is_tie(f) ? 1 : 0;
    ASSERT_GT(ties, 5000);  // the tie rule is exercised

    std::string want;
    for (const float f : values) want += reference_cell(f) + ",";
    std::string got(want.size() + 1, '#');
    const char* end = txt::put_e14_6_cells(got.data(), values.data(), values.size());
    ASSERT_EQ(end, got.data() + want.size());
    EXPECT_EQ(got.back(), '#');
    int failures = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string cell = got.substr(15 * i, 15);
        if (cell != want.substr(15 * i, 15) && ++failures <= 10)
            ADD_FAILURE() << values[i] << ": \"" << cell << "\" instead of \"" << want.substr(15 * i, 15) << "\"";
    }
}

// Were ordinary values declined, the general form would hide it in the test above.
TEST(E14_6Cells, OrdinaryValuesTakeTheFastPath) {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> exp10_of(-10.99, 6.99);
    for (int i = 0; i < 100000; ++i) {
        const float v = static_cast<float>(std::pow(10.0, exp10_of(rng)) * (i % 2 ? -1 : 1));
        std::string cell(14, '#');
        ASSERT_TRUE(txt::fast_e14_6(cell.data(), v)) << v;
        ASSERT_EQ(cell, reference_cell(v)) << v;
    }
}

}  // namespace
