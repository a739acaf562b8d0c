// The conversion block of --cards, as text and as the card reader reads it back.
#include <gtest/gtest.h>

#include <sstream>

#include "control/read_requests.h"
#include "inventory/inventory_fixture.h"
#include "inventory/inventory_listing.h"
#include "inventory/request_cards.h"
#include "run/com_val_csv.h"

namespace {

// One file listed under the name "model.TP18"; the entry points into f, so f must outlive the
// call.
std::string cards_of(const listed_file& f, std::string_view flag) {
    std::ostringstream out;
    write_cards(out, flag, {{"model.TP18", &f.c, &f.q}});
    return out.str();
}

TEST(RequestCards, BlockInTheColumnsOfTheCardReader) {
    rfw::file_builder b(rfw::layout::dp);
    b.set(rfw::spec(head("SPEC", 11, 1, 1, 101, 0, 0.05), {1}, {2}));
    b.set(rfw::wave(head("WAVE", 1, 2, 1, 102), 0.01, {1}));
    b.set(rfw::wave(head("WAVE", 1, 2, 1, 102), 0.01, {2}));
    b.set(rfw::four(rfw::layout::dp, head("FOUR", 21, 1, 1, 101), 0.5, {}, {1}, {0}));
    b.set(rfw::spec(head("SPEC", 11, 1, 1, 101, 0, 0.02), {1}, {2}));
    b.set(rfw::wave(head("WAVE", 1, 3, 1, 102), 0.02, {1}));
    auto f = list_file(b.bytes(), "K4", 18);
    // The third set repeats the second's fields, so it is left out rather than carded; the two
    // SPEC sets share one block, with a line for each damping.
    EXPECT_EQ(cards_of(*f, "K4"),
              "# Conversion block of csvconv --cards: every data set listed as ok by --inventory.\n"
              "# left out: model.TP18 set 3 WAVE kind 1: shadowed:2\n"
              "CONT\n      11       2       0\nTITLE\nACCELE SPEC\nOUTD\n"
              "             101       0       1       1            0.05\n"
              "             101       0       1       1            0.02\n"
              "CONT\n       1       1       0\nTITLE\nACCELE WAVE\nOUTD\n"
              "             102       0       2       1\n"
              "CONT\n      21       1       1\nTITLE\nACCELE FOUR\nOUTD\n"
              "             101       0       1       1\n"
              // Another step: a table of its own.
              "CONT\n       1       1       0\nTITLE\nACCELE WAVE\nOUTD\n"
              "             102       0       3       1\n"
              "END\n");
}

// 1000 sets of one kind: a request of 999 items and one of the rest, read back in set order.
TEST(RequestCards, AtMost999ItemsARequest) {
    rfw::file_builder b(rfw::layout::dp);
    for (int node = 1; node <= 1000; ++node) b.set(rfw::wave(head("WAVE", 2, 1, 1, node), 0.01, {1}));
    auto f = list_file(b.bytes(), "K4", 18);
    com_val_csv com;
    // The reader's lst output goes to /dev/null so the test writes nothing.
    com.lst.open_write("/dev/null");
    ASSERT_EQ(read_requests(cards_of(*f, "K4"), com), 0);
    // A thousand items split into 999 and 1, which gives two requests.
    ASSERT_EQ(com.cont, 2);
    EXPECT_EQ(com.r(1).nps, 999);
    EXPECT_EQ(com.r(2).nps, 1);
    int node = 0;
    // Node numbers must run from 1 to 1000 across both requests, so no set is lost or repeated at
    // the split.
    for (int n = 1; n <= 2; ++n) {
        EXPECT_EQ(com.r(n).iout, 2);
        for (int i = 1; i <= com.r(n).nps; ++i) EXPECT_EQ(com.item(i, n).nond, ++node);
    }
}

// The listing's lines: fixed columns widened, never cut, by a wide value; the label last.
TEST(InventoryListing, LinesOfOneFile) {
    rfw::file_builder b(rfw::layout::sp);
    // Node 123456789 is wider than its column; the expected line shows the column widened, not
    // cut, and the reach "wide:nond".
    b.set(rfw::wave(head("WAVE", 10, 1, 0, 123456789), 0.5, {1, -4, 2}));
    auto f = list_file(b.bytes(), "TESK", 19);
    std::ostringstream out;
    write_listing(out, "model.FB", b.bytes().size(), f->c, f->q);
    EXPECT_EQ(out.str(),
              "# FILE model.FB: single precision, data sets 1, bytes " + std::to_string(b.bytes().size()) +
                  ", unit 19\n"
                  "   set name     kind     ndrc     nmdl     nond     nonb             damp    nsize             dt"
                  "           peak             at reach label\n"
                  "     1 WAVE       10        1        0 123456789        0                0        3   5.000000E-01"
                  "   4.000000E+00        1.00000 wide:nond ACCELE WAVE IN BASE\n");
}

}  // namespace
