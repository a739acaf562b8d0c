/*
 * Tests gather_items through search_case: binary result files built with rfw::file_builder are
 * placed on units 18, 19 or 7, one request of output items is searched, and each test checks the
 * returned status, the list-file text, nwts and the gathered columns. The cases cover record
 * layouts and size-record forms, which unit each flag and output kind reads, missing files,
 * list-line formatting, matching rules for order, damping and direction, the value records of each
 * kind, and truncated or corrupt files. Every run also passes through copy_in_file_columns inside
 * search_case::run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "convert/search_fixture.h"

namespace {

using rfw::layout;
using rfw::size_form;
using floats = std::vector<float>;

// First line of message 1009; every failed read in these tests begins with it.
const std::string err1009 = "  **** ERROR NO. 1009 **** CSV FILE READ ERROR ****\n";

// The added line of message 1009: file kind and unit as "TP18", " U07", "FB19" ...
std::string failed(const std::string& file, const std::string& status) {
    // The second line names the file as kind plus unit, such as "TP18", and prints IOSTAT
    // right-aligned in five columns, so status 1 is passed as "    1" and end of file as "   -1".
    return err1009 + "                    *** FILE NAME = " + file + "  IOSTAT = " + status + " ***\n";
}

// List lines for items found with NONB 0, NDRC 1, NMDL 1 and zero damping; tests drop the trailing
// newline to append " NONE DATA" when an item is not found.
const std::string i101 = "    ( NODE=  101, NONB=    0, NDRC=    1, NMDL=    1, DAMP=   0.0000000E+00)\n";
const std::string i102 = "    ( NODE=  102, NONB=    0, NDRC=    1, NMDL=    1, DAMP=   0.0000000E+00)\n";
const std::string i103 = "    ( NODE=  103, NONB=    0, NDRC=    1, NMDL=    1, DAMP=   0.0000000E+00)\n";

// Header fields go in order: name, kind (nc1), direction (nc2), nc3, model, node, the value the
// KVAD cases call nc6, and damping; here nc3 is 0 and the model 1.
rfw::header hd(int kind, int dir, int node, int nonb = 0, double dmp = 0) {
    return {"WAVE", kind, dir, 0, 1, node, nonb, dmp};
}

// A WAVE set for node 101 with values 1, 2, 3; dt can be varied to tell sets apart.
rfw::data_set wave101(double dt = 0.01) { return rfw::wave(hd(1, 1, 101), dt, {1, 2, 3}); }
rfw::data_set wave102() { return rfw::wave(hd(1, 1, 102), 0.01, {4, 5, 6}); }

// --- layouts and size-record forms -------------------------------------------------------

struct form_case {
    const char* name;
    const char* flag;
    layout lay;
    size_form form;
    // Passed to search_case::krd; in these cases the long size record is read only under the dp
    // layout with either value nonzero.
    int krd18, krd19;
    int unit;
    const char* failure;  // file text of message 1009, or null when the set is read
    // Expected n2, n3 and ifstp: 5, 7, 4 when the long record is read, 1, 0, 0 otherwise.
    int n2, n3, ifstp;
};

// Under dp a 28-byte size record reads as the short form but fails with status 1 when the long one
// is expected; sp ignores krd18 and krd19; a file whose layout differs from the one the flag
// expects fails at its first record.
const form_case form_cases[] = {
    {"dp short", "K4", layout::dp, size_form::short12, 0, 0, 18, nullptr, 1, 0, 0},
    {"dp 28 bytes is short", "K4", layout::dp, size_form::ymn28, 0, 0, 18, nullptr, 1, 0, 0},
    {"dp long by krd18", "K4", layout::dp, size_form::long40, 1, 0, 18, nullptr, 5, 7, 4},
    {"dp long by krd19", "K4", layout::dp, size_form::long40, 0, 1, 18, nullptr, 5, 7, 4},
    {"dp long unused without flag", "K4", layout::dp, size_form::long40, 0, 0, 18, nullptr, 1, 0, 0},
    {"QEN long on unit 7", "QEN", layout::dp, size_form::long40, 1, 0, 7, nullptr, 5, 7, 4},
    {"dp 28 bytes when long expected", "K4", layout::dp, size_form::ymn28, 1, 0, 18, "TP", 0, 0, 0},
    {"sp ignores the long flag", "KVAD", layout::sp, size_form::sp24, 1, 1, 18, nullptr, 1, 0, 0},
    {"sp VORLE", "VORLE", layout::sp, size_form::sp24, 0, 0, 18, nullptr, 1, 0, 0},
    {"sp TESK on unit 19", "TESK", layout::sp, size_form::sp24, 0, 0, 19, nullptr, 1, 0, 0},
    {"sp header too short for dp", "K4", layout::sp, size_form::sp24, 0, 0, 18, "TP", 0, 0, 0},
    {"dp short size record under sp", "LURO", layout::dp, size_form::short12, 0, 0, 18, "TP", 0, 0, 0},
};

TEST(ItemSearch, LayoutsAndSizeForms) {
    for (const auto& fc : form_cases) {
        SCOPED_TRACE(fc.name);
        rfw::data_set d = rfw::wave(hd(1, 1, 101), 0.01, {1.5f, -2.25f, 3});
        // The long-form fields are set to 5, 7, 4 so the gathered values show whether the long
        // record was read.
        d.s.n2 = 5;
        d.s.n3 = 7;
        d.s.ifstp = 4;
        rfw::file_builder fb(fc.lay);
        fb.set(d, fc.form);
        search_case sc(fc.flag);
        sc.file(fc.unit, fb.bytes()).krd(fc.krd18, fc.krd19).request(1, {item(101, 0, 1, 1)});
        search_run r = sc.run();
        // The file text is prefix plus unit, so "TP" on unit 18 gives "TP18"; nothing is gathered
        // after a failed read.
        if (fc.failure != nullptr) {
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.list, failed(fc.failure + std::to_string(fc.unit), "    1"));
            EXPECT_EQ(r.nwts, 0);
            continue;
        }
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.list, i101);
        EXPECT_EQ(r.nwts, 1);
        EXPECT_EQ(r.g.nameh, "WAVE");
        EXPECT_EQ(r.g.nsize2, 3);
        EXPECT_EQ(r.g.nsize, 3);
        // The sp layout holds dt in single precision, so its expected value is 0.01f widened to
        // double.
        EXPECT_EQ(r.g.dt, fc.lay == layout::dp ? 0.01 : static_cast<double>(0.01f));
        EXPECT_EQ(r.g.n2, fc.n2);
        EXPECT_EQ(r.g.n3, fc.n3);
        EXPECT_EQ(r.g.ifstp, fc.ifstp);
        EXPECT_EQ(r.g.nwt, std::vector<int>{1});
        EXPECT_EQ(r.g.b, std::vector<floats>{floats({1.5f, -2.25f, 3})});
        EXPECT_TRUE(r.g.c.empty());
        // The value count also lands in the shared com_val_csv, not only in the gathered set.
        EXPECT_EQ(sc.com().nsize, 3);
    }
}

// --- unit per flavour and kind, and the file named in message 1009 ----------------------

struct unit_case {
    const char* flag;
    int iout;
    const char* file;
};

// Under K4, KVAD and LURO, kinds up to 39 read TP18 and kinds from 41 read TP19; VORLE uses TA18
// and TA19; QEN reads unit 7 and TESK reads FB19 for every kind listed, including 40. The leading
// space keeps " U07" four characters wide.
const unit_case unit_cases[] = {
    {"K4", 1, "TP18"},    {"K4", 39, "TP18"},   {"K4", 41, "TP19"},  {"KVAD", 2, "TP18"},
    {"KVAD", 41, "TP19"}, {"LURO", 3, "TP18"},  {"LURO", 51, "TP19"}, {"VORLE", 1, "TA18"},
    {"VORLE", 41, "TA19"}, {"QEN", 1, " U07"},  {"QEN", 41, " U07"}, {"QEN", 40, " U07"},
    {"TESK", 1, "FB19"},  {"TESK", 40, "FB19"}, {"TESK", 48, "FB19"},
};

TEST(ItemSearch, UnitAndFileTextPerFlavour) {
    for (const auto& uc : unit_cases) {
        SCOPED_TRACE(std::string(uc.flag) + " " + std::to_string(uc.iout));
        search_case sc(uc.flag);
        // Every file fails at its first record, so the message tells which one was read.
        sc.file(18, "\x01\x02").file(19, "\x01\x02").file(7, "\x01\x02").request(uc.iout, {item(101, 0, 1, 1)});
        search_run r = sc.run();
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.list, failed(uc.file, "    1"));
        EXPECT_EQ(r.nwts, 0);
    }
}

// --- missing result files ----------------------------------------------------------------

struct presence_case {
    const char* flag;
    int iout;
    // Units given a file; the unit the flag and kind need is the one left out.
    std::vector<int> present;
    const char* line;
};

// Two items are requested in each run, yet the missing file yields a single line naming IOUT and
// the file, and status stays 0. QEN's line here reads "U07" with no leading space, unlike in
// message 1009.
const presence_case presence_cases[] = {
    {"K4", 1, {19, 7}, "    ( IOUT=    1, TP18 NOT EXIST )\n"},
    {"K4", 41, {18, 7}, "    ( IOUT=   41, TP19 NOT EXIST )\n"},
    {"KVAD", 3, {19}, "    ( IOUT=    3, TP18 NOT EXIST )\n"},
    {"VORLE", 51, {18}, "    ( IOUT=   51, TP19 NOT EXIST )\n"},
    {"QEN", 1, {18, 19}, "    ( IOUT=    1, U07 NOT EXIST )\n"},
    {"QEN", 41, {18, 19}, "    ( IOUT=   41, U07 NOT EXIST )\n"},
    {"TESK", 1, {18, 7}, "    ( IOUT=    1, TP19 NOT EXIST )\n"},
    {"TESK", 45, {18}, "    ( IOUT=   45, TP19 NOT EXIST )\n"},
};

TEST(ItemSearch, MissingResultFileWritesOneLine) {
    // One valid dp file is reused for every present unit, so only the absent unit decides the
    // outcome.
    std::string good = rfw::file_builder(layout::dp).set(wave101()).bytes();
    for (const auto& pc : presence_cases) {
        SCOPED_TRACE(std::string(pc.flag) + " " + std::to_string(pc.iout));
        search_case sc(pc.flag);
        for (int u : pc.present) sc.file(u, good);
        sc.request(pc.iout, {item(101, 0, 1, 1), item(102, 0, 1, 1)});
        search_run r = sc.run();
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.list, pc.line);
        EXPECT_EQ(r.nwts, 0);
        EXPECT_TRUE(r.g.nameh.empty());
    }
}

// Under K4, kind 40 finds nothing even with a matching file on every unit: each item gets NONE
// DATA and status stays 0. QEN on unit 7 and TESK on unit 19 read the same kind and find the set.
TEST(ItemSearch, KindFortyReadsNoFileExceptUnderQenAndTesk) {
    std::string dp40 = rfw::file_builder(layout::dp).set(rfw::wave(hd(40, 1, 101), 0.01, {7})).bytes();
    search_case k4("K4");
    k4.file(18, dp40).file(19, dp40).file(7, dp40).request(40, {item(101, 0, 1, 1), item(102, 0, 1, 1)});
    search_run r = k4.run();
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.list, i101.substr(0, i101.size() - 1) + " NONE DATA\n" + i102.substr(0, i102.size() - 1) +
                          " NONE DATA\n");
    EXPECT_EQ(r.nwts, 0);

    search_case qen("QEN");
    qen.file(7, dp40).request(40, {item(101, 0, 1, 1)});
    EXPECT_EQ(qen.run().nwts, 1);

    std::string sp40 = rfw::file_builder(layout::sp).set(rfw::wave(hd(40, 1, 101), 0.01, {7})).bytes();
    search_case tesk("TESK");
    tesk.file(19, sp40).request(40, {item(101, 0, 1, 1)});
    EXPECT_EQ(tesk.run().nwts, 1);
}

// --- list lines --------------------------------------------------------------------------

TEST(ItemSearch, ListLinesByteForByte) {
    // A SPEC set, then a header that the file ends after.
    rfw::file_builder fb(layout::dp);
    fb.set(rfw::spec({"SPEC", 11, 1, 0, 1, 101, 0, 0.05}, {0.5f, 1}, {10, 20}));
    // A bare header record for node 105 with nothing after it, so the search reaches end of file
    // right after a header.
    fb.record(rfw::header_body(hd(11, 1, 105), layout::dp));
    search_case sc("K4");
    sc.file(18, fb.bytes()).request(11, {item(101, 0, 1, 1, 0.05), item(-12, 3, 2, 15, 1.25)});
    search_run r = sc.run();
    EXPECT_EQ(r.status, 0);
    // The found item prints its damping as 5.0000000E-02; the item still missing when the file
    // ends after a header gets a DATA IS NOT EXIST line with COUT 1 instead of a NONE DATA suffix,
    // and status stays 0.
    EXPECT_EQ(r.list,
              "    ( NODE=  101, NONB=    0, NDRC=    1, NMDL=    1, DAMP=   5.0000000E-02)\n"
              "  *** COUT=    1 NODE=  -12 NONB=    3 NDRC=    2 NMDL=   15DATA IS NOT EXIST ***\n");
    EXPECT_EQ(r.nwts, 1);

    search_case none("K4");
    none.file(18, rfw::file_builder(layout::dp).set(wave101()).bytes())
        .request(1, {item(123456, -1, 1, 1, -0.000123), item(102, 0, 1, 1)});
    r = none.run();
    EXPECT_EQ(r.status, 0);
    // Node 123456 is too wide for its five-column field and prints as asterisks; negative damping
    // keeps its sign. Neither item is in the file, so both lines end in NONE DATA.
    EXPECT_EQ(r.list,
              "    ( NODE=*****, NONB=   -1, NDRC=    1, NMDL=    1, DAMP=  -1.2300000E-04) NONE DATA\n"
              "    ( NODE=  102, NONB=    0, NDRC=    1, NMDL=    1, DAMP=   0.0000000E+00) NONE DATA\n");
    EXPECT_EQ(r.nwts, 0);
    EXPECT_TRUE(r.g.nameh.empty());
}

// With no items the matching set in the file is never read: the list is empty and no column is
// gathered.
TEST(ItemSearch, NoItemsReadsNothing) {
    search_case sc("K4");
    sc.file(18, rfw::file_builder(layout::dp).set(wave101()).bytes()).request(1, {});
    search_run r = sc.run();
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.list, "");
    EXPECT_EQ(r.nwts, 0);
}

// --- which set, in which column ----------------------------------------------------------

TEST(ItemSearch, FirstMatchWinsAndColumnsFollowItemOrder) {
    rfw::file_builder fb(layout::dp);
    // File order: node 103, then 101 with value 1, 101 again with value 9, and 102 with direction
    // 2, which no item asks for.
    fb.set(rfw::wave(hd(1, 1, 103), 0.01, {3}))
        .set(rfw::wave(hd(1, 1, 101), 0.01, {1}))
        .set(rfw::wave(hd(1, 1, 101), 0.01, {9}))
        .set(rfw::wave(hd(1, 2, 102), 0.01, {2}));
    search_case sc("K4");
    sc.file(18, fb.bytes())
        .request(1, {item(101, 0, 1, 1), item(102, 0, 1, 1), item(103, 0, 1, 1), item(101, 0, 1, 1)});
    search_run r = sc.run();
    EXPECT_EQ(r.status, 0);
    // 102 finds no set; both items for 101 take the first 101 set, value 1, and the later set
    // holding 9 is not used.
    EXPECT_EQ(r.list, i101 + i102.substr(0, i102.size() - 1) + " NONE DATA\n" + i103 + i101);
    EXPECT_EQ(r.nwts, 3);
    // nwt lists the item positions that got a column: items 1, 3 and 4, skipping 102.
    EXPECT_EQ(r.g.nwt, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(r.g.b, (std::vector<floats>{{1}, {3}, {1}}));
}

struct damping_case {
    layout lay;
    // dmp is the damping stored in the set, dump the damping the item asks for.
    double dmp;
    double dump;
    bool match;
};

// Under dp a difference of 9e-6 matches and one of 1e-5 does not, in either direction; the sp
// cases check a match at 5e-6 and a miss at 1e-3.
const damping_case damping_cases[] = {
    {layout::dp, 0.05, 0.05, true},
    {layout::dp, 0.05, 0.050009, true},
    {layout::dp, 0.05, 0.04999, false},
    {layout::dp, 0.05, 0.051, false},
    // Within the tolerance only after rounding to single precision.
    {layout::dp, 0.0500000025, 0.0499900024, true},
    {layout::sp, 0.03, 0.030005, true},
    {layout::sp, 0.03, 0.031, false},
};

TEST(ItemSearch, SpecDampingTolerance) {
    for (const auto& dc : damping_cases) {
        SCOPED_TRACE(std::to_string(dc.dmp) + " vs " + std::to_string(dc.dump));
        rfw::file_builder fb(dc.lay);
        // The first SPEC set has damping 0.02 and values 2, 2, so a match must pass over it and
        // take 5, 6 from the second.
        fb.set(rfw::spec({"SPEC", 11, 1, 0, 1, 101, 0, 0.02}, {1, 2}, {2, 2}))
            .set(rfw::spec({"SPEC", 11, 1, 0, 1, 101, 0, dc.dmp}, {1, 2}, {5, 6}));
        search_case sc(dc.lay == layout::dp ? "K4" : "KVAD");
        sc.file(18, fb.bytes()).request(11, {item(101, 0, 1, 1, dc.dump)});
        search_run r = sc.run();
        EXPECT_EQ(r.status, 0);
        if (dc.match) {
            EXPECT_EQ(r.g.c, std::vector<floats>{floats({5, 6})});
        } else {
            EXPECT_EQ(r.nwts, 0);
            EXPECT_NE(r.list.find(" NONE DATA"), std::string::npos);
        }
    }
}

struct direction_case {
    const char* name;
    const char* flag;
    rfw::header h;
    int ndrc, nonb;
    bool match;
};

// Under KVAD, kind 41 compares NDRC with the seventh header field (2) and needs NONB 0, while kind
// 42, and K4 at 41, compare NDRC with nc2 and NONB with that field. AMPL takes 10*nc2+nc3 as
// direction, so 1 and 3 give 13. TESK kind 48 does the same unless nc3 is 0; K4 kind 48 uses nc2
// alone. Model and node must equal the item's.
const direction_case direction_cases[] = {
    {"KVAD 41 direction from nc6", "KVAD", {"WAVE", 41, 5, 0, 1, 101, 2, 0}, 2, 0, true},
    {"KVAD 41 not nc2", "KVAD", {"WAVE", 41, 5, 0, 1, 101, 2, 0}, 5, 0, false},
    {"KVAD 41 nc6 is no second number", "KVAD", {"WAVE", 41, 5, 0, 1, 101, 2, 0}, 5, 2, false},
    {"KVAD 42 keeps nc2 and nc6", "KVAD", {"WAVE", 42, 5, 0, 1, 101, 2, 0}, 5, 2, true},
    {"K4 41 keeps nc2 and nc6", "K4", {"WAVE", 41, 5, 0, 1, 101, 2, 0}, 5, 2, true},
    {"K4 41 no swap", "K4", {"WAVE", 41, 5, 0, 1, 101, 2, 0}, 2, 0, false},
    {"AMPL 10*nc2+nc3", "K4", {"AMPL", 31, 1, 3, 1, 101, 0, 0}, 13, 0, true},
    {"AMPL not nc2", "K4", {"AMPL", 31, 1, 3, 1, 101, 0, 0}, 1, 0, false},
    {"AMPL under KVAD", "KVAD", {"AMPL", 31, 2, 1, 1, 101, 0, 0}, 21, 0, true},
    {"TESK 48 with nc3", "TESK", {"WAVE", 48, 1, 2, 1, 101, 0, 0}, 12, 0, true},
    {"TESK 48 not nc2", "TESK", {"WAVE", 48, 1, 2, 1, 101, 0, 0}, 1, 0, false},
    {"TESK 48 nc3 zero", "TESK", {"WAVE", 48, 1, 0, 1, 101, 0, 0}, 1, 0, true},
    {"K4 48 ignores nc3", "K4", {"WAVE", 48, 1, 2, 1, 101, 0, 0}, 1, 0, true},
    {"model must match", "K4", {"WAVE", 1, 1, 0, 2, 101, 0, 0}, 1, 0, false},
    {"node must match", "K4", {"WAVE", 1, 1, 0, 1, 102, 0, 0}, 1, 0, false},
};

TEST(ItemSearch, DirectionRules) {
    for (const auto& dc : direction_cases) {
        SCOPED_TRACE(dc.name);
        layout lay = std::string(dc.flag) == "K4" ? layout::dp : layout::sp;
        rfw::data_set d =
            dc.h.name == "AMPL" ? rfw::ampl(lay, dc.h, 0.5, {0, 0.5f}, {1, 2}, {3, 4}) : rfw::wave(dc.h, 0.01, {1, 2});
        std::string bytes = rfw::file_builder(lay).set(d).bytes();
        search_case sc(dc.flag);
        // The same bytes go on units 18 and 19 so whichever unit the flag and kind choose holds
        // the set; the request kind is the header's nc1.
        sc.file(18, bytes).file(19, bytes).request(dc.h.nc1, {item(101, dc.nonb, dc.ndrc, 1)});
        EXPECT_EQ(sc.run().nwts, dc.match ? 1 : 0);
    }
    // A header of kind 2 does not answer a request of kind 1 even when node and direction match.
    search_case kind("K4");
    kind.file(18, rfw::file_builder(layout::dp).set(rfw::wave(hd(2, 1, 101), 0.01, {1})).bytes())
        .request(1, {item(101, 0, 1, 1)});
    EXPECT_EQ(kind.run().nwts, 0);
}

// --- values per data-set kind and flavour ------------------------------------------------

struct values_case {
    const char* flag;
    rfw::data_set set;
    floats b, c, ph1;
    double dt;
};

TEST(ItemSearch, ValueRecordsPerKindAndFlavour) {
    const rfw::header h{"", 1, 1, 0, 1, 101, 0, 0};
    auto with_kind = [&](int kind) {
        rfw::header k = h;
        k.nc1 = kind;
        return k;
    };
    // WAVE sets fill b only; SPEC, FOUR and AMPL fill b and c; phase values come back only where
    // the set was built with them, here the sp FOUR and AMPL sets. SPEC expects dt 0.
    const values_case cases[] = {
        {"K4", rfw::wave(with_kind(1), 0.01, {1, 2}), {1, 2}, {}, {}, 0.01},
        {"K4", rfw::spec(with_kind(11), {1, 2}, {3, 4}), {1, 2}, {3, 4}, {}, 0},
        {"K4", rfw::four(layout::dp, with_kind(21), 0.25, {}, {1, 2}, {3, 4}), {1, 2}, {3, 4}, {}, 0.25},
        {"QEN", rfw::ampl(layout::dp, with_kind(31), 0.25, {}, {1, 2}, {3, 4}), {1, 2}, {3, 4}, {}, 0.25},
        {"KVAD", rfw::four(layout::sp, with_kind(21), 0.25, {0, 0.5f}, {1, 2}, {3, 4}), {1, 2}, {3, 4}, {0, 0.5f}, 0.25},
        {"TESK", rfw::ampl(layout::sp, with_kind(31), 0.25, {0, 0.5f}, {1, 2}, {3, 4}), {1, 2}, {3, 4}, {0, 0.5f}, 0.25},
        {"LURO", rfw::spec(with_kind(11), {1, 2}, {3, 4}), {1, 2}, {3, 4}, {}, 0},
        {"VORLE", rfw::wave(with_kind(1), 0.5, {1, 2}), {1, 2}, {}, {}, 0.5},
    };
    for (const auto& vc : cases) {
        SCOPED_TRACE(std::string(vc.flag) + " " + vc.set.h.name);
        bool dp = std::string(vc.flag) == "K4" || std::string(vc.flag) == "QEN";
        // Only WAVE size records take the long form when the flag asks for it.
        std::string bytes = rfw::file_builder(dp ? layout::dp : layout::sp, size_form::long40).set(vc.set).bytes();
        search_case sc(vc.flag);
        sc.krd(1, 1);
        // An AMPL set's direction is 10 * nc2 + nc3.
        int ndrc = vc.set.h.name == "AMPL" ? 10 : 1;
        // All three units hold the file, so every flag finds it wherever it looks.
        sc.file(18, bytes).file(19, bytes).file(7, bytes).request(vc.set.h.nc1, {item(101, 0, ndrc, 1)});
        search_run r = sc.run();
        ASSERT_EQ(r.status, 0);
        EXPECT_EQ(r.g.nameh, vc.set.h.name);
        EXPECT_EQ(r.g.b, std::vector<floats>{vc.b});
        EXPECT_EQ(r.g.c, vc.c.empty() ? std::vector<floats>{} : std::vector<floats>{vc.c});
        EXPECT_EQ(r.g.ph1, vc.ph1);
        EXPECT_FLOAT_EQ(r.g.dt, vc.dt);
    }
}

TEST(ItemSearch, AxisFollowsTheLastFoundSetNotTheLastSetScanned) {
    rfw::data_set w = wave101(0.01);
    w.s.n2 = 5;
    w.s.ifstp = 4;
    rfw::data_set other = rfw::wave(hd(2, 1, 103), 0.5, {1, 2, 3, 4, 5, 6, 7});
    other.s.n2 = 9;
    other.s.ifstp = 8;
    search_case sc("K4");
    // krd(1, 0) lets unit 18's long size records be read, so n2 and ifstp come from the file.
    sc.file(18, rfw::file_builder(layout::dp, size_form::long40).set(w).set(other).bytes())
        .krd(1, 0)
        .request(1, {item(101, 0, 1, 1), item(102, 0, 1, 1)});
    // Only the first set matches; the second, with kind 2, dt 0.5, seven values, n2 9 and ifstp 8,
    // is still scanned in search of 102, yet dt, n2, ifstp and nsize keep the found set's values.
    search_run r = sc.run();
    EXPECT_EQ(r.nwts, 1);
    EXPECT_EQ(r.g.dt, 0.01);
    EXPECT_EQ(r.g.n2, 5);
    EXPECT_EQ(r.g.ifstp, 4);
    EXPECT_EQ(r.g.nsize, 3);
    EXPECT_EQ(sc.com().nsize, 3);
}

// --- truncated and corrupt files ---------------------------------------------------------

std::string dp_set(const rfw::data_set& d) { return rfw::file_builder(layout::dp).set(d).bytes(); }

// Header and short size record with no value records, the start of a set that the cases cut or
// extend by hand.
std::string head_and_size(const rfw::data_set& d) {
    return rfw::frame(rfw::header_body(d.h, layout::dp)) + rfw::frame(rfw::size_body(d.s, size_form::short12));
}

// Changes only the count in the size record; the value records keep their real length.
rfw::data_set with_nsize(rfw::data_set d, int nsize) {
    d.s.nsize = nsize;
    return d;
}

// Four bytes written by put_i32, used to set record lengths by hand.
std::string i32(std::int32_t v) {
    std::string s;
    rfw::put_i32(s, v);
    return s;
}

struct corrupt_case {
    const char* name;
    std::string bytes;
    int status;
    std::string list;
    int nsize2;
    std::vector<floats> b;  // when status is 0
};

TEST(ItemSearch, TruncatedAndCorruptFiles) {
    const std::string values101 = rfw::frame(rfw::values_body({1, 2, 3}));
    const std::string fail1 = failed("TP18", "    1");
    const std::string not101 = "  *** COUT=    1 NODE=  101 NONB=    0 NDRC=    1 NMDL=    1DATA IS NOT EXIST ***\n";
    const std::string not102 = "  *** COUT=    1 NODE=  102 NONB=    0 NDRC=    1 NMDL=    1DATA IS NOT EXIST ***\n";
    const std::string hdr101 = rfw::frame(rfw::header_body(wave101().h, layout::dp));
    // Cutting into a value record, dropping its closing length, stray or trailing bytes, unequal
    // or negative lengths, a count beyond the values held, and headers or size records shorter
    // than their layout all give status 1. Ending at a record boundary before the values gives -1;
    // ending after a header gives 0 with DATA IS NOT EXIST lines. nsize2 follows the first found
    // set: later columns are padded with zeros (4, 5 becomes 4, 5, 0) or cut (4, 5, 6 becomes 4,
    // 5). Records under 4 bytes are skipped.
    const corrupt_case cases[] = {
        {"value record cut short", head_and_size(wave101()) + values101.substr(0, values101.size() - 6), 1,
         i101 + fail1, 0, {}},
        {"closing length missing", head_and_size(wave101()) + values101.substr(0, values101.size() - 4), 1,
         i101 + fail1, 0, {}},
        {"garbage after the last record", dp_set(wave101()) + "xy", 1, i101 + fail1, 0, {}},
        {"lengths that differ", rfw::frame_as(rfw::header_body(hd(1, 1, 9), layout::dp), 36, 40) + dp_set(wave101()),
         1, fail1, 0, {}},
        {"negative length", i32(-8) + std::string(8, 'a') + i32(-8) + dp_set(wave101()), 1, fail1, 0, {}},
        {"huge length", i32(0x7fffffff) + std::string(100, 'a'), 1, fail1, 0, {}},
        {"nsize zero", dp_set(with_nsize(wave101(), 0)) + dp_set(wave102()), 0, i101 + i102, 0, {{}, {}}},
        // A size record that counts more values than its set's records hold is damage, not zeros.
        {"nsize negative", dp_set(with_nsize(wave101(), -5)) + dp_set(wave102()), 1, i101 + fail1, 0, {}},
        {"nsize larger than the value record", dp_set(with_nsize(wave101(), 5)) + dp_set(wave102()), 1,
         i101 + fail1, 0, {}},
        {"nsize beyond the file", dp_set(wave102()) + dp_set(with_nsize(wave101(), 1000000000)), 1, i101 + fail1, 0,
         {}},
        {"a later set larger than its value record", dp_set(wave101()) + dp_set(with_nsize(wave102(), 4)), 1,
         i101 + i102 + fail1, 0, {}},
        {"SPEC whose second value record is short",
         head_and_size(rfw::spec(hd(1, 1, 101), {1, 2, 3}, {4, 5, 6})) + values101 +
             rfw::frame(rfw::values_body({4, 5})),
         1, i101 + fail1, 0, {}},
        {"a later set shorter than the first, its records whole", dp_set(wave101()) +
             dp_set(rfw::wave(hd(1, 1, 102), 0.01, {4, 5})), 0, i101 + i102, 3, {{1, 2, 3}, {4, 5, 0}}},
        {"value record longer than nsize", dp_set(with_nsize(wave101(), 2)) + dp_set(wave102()), 0, i101 + i102, 2,
         {{1, 2}, {4, 5}}},
        {"file ends before the value record", head_and_size(wave101()), -1, i101 + failed("TP18", "   -1"), 0, {}},
        {"SPEC ends after its first value record",
         head_and_size(rfw::spec(hd(1, 1, 101), {1, 2, 3}, {4, 5, 6})) + values101, -1,
         i101 + failed("TP18", "   -1"), 0, {}},
        {"file ends after a matching header", hdr101, 0, not101 + not102, 0, {}},
        {"file ends after another header", dp_set(wave101()) + rfw::frame(rfw::header_body(hd(1, 1, 7), layout::dp)),
         0, i101 + not102, 3, {{1, 2, 3}}},
        {"header shorter than its layout", rfw::frame("WAVE" + std::string(16, '\0')) + dp_set(wave101()), 1, fail1,
         0, {}},
        {"size record shorter than 12 bytes", hdr101 + rfw::frame(i32(3) + i32(0)) + values101, 1, fail1, 0, {}},
        {"records shorter than 4 bytes are passed over", rfw::frame("ab") + dp_set(wave101()) + dp_set(wave102()), 0,
         i101 + i102, 3, {{1, 2, 3}, {4, 5, 6}}},
        {"stray bytes between records", dp_set(wave101()) + "\x08\x00" + dp_set(wave102()), 1, i101 + fail1,
         0, {}},
    };
    for (const auto& cc : cases) {
        SCOPED_TRACE(cc.name);
        search_case sc("K4");
        sc.file(18, cc.bytes).request(1, {item(101, 0, 1, 1), item(102, 0, 1, 1)});
        search_run r = sc.run();
        EXPECT_EQ(r.status, cc.status);
        EXPECT_EQ(r.list, cc.list);
        // A failed read leaves nwts 0 even when an earlier set had been read whole.
        if (cc.status != 0 || cc.b.empty()) {
            EXPECT_EQ(r.nwts, 0);
            continue;
        }
        EXPECT_EQ(r.nwts, static_cast<int>(cc.b.size()));
        EXPECT_EQ(r.g.nsize2, cc.nsize2);
        EXPECT_EQ(r.g.b, cc.b);
    }
}

}  // namespace
