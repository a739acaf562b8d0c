// The radix-2 fast Fourier transform, in place.
#include <cmath>
#include <utility>

#include "spectra/spectra.h"

void fast(int n, std::complex<float>* x, int ind) {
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

    // Butterflies; the twiddle angle and the complex products stay in single precision.
    constexpr float pi = 3.1415927f;
    const float sgn = static_cast<float>(ind);
    for (int kmax = 1; kmax < n; kmax *= 2) {
        const int istep = 2 * kmax;
        for (int k = 1; k <= kmax; ++k) {
            const float theta = sgn * pi * static_cast<float>(k - 1) / static_cast<float>(kmax);
            const float wr = cosf(theta);
            const float wi = sinf(theta);
            for (int i = k; i <= n; i += istep) {
                std::complex<float>& xi = x[i - 1];
                std::complex<float>& xj = x[i + kmax - 1];
                const float tr = wr * xj.real() - wi * xj.imag();
                const float ti = wr * xj.imag() + wi * xj.real();
                xj = {xi.real() - tr, xi.imag() - ti};
                xi = {xi.real() + tr, xi.imag() + ti};
            }
        }
    }
}
