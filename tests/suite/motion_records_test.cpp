/*
 * Checks how record_spectra turns the motion components of a run into records under each code
 * rule, and how gravity_in converts standard gravity into each length unit. Under ec8 each
 * horizontal component is its own record, named by run label, node and direction. Under asce7_16
 * the X and Y components of a node pair into one record, and an unpaired component gives a note
 * instead. Every component is the same sawtooth times a scale, so each expected peak follows from
 * its scale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "suite/motion_records.h"

namespace {

motion_component component(std::size_t run, int request, const char* nond, const char* dir, double scale) {
    motion_component c;
    c.run = run;
    c.request = request;
    c.nond = nond;
    c.dir = dir;
    c.nmdl = "INPWV";
    c.dt = 0.01;
    // The sawtooth runs from (0 - 20)/20 = -1 at i = 0, 40, ... up to 19/20 = 0.95 at i = 39. Its
    // largest magnitude is therefore 1, and each component's peak equals its scale: 0.3 gives 0.3.
    // Every component reaches -1 at the same samples.
    for (int i = 0; i < 400; ++i) c.a.push_back(scale * ((i % 40) - 20) / 20.0);
    return c;
}

// Run r1: node 1 in X (request 1) and Y (request 2), node 2 in X only, node 1 vertical.
suite_motions motions() {
    suite_motions m;
    // The Z component is never a record under either rule. Node 2 has only X, which leaves it
    // unpaired under asce7_16.
    m.components = {component(0, 1, "1", "X", 0.3), component(0, 2, "1", "Y", 0.4), component(0, 1, "2", "X", 0.2),
                    component(0, 1, "1", "Z", 0.1)};
    return m;
}

// One run, with only its label set; it is the source of the "r1" in every record name.
const std::vector<suite_run> runs = [] {
    suite_run r;
    r.label = "r1";
    return std::vector<suite_run>{r};
}();

TEST(RecordSpectra, EveryHorizontalComponentIsARecordUnderEc8) {
    // One spectrum value per period in the list, so each spectrum holds 2 values.
    const check_records r = record_spectra(motions(), runs, code_rule::ec8, {0.1, 1.0});
    EXPECT_EQ(r.names, (std::vector<std::string>{"r1 NOND 1 X", "r1 NOND 1 Y", "r1 NOND 2 X"}));
    ASSERT_EQ(r.pga.size(), 3u);
    // The second record is the Y component of node 1, with scale 0.4.
    EXPECT_DOUBLE_EQ(r.pga[1], 0.4);
    EXPECT_EQ(r.spectra[0].size(), 2u);
    EXPECT_TRUE(r.notes.empty());
}

// The pair of node 1 comes from two tables; node 2 has no Y and is left out, said once.
TEST(RecordSpectra, PairsOfXAndYUnderAsce7) {
    const check_records r = record_spectra(motions(), runs, code_rule::asce7_16, {0.1, 1.0});
    EXPECT_EQ(r.names, std::vector<std::string>{"r1 NOND 1 XY"});
    ASSERT_EQ(r.pga.size(), 1u);
    EXPECT_DOUBLE_EQ(r.pga[0], 0.5);  // |(0.3, 0.4)| at the wave's peaks
    EXPECT_EQ(r.notes, std::vector<std::string>{"r1: NOND 2 X has no partner: left out"});
}

TEST(GravityIn, StandardGravityInEachLengthUnit) {
    EXPECT_DOUBLE_EQ(gravity_in("m"), 9.80665);
    EXPECT_DOUBLE_EQ(gravity_in("cm"), 980.665);
    EXPECT_DOUBLE_EQ(gravity_in("mm"), 9806.65);
    // Derived from 9.80665 m/s² divided by 0.3048 m per foot, and below by 0.0254 m per inch.
    EXPECT_NEAR(gravity_in("ft"), 32.17404855643044, 1e-12);
    EXPECT_NEAR(gravity_in("in"), 386.0885826771654, 1e-10);
    // A unit it does not know gives NaN rather than an error.
    EXPECT_TRUE(std::isnan(gravity_in("gal")));
}

}  // namespace
