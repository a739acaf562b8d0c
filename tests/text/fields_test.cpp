/*
 * Checks the txt formatters against exact fixed-width strings. Real numbers are tested under the F
 * and E descriptors from a table, integers must be right-justified or turned into stars when they
 * do not fit, and text cells must be padded, cut or trimmed.
 */
#include "text/fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One row of the real table; want is the whole field, with its leading blanks, or w stars when the
// value does not fit.
struct real_case {
    char kind;  // 'F' or 'E'
    double v;
    // w is the full field width and d the digits after the point, as in F6.3.
    int w, d;
    const char* want;
};

// Each expectation was printed by gfortran with the same edit descriptor (1P for E), except
// where a comment says otherwise.
const real_case real_cases[] = {
    {'F', -0.0001, 6, 3, "-0.000"},
    {'F', -0.0, 6, 3, "-0.000"},
    {'F', -0.05, 5, 3, "-.050"},
    {'F', 0.05, 5, 3, "0.050"},
    {'F', 0.05, 4, 3, ".050"},
    {'F', -0.05, 4, 3, "****"},
    {'F', 0.1953125, 14, 6, "      0.195312"},
    {'F', 1000.0, 8, 4, "********"},
    {'F', 999.99995, 8, 4, "********"},
    {'F', -999.9996, 8, 3, "********"},
    {'F', 0.4, 4, 2, "0.40"},
    {'F', static_cast<double>(1.7f), 3, 1, "1.7"},
    {'F', 0.0005, 5, 3, "0.001"},
    {'F', 0.0015, 5, 3, "0.002"},
    {'F', std::numeric_limits<double>::infinity(), 8, 4, "Infinity"},
    // The runtime shortens infinities to Inf in narrow fields; the tables keep one spelling.
    {'F', std::numeric_limits<double>::infinity(), 7, 4, "*******"},
    {'F', -std::numeric_limits<double>::infinity(), 9, 1, "-Infinity"},
    {'F', -std::numeric_limits<double>::infinity(), 8, 1, "********"},
    {'F', std::numeric_limits<double>::quiet_NaN(), 2, 1, "**"},
    {'E', 9.9999995, 14, 6, "  9.999999E+00"},
    {'E', 9.9999996, 14, 6, "  1.000000E+01"},
    {'E', 1e-100, 14, 6, "  1.000000-100"},
    {'E', 1e100, 14, 6, "  1.000000+100"},
    {'E', -1e100, 14, 6, " -1.000000+100"},
    {'E', 1e300, 14, 6, "  1.000000+300"},
    {'E', static_cast<double>(std::numeric_limits<float>::max()), 14, 6, "  3.402823E+38"},
    {'E', static_cast<double>(std::numeric_limits<float>::min()), 14, 6, "  1.175494E-38"},
    {'E', 0.0, 14, 6, "  0.000000E+00"},
    {'E', -0.0, 14, 6, " -0.000000E+00"},
    {'E', -1.0e-5, 14, 6, " -1.000000E-05"},
    {'E', std::numeric_limits<double>::quiet_NaN(), 14, 6, "           NaN"},
    {'E', std::numeric_limits<double>::infinity(), 14, 6, "      Infinity"},
    {'E', -std::numeric_limits<double>::infinity(), 14, 6, "     -Infinity"},
    {'E', 1.0, 10, 6, "**********"},
    {'E', -1.0, 11, 6, "***********"},
    {'E', 1.0, 11, 6, "***********"},
};

TEST(Fields, RealsPrintAsTheClassicDescriptors) {
    for (const auto& c : real_cases) {
        // As an example, F5.3 of -0.05 drops the leading zero to fit as -.050, while F4.3 has no
        // room for the sign and gives four stars. An E value with a three-digit exponent loses the
        // letter, as in 1.000000+100.
        std::string got = c.kind == 'F' ? txt::ff(c.v, c.w, c.d) : txt::fe(c.v, c.w, c.d);
        EXPECT_EQ(got, c.want) << c.kind << c.w << "." << c.d << " of " << c.v;
    }
}

TEST(Fields, IntegersRightJustifiedOrStars) {
    // -100 needs four characters, one more than the width, so the whole field becomes stars.
    EXPECT_EQ(txt::fi(-100, 3), "***");
    EXPECT_EQ(txt::fi(0, 1), "0");
    EXPECT_EQ(txt::fi(29, 5), "   29");
    EXPECT_EQ(txt::fi(-7, 2), "-7");
    EXPECT_EQ(txt::fi(123456, 5), "*****");
}

TEST(Fields, TextCells) {
    std::string s;
    // put_right gives seven blanks and X, and put_left gives AB and two blanks. put_a cuts LONGER
    // to LON and right-justifies Z as two blanks and Z.
    txt::put_right(s, "X", 8);
    txt::put_left(s, "AB", 4);
    txt::put_a(s, "LONGER", 3);
    txt::put_a(s, "Z", 3);
    EXPECT_EQ(s, "       XAB  LON  Z");
    EXPECT_EQ(txt::rtrim("  a b  "), "  a b");
    EXPECT_EQ(txt::ltrim("  a b  "), "a b  ");
    EXPECT_EQ(txt::fixed("abc", 5), "abc  ");
    EXPECT_EQ(txt::fixed("abcdef", 4), "abcd");
}

}  // namespace
