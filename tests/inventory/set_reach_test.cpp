// The item fields and reach of each listed set: what a request made from the listing fetches.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "control/fixed_fields.h"
#include "inventory/inventory_fixture.h"
#include "run/com_val_csv.h"

namespace {

// The item a request line made from `q` holds after the card reader read it.
output_item item_of(const set_request& q) {
    output_item it{q.key.nc5, q.key.nc6, static_cast<int>(q.key.ndir), q.key.nc4, 0};
    fixed_fields(q.damp).f(16, it.dump);
    return it;
}

struct derived_case {
    const char* flag;
    int unit;
    rfw::header h;
    int nc3;
    set_key want;  // kind, ndrc, nmdl, nond, nonb
    const char* reach;
};

// Each flavour rule of the item search, applied to the listed fields; every reachable set is
// found again by the rescan from the first record with the listed fields.
TEST(SetReach, DerivedItemFieldsFollowTheFlavourRules) {
    const derived_case cases[] = {
        {"K4", 18, head("WAVE", 1, 3, 1, 101), 0, {1, 3, 1, 101, 0}, "ok"},
        {"KVAD", 19, head("WAVE", 41, 5, 1, 201, 2), 0, {41, 2, 1, 201, 0}, "ok"},
        {"K4", 19, head("WAVE", 41, 5, 1, 201, 2), 0, {41, 5, 1, 201, 2}, "cleared:nonb"},
        {"K4", 18, head("AMPL", 31, 1, 1, 101), 3, {31, 13, 1, 101, 0}, "ok"},
        {"LURO", 18, head("AMPL", 31, 2, 1, 101), 1, {31, 21, 1, 101, 0}, "ok"},
        {"TESK", 19, head("WAVE", 48, 1, 1, 301), 2, {48, 12, 1, 301, 0}, "ok"},
        {"TESK", 19, head("WAVE", 48, 4, 1, 301), 0, {48, 4, 1, 301, 0}, "ok"},
        {"K4", 19, head("WAVE", 48, 1, 1, 301), 2, {48, 1, 1, 301, 0}, "ok"},
        {"VORLE", 19, head("WAVE", 41, 1, 1, 201, 31), 0, {41, 1, 1, 201, 31}, "ok"},
        {"QEN", 7, head("WAVE", 5, 1, 0, 101, 7), 0, {5, 1, 0, 101, 7}, "ok"},
    };
    for (const derived_case& c : cases) {
        SCOPED_TRACE(std::string(c.flag) + " " + c.h.name + " kind " + std::to_string(c.h.nc1));
        rfw::header h = c.h;
        h.nc3 = c.nc3;
        const rfw::layout l = layout_for(c.flag);
        rfw::file_builder b(l);
        if (h.name == "WAVE") b.set(rfw::wave(h, 0.01, {1, 2, 3}));
        else b.set(rfw::ampl(l, h, 0.5, {0, 0.5f, 1}, {1, 2, 3}, {0, 1, 0}));
        auto f = list_file(b.bytes(), c.flag, c.unit);
        ASSERT_EQ(f->q.size(), 1u);
        EXPECT_EQ(f->q[0].key, c.want);
        EXPECT_EQ(f->q[0].reach, c.reach);
        if (f->q[0].reach != "ok") continue;
        const output_item it = item_of(f->q[0]);
        scan_result r = find_set_scan(f->bytes, f->c.lay, key_of(c.want.nc1, it), it.dump);
        EXPECT_EQ(r.end, scan_end::found);
        EXPECT_EQ(r.h.values, f->survey.sets[0].h.values);
    }
}

// One unit-18 file under K4 with a set for every reason a request cannot fetch it.
TEST(SetReach, EveryReasonASetIsNotReached) {
    rfw::file_builder b(rfw::layout::dp);
    auto w = [](rfw::header h) { return rfw::wave(h, 0.01, {1, 2}); };
    auto sp = [](int kind, double dmp) {
        return rfw::spec(head("SPEC", kind, 1, 1, 101, 0, dmp), {0.1f, 0.2f}, {3, 4});
    };
    b.set(w(head("WAVE", 1, 1, 1, 101)));                         // 1 ok
    b.set(w(head("WAVE", 1, 1, 1, 101)));                         // 2 same fields as 1
    b.maxr(head("MAXR", 1, 1, 1, 101));                           // 3
    b.set(w(head("WAVE", 41, 1, 1, 201)));                        // 4 an element kind: unit 19
    b.set(w(head("WAVE", 40, 1, 1, 101)));                        // 5 no unit reads kind 40
    b.set(w(head("WAVE", 1, 1, 1, 123456789)));                   // 6
    b.set(w(head("WAVE", 2, -10000000, 1, 101)));                 // 7
    b.set(w(head("WAVE", 5, 1, 1, 101, 3)));                      // 8 the reader clears nonb of kind 5
    b.set(sp(21, 0.05));                                          // 9 ... and the damping of kind 21
    b.set(sp(21, 0));                                             // 10
    b.set(sp(11, 0.05));                                          // 11
    b.set(sp(11, 0.050001));                                      // 12 within the match window of 11
    b.set(sp(11, std::numeric_limits<double>::quiet_NaN()));      // 13
    b.set(sp(11, 1e20));                                          // 14 beyond what 16 columns resolve
    rfw::data_set lying = w(head("WAVE", 3, 1, 1, 101));
    lying.s.nsize = 5;                                            // 15 holds 2 values, not 5
    b.set(lying);
    b.set(w(head("WAVE", 3, 2, 1, 101)));                         // 16 ok after the broken set
    std::string bytes = b.bytes();
    rfw::file_builder tail(rfw::layout::dp);
    tail.set(w(head("WAVE", 3, 3, 1, 101)));
    bytes += tail.bytes().substr(0, tail.bytes().size() - 6);     // 17 its value record cut

    auto f = list_file(bytes, "K4", 18);
    const char* want[] = {"ok",     "shadowed:1", "maxr",         "unit:19", "unit:none",  "wide:nond",
                          "wide:ndrc", "cleared:nonb", "cleared:damp", "ok",   "ok",         "shadowed:11",
                          "wide:damp", "wide:damp",  "broken",       "ok",     "broken"};
    ASSERT_EQ(f->q.size(), std::size(want));
    for (std::size_t i = 0; i < f->q.size(); ++i) EXPECT_EQ(f->q[i].reach, want[i]) << "set " << i + 1;
    EXPECT_FALSE(f->survey.whole);
}

// Under QEN every kind is read from unit 7: a unit-18 file holds nothing a run reads; a file
// whose name no run gives holds nothing either. The single file of TESK serves every kind, 40 too.
TEST(SetReach, UnitOfTheKindAgainstUnitOfTheFile) {
    rfw::file_builder b(rfw::layout::dp);
    b.set(rfw::wave(head("WAVE", 1, 1, 1, 101), 0.01, {1}));
    auto reach = [&](const char* flag, int unit, std::size_t set) {
        auto f = list_file(b.bytes(), flag, unit);
        return set < f->q.size() ? f->q[set].reach : std::string("none");
    };
    EXPECT_EQ(reach("QEN", 7, 0), "ok");
    EXPECT_EQ(reach("QEN", 18, 0), "unit:7");
    EXPECT_EQ(reach("K4", 0, 0), "unit:18");
    rfw::file_builder one(rfw::layout::sp);
    one.set(rfw::wave(head("WAVE", 40, 1, 1, 101), 0.01, {1}));
    EXPECT_EQ(list_file(one.bytes(), "TESK", 19)->q.at(0).reach, "ok");
}

struct damping_case {
    float dmp;
    const char* text;
};

// The printed damping, read by the card reader, fetches the SPEC set again (not the earlier set of
// damping 0.3 with the same other fields); it is the shortest text that does so.
TEST(SetReach, SpecSetFoundAgainByItsPrintedDamping) {
    const damping_case cases[] = {
        {0.05f, "0.05"},  {0.02f, "0.02"},       {1e-7f, "0.0"},  {0.123456789f, "0.12346"},
        {1234.5678f, "1234.56775"}, {-0.3f, "-0.3"}, {3e9f, "3000000000.0"}, {0.0f, "0.0"},
    };
    for (const char* flag : {"K4", "VORLE"}) {
        for (const damping_case& c : cases) {
            SCOPED_TRACE(std::string(flag) + " damping " + std::to_string(c.dmp));
            rfw::file_builder b(layout_for(flag));
            b.set(rfw::spec(head("SPEC", 11, 1, 1, 101, 0, 0.3), {1}, {1}));
            b.set(rfw::spec(head("SPEC", 11, 1, 1, 101, 0, c.dmp), {1, 2}, {5, 6}));
            auto f = list_file(b.bytes(), flag, 18);
            const set_request& q = f->q[1];
            EXPECT_EQ(q.reach, "ok");
            EXPECT_EQ(q.damp, c.text);
            const output_item it = item_of(q);
            scan_result r = find_set_scan(f->bytes, f->c.lay, key_of(11, it), it.dump);
            ASSERT_EQ(r.end, scan_end::found);
            EXPECT_EQ(r.h.values, f->survey.sets[1].h.values);
        }
    }
}

// Two dampings closer than the match window: the later one is fetched by a damping just
// inside its window on the far side of the earlier one.
TEST(SetReach, CloseDampingsAreTold) {
    rfw::file_builder b(rfw::layout::dp);
    b.set(rfw::spec(head("SPEC", 11, 1, 1, 101, 0, 0.05), {1}, {1}));
    b.set(rfw::spec(head("SPEC", 11, 1, 1, 101, 0, 0.050008), {1}, {2}));
    b.set(rfw::spec(head("SPEC", 11, 1, 1, 101, 0, 0.050002), {1}, {3}));
    auto f = list_file(b.bytes(), "K4", 18);
    EXPECT_EQ(f->q[1].reach, "ok");
    EXPECT_EQ(f->q[2].reach, "shadowed:1");
    const output_item it = item_of(f->q[1]);
    scan_result r = find_set_scan(f->bytes, f->c.lay, key_of(11, it), it.dump);
    ASSERT_EQ(r.end, scan_end::found);
    EXPECT_EQ(r.h.values, f->survey.sets[1].h.values);
}

}  // namespace
