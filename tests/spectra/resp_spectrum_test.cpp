/*
 * Checks that the block routine resp_spectrum gives exactly the same bits as the single-oscillator
 * integrator resp, for every period and on each vector unit the processor reports. The cases come
 * from a fixed-seed generator and cover recorded motions, noise histories of 1 to 20001 samples,
 * random periods from 0.01 to 100 s, empty inputs, non-finite samples and huge samples.
 * first_difference turns any mismatch into a message that names the first period that differs. A
 * second test checks that a NaN sample stops the response and keeps the peaks reached before it.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "spectra/resp_spectrum.h"
#include "spectra/spectra.h"
#include "spectra_test_util.h"

namespace {

constexpr double two_pi = 6.283185307179586;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Circular frequencies as the response-spectrum table forms them from its periods.
std::vector<double> frequencies(const std::vector<double>& periods) {
    std::vector<double> w;
    // The period is rounded through float before dividing, so the reference frequencies come from
    // the float value of t; without the cast they could differ in the last bits.
    for (double t : periods) w.push_back(two_pi / static_cast<double>(static_cast<float>(t)));
    return w;
}

// A run state with one request is filled by pset for request 1, and its period list is read back
// as the default grid.
std::vector<double> default_periods() {
    com_val_csv com;
    com.req.resize(1);
    pset(com, 1);
    return com.per;
}

std::vector<double> random_periods(std::mt19937& rng, int n) {
    // The exponent is uniform in [-2, 2], so periods run from 0.01 s to 100 s with each decade
    // equally likely.
    std::uniform_real_distribution<double> lg(-2.0, 2.0);
    std::vector<double> t;
    for (int i = 0; i < n; ++i) t.push_back(std::pow(10.0, lg(rng)));
    return t;
}

std::vector<double> noise(std::mt19937& rng, int n) {
    std::normal_distribution<double> g(0.0, 1.0);
    std::vector<double> a;
    // Samples are rounded to float and back, so the histories hold only float-representable
    // values.
    for (int i = 0; i < n; ++i) a.push_back(static_cast<float>(g(rng)));
    return a;
}

std::vector<vector_unit> units_here() {
    std::vector<vector_unit> u{vector_unit::sse2};
    // SSE2 is always tested; AVX is added only when the processor reports it, so no unsupported
    // unit is ever run.
    if (__builtin_cpu_supports("avx")) u.push_back(vector_unit::avx);
    return u;
}

struct spectrum_case {
    std::string name;
    std::vector<double> ug;
    double dt, damp;
    std::vector<double> periods;
};

std::vector<spectrum_case> cases() {
    // The fixed seed makes every case the same on each run, but the cases draw from rng in order,
    // so inserting a case changes all the random data after it.
    std::mt19937 rng(2024);
    std::uniform_real_distribution<double> damping(0.001, 0.999);
    const std::vector<double> elcentro = spectra_test::read_record("elcentro1940_NS_chopra_g.txt");
    const std::vector<double> whittier = spectra_test::read_record("whittier1987_carson_catskill_090_gal.txt");
    std::vector<spectrum_case> c;
    c.push_back({"recorded, default periods", elcentro, 0.02, 0.05, default_periods()});
    c.push_back({"recorded, light damping", whittier, 0.02, 0.001, random_periods(rng, 77)});
    c.push_back({"recorded, heavy damping", elcentro, 0.02, 0.999, random_periods(rng, 31)});
    // Long enough to share the periods between two threads, one of them with a single period.
    c.push_back({"long history, default periods", noise(rng, 20000), 0.01, 0.05, default_periods()});
    c.push_back({"long history, 33 periods", noise(rng, 20000), 0.005, damping(rng), random_periods(rng, 33)});
    // steps + 1 samples give kug = steps, so 0 steps is a single sample and no integration step.
    for (int steps : {0, 1, 2, 3, 250}) {
        for (int np : {1, 2, 7, 15, 16, 17}) {
            c.push_back({std::to_string(steps) + " steps, " + std::to_string(np) + " periods", noise(rng, steps + 1),
                         0.01, damping(rng), random_periods(rng, np)});
        }
    }
    // An empty history gives kug = -1.
    c.push_back({"no samples", {}, 0.01, 0.05, random_periods(rng, 5)});
    c.push_back({"silent ground", std::vector<double>(500, 0.0), 0.01, 0.05, default_periods()});
    c.push_back({"no periods", noise(rng, 100), 0.01, 0.05, {}});
    // Both ends of the random period range, each repeated, plus 1 s.
    c.push_back({"period bounds", noise(rng, 3000), 0.01, 0.2, {0.01, 100.0, 0.01, 100.0, 1.0}});

    std::vector<double> bad = noise(rng, 400);
    // One buffer is reused: 150 becomes NaN, then +inf, then -inf with a NaN in the last sample
    // 399; it is then refilled for the first-sample and overflow cases.
    bad[150] = nan;
    c.push_back({"NaN sample", bad, 0.01, 0.05, random_periods(rng, 19)});
    bad[150] = inf;
    c.push_back({"infinite sample", bad, 0.01, 0.05, random_periods(rng, 19)});
    bad[150] = -inf;
    bad[399] = nan;
    c.push_back({"infinite and NaN samples", bad, 0.01, 0.05, random_periods(rng, 19)});
    bad = noise(rng, 400);
    bad[0] = nan;
    c.push_back({"NaN first", bad, 0.01, 0.05, random_periods(rng, 5)});
    // Two adjacent samples of opposite sign near the double limit.
    bad[0] = 1e300;
    bad[1] = -1e300;
    c.push_back({"overflowing response", bad, 0.01, 0.05, random_periods(rng, 19)});
    return c;
}

// Comparing bit patterns makes NaN match NaN and lets +0 and -0 differ, where == would get both
// wrong.
bool same_bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// The first period whose peaks differ in any bit, as a message; empty when all agree.
std::string first_difference(const std::vector<resp_peaks>& got, const std::vector<resp_peaks>& want) {
    if (got.size() != want.size()) return "count " + std::to_string(got.size()) + " against " + std::to_string(want.size());
    for (std::size_t k = 0; k < got.size(); ++k) {
        const resp_peaks& g = got[k];
        const resp_peaks& e = want[k];
        if (!same_bits(g.za, e.za) || !same_bits(g.zv, e.zv) || !same_bits(g.zd, e.zd)) {
            std::ostringstream m;
            // 17 significant digits print any two distinct doubles differently.
            m.precision(17);
            m << "period " << k << ": " << g.za << " " << g.zv << " " << g.zd << " against " << e.za << " " << e.zv
              << " " << e.zd;
            return m.str();
        }
    }
    return "";
}

// Every unit of this processor gives the scalar integrator's peaks, bit for bit.
TEST(RespSpectrum, MatchesScalarBitForBit) {
    for (const spectrum_case& c : cases()) {
        // kug is the index of the last sample, i.e. the number of steps; an empty history gives
        // -1.
        const int kug = static_cast<int>(c.ug.size()) - 1;
        const std::vector<double> w = frequencies(c.periods);
        std::vector<resp_peaks> want(w.size());
        // The reference is built one period at a time with resp.
        for (std::size_t k = 0; k < w.size(); ++k)
            resp(c.damp, c.dt, w[k], kug, c.ug.data(), want[k].za, want[k].zv, want[k].zd);
        for (vector_unit unit : units_here()) {
            SCOPED_TRACE(c.name + ", unit " + std::to_string(static_cast<int>(unit)));
            EXPECT_EQ(first_difference(resp_spectrum(c.damp, c.dt, w, kug, c.ug.data(), unit), want), "");
        }
    }
}

// A sample that is not a number ends the response: the peaks are those reached before it.
TEST(RespSpectrum, NaNSampleKeepsEarlierPeaks) {
    std::mt19937 rng(7);
    std::vector<double> ug = noise(rng, 1000);
    const std::vector<double> w = frequencies(random_periods(rng, 20));
    // kug 599 covers samples 0 to 599 only, before the NaN is placed at 600; the second call runs
    // the full 999 steps.
    const std::vector<resp_peaks> before = resp_spectrum(0.05, 0.01, w, 599, ug.data());
    ug[600] = nan;
    const std::vector<resp_peaks> with_nan = resp_spectrum(0.05, 0.01, w, 999, ug.data());
    // Positive peaks keep the comparison from passing merely because both results are zero.
    for (const resp_peaks& p : before) EXPECT_GT(p.za, 0.0);
    EXPECT_EQ(first_difference(with_nan, before), "");
}

}  // namespace
