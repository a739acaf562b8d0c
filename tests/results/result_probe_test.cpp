#include "results/result_probe.h"

#include <gtest/gtest.h>

#include "run/record_bytes.h"

namespace {

using namespace rb;

TEST(ResultProbe, SizeRecordOfTheFirstWave) {
    const std::pair<std::string, int> cases[] = {
        {wave(28), 0},
        {wave(32), 1},
        {wave(40), 1},
        {wave(12), 0},
        {wave(28) + wave(40), 0},  // only the first WAVE counts
        {four_set("SPEC") + wave(40), 1},
        {four_set("FOUR") + maxr() + four_set("AMPL") + wave(40), 1},
        {maxr() + maxr() + maxr(), 0},
        {four_set("SPEC"), 0},
        {"", 0},
        {head("WAVE"), 0},  // header without its size record
    };
    int i = 0;
    for (const auto& [bytes, krd] : cases) EXPECT_EQ(probe_krd(bytes), krd) << "case " << i++;
}

TEST(ResultProbe, DamagedBytesEndTheWalk) {
    const std::string good = maxr() + head("WAVE") + body(40);
    // Every cut before the end of the WAVE size record ends the walk without reading past the bytes.
    for (std::size_t n = 0; n < good.size(); ++n) EXPECT_EQ(probe_krd(good.substr(0, n)), 0) << n;
    EXPECT_EQ(probe_krd(good), 1);

    const std::string garbage[] = {
        le32(-8) + wave(40),                      // negative length
        le32(1 << 30) + wave(40),                 // length past the end
        rec("WA") + wave(40),                     // header too short for a name
        le32(36) + "WAVE" + std::string(32, '\0') + le32(35) + body(40),  // closing length differs
    };
    for (const std::string& g : garbage) EXPECT_EQ(probe_krd(g), 0);
}

}  // namespace
