#include "tables/plain_csv.h"

#include <gtest/gtest.h>

namespace {

using rows = std::vector<std::vector<std::string>>;

// Cells that need quotes come back as they went in, in a line of their own or beside others.
TEST(PlainCsv, CellsRoundTrip) {
    const std::vector<std::string> cells = {"", "plain", "a,b", "say \"x\"", "two\nlines", "cr\r\nlf", "\"", ",", " lead"};
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) text += ',';
        put_csv_cell(text, cells[i]);
    }
    text += "\nlast,row";
    EXPECT_EQ(read_plain_csv(text), (rows{cells, {"last", "row"}}));
}

TEST(PlainCsv, QuotesOnlyWhereNeeded) {
    std::string text;
    for (const char* c : {"1.000000E-02", "STRESS & STRAIN", "run,1.csv", "a\"b"}) {
        put_csv_cell(text, c);
        text += '|';
    }
    EXPECT_EQ(text, "1.000000E-02|STRESS & STRAIN|\"run,1.csv\"|\"a\"\"b\"|");
}

TEST(PlainCsv, LineEndsAndOpenQuotes) {
    EXPECT_EQ(read_plain_csv(""), rows{});
    EXPECT_EQ(read_plain_csv("a,b\r\nc,\n"), (rows{{"a", "b"}, {"c", ""}}));
    EXPECT_EQ(read_plain_csv("\n"), (rows{{""}}));
    // A quote left open takes the rest of the text into its cell.
    EXPECT_EQ(read_plain_csv("a,\"b\nc"), (rows{{"a", "b\nc"}}));
}

}  // namespace
