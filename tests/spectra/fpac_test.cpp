/*
 * Checks fpac, which turns a request's samples a into a spectrum chosen by the request's icalf and
 * sets the point count nd and the frequency step df. As the tests show: 1 gives the amplitude
 * |X|*dt over nf/2+1 points. 2 gives the power amp²*df with the interior points doubled over the
 * same points. 3 gives the circular autocorrelation over the zero-filled transform, normalised to
 * 1 at lag 0 and kept at the original sample count. The transform length nf comes from
 * transform_length, and df = 1/(nf*dt).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "spectra/spectra.h"
#include "spectra_test_util.h"

namespace {

TEST(Fpac, TransformLength) {
    const struct {
        int nsize, nf;
    } cases[] = {{1, 1},         {2, 2},         {3, 4},         {1000, 1024},   {1024, 1024},  {1025, 2048},
                 {16384, 16384}, {16385, 16384}, {16386, 32768}, {32769, 32768}, {32770, 32768}, {65536, 65536},
                 {65537, 65536}, {65538, 65536}, {65539, 65536}, {65540, 65536}, {131072, 131072}};
    // Small sizes round up to the next power of two (3→4, 1000→1024, 1025→2048). Just past some
    // powers the length rounds down instead (16385→16384, 32770→32768, 65540→65536), while 16386
    // already goes up to 32768.
    for (const auto& c : cases) EXPECT_EQ(transform_length(c.nsize), c.nf) << c.nsize;
}

// Builds a one-request block, reached through com.r(1). nd and df start at -1, so a test can see
// that fpac set them.
struct fpac_run {
    com_val_csv com;
    int nd = -1;
    float df = -1.0f;
    std::vector<float> a;
    fpac_run(int icalf, double band, std::vector<float> samples, double dt) : a(std::move(samples)) {
        com.req.resize(1);
        com.r(1).icalf = icalf;
        com.r(1).band = band;
        fpac(com, 1, nd, a, dt, df);
    }
};

std::vector<float> noise(int n, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    std::vector<float> v(static_cast<std::size_t>(n));
    for (auto& x : v) x = u(rng);
    return v;
}

TEST(Fpac, PointsAndStep) {
    // 1000 samples transform over 1024 points, giving 1024/2+1 = 513 amplitudes, and the vector is
    // resized to match. df is 1/(1024*0.005).
    const fpac_run r(1, 0.0, noise(1000, 1), 0.005);
    EXPECT_EQ(r.nd, 513);
    EXPECT_EQ(r.a.size(), 513u);
    EXPECT_EQ(r.df, 1.0f / static_cast<float>(1024 * 0.005));
    const fpac_run p(2, 0.0, noise(1025, 1), 0.01);
    EXPECT_EQ(p.nd, 1025);
    // The autocorrelation keeps all 3000 lags, and lag 0 is exactly 1 after normalising.
    const fpac_run ac(3, 0.0, noise(3000, 1), 0.01);
    EXPECT_EQ(ac.nd, 3000);
    EXPECT_EQ(ac.a[0], 1.0f);
}

TEST(Fpac, ConstantSignalHasOnlyZeroFrequency) {
    const fpac_run r(1, 0.0, std::vector<float>(1024, 0.5f), 0.01);
    // Only the zero frequency carries the constant: 0.5*1024*0.01 = 5.12. Every other point must
    // be exactly zero.
    EXPECT_FLOAT_EQ(r.a[0], 0.5f * 1024 * 0.01f);
    for (int i = 1; i < r.nd; ++i) EXPECT_EQ(r.a[i], 0.0f) << i;
}

TEST(Fpac, AmplitudeIsModulusTimesStep) {
    const std::vector<float> x = noise(50, 3);
    // 50 samples are zero-filled to 64 points, so nd is 33. The reference below sums over the 50
    // real samples with the 64-point kernel; band 0 leaves the spectrum unsmoothed.
    const fpac_run r(1, 0.0, x, 0.02);
    ASSERT_EQ(r.nd, 33);
    for (int m = 0; m < r.nd; ++m) {
        std::complex<double> s;
        for (int k = 0; k < 50; ++k) s += static_cast<double>(x[k]) * std::polar(1.0, -2.0 * M_PI * k * m / 64);
        EXPECT_NEAR(r.a[m], std::abs(s) * 0.02, 2e-6) << m;
    }
}

TEST(Fpac, UnsmoothedPowerDoublesOnlyInteriorPoints) {
    const std::vector<float> x = noise(256, 4);
    const fpac_run amp(1, 0.0, x, 0.01);
    const fpac_run pow(2, 0.0, x, 0.01);
    ASSERT_EQ(pow.nd, 129);
    const float df = amp.df;
    EXPECT_FLOAT_EQ(pow.a[0], amp.a[0] * amp.a[0] * df);
    // Of the 129 points, only indices 1 to 127 are doubled; the zero-frequency point 0 and the
    // last point 128 are not.
    for (int i = 1; i < 128; ++i) EXPECT_FLOAT_EQ(pow.a[i], 2.0f * amp.a[i] * amp.a[i] * df) << i;
    EXPECT_FLOAT_EQ(pow.a[128], amp.a[128] * amp.a[128] * df);
}

// Circular over the transform length: a direct sum over the zero-filled samples, indices modulo nf.
TEST(Fpac, AutoCorrelationIsCircularOverTransform) {
    const std::vector<float> x = noise(100, 5);
    const fpac_run r(3, 0.0, x, 0.01);
    ASSERT_EQ(r.nd, 100);
    std::vector<double> pad(128, 0.0);
    for (int i = 0; i < 100; ++i) pad[i] = x[i];
    double r0 = 0;
    for (double v : pad) r0 += v * v;
    for (int k = 0; k < 100; ++k) {
        double s = 0;
        // The lag index wraps modulo 128, so the tail of the zero-filled series meets its start;
        // each sum is divided by the lag-0 energy r0.
        for (int m = 0; m < 128; ++m) s += pad[m] * pad[(m + k) % 128];
        EXPECT_NEAR(r.a[k], s / r0, 2e-5) << k;
    }
}

TEST(Fpac, AutoCorrelationWithoutCorrelationIsZero) {
    const fpac_run silent(3, 0.0, std::vector<float>(300, 0.0f), 0.01);
    ASSERT_EQ(silent.nd, 300);
    // All-zero samples have no energy to normalise by, and every lag comes out 0.
    for (float v : silent.a) EXPECT_EQ(v, 0.0f);
    // 16385 samples transform over 16384 points: the last lag has no value.
    const fpac_run longer(3, 0.0, noise(16385, 6), 0.01);
    ASSERT_EQ(longer.nd, 16385);
    EXPECT_EQ(longer.a[0], 1.0f);
    EXPECT_NE(longer.a[16383], 0.0f);
    // Index 16384 lies past the 16384-point transform, so it has no lag value and stays 0.
    EXPECT_EQ(longer.a[16384], 0.0f);
}

TEST(Fpac, TinyHistories) {
    // No samples give nd 0 even with a band set. One sample transforms over 1 point, so the
    // amplitude is 3*0.01 = 0.03, and its autocorrelation is 1.
    const fpac_run none(1, 0.4, {}, 0.01);
    EXPECT_EQ(none.nd, 0);
    const fpac_run one(1, 0.0, {3.0f}, 0.01);
    EXPECT_EQ(one.nd, 1);
    EXPECT_FLOAT_EQ(one.a[0], 0.03f);
    const fpac_run one_ac(3, 0.0, {3.0f}, 0.01);
    EXPECT_EQ(one_ac.nd, 1);
    EXPECT_EQ(one_ac.a[0], 1.0f);
}

}  // namespace
