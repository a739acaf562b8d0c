// The numbers of the cells as the converter writes them, and as an editor may leave them.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "tables/table_cells.h"
#include "text/fields.h"

namespace {

// read_number sorts each cell into value, no_value or not_number, and the cases cover fixed and E
// forms, three-digit exponents without a letter, spreadsheet forms, star overflow fields, NaN and
// Infinity, and near misses.
TEST(TableCells, NumbersAsTheFieldsWriteThem) {
    const double nan = std::nan("");
    const struct {
        const char* cell;
        cell_number kind;
        double value;
    } cases[] = {
        {"       0.01000", cell_number::value, 0.01},
        {"     10.000000", cell_number::value, 10.0},
        {"     -2.500000", cell_number::value, -2.5},
        {"     -.500000", cell_number::value, -0.5},
        {"  1.234568E-02", cell_number::value, 1.234568E-02},
        {" -1.234568E+03", cell_number::value, -1.234568E+03},
        {"  0.000000E+00", cell_number::value, 0.0},
        // The exponent of three digits loses its letter.
        {"  1.000000-100", cell_number::value, 1E-100},
        {" -2.500000+120", cell_number::value, -2.5E+120},
        // As a spreadsheet writes numbers back.
        {"0.0123", cell_number::value, 0.0123},
        {"1.5e3", cell_number::value, 1500.0},
        {"+7", cell_number::value, 7.0},
        {"\t3.25\t", cell_number::value, 3.25},
        // Numbers without a value.
        {"**************", cell_number::no_value, nan},
        {"*****", cell_number::no_value, nan},
        {"           NaN", cell_number::no_value, nan},
        {"      Infinity", cell_number::no_value, nan},
        {"     -Infinity", cell_number::no_value, nan},
        {"  1.000000+400", cell_number::no_value, nan},
        // Not numbers.
        {"", cell_number::not_number, nan},
        {"              ", cell_number::not_number, nan},
        {"TIME", cell_number::not_number, nan},
        {"  (L/T**2)", cell_number::not_number, nan},
        {"  1.234568E", cell_number::not_number, nan},
        {"  1.234568-", cell_number::not_number, nan},
        {"  1.234568-1x", cell_number::not_number, nan},
        {"  1.0E+5-100", cell_number::not_number, nan},
        {"1.2 3", cell_number::not_number, nan},
        {"++1", cell_number::not_number, nan},
        {"+-1", cell_number::not_number, nan},
        {"**1*", cell_number::not_number, nan},
        {"12abc", cell_number::not_number, nan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.cell + "'");
        double v = 0;
        // v starts at 0, so the NaN check below shows that read_number stores NaN for every kind
        // other than value.
        EXPECT_EQ(read_number(c.cell, v), c.kind);
        if (c.kind == cell_number::value)
            EXPECT_EQ(v, c.value);
        else
            EXPECT_TRUE(std::isnan(v));
    }
}

// The short way for plain numbers gives the very double a correct reader gives, on the cells of
// single-precision values of every magnitude and of axis values, or leaves the cell alone.
TEST(TableCells, PlainNumbersAsAnyCorrectReaderReadsThem) {
    // A fixed seed keeps the same cells on every run.
    std::mt19937 rng(7);
    // Edge cells: signed zero, float extremes, integers of 15 and 16 digits, an exponent of three
    // digits, leading and trailing dots, a lower-case exponent and an exponent with no digits.
    std::vector<std::string> cells = {"0", "-0.0", "  9.999999E+22", "  1.000000E-38", "123456789012345",
                                      "1234567890123456", "1.5E+000", ".5", "-.500000", "7.", "1e5", "1.0E"};
    for (int k = 0; k < 200000; ++k) {
        // Random bit patterns reach every float exponent; infinities and NaNs are skipped here.
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
        if (!std::isfinite(f)) continue;
        cells.push_back(txt::fe(f, 14, 6));
        cells.push_back(txt::ff(f, 14, k % 2 != 0 ? 5 : 6));
    }
    int plain = 0;
    for (const std::string& c : cells) {
        // std::from_chars accepts no leading spaces, so both readers start at the first non-space.
        const char* b = c.data() + c.find_first_not_of(' ');
        const char* const end = c.data() + c.size();
        const char* p = b;
        double v = 0, w = 0;
        if (!plain_number(p, end, v)) {
            // When plain_number declines a cell, it must leave p where it started so the caller
            // can take the long way.
            EXPECT_EQ(p, b) << c;
            continue;
        }
        ++plain;
        const auto r = std::from_chars(b, end, w);
        // std::from_chars is the reference: both readers must stop at the same character and give
        // the same bits, so signed zero and last-bit rounding must also agree.
        EXPECT_EQ(p, r.ptr) << c;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(v), std::bit_cast<std::uint64_t>(w)) << c;
    }
    // Most cells take the short way.
    EXPECT_GT(plain, 200000);
}

// next_cell takes the cells of a line: a trailing comma gives no extra empty cell, an empty line
// gives none, and spaces stay in the cell.
TEST(TableCells, CellsOfALine) {
    const struct {
        const char* line;
        std::vector<std::string> cells;
    } cases[] = {
        {"a,b,", {"a", "b"}},
        {"a,b", {"a", "b"}},
        {"TIME,,", {"TIME", ""}},
        {",", {""}},
        {"", {}},
        {"  ,  x ,", {"  ", "  x "}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> got;
        std::string_view rest = c.line, cell;
        while (next_cell(rest, cell)) got.emplace_back(cell);
        EXPECT_EQ(got, c.cells) << c.line;
    }
}

TEST(TableCells, LinesWithAndWithoutTheirEnds) {
    // A CR before the LF is dropped, an empty line between two LFs is a line of its own, and the
    // last line has no end.
    line_cursor cur("one\r\ntwo\n\nlast");
    std::vector<std::string> got;
    std::vector<bool> ended;
    for (std::string_view l; cur.next(l);) {
        got.emplace_back(l);
        ended.push_back(cur.terminated);
    }
    EXPECT_EQ(got, (std::vector<std::string>{"one", "two", "", "last"}));
    EXPECT_EQ(ended, (std::vector<bool>{true, true, true, false}));
    // number counts the lines returned, four here.
    EXPECT_EQ(cur.number, 4u);
}

}  // namespace
