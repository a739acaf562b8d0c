/*
 * Tests fixed_fields, which reads successive fixed-width columns of a line as integers or reals.
 * The wrappers int8 and real16 read one 8-column integer or one 16-column real and return nullopt
 * when the read fails. The case tables show that blanks read as zero, blanks inside a number are
 * skipped, signs are accepted and several exponent spellings work, while other text is rejected. A
 * further test checks that consecutive reads move along the line, and another checks
 * single-precision targets.
 */
#include "control/fixed_fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The target is seeded with -111 so that a failed read can be told apart from one that wrote a
// value. A failure is also checked to leave the target unchanged.
std::optional<int> int8(std::string_view field) {
    int v = -111;
    if (!fixed_fields(field).i(8, v)) {
        EXPECT_EQ(v, -111) << "an unreadable field must leave its target alone";
        return std::nullopt;
    }
    return v;
}

std::optional<double> real16(std::string_view field) {
    double v = -111;
    if (!fixed_fields(field).f(16, v)) {
        EXPECT_EQ(v, -111) << "an unreadable field must leave its target alone";
        return std::nullopt;
    }
    return v;
}

struct int_case {
    const char* field;
    std::optional<int> value;
};

// An empty or all-blank field gives 0, and inner blanks are dropped, so "  1 2   " gives 12. A
// sign may stand blanks away from its digits. A lone sign, a trailing sign, a point, a tab or an
// exponent makes the field unreadable.
TEST(FixedFields, IntegerField) {
    const int_case cases[] = {
        {"", 0},           {"        ", 0},       {"       1", 1},  {"1       ", 1},  {"  1 2   ", 12},
        {"-5", -5},        {"+7", 7},             {"  - 3", -3},    {"99999999", 99999999},
        {"-9999999", -9999999},
        {"-", std::nullopt}, {"1-", std::nullopt}, {"1.5", std::nullopt}, {"abc", std::nullopt},
        {"\t3", std::nullopt}, {"1e3", std::nullopt},
    };
    for (const int_case& c : cases) EXPECT_EQ(int8(c.field), c.value) << '[' << c.field << ']';
}

TEST(FixedFields, IntegerFieldTakesOnlyItsColumns) {
    // Digits past column 8 belong to the next field.
    int a = 0, b = 0;
    // The line is 11 characters long. The first i(8) takes "      12" and gives 12. The second
    // takes the remaining "345" and gives 345, even though that field is shorter than 8 columns.
    fixed_fields f("      12345");
    ASSERT_TRUE(f.i(8, a));
    ASSERT_TRUE(f.i(8, b));
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 345);
}

struct real_case {
    const char* field;
    std::optional<double> value;
};

// Without a point a real is a whole number. The exponent may start with e, E, d or D, or just with
// a sign, so "1.5+3" gives 1500. An incomplete exponent, a second point, a comma, inf, nan and a
// value that overflows a double, such as 1e999, are all rejected.
TEST(FixedFields, RealField) {
    const real_case cases[] = {
        {"", 0.0},
        {"5", 5.0},  // no decimal point: a whole number, no implied decimals
        {"5.0", 5.0},
        {"  3.", 3.0},
        {"+.5", 0.5},
        {" 1 . 5 ", 1.5},
        {"0.05", 0.05},
        {"-2", -2.0},
        {"1e3", 1000.0},
        {"1.5d2", 150.0},
        {"1.5D2", 150.0},
        {"1.5E+02", 150.0},
        {"1.5+3", 1500.0},
        {"1.5-3", 0.0015},
        {"2.5E-3", 0.0025},
        {"1e-50", 1e-50},
        {"1.5e", std::nullopt},
        {"1.5e+", std::nullopt},
        {"1e2.5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,5", std::nullopt},
        {"abc", std::nullopt},
        {"1/2", std::nullopt},
        {"\t3", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"e5", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const real_case& c : cases) EXPECT_EQ(real16(c.field), c.value) << '[' << c.field << ']';
}

TEST(FixedFields, SinglePrecisionRealRoundsOnceAndRejectsOverflow) {
    // For a float target, "0.1" must equal the literal 0.1f. "1e39" is too large for a float, so
    // that read fails and v keeps 1e38f from the read before, while the same text fits in a
    // double.
    float v = -1;
    ASSERT_TRUE(fixed_fields("0.1").f(16, v));
    EXPECT_EQ(v, 0.1f);
    ASSERT_TRUE(fixed_fields("1e38").f(16, v));
    EXPECT_EQ(v, 1e38f);
    EXPECT_FALSE(fixed_fields("1e39").f(16, v));
    EXPECT_EQ(v, 1e38f);
    double d = 0;
    EXPECT_TRUE(fixed_fields("1e39").f(16, d));
}

}  // namespace
