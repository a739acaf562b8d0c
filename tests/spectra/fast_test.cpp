#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <vector>

#include "spectra/spectra.h"

namespace {

std::vector<std::complex<double>> direct_dft(const std::vector<std::complex<float>>& x, int ind) {
    const std::size_t n = x.size();
    std::vector<std::complex<double>> y(n);
    for (std::size_t m = 0; m < n; ++m)
        for (std::size_t k = 0; k < n; ++k) {
            const double th = ind * 2.0 * M_PI * static_cast<double>((k * m) % n) / static_cast<double>(n);
            y[m] += std::complex<double>(x[k]) * std::polar(1.0, th);
        }
    return y;
}

TEST(Fast, MatchesDirectTransform) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    for (int n : {1, 2, 4, 8, 32, 512, 2048}) {
        for (int ind : {-1, 1}) {
            std::vector<std::complex<float>> x(static_cast<std::size_t>(n));
            for (auto& v : x) v = {u(rng), u(rng)};
            const auto want = direct_dft(x, ind);
            fast(n, x.data(), ind);
            double err = 0, scale = 0;
            for (int m = 0; m < n; ++m) {
                err = std::max(err, std::abs(std::complex<double>(x[m]) - want[m]));
                scale = std::max(scale, std::abs(want[m]));
            }
            EXPECT_LT(err, 2e-6 * scale * std::log2(2.0 * n)) << "n " << n << " ind " << ind;
        }
    }
}

// A single impulse at k0 becomes the pure tone exp(ind*2*pi*i*k0*m/n): every output index and
// the sign of the exponent show.
TEST(Fast, ImpulseGivesTone) {
    const int n = 16;
    for (int ind : {-1, 1}) {
        std::vector<std::complex<float>> x(n);
        x[3] = 1.0f;
        fast(n, x.data(), ind);
        for (int m = 0; m < n; ++m) {
            const double th = ind * 2.0 * M_PI * 3 * m / n;
            EXPECT_NEAR(x[m].real(), std::cos(th), 1e-6) << m;
            EXPECT_NEAR(x[m].imag(), std::sin(th), 1e-6) << m;
        }
    }
}

}  // namespace
