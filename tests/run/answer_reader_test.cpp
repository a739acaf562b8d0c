/*
 * Checks how one console answer line is parsed and how answers are read one after another from a
 * stream. The table test passes single lines to parse_answer_line and compares the kind and the
 * text. The stream tests call read_answer repeatedly on one istringstream. Each call consumes the
 * lines up to the answer it returns and leaves the rest for the next call.
 */
#include "run/answer_reader.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// One parse expectation: the raw line, the kind it must yield, and the text, which stays empty for
// the null and none kinds.
struct line_case {
    std::string line;
    answer_line::kind_t kind;
    std::string text;
};

TEST(AnswerReader, OneLine) {
    // An unquoted value ends at the first blank, comma or slash. Quotes keep those characters, a
    // doubled quote inside stands for one quote, and a missing closing quote runs to the line end.
    // A leading comma or slash gives a null value, and an empty or all-blank line gives none.
    const line_case cases[] = {
        {"case1.inp", answer_line::value, "case1.inp"},
        {"   case1.inp   trailing words", answer_line::value, "case1.inp"},
        {"a,b", answer_line::value, "a"},
        {"run.d/case1", answer_line::value, "run.d"},
        {"'run.d/case1'", answer_line::value, "run.d/case1"},
        {"\"my dir/a, b.inp\" rest", answer_line::value, "my dir/a, b.inp"},
        {"'it''s.inp'", answer_line::value, "it's.inp"},
        {"'no closing quote / , x", answer_line::value, "no closing quote / , x"},
        {"''", answer_line::value, ""},
        {"\tcase1.inp\r", answer_line::value, "case1.inp"},
        {",case1.inp", answer_line::null_value, ""},
        {"  / ", answer_line::null_value, ""},
        {"", answer_line::none, ""},
        {"    \t ", answer_line::none, ""},
    };
    for (const line_case& c : cases) {
        answer_line a = parse_answer_line(c.line);
        EXPECT_EQ(a.kind, c.kind) << c.line;
        EXPECT_EQ(a.text, c.text) << c.line;
    }
}

TEST(AnswerReader, BlankLinesAreSkippedAndTheNextLineIsLeftForTheNextAnswer) {
    std::istringstream in("\n   \ncase1.inp\nmodel.TP18\n");
    std::string buf;
    // Both blank lines before the first answer are consumed by this call, and it returns 0 with
    // the value.
    EXPECT_EQ(read_answer(in, buf), 0);
    EXPECT_EQ(buf, "case1.inp");
    EXPECT_EQ(read_answer(in, buf), 0);
    EXPECT_EQ(buf, "model.TP18");
}

TEST(AnswerReader, NullValueAndEndOfInputKeepTheBuffer) {
    std::istringstream in(",\n  \n");
    std::string buf = "case1.inp";
    // A null value returns 0 and leaves the buffer as it was.
    EXPECT_EQ(read_answer(in, buf), 0);
    EXPECT_EQ(buf, "case1.inp");
    // The remaining blank line is skipped, then end of input returns -1, still without touching
    // the buffer.
    EXPECT_EQ(read_answer(in, buf), -1);
    EXPECT_EQ(buf, "case1.inp");
}

TEST(AnswerReader, LastLineWithoutLineEndAndLongValues) {
    std::istringstream in("'" + std::string(300, 'a') + "'\nlast.inp");
    std::string buf;
    EXPECT_EQ(read_answer(in, buf), 0);
    // A quoted value longer than answer_width is cut to answer_width characters.
    EXPECT_EQ(buf, std::string(answer_width, 'a'));
    // A last line with no line end is still read as an answer.
    EXPECT_EQ(read_answer(in, buf), 0);
    EXPECT_EQ(buf, "last.inp");
    EXPECT_EQ(read_answer(in, buf), -1);
}

TEST(AnswerReader, QuotedTrailingBlanksAreDropped) {
    std::istringstream in("'  case1.inp   '\n");
    std::string buf;
    EXPECT_EQ(read_answer(in, buf), 0);
    // Leading blanks inside the quotes survive, and trailing ones are removed.
    EXPECT_EQ(buf, "  case1.inp");
}

}  // namespace
