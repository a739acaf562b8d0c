/*
 * Tests read_requests, which parses the text of an output control file into com.req, a table of
 * output_request rows, and into com.cont, their count. The helpers build cards in the fixed
 * columns the reader expects: 8-column integers, 16-column right-aligned reals, and ITEM lines
 * whose first 8 columns the reader skips. describe() turns a row into text, so whole rows can be
 * compared with readable differences. The table test covers keywords, comment lines, line ends,
 * block sequences, defaults and corrections. Further tests cover how item storage grows, which
 * second numbers and dampings are cleared for each flag and kind, and the list-file messages for
 * malformed blocks.
 */
#include "control/read_requests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "text/fields.h"

namespace {

// Data lines in their columns.
std::string ints(std::initializer_list<int> v) {
    std::string s;
    // Each value is right-aligned in 8 columns, so ints({1, 2, 0}) gives "       1       2
    // 0".
    for (int x : v) txt::put_i(s, x, 8);
    return s;
}
std::string real(std::string_view text) {
    std::string s;
    // The text is right-aligned in 16 columns, so real("9") is 15 blanks followed by 9, and
    // real("") is 16 blanks, which read as 0.
    txt::put_right(s, text, 16);
    return s;
}
std::string item(int nond, int nonb, int ndrc, int nmdl, std::string_view dump = "") {
    // "ITEM    " fills the 8 columns before the item fields. The OUTD lines elsewhere start with 8
    // blanks instead, so any text there is accepted.
    return "ITEM    " + ints({nond, nonb, ndrc, nmdl}) + real(dump);
}
std::string lines(std::initializer_list<std::string> ls) {
    std::string s;
    // Every line, the last one included, gets a line feed. Cases that need CRLF or a missing final
    // line feed build their text by hand.
    for (const std::string& l : ls) s += l + "\n";
    return s;
}

// Every field of a row, and the items that differ from a fresh item, as one comparable text.
std::string describe(const output_request& r) {
    std::ostringstream o;
    o << "iout=" << r.iout << " nps=" << r.nps << " kop=" << r.kop << " title=[" << r.title << "] fact=" << r.fact
      << " icalf=" << r.icalf << " band=" << r.band << " iwotf=" << r.iwotf << " icale=" << r.icale
      << " npnt=" << r.npnt << " ndev=" << r.ndev << " damp=" << r.damp << " tsts=" << r.tsts
      << " tend=" << r.tend << " iwote=" << r.iwote;
    for (std::size_t i = 0; i < r.items.size(); ++i) {
        const output_item& it = r.items[i];
        // Items with every field zero are left out and the rest are numbered from 1. Two rows with
        // the same items therefore compare equal even when they hold different numbers of blank
        // slots.
        if (it.nond || it.nonb || it.ndrc || it.nmdl || it.dump != 0)
            o << "\n  " << i + 1 << ": " << it.nond << ' ' << it.nonb << ' ' << it.ndrc << ' ' << it.nmdl << ' '
              << it.dump;
    }
    return o.str();
}

// Items are placed from the first slot in the given order. Every field that is not set keeps the
// value of a fresh row.
output_request row(int iout, int nps, int kop, std::initializer_list<output_item> items = {}) {
    output_request r;
    r.iout = iout;
    r.nps = nps;
    r.kop = kop;
    std::size_t i = 0;
    for (const output_item& it : items) r.items[i++] = it;
    return r;
}

// These are the values the reader uses for a blank ERES line and for fields it corrects: npnt 300,
// damp 0.05, tsts 0.02 and tend 10.0.
output_request eres_defaults(output_request r) {
    r.npnt = 300;
    r.damp = 0.05;
    r.tsts = 0.02;
    r.tend = 10.0;
    return r;
}

struct table_case {
    const char* name;
    std::string text;
    std::vector<output_request> want;
};

// Each case gives the text and the rows expected in order. The expected row count is also the
// expected com.cont.
std::vector<table_case> table_cases() {
    std::vector<table_case> cases;

    {
        // Lower-case keywords are recognised, and trailing blanks on the title line are dropped,
        // so "Lower case cards   " is stored without them.
        output_request r = row(1, 2, 0, {{101, 0, 1, 1, 0}, {102, 0, 2, 1, 0}});
        r.title = "Lower case cards";
        cases.push_back({"lower-case keywords",
                         lines({"cont", ints({1, 2, 0}), "title", "Lower case cards   ", "outd", item(101, 0, 1, 1),
                                item(102, 0, 2, 1), "end"}),
                         {r}});
    }
    // Lines starting with '#' are skipped wherever they fall, including a bare "#" between two
    // items.
    cases.push_back({"# lines before the CONT data line, after OUTD and between items",
                     lines({"CONT", "# kind, items, kop", ints({2, 2, 1}), "OUTD", "# first item", item(7, 0, 1, 1),
                            "#", item(8, 0, 2, 1), "END"}),
                     {row(2, 2, 1, {{7, 0, 1, 1, 0}, {8, 0, 2, 1, 0}})}});
    // With CRLF line ends the carriage return does not reach the fields, so the title "T\r" is
    // stored as "T".
    cases.push_back({"CRLF line ends",
                     "CONT\r\n" + ints({3, 1, 0}) + "\r\nTITLE\r\nT\r\nOUTD\r\n" + item(5, 0, 1, 1) + "\r\nEND\r\n",
                     {[] {
                         output_request r = row(3, 1, 0, {{5, 0, 1, 1, 0}});
                         r.title = "T";
                         return r;
                     }()}});
    // After CTNU, the TITLE and FACT cards are not applied. The third row keeps an empty title and
    // the default factor, and reading resumes at the next CONT.
    cases.push_back({"CONT block after CONT block, CTNU skips to the next CONT",
                     lines({"CONT", ints({1, 1, 0}), "OUTD", item(1, 0, 1, 1), "CONT", ints({2, 1, 0}), "OUTD",
                            item(2, 0, 1, 1), "CTNU", "TITLE", "not read", "FACT", real("9"), "CONT", ints({3, 1, 0}),
                            "OUTD", item(3, 0, 1, 1), "END"}),
                     {row(1, 1, 0, {{1, 0, 1, 1, 0}}), row(2, 1, 0, {{2, 0, 1, 1, 0}}),
                      row(3, 1, 0, {{3, 0, 1, 1, 0}})}});
    // Lines before the first CONT are ignored. " END", with a leading blank, does not stop
    // reading. "END     of conversion" does stop it, so the third block is never read and only two
    // rows result.
    cases.push_back({"END with text from column 9 ends the cards; a blank before END does not",
                     lines({"analysis cards before the block", "CONT", ints({1, 1, 0}), "OUTD", item(1, 0, 1, 1),
                            " END", "CONT", ints({2, 1, 0}), "OUTD", item(2, 0, 1, 1), "END     of conversion",
                            "CONT", ints({3, 1, 0}), "OUTD", item(3, 0, 1, 1)}),
                     {row(1, 1, 0, {{1, 0, 1, 1, 0}}), row(2, 1, 0, {{2, 0, 1, 1, 0}})}});
    // A keyword counts only in columns 1 to 4 with columns 5 to 8 blank. "CONTINUE", "TITLES" and
    // " OUTD" are skipped, and so is the "x" line after TITLES, which leaves the row without a
    // title.
    cases.push_back({"cards with further letters in columns 5-8 or after a blank are not cards",
                     lines({"CONTINUE", "CONT", ints({1, 1, 0}), "TITLES", "x", " OUTD", "OUTD", item(4, 0, 1, 1)}),
                     {row(1, 1, 0, {{4, 0, 1, 1, 0}})}});
    // A last block with no END and no final line feed is still counted, and its last item is read
    // in full.
    cases.push_back({"file without END, last line without line feed",
                     "CONT\n" + ints({1, 1, 0}) + "\nOUTD\n" + item(9, 0, 3, 2),
                     {row(1, 1, 0, {{9, 0, 3, 2, 0}})}});
    {
        // A blank FACT line and 0.0 both give the same factor as a row without FACT. Only -2 is
        // stored as written.
        output_request blank = row(1, 1, 0, {{1, 0, 1, 1, 0}});
        output_request zero = blank, minus2 = blank;
        minus2.fact = -2.0f;
        cases.push_back({"FACT blank, 0 and -2",
                         lines({"CONT", ints({1, 1, 0}), "FACT", "", "OUTD", item(1, 0, 1, 1), "CONT", ints({1, 1, 0}),
                                "FACT", real("0.0"), "OUTD", item(1, 0, 1, 1), "CONT", ints({1, 1, 0}), "FACT",
                                real("-2"), "OUTD", item(1, 0, 1, 1)}),
                         {blank, zero, minus2}});
    }
    // With a blank ERES line, icale, ndev and iwote keep their fresh values and the other four
    // fields take the defaults.
    cases.push_back({"ERES blank line gives the defaults",
                     lines({"CONT", ints({1, 1, 0}), "ERES", "", "OUTD", item(1, 0, 1, 1)}),
                     {eres_defaults(row(1, 1, 0, {{1, 0, 1, 1, 0}}))}});
    {
        output_request r = row(1, 1, 0, {{1, 0, 1, 1, 0}});
        r.icale = 1;
        r.npnt = 100;
        r.ndev = 1;
        r.damp = 0.05;
        r.tsts = 0.02;
        r.tend = 5.0;
        r.iwote = 0;
        // TEND written as "5" reads the same as "5.0", because a real without a point is a whole
        // number. Both blocks therefore give identical rows.
        cases.push_back({"ERES line, TEND written 5.0 and 5",
                         lines({"CONT", ints({1, 1, 0}), "ERES",
                                ints({1, 100, 1}) + real("0.05") + real("0.02") + real("5.0") + ints({0}), "OUTD",
                                item(1, 0, 1, 1), "CONT", ints({1, 1, 0}), "ERES",
                                ints({1, 100, 1}) + real("0.05") + real("0.02") + real("5") + ints({0}), "OUTD",
                                item(1, 0, 1, 1)}),
                         {r, r}});
    }
    {
        // npnt below 2, ndev not 1, damp 1, tend not above tsts: all corrected.
        output_request w = eres_defaults(row(1, 1, 0, {{1, 0, 1, 1, 0}}));
        // ints({2, 1, 5}) gives icale 2, npnt 1 and ndev 5. npnt 1 becomes 300 and ndev 5 becomes
        // the fresh value. damp 1.0 becomes 0.05, tsts 0.5 is kept, tend 0.5 is not above tsts and
        // becomes 10.0, and iwote 1 is kept.
        w.icale = 2;
        w.tsts = 0.5;
        w.iwote = 1;
        cases.push_back({"ERES corrections",
                         lines({"CONT", ints({1, 1, 0}), "ERES",
                                ints({2, 1, 5}) + real("1.0") + real("0.5") + real("0.5") + ints({1}), "OUTD",
                                item(1, 0, 1, 1)}),
                         {w}});
    }
    {
        output_request r = row(1, 2, 0, {{11, 22, 0, 0, 0}, {5, 0, 1, 1, 0}});
        r.icale = 3;
        r.npnt = 50;
        r.ndev = 0;
        r.damp = 0.05;  // unreadable: rule applied to the old 0
        r.tsts = 0.02;
        r.tend = 10.0;
        r.icalf = 1;
        r.band = 0;  // unreadable: nothing after it read either
        // On the FPAC line, icalf reads 1, band "0.2x" fails and stays 0, and the following 1 is
        // never read. On the ERES line, damp "abc" fails, so tsts, tend and iwote keep their fresh
        // values. The first OUTD line has "     1.0" in an integer column, which leaves the item
        // as 11 22 0 0 0.
        cases.push_back({"an unreadable field stops its line, the rules still apply",
                         lines({"CONT", ints({1, 2, 0}), "FPAC", ints({1}) + real("0.2x") + ints({1}), "ERES",
                                ints({3, 50, 0}) + real("abc") + real("0.5") + real("9") + ints({1}), "OUTD",
                                "        " + ints({11, 22}) + "     1.0" + ints({4}) + real("0.5"),
                                item(5, 0, 1, 1)}),
                         {r}});
    }
    {
        // The count 1500 is cut to 999. The item lines past the 999th are neither items nor cards,
        // and the following CONT still opens the second request.
        std::vector<std::string> ls = {"CONT", ints({1, 1500, 0}), "OUTD"};
        for (int i = 1; i <= 1500; ++i) ls.push_back("        " + ints({i, 0, 1, 1}));
        ls.insert(ls.end(), {"CONT", ints({2, 1, 0}), "OUTD", item(1, 0, 1, 1)});
        std::string text;
        for (const std::string& l : ls) text += l + "\n";
        output_request big = row(1, 999, 0);
        for (int i = 1; i <= 999; ++i) big.items[static_cast<std::size_t>(i - 1)] = {i, 0, 1, 1, 0};
        cases.push_back({"nps 1500 is cut to 999, the surplus lines are ignored", text,
                         {big, row(2, 1, 0, {{1, 0, 1, 1, 0}})}});
    }
    {
        output_request r = row(1, 1, 0, {{1, 0, 1, 1, 0}});
        // The title keeps the first 96 columns and drops "beyond".
        r.title = std::string(96, 'T');
        cases.push_back({"title cut to 96 columns",
                         lines({"CONT", ints({1, 1, 0}), "TITLE", std::string(96, 'T') + "beyond", "OUTD",
                                item(1, 0, 1, 1)}),
                         {r}});
    }
    {
        // The line after TITLE is taken as the title even when it reads as CONT. The table still
        // holds only the one request.
        output_request r = row(1, 1, 0, {{1, 0, 1, 1, 0}});
        r.title = "CONT    is the title";
        cases.push_back({"a title line that reads as CONT: no request beyond the ones read",
                         lines({"CONT", ints({1, 1, 0}), "TITLE", "CONT    is the title", "OUTD", item(1, 0, 1, 1),
                                "END"}),
                         {r}});
        // A title reading END does not stop the block. The second CONT block that follows still
        // adds no row.
        r.title = "END";
        cases.push_back({"a title line that reads as END: the counted requests only",
                         lines({"CONT", ints({1, 1, 0}), "TITLE", "END", "OUTD", item(1, 0, 1, 1), "CONT",
                                ints({2, 1, 0}), "OUTD", item(2, 0, 1, 1), "END"}),
                         {r}});
    }
    // Text without a CONT card gives a count of 0, an empty table and a return of 0.
    cases.push_back({"no CONT card", lines({"analysis input only", "END"}), {}});
    return cases;
}

TEST(ReadRequests, RequestTables) {
    for (const table_case& c : table_cases()) {
        SCOPED_TRACE(c.name);
        com_val_csv com;
        // cont and req are preset with other values to check that the call replaces the whole
        // table rather than adding to it.
        com.cont = -5;
        com.req.resize(3);
        com.req[0].iout = 77;  // a table of an earlier call must not survive
        ASSERT_EQ(read_requests(c.text, com), 0);
        ASSERT_EQ(com.cont, static_cast<int>(c.want.size()));
        ASSERT_EQ(com.req.size(), c.want.size());
        // Rows are compared through describe(), and a mismatch reports the request number counted
        // from 1.
        for (std::size_t n = 0; n < c.want.size(); ++n) EXPECT_EQ(describe(com.req[n]), describe(c.want[n])) << n + 1;
    }
}

// Many blocks, each tiny or with a long item list: the table grows with the lines of the text,
// never by a full item column per block.
TEST(ReadRequests, ItemStorageFollowsTheLinesRead) {
    // The limit checked below is the number of line feeds plus 999. With 100000 blocks, reserving
    // 999 slots per block would exceed it by far.
    struct memory_case {
        const char* name;
        std::string text;
        int cont;
    };
    std::string tiny, full;
    // Each CONT here has a blank data line, so it announces no items.
    for (int n = 0; n < 100000; ++n) tiny += "CONT\n\nOUTD\n";
    for (int n = 0; n < 50; ++n) full += "CONT\n" + ints({1, 999}) + "\nOUTD\n" + std::string(999, '\n');
    const memory_case cases[] = {
        {"100000 blocks without items", tiny, 100000},
        {"50 blocks of 999 blank item lines", full, 50},
        {"999 items announced, the text ends after OUTD", "CONT\n" + ints({1, 999}) + "\nOUTD\n", 1},
    };
    for (const memory_case& c : cases) {
        SCOPED_TRACE(c.name);
        com_val_csv com;
        ASSERT_EQ(read_requests(c.text, com), 0);
        ASSERT_EQ(com.cont, c.cont);
        std::size_t items = 0;
        for (const output_request& r : com.req) items += r.items.capacity();
        // The capacities of all rows together may not exceed the number of lines plus one full
        // item column of 999.
        EXPECT_LE(items, static_cast<std::size_t>(std::count(c.text.begin(), c.text.end(), '\n')) + 999);
        // Items a row does not hold read as blank.
        const com_val_csv& view = com;
        // Through the const view, item 999 of the last row reads as blank, even for rows that hold
        // fewer items.
        EXPECT_EQ(view.item(999, com.cont).nond, 0);
    }
}

struct zeroing_case {
    const char* flag;
    int iout;
    bool nonb_kept;
    bool dump_kept;
};

// Whether the nonb of each item and the damping dump survive depends on the flag and on iout.
// Under K4, iout 11 to 13 keep both, while 5, 9, 10, 14, 41 and 45 lose nonb. VORLE keeps nonb for
// 41 and 45, and QEN keeps it for 5. nond is kept in every case.
TEST(ReadRequests, UnusedSecondNumbersAndDampingsAreCleared) {
    const zeroing_case cases[] = {
        {"K4", 1, true, false},    {"K4", 3, true, false},     {"K4", 5, false, false},
        {"QEN", 5, true, false},   {"QEN", 9, false, false},   {"K4", 9, false, false},
        {"K4", 10, false, false},  {"K4", 11, true, true},     {"K4", 12, true, true},
        {"K4", 13, true, true},    {"K4", 14, false, false},   {"K4", 21, true, false},
        {"K4", 40, true, false},   {"K4", 41, false, false},   {"K4", 45, false, false},
        {"VORLE", 41, true, false}, {"VORLE", 45, true, false}, {"QEN", 45, false, false},
    };
    for (const zeroing_case& c : cases) {
        SCOPED_TRACE(std::string(c.flag) + " iout " + std::to_string(c.iout));
        com_val_csv com;
        // The flag is set before reading, because it decides which fields are cleared.
        com.flag = c.flag;
        // Both items carry a nonzero nonb and dump, so each clearing shows up separately.
        ASSERT_EQ(read_requests(lines({"CONT", ints({c.iout, 2, 0}), "OUTD", item(1, 7, 1, 1, "0.03"),
                                       item(2, 8, 1, 1, "0.05")}),
                                com),
                  0);
        ASSERT_EQ(com.cont, 1);
        EXPECT_EQ(com.item(1, 1).nonb, c.nonb_kept ? 7 : 0);
        EXPECT_EQ(com.item(2, 1).nonb, c.nonb_kept ? 8 : 0);
        EXPECT_EQ(com.item(1, 1).dump, c.dump_kept ? 0.03 : 0.0);
        EXPECT_EQ(com.item(2, 1).dump, c.dump_kept ? 0.05 : 0.0);
        EXPECT_EQ(com.item(1, 1).nond, 1);
    }
}

// A malformed block: its message in the list file and a non-zero return.
class MalformedBlock : public ::testing::Test {
protected:
    // The process id and the test name in the file name keep tests from sharing a list file.
    void SetUp() override {
        path_ = std::filesystem::temp_directory_path() /
                ("read_requests_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".lst");
        ASSERT_EQ(com_.lst.open_write(path_.string()), 0);
    }
    void TearDown() override { std::filesystem::remove(path_); }
    // list() closes the list file, so it has to be opened again before the next call writes to it.
    std::string list() {
        com_.lst.close_keep();
        std::ifstream in(path_);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    com_val_csv com_;
    std::filesystem::path path_;
};

// A second card of a kind in one block, here in the second block, is reported with that block's number.
TEST_F(MalformedBlock, SecondCardOfAKindInABlock) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"TITLE in the last block", lines({"CONT", ints({1, 1, 0}), "OUTD", item(1, 0, 1, 1), "CONT", ints({1, 1, 0}),
                                           "TITLE", "a", "OUTD", item(1, 0, 1, 1), "TITLE", "b", "END"})},
        {"OUTD", lines({"CONT", ints({1, 0, 0}), "OUTD", "CONT", ints({1, 0, 0}), "OUTD", "OUTD", "CONT"})},
    };
    // The file opened in SetUp is closed here because each case opens it again before its call.
    com_.lst.close_keep();
    for (const auto& c : cases) {
        ASSERT_EQ(com_.lst.open_write(path_.string()), 0);
        EXPECT_NE(read_requests(c.text, com_), 0) << c.name;
        // Both cases fail in the second block, so the message, error 1011, shows CONT = 2.
        EXPECT_EQ(list(),
                  "  **** ERROR NO. 1011 **** OUTPUT CTRL FILE ERROR ****\n"
                  "                    *** CONT =   2,  (OUTD or FPAC or ERES or FACT or TITLE) > 1  ***\n")
            << c.name;
    }
}

struct missing_outd_case {
    const char* name;
    std::string text;
    int n;
};

// Error 1012 names the block that has no OUTD. That is block 1 when ended by CTNU or by the end of
// the file, and block 2 when a second CONT or END follows it.
TEST_F(MalformedBlock, BlockWithoutOutd) {
    com_.lst.close_keep();
    const missing_outd_case cases[] = {
        {"ended by CTNU", lines({"CONT", ints({1, 1, 0}), "TITLE", "t", "CTNU", "CONT", ints({1, 1, 0}), "OUTD",
                                item(1, 0, 1, 1)}), 1},
        {"ended by CONT", lines({"CONT", ints({1, 1, 0}), "OUTD", item(1, 0, 1, 1), "CONT", ints({1, 1, 0}), "CONT",
                                 ints({1, 1, 0}), "OUTD", item(1, 0, 1, 1)}), 2},
        {"last block, ended by END", lines({"CONT", ints({1, 1, 0}), "OUTD", item(1, 0, 1, 1), "CONT",
                                            ints({1, 1, 0}), "FACT", real("2"), "END"}), 2},
        {"last block, ended by the end of the file", lines({"CONT", ints({1, 1, 0}), "TITLE", "t"}), 1},
    };
    for (const missing_outd_case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(com_.lst.open_write(path_.string()), 0);
        EXPECT_NE(read_requests(c.text, com_), 0);
        std::string n;
        // The block number is right-aligned in 3 columns, so 1 appears as "  1".
        txt::put_i(n, c.n, 3);
        EXPECT_EQ(list(), "  **** ERROR NO. 1012 **** OUTPUT CTRL FILE ERROR ****\n"
                          "                    *** CONT = " + n + ",  OUTD = 0  ***\n");
    }
}

}  // namespace
