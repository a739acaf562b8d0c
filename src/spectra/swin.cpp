// The power spectrum of a transform's amplitudes, smoothed with the Parzen window when a band is given.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "spectra/spectra.h"
#include "text/fields.h"

namespace {

constexpr int max_weights = 101;

void band_message(com_val_csv& com, const char* what, double band) {
    std::string line = "  ***** ";
    line += what;
    line += " *****    BAND = ";
    txt::put_f(line, band, 4, 2);
    line += "Hz";
    com.lst.write_line("");
    com.lst.write_line(line);
}

}  // namespace

float parzen_dif(float df, double band) {
    // The lag-window length 1.854305/band is formed in double from the single-precision constant.
    return static_cast<float>(static_cast<double>(df) * (static_cast<double>(1.854305f) / band));
}

int parzen_lmax(float dif) {
    // A ratio out of any sensible range (also NaN or negative) counts as far too many weights.
    const float r = 2.0f / dif;
    return r >= 0.0f && r < 1.0e6f ? static_cast<int>(r) + 1 : std::numeric_limits<int>::max();
}

std::vector<float> parzen_weights(float dif, int lmax) {
    std::vector<float> w(lmax);
    w[0] = 0.75f * dif;
    for (int l = 2; l <= lmax; ++l) {
        const float t = 1.570796f * dif * static_cast<float>(l - 1);
        const float r = sinf(t) / t;
        const float r2 = r * r;
        w[l - 1] = w[0] * (r2 * r2);
    }
    return w;
}

void swin(com_val_csv& com, int n, float* f, float* g, float df, int nb) {
    if (n < 1) return;
    double& band = com.r(nb).band;
    const float udf = 1.0f / df;

    std::vector<float> w;
    if (band != 0.0) {
        const float dif = parzen_dif(df, band);
        if (dif > 0.5f) {
            band_message(com, "BANDWIDTH IS TOO NARROW", band);
            band = 0.0;
        } else {
            const int lmax = parzen_lmax(dif);
            if (lmax > max_weights) {
                band_message(com, "BANDWIDTH IS TOO WIDE", band);
                band = 0.0;
            } else {
                w = parzen_weights(dif, lmax);
            }
        }
    }

    // One-sided power: the interior points carry both signs of frequency.
    g[0] = f[0] * f[0] / udf;
    for (int l = 2; l <= n - 1; ++l) g[l - 1] = 2.0f * (f[l - 1] * f[l - 1]) / udf;
    g[n - 1] = f[n - 1] * f[n - 1] / udf;

    if (band != 0.0) {
        // Convolve the spectrum, padded by 2(lmax-1) zeros each side, with the window; the
        // parts that spill past zero frequency and past the last point are folded back.
        const int lmax = static_cast<int>(w.size());
        const int pad = 2 * (lmax - 1);
        const int len = n + 2 * pad;
        std::vector<float> g1(len + 1, 0.0f), g2(len + 1, 0.0f);
        for (int l = 1; l <= n; ++l) g1[l + pad] = g[l - 1];
        for (int l = lmax; l <= n + 3 * lmax - 3; ++l) {
            float s = w[0] * g1[l];
            for (int k = 2; k <= lmax; ++k) s = s + w[k - 1] * (g1[l - k + 1] + g1[l + k - 1]);
            g2[l] = s;
        }
        const int z = 2 * lmax - 1;
        const int e = n + 2 * lmax - 2;
        for (int k = 1; k <= lmax - 1; ++k) g2[z + k] += g2[z - k];
        for (int k = 1; k <= lmax - 1; ++k) g2[e - k] += g2[e + k];
        for (int l = 1; l <= n; ++l) g[l - 1] = g2[l + pad];
    }

    f[0] = sqrtf(g[0] * udf);
    for (int l = 2; l <= n - 1; ++l) f[l - 1] = sqrtf(0.5f * udf * g[l - 1]);
    f[n - 1] = sqrtf(g[n - 1] * udf);
}
