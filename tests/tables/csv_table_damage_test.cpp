// The table reader on tables that were cut, edited or are no tables at all: what was read before
// the damage is kept, and a note names the line where reading stopped.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tables/csv_table.h"
#include "tables/table_texts.h"

namespace {

using table_texts::join_lines;
using table_texts::lines_of;

// A time history of 3 columns and 40 rows: header lines 1-4, identification rows 5-8, an empty
// line 9, label rows 10-11 and data rows 12-51.
const std::string& wave() {
    static const std::string text = table_texts::main_table("WAVE", 1, 0, 3, 40);
    return text;
}

std::string edited(const std::function<void(std::vector<std::string>&)>& edit) {
    std::vector<std::string> l = lines_of(wave());
    edit(l);
    return join_lines(l);
}

// Line n (1-based) of a list of lines.
std::string& line(std::vector<std::string>& l, std::size_t n) { return l[n - 1]; }

TEST(CsvTableDamage, KeepsTheRowsBeforeTheDamageAndNamesItsLine) {
    const struct {
        const char* name;
        std::string text;
        std::size_t stop_line;
        const char* note;
        std::size_t rows;
    } cases[] = {
        {"whole", wave(), 0, "", 40},
        {"text in a value cell", edited([](auto& l) { line(l, 30).replace(30, 14, "   12.3abc    "); }), 30,
         "line 30: cell 3 is not a number", 18},
        {"text in the time cell", edited([](auto& l) { line(l, 20).replace(0, 14, "      x       "); }), 20,
         "line 20: cell 1 is not a number", 8},
        {"empty value cell", edited([](auto& l) { line(l, 12).replace(15, 14, "              "); }), 12,
         "line 12: cell 2 is not a number", 0},
        {"row with a cell too few", edited([](auto& l) { line(l, 25).resize(line(l, 25).size() - 15); }), 25,
         "line 25: row has 3 cells, expected 4", 13},
        {"row with a cell too many", edited([](auto& l) { line(l, 25) += "  1.000000E+00,"; }), 25,
         "line 25: row has 5 cells, expected 4", 13},
        {"last row cut in a number", wave().substr(0, wave().size() - 5), 51, "line 51: the row is cut short", 39},
        {"last row cut after a comma", wave().substr(0, wave().size() - 31), 51, "line 51: row has 2 cells, expected 4",
         39},
        {"last row cut before its line feed", wave().substr(0, wave().size() - 1), 0, "", 40},
        {"whole rows cut off", join_lines([] {
             auto l = lines_of(wave());
             l.resize(30);
             return l;
         }()),
         0, "", 19},
        {"empty line among the rows", edited([](auto& l) { l.insert(l.begin() + 30, ""); }), 31,
         "line 31: empty line among the rows", 19},
        {"empty lines after the rows", wave() + "\n\n", 0, "", 40},
        {"unit row deleted", edited([](auto& l) { l.erase(l.begin() + 10); }), 11,
         "line 11: expected the unit row after the label row of line 10", 0},
        {"cut after the first label row", join_lines([] {
             auto l = lines_of(wave());
             l.resize(10);
             return l;
         }()),
         11, "line 11: the table ends in its label rows", 0},
        {"identification row with a cell too few", edited([](auto& l) { line(l, 6).resize(line(l, 6).size() - 8); }),
         6, "line 6: identification row has 3 cells, expected 4", 0},
        {"cut in the identification rows", join_lines([] {
             auto l = lines_of(wave());
             l.resize(6);
             return l;
         }()),
         7, "line 7: the table ends in its identification rows", 0},
        {"no identification rows", edited([](auto& l) { l.erase(l.begin() + 4, l.begin() + 9); }), 5,
         "line 5: expected the identification rows", 0},
        {"no TITLE: line", edited([](auto& l) { line(l, 2) = "TILTE:T"; }), 2, "line 2: expected the TITLE: line", 0},
        {"no FACTER= line", edited([](auto& l) { l.erase(l.begin() + 2); }), 3, "line 3: expected the FACTER= line",
         0},
        {"cut in the header", "TIME HISTORY --- ACCELERATION, IOUT=NC1=  1\nTITLE:T\nFACTER=   1.000\n", 4,
         "line 4: the table ends in its header", 0},
        {"empty", "", 1, "line 1: the file is empty", 0},
        {"a list file", "     CSV-Converter (V1.7)\n\n\n", 2, "line 2: expected the TITLE: line", 0},
        // A table of no columns is its header alone.
        {"header alone", "TIME HISTORY --- ACCELERATION, IOUT=NC1=  1\nTITLE:T\nFACTER=   1.000\n\n", 0, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const csv_table t = read_csv_table(c.text);
        EXPECT_EQ(t.stop_line, c.stop_line);
        EXPECT_EQ(t.note, c.note);
        EXPECT_EQ(t.abscissa.size(), c.rows);
        for (const table_series& s : t.series) EXPECT_EQ(s.values.size(), c.rows);
    }
}

// What was kept before a damage is what the whole table holds in those rows, peaks included.
TEST(CsvTableDamage, RowsKeptAreThoseOfTheWholeTable) {
    const csv_table whole = read_csv_table(wave());
    const csv_table cut = read_csv_table(edited([](auto& l) { line(l, 30).replace(30, 14, "   12.3abc    "); }));
    ASSERT_EQ(cut.series.size(), 3u);
    EXPECT_EQ(cut.series[0].label, "ACCELE");
    EXPECT_EQ(cut.idents.size(), 3u);
    for (std::size_t j = 0; j < 3; ++j) {
        const table_series &w = whole.series[j], &c = cut.series[j];
        EXPECT_EQ(c.values, std::vector<double>(w.values.begin(), w.values.begin() + 18));
        // Spikes at rows 3, 10 and 17 lie before the damage.
        EXPECT_EQ(c.peak_row, w.peak_row);
        EXPECT_EQ(c.peak_text, w.peak_text);
    }
}

// A table saved back by a spreadsheet: byte-order mark, CRLF line ends, no comma after the last
// cell of a row. It reads as the table itself.
TEST(CsvTableDamage, SpreadsheetLineEndsReadAsTheTable) {
    std::vector<std::string> l = lines_of(wave());
    for (std::string& s : l)
        if (!s.empty() && s.back() == ',') s.pop_back();
    const csv_table a = read_csv_table(wave());
    for (const std::string& text : {"\xEF\xBB\xBF" + join_lines(l, "\r\n"), join_lines(lines_of(wave()), "\r\n")}) {
        const csv_table b = read_csv_table(text);
        EXPECT_EQ(b.note, "");
        EXPECT_EQ(b.kind_line, a.kind_line);
        EXPECT_EQ(b.factor_line, a.factor_line);
        EXPECT_EQ(b.abscissa, a.abscissa);
        ASSERT_EQ(b.series.size(), a.series.size());
        for (std::size_t j = 0; j < a.series.size(); ++j) {
            EXPECT_EQ(b.series[j].values, a.series[j].values);
            EXPECT_EQ(b.series[j].unit, a.series[j].unit);
            EXPECT_EQ(b.series[j].peak_text, a.series[j].peak_text);
        }
        EXPECT_EQ(b.idents[2].fields, a.idents[2].fields);
    }
}

// A continued row that lost a line: the next row's first line is taken as its continuation and
// makes it too long.
TEST(CsvTableDamage, ContinuedRowMissingALine) {
    // 150 columns: every row takes two lines; header 4, identification rows 8 lines, an empty
    // line, label rows 4 lines: data row r starts at line 18 + 2r.
    std::vector<std::string> l = lines_of(table_texts::spectrum_table(true, 1, 150));
    l.erase(l.begin() + 18 + 2 * 5);  // the second line of row 5
    const csv_table t = read_csv_table(join_lines(l));
    EXPECT_EQ(t.note, "line 29: row has 200 cells, expected 151");
    EXPECT_EQ(t.abscissa.size(), 5u);
    EXPECT_EQ(t.series.size(), 150u);
}

// Bytes of no table at all: never a crash or hang, always a note.
TEST(CsvTableDamage, GarbageGetsANote) {
    std::mt19937 rng(12);
    const std::string alphabets[] = {std::string("\0\n\r,* .E+-0123456789TITLE:FACTER=", 33), "\n,, 1.0E+00*"};
    for (const std::string& abc : alphabets)
        for (int k = 0; k < 200; ++k) {
            std::string s(rng() % 3000, ' ');
            for (char& ch : s) ch = abc[rng() % abc.size()];
            const csv_table t = read_csv_table(s);
            EXPECT_GT(t.stop_line, 0u);
            EXPECT_FALSE(t.note.empty());
        }
    // The table itself with bytes changed here and there.
    const std::string& w = wave();
    for (int k = 0; k < 300; ++k) {
        std::string s = w;
        for (int n = 0; n < 3; ++n) s[rng() % s.size()] = alphabets[0][rng() % alphabets[0].size()];
        const csv_table t = read_csv_table(s);
        for (const table_series& ts : t.series) EXPECT_EQ(ts.values.size(), t.abscissa.size());
        EXPECT_EQ(t.stop_line == 0, t.note.empty());
    }
}

}  // namespace
