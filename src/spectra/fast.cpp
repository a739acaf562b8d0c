// The radix-2 fast Fourier transform, in place.
#include <cmath>
#include <utility>
#include <vector>

#include "spectra/spectra.h"

namespace {

// cos and sin of the last stage's angles sgn * pi * j / (n / 2), kept for the next transform of the
// same size (a file's histories share one): a smaller stage's angle (k - 1) / kmax is the same
// double as j / (n / 2) with j = (k - 1) * n / (2 kmax), both scaled by a power of two, so the bits
// stay those of computing it there. Empty when n is no power of two.
template <typename T>
const std::vector<std::complex<T>>& twiddles(int n, T sgn, T pi) {
    thread_local int kept_n = 0;
    thread_local T kept_sgn = 0;
    thread_local std::vector<std::complex<T>> kept;
    if (n == kept_n && sgn == kept_sgn) return kept;
    kept.clear();
    kept_n = n;
    kept_sgn = sgn;
    if (n < 2 || (n & (n - 1)) != 0) return kept;
    const int kmax = n / 2;
    kept.resize(static_cast<std::size_t>(kmax));
    for (int k = 1; k <= kmax; ++k) {
        const T theta = sgn * pi * static_cast<T>(k - 1) / static_cast<T>(kmax);
        kept[static_cast<std::size_t>(k - 1)] = {std::cos(theta), std::sin(theta)};
    }
    return kept;
}

// One body for both precisions; the float one keeps the converter's bits (its pi, cosf, sinf).
template <typename T>
void fast_of(int n, std::complex<T>* x, int ind, T pi) {
    // Bit-reversal permutation, 1-based as i and j count.
    int j = 1;
    for (int i = 1; i <= n; ++i) {
        if (i < j) std::swap(x[i - 1], x[j - 1]);
        int m = n / 2;
        while (j > m) {
            j -= m;
            m /= 2;
            if (m < 2) break;
        }
        j += m;
    }

    // Butterflies; the twiddle angle and the complex products stay in the precision of x.
    const T sgn = static_cast<T>(ind);
    const std::vector<std::complex<T>>& tw = twiddles(n, sgn, pi);
    for (int kmax = 1; kmax < n; kmax *= 2) {
        const int istep = 2 * kmax;
        for (int k = 1; k <= kmax; ++k) {
            T wr, wi;
            if (!tw.empty()) {
                const std::complex<T> t = tw[static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(n / istep)];
                wr = t.real();
                wi = t.imag();
            } else {
                const T theta = sgn * pi * static_cast<T>(k - 1) / static_cast<T>(kmax);
                wr = std::cos(theta);
                wi = std::sin(theta);
            }
            for (int i = k; i <= n; i += istep) {
                std::complex<T>& xi = x[i - 1];
                std::complex<T>& xj = x[i + kmax - 1];
                const T tr = wr * xj.real() - wi * xj.imag();
                const T ti = wr * xj.imag() + wi * xj.real();
                xj = {xi.real() - tr, xi.imag() - ti};
                xi = {xi.real() + tr, xi.imag() + ti};
            }
        }
    }
}

}  // namespace

void fast(int n, std::complex<float>* x, int ind) { fast_of(n, x, ind, 3.1415927f); }

void fast(int n, std::complex<double>* x, int ind) { fast_of(n, x, ind, 3.141592653589793); }
