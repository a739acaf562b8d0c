/*
 * Checks pset, which corrects one output request's period settings in place and rebuilds com.per
 * from the corrected values. Each case sets request 1's count, spacing code, damping and end
 * periods, calls pset, then compares every setting and the list's size and ends. The second test
 * checks whole lists: ndev 0 gives logarithmic steps, ndev 1 even ones.
 */
#include <gtest/gtest.h>

#include <vector>

#include "spectra/spectra.h"

namespace {

// One request's settings: point count, spacing code, damping ratio, first and last period.
struct settings {
    int npnt, ndev;
    double damp, tsts, tend;
};

struct pset_case {
    const char* what;
    settings in, out;
};

// Each row pairs input settings with pset's corrections. For example, npnt of 1 or -4 becomes 300
// with the rest kept, and damping of 1 or below 0 becomes 0.05 while 0.999 stays.
const pset_case cases[] = {
    {"defaults from zeros", {0, 0, 0.0, 0.0, 0.0}, {300, 0, 0.05, 0.02, 10.0}},
    {"one period is too few", {1, 1, 0.05, 1.0, 2.0}, {300, 1, 0.05, 1.0, 2.0}},
    {"negative count", {-4, 1, 0.05, 1.0, 2.0}, {300, 1, 0.05, 1.0, 2.0}},
    {"spacing 2 becomes logarithmic", {5, 2, 0.05, 1.0, 2.0}, {5, 0, 0.05, 1.0, 2.0}},
    {"damping 1", {5, 1, 1.0, 1.0, 2.0}, {5, 1, 0.05, 1.0, 2.0}},
    {"damping below 0", {5, 1, -0.1, 1.0, 2.0}, {5, 1, 0.05, 1.0, 2.0}},
    {"damping just below 1 stays", {5, 1, 0.999, 1.0, 2.0}, {5, 1, 0.999, 1.0, 2.0}},
    {"equal ends", {5, 1, 0.05, 5.0, 5.0}, {5, 1, 0.05, 5.0, 10.0}},
    {"reversed ends beyond 10", {5, 1, 0.05, 12.0, 3.0}, {5, 1, 0.05, 0.02, 10.0}},
    {"negative first period", {5, 1, 0.05, -1.0, 3.0}, {5, 1, 0.05, 0.02, 3.0}},
    {"NaN settings", {5, 1, NAN, NAN, NAN}, {5, 1, 0.05, 0.02, 10.0}},
};

TEST(Pset, CorrectsSettingsInPlace) {
    for (const auto& c : cases) {
        com_val_csv com;
        com.req.resize(1);
        output_request& r = com.r(1);
        r.npnt = c.in.npnt;
        r.ndev = c.in.ndev;
        r.damp = c.in.damp;
        r.tsts = c.in.tsts;
        r.tend = c.in.tend;
        pset(com, 1);
        EXPECT_EQ(r.npnt, c.out.npnt) << c.what;
        EXPECT_EQ(r.ndev, c.out.ndev) << c.what;
        EXPECT_EQ(r.damp, c.out.damp) << c.what;
        EXPECT_EQ(r.tsts, c.out.tsts) << c.what;
        EXPECT_EQ(r.tend, c.out.tend) << c.what;
        // The list follows the corrected settings, so a count of 1 still yields 300 periods from
        // tsts to tend.
        ASSERT_EQ(com.per.size(), static_cast<std::size_t>(c.out.npnt)) << c.what;
        EXPECT_NEAR(com.per.front(), c.out.tsts, 1e-12) << c.what;
        EXPECT_NEAR(com.per.back(), c.out.tend, 1e-12) << c.what;
    }
}

TEST(Pset, PeriodLists) {
    struct list_case {
        int npnt, ndev;
        double tsts, tend;
        std::vector<double> per;
    };
    // With ndev 0 neighbours keep one ratio: 0.1 to 10 in 3 points steps by 10. With ndev 1 they
    // keep one difference: 1 to 2 in 5 points steps by 0.25.
    const list_case lists[] = {
        {3, 0, 0.1, 10.0, {0.1, 1.0, 10.0}},
        {5, 1, 1.0, 2.0, {1.0, 1.25, 1.5, 1.75, 2.0}},
        {4, 0, 0.01, 10.0, {0.01, 0.1, 1.0, 10.0}},
    };
    // One com serves all lists, so the 4-point list follows the 5-point one in the same vector.
    com_val_csv com;
    com.req.resize(1);
    for (const auto& l : lists) {
        output_request& r = com.r(1);
        r.npnt = l.npnt;
        r.ndev = l.ndev;
        r.damp = 0.05;
        r.tsts = l.tsts;
        r.tend = l.tend;
        pset(com, 1);
        // The list is replaced, not extended, by each call.
        ASSERT_EQ(com.per.size(), l.per.size());
        // The tolerance scales with each period because the lists span up to three decades.
        for (std::size_t i = 0; i < l.per.size(); ++i) EXPECT_NEAR(com.per[i], l.per[i], 1e-12 * l.per[i]);
    }
}

}  // namespace
