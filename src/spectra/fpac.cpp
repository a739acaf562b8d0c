// The Fourier amplitude, power or auto-correlation spectrum of one time history.
#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "spectra/spectra.h"

int transform_length(int nsize) {
    // Single precision on purpose: just above a large power of two this rounds down to it.
    const int k = static_cast<int>(log10f(static_cast<float>(nsize)) / 0.30103f + 0.9999f);
    return 1 << k;
}

void fpac(com_val_csv& com, int n, int& nd, std::vector<float>& a, double dt, float& df) {
    const int nsize = static_cast<int>(a.size());
    if (nsize < 1) {
        nd = 0;
        df = 0.0f;
        return;
    }
    const int icalf = com.r(n).icalf;
    const int nf = transform_length(nsize);
    const int nf2 = nf / 2 + 1;
    df = 1.0f / static_cast<float>(nf * dt);

    // Samples beyond nf take no part; a shorter history is filled with zeros.
    std::vector<std::complex<float>> f(static_cast<std::size_t>(nf));
    std::copy_n(a.begin(), std::min(nsize, nf), f.begin());
    fast(nf, f.data(), -1);

    if (icalf != 3) {
        for (int i = 0; i < nf2; ++i) {
            const double re = f[i].real(), im = f[i].imag();
            const float mod = static_cast<float>(std::sqrt(re * re + im * im));
            a[i] = static_cast<float>(static_cast<double>(mod) * dt);
        }
        std::vector<float> g(static_cast<std::size_t>(nf2));
        if (com.r(n).band > 0.0 || icalf == 2) swin(com, nf2, a.data(), g.data(), df, n);
        nd = nf2;
        if (icalf == 2) std::copy(g.begin(), g.end(), a.begin());
        a.resize(static_cast<std::size_t>(nd));
        return;
    }

    // Auto-correlation: transform of the squared modulus, normalised at lag 0.
    for (auto& v : f) v = {v.real() * v.real() + v.imag() * v.imag(), 0.0f};
    fast(nf, f.data(), -1);
    const float r0 = f[0].real();
    for (int i = 0; i < nsize; ++i) {
        // A silent history has no correlation to normalise; lags past the transform have none.
        a[i] = r0 != 0.0f && i < nf ? f[i].real() / r0 : 0.0f;
    }
    nd = nsize;
}
