// The suite file read from bytes: what it accepts, and every refusal naming its line.
#include <gtest/gtest.h>

#include <cmath>

#include "suite/csv_cells.h"
#include "suite/suite_file.h"

namespace {

TEST(SuiteFile, ReadsWhatASpreadsheetSaves) {
    // A byte-order mark, CR LF, upper-case and padded header cells, quoted cells, an empty line
    // and a line of empty cells, empty cells after the last column.
    const suite_file s = read_suite_file(
        "\xEF\xBB\xBF Label ,FOLDER,input,result,flavour,group,im\r\n"
        "r1,runs/a,case1.inp,model.TP18,,stripe 1,0.25\r\n"
        "\r\n"
        ",,,,,,\r\n"
        "\"r2, scaled\",\"runs/b\" , case1.inp ,model_TP18,kvad,\"say \"\"2\"\"\",+1e-1,,\r\n"
        "r3,runs/c,case1.inp,res,-TESK,,");
    // An empty error means the file was accepted.
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.runs.size(), 3u);
    const suite_run& a = s.runs[0];
    EXPECT_EQ(a.line, 2u);
    EXPECT_EQ(a.label, "r1");
    EXPECT_EQ(a.folder, "runs/a");
    // An empty flavour cell reads as K4.
    EXPECT_EQ(a.flavour, "K4");
    EXPECT_EQ(a.group, "stripe 1");
    EXPECT_EQ(a.im, "0.25");
    EXPECT_DOUBLE_EQ(a.im_value, 0.25);
    const suite_run& b = s.runs[1];
    EXPECT_EQ(b.line, 5u);
    // The quoted comma stays inside the label. Spaces around cells are trimmed, both around the
    // quoted "runs/b" and the unquoted " case1.inp ".
    EXPECT_EQ(b.label, "r2, scaled");
    EXPECT_EQ(b.folder, "runs/b");
    EXPECT_EQ(b.input, "case1.inp");
    // A lower-case flavour is upper-cased, and a leading '-' is dropped ("-TESK" gives "TESK"
    // below).
    EXPECT_EQ(b.flavour, "KVAD");
    // A doubled quote inside a quoted cell reads as one quote.
    EXPECT_EQ(b.group, "say \"2\"");
    // The sign and exponent are accepted: "+1e-1" gives 0.1.
    EXPECT_DOUBLE_EQ(b.im_value, 0.1);
    EXPECT_EQ(s.runs[2].flavour, "TESK");
    EXPECT_EQ(s.runs[2].im, "");
}

TEST(SuiteFile, OptionalColumnsInAnyOrder) {
    // The header decides the column order; group and flavour may be left out entirely.
    const suite_file s = read_suite_file("result,input,folder,label\nm.TP18,c.inp,f,x\n");
    ASSERT_EQ(s.error, "");
    EXPECT_EQ(s.runs[0].label, "x");
    EXPECT_EQ(s.runs[0].folder, "f");
    EXPECT_EQ(s.runs[0].input, "c.inp");
    EXPECT_EQ(s.runs[0].result, "m.TP18");
    EXPECT_EQ(s.runs[0].group, "");
    EXPECT_EQ(s.runs[0].flavour, "K4");
}

// Each case holds its test name, the file bytes, and the prefix the error must start with.
struct refusal {
    const char* name;
    const char* bytes;
    const char* error;
};

// With only blank lines the reported line is 2, the last one read. In "same files", folder "./f/"
// counts as the same as "f" even though input and result differ. "inf" parses as a number but is
// still refused.
const refusal refusals[] = {
    {"empty", "", "line 1: the suite file is empty"},
    {"blank lines only", "\n ,\n", "line 2: the suite file is empty"},
    {"header only", "label,folder,input,result\n", "line 1: no runs under the header"},
    {"missing column", "label,folder,input\na,f,c.inp\n", "line 1: no column \"result\""},
    {"unknown column", "label,folder,input,result,flavor\n", "line 1: unknown column \"flavor\""},
    {"column twice", "label,folder,input,result,Label\n", "line 1: column \"label\" given twice"},
    {"too few cells", "label,folder,input,result\na,f,c.inp,m.TP18\nb,f,d.inp\n", "line 3: 3 cells, expected 4"},
    {"too many cells", "label,folder,input,result\na,f,c.inp,m.TP18,x\n", "line 2: 5 cells, expected 4"},
    {"empty label", "label,folder,input,result\n,f,c.inp,m.TP18\n", "line 2: empty label"},
    {"empty result", "label,folder,input,result\na,f,c.inp,\"\"\n", "line 2: empty result"},
    {"input as an option", "label,folder,input,result\na,f,-K4,m.TP18\n", "line 2: input \"-K4\" begins with '-'"},
    {"unknown flavour", "label,folder,input,result,flavour\na,f,c.inp,m.TP18,K5\n", "line 2: unknown flavour \"K5\""},
    {"im not a number", "label,folder,input,result,im\na,f,c.inp,m.TP18,0.3g\n", "line 2: im \"0.3g\" is not a number"},
    {"im infinite", "label,folder,input,result,im\na,f,c.inp,m.TP18,inf\n", "line 2: im \"inf\" is not a number"},
    {"duplicate label", "label,folder,input,result\na,f,c.inp,m.TP18\n\na,g,c.inp,m.TP18\n",
     "line 4: label \"a\" already on line 2"},
    {"same files", "label,folder,input,result\na,f,c.inp,m.TP18\nb,./f/,c.dat,n.TP18\n",
     "line 3: writes the same files as the run on line 2"},
    {"open quote", "label,folder,input,result\n\"a,f,c.inp,m.TP18\n", "line 2: a quoted cell is not closed"},
};

class SuiteFileRefusal : public testing::TestWithParam<refusal> {};

TEST_P(SuiteFileRefusal, NamesTheLine) {
    const suite_file s = read_suite_file(GetParam().bytes);
    EXPECT_TRUE(s.runs.empty());
    // Only a prefix is compared, so the message may carry more text after it.
    EXPECT_TRUE(s.error.starts_with(GetParam().error)) << s.error;
}

// Test names may hold only letters, digits and '_', so every other character becomes '_': "blank
// lines only" gives "blank_lines_only".
INSTANTIATE_TEST_SUITE_P(Cases, SuiteFileRefusal, testing::ValuesIn(refusals),
                         [](const testing::TestParamInfo<refusal>& i) {
                             std::string n = i.param.name;
                             // The cast keeps isalnum away from negative char values.
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

TEST(CsvCells, WrittenCellsReadBack) {
    // Each text is written, followed by a second cell, then read back. The check covers the
    // separator comma, quotes, padding the reader would otherwise trim, and a line break. The
    // second cell shows the first did not swallow the comma.
    for (const std::string text : {"plain", "", "a,b", "say \"x\"", " padded ", "line\nbreak"}) {
        std::string line;
        put_cell(line, text);
        line += ',';
        put_cell(line, "next");
        std::vector<std::string> cells;
        // split_csv_line reports failure by returning false, as with an unclosed quote.
        ASSERT_TRUE(split_csv_line(line, cells)) << text;
        ASSERT_EQ(cells.size(), 2u) << text;
        EXPECT_EQ(cells[0], text);
        EXPECT_EQ(cells[1], "next");
    }
}

TEST(CsvCells, NumbersReadBackExactly) {
    auto number = [](double v) {
        std::string s;
        put_number(s, v);
        return s;
    };
    // Numbers are written in the shortest text that reads back exactly; NaN is written as an empty
    // cell.
    EXPECT_EQ(number(0.1), "0.1");
    EXPECT_EQ(number(312.6556), "312.6556");
    EXPECT_EQ(number(-2.5e-12), "-2.5e-12");
    EXPECT_EQ(number(std::nan("")), "");
    const double third = 1.0 / 3;
    // 1/3 has no short decimal form, so only the exact round trip is checked.
    EXPECT_EQ(std::stod(number(third)), third);
}

}  // namespace
