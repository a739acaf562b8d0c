// The radix-2 fast Fourier transform, in place.
#include <cmath>
#include <utility>

#include "spectra/spectra.h"

namespace {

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
    for (int kmax = 1; kmax < n; kmax *= 2) {
        const int istep = 2 * kmax;
        for (int k = 1; k <= kmax; ++k) {
            const T theta = sgn * pi * static_cast<T>(k - 1) / static_cast<T>(kmax);
            const T wr = std::cos(theta);
            const T wi = std::sin(theta);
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
