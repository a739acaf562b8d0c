/*
 * Checks fast(n, x, ind), the in-place complex transform of power-of-two length n whose exponent
 * sign is ind, with no scaling. It is compared in three ways: against a direct double-precision
 * sum within a tolerance that grows with log2 n, against a pure tone from an impulse, and bit for
 * bit against a reference butterfly written out in stagewise. The bitwise check runs a sequence of
 * sizes and signs so that twiddles reused between calls must give the same bits as fresh ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "spectra/spectra.h"

namespace {

std::vector<std::complex<double>> direct_dft(const std::vector<std::complex<float>>& x, int ind) {
    const std::size_t n = x.size();
    std::vector<std::complex<double>> y(n);
    for (std::size_t m = 0; m < n; ++m)
        for (std::size_t k = 0; k < n; ++k) {
            // Taking k*m modulo n keeps the angle within one turn, so the reference loses no
            // precision for large k*m. For example, n=2048, k=m=2000 uses 2000*2000 % 2048 = 256.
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
            // The bound scales with the largest output and with log2(2n). For n=2048 that is 12 *
            // 2e-6 * scale.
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

// The butterflies with each stage's twiddles computed at that stage, the form whose bits the
// converter keeps.
template <typename T>
void stagewise(int n, std::complex<T>* x, int ind, T pi) {
    // One-based bit-reversal permutation: j follows the bit-reversed value of i, and each pair is
    // swapped once, when i < j. For n=8 this swaps positions 2 and 5 and positions 4 and 7, that
    // is 0-based 001↔100 and 011↔110.
    for (int i = 1, j = 1; i <= n; ++i) {
        if (i < j) std::swap(x[i - 1], x[j - 1]);
        int m = n / 2;
        while (j > m) {
            j -= m;
            m /= 2;
            if (m < 2) break;
        }
        j += m;
    }
    // Stages of width kmax = 1, 2, 4, ... The twiddle angle ind*pi*(k-1)/kmax is computed afresh
    // with cos and sin for each k of each stage, in the precision T.
    for (int kmax = 1; kmax < n; kmax *= 2)
        for (int k = 1; k <= kmax; ++k) {
            const T theta = static_cast<T>(ind) * pi * static_cast<T>(k - 1) / static_cast<T>(kmax);
            const T wr = std::cos(theta), wi = std::sin(theta);
            for (int i = k; i <= n; i += 2 * kmax) {
                std::complex<T>& xi = x[i - 1];
                std::complex<T>& xj = x[i + kmax - 1];
                const T tr = wr * xj.real() - wi * xj.imag();
                const T ti = wr * xj.imag() + wi * xj.real();
                xj = {xi.real() - tr, xi.imag() - ti};
                xi = {xi.real() + tr, xi.imag() + ti};
            }
        }
}

// Bit for bit the stagewise transform, in both precisions, whatever size and sign came before
// (transforms of one size in a row reuse their twiddles).
TEST(Fast, SameBitsAsTwiddlesOfEachStage) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    // Repeated sizes, a change of sign at the same size, a small size in between and n=1 all
    // occur, so any twiddles kept from an earlier call must match what a fresh computation gives.
    const std::pair<int, int> calls[] = {{8192, -1}, {8192, -1}, {8192, 1}, {16, -1}, {8192, -1}, {1, 1}, {2048, 1}, {2048, 1}};
    for (const auto& [n, ind] : calls) {
        std::vector<std::complex<double>> xd(static_cast<std::size_t>(n));
        for (auto& v : xd) v = {u(rng), u(rng)};
        std::vector<std::complex<float>> xf(xd.begin(), xd.end());
        auto wd = xd;
        auto wf = xf;
        stagewise(n, wd.data(), ind, 3.141592653589793);
        // The float reference uses pi rounded to float, so its angles are formed in float as in
        // the float transform.
        stagewise(n, wf.data(), ind, 3.1415927f);
        fast(n, xd.data(), ind);
        fast(n, xf.data(), ind);
        // memcmp compares the raw bytes, so results must agree exactly, not merely to within
        // rounding.
        EXPECT_EQ(std::memcmp(xd.data(), wd.data(), xd.size() * sizeof xd[0]), 0) << "double n " << n << " ind " << ind;
        EXPECT_EQ(std::memcmp(xf.data(), wf.data(), xf.size() * sizeof xf[0]), 0) << "float n " << n << " ind " << ind;
    }
}

}  // namespace
