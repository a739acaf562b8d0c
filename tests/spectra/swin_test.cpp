#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "spectra/spectra.h"
#include "spectra_test_util.h"

namespace {

// The weights sample the Parzen spectral window W(f) = 3U/4 * (sin(pi U f / 2) / (pi U f / 2))^4 at
// f = l df, times df, where U = 280 / (151 B) gives the window the bandwidth B; the weights run
// out past the window's first zero, f = 2 / U.
TEST(Swin, ParzenWeights) {
    const float df = 1.0f / static_cast<float>(2048 * 0.01);
    EXPECT_EQ(df, 0.048828125f);
    const double band = 0.4, u = 280.0 / (151.0 * band);
    const float dif = parzen_dif(df, band);
    EXPECT_NEAR(dif, u * df, 1e-6);
    ASSERT_EQ(parzen_lmax(dif), static_cast<int>(2 / (u * df)) + 1);
    const std::vector<float> w = parzen_weights(dif, 9);
    ASSERT_EQ(w.size(), 9u);
    for (int l = 0; l < 9; ++l) {
        const double t = M_PI * u * l * df / 2;
        const double want = df * 0.75 * u * (l == 0 ? 1 : std::pow(std::sin(t) / t, 4));
        EXPECT_NEAR(w[l] / want, 1.0, 2e-5) << l + 1;
    }
}

struct swin_run {
    spectra_test::one_request q;
    std::vector<float> f, g;
    swin_run(std::vector<float> amp, float df, double band) : f(std::move(amp)), g(f.size()) {
        q.r().band = band;
        swin(q.com, static_cast<int>(f.size()), f.data(), g.data(), df, 1);
    }
};

TEST(Swin, ConstantSpectrumKeepsItsLevelToTheEnds) {
    swin_run s(std::vector<float>(1025, 1.0f), 0.048828125f, 0.4);
    for (std::size_t i = 0; i < s.f.size(); ++i) EXPECT_NEAR(s.f[i], 1.0f, 0.0015f) << i;
    EXPECT_NEAR(s.g[0], 0.048828125f, 0.003f * 0.048828125f);
    EXPECT_NEAR(s.g[500], 2.0f * 0.048828125f, 0.003f * 2.0f * 0.048828125f);
    EXPECT_EQ(s.q.lst(), "");
}

// Away from the ends the smoothed power is the plain weighted sum of its neighbours.
TEST(Swin, InteriorIsWindowedSum) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> u(0.0f, 2.0f);
    std::vector<float> amp(300);
    for (auto& v : amp) v = u(rng);
    const float df = 0.048828125f;
    const std::vector<float> w = parzen_weights(parzen_dif(df, 0.4), 9);
    swin_run s(amp, df, 0.4);
    for (int l = 20; l < 280; l += 37) {
        double want = 0;
        for (int k = -8; k <= 8; ++k) want += w[std::abs(k)] * 2.0 * amp[l + k] * amp[l + k] * df;
        EXPECT_NEAR(s.g[l] / want, 1.0, 1e-5) << l;
        EXPECT_NEAR(s.f[l] * s.f[l] / (0.5 / df * want), 1.0, 1e-5) << l;
    }
}

TEST(Swin, WithoutBandPowerComesBackAsAmplitude) {
    const std::vector<float> amp = {1.0f, 2.0f, 0.5f, 4.0f};
    swin_run s(amp, 0.25f, 0.0);
    EXPECT_FLOAT_EQ(s.g[0], 0.25f);
    EXPECT_FLOAT_EQ(s.g[1], 2.0f);
    EXPECT_FLOAT_EQ(s.g[2], 0.125f);
    EXPECT_FLOAT_EQ(s.g[3], 4.0f);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(s.f[i], amp[i]) << i;
}

// A band the window cannot take is reported once per request and switches smoothing off for
// every column of it.
TEST(Swin, RejectedBandReportedOncePerRequest) {
    const struct {
        int icalf;
        double band;
        const char* message;
    } cases[] = {
        {1, 0.01, "\n  ***** BANDWIDTH IS TOO NARROW *****    BAND = 0.01Hz\n"},
        {2, 0.01, "\n  ***** BANDWIDTH IS TOO NARROW *****    BAND = 0.01Hz\n"},
        {1, 9.5, "\n  ***** BANDWIDTH IS TOO WIDE *****    BAND = 9.50Hz\n"},
        {2, 9.5, "\n  ***** BANDWIDTH IS TOO WIDE *****    BAND = 9.50Hz\n"},
    };
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    std::vector<std::vector<float>> b(3, std::vector<float>(1000));
    for (auto& col : b)
        for (auto& v : col) v = u(rng);
    for (const auto& c : cases) {
        spectra_test::one_request q;
        q.r().icalf = c.icalf;
        q.r().band = c.band;
        q.r().iout = 1;
        EXPECT_EQ(for_fpac(q.com, b, {1, 2, 3}, {"FEM", "FEM", "FEM"}, 0.01, 1, 1.0f, 1000), 0);
        EXPECT_EQ(q.r().band, 0.0);
        EXPECT_EQ(q.lst(), c.message) << c.icalf << " " << c.band;

        // Column by column: the same spectra as without a band (the first amplitude spectrum
        // went through the power and back, so only to rounding).
        spectra_test::one_request rejected, plain;
        for (auto* r : {&rejected, &plain}) r->r().icalf = c.icalf;
        rejected.r().band = c.band;
        for (std::size_t j = 0; j < b.size(); ++j) {
            int nd1 = 0, nd2 = 0;
            float df1 = 0, df2 = 0;
            std::vector<float> a1 = b[j], a2 = b[j];
            fpac(rejected.com, 1, nd1, a1, 0.01, df1);
            fpac(plain.com, 1, nd2, a2, 0.01, df2);
            ASSERT_EQ(nd1, nd2);
            if (j > 0 || c.icalf == 2) {
                EXPECT_TRUE(a1 == a2) << "column " << j + 1;
            } else {
                for (int i = 0; i < nd1; ++i) EXPECT_NEAR(a1[i], a2[i], 1e-6f * a2[i]) << i;
            }
        }
    }
}

}  // namespace
