#include "spectra/mean_period.h"

#include <complex>
#include <limits>

#include "spectra/spectra.h"

double mean_period(const std::vector<double>& a, double dt) {
    std::size_t n = 1;
    while (n < a.size()) n *= 2;
    std::vector<std::complex<double>> x(n);
    for (std::size_t i = 0; i < a.size(); ++i) x[i] = a[i];
    fast(static_cast<int>(n), x.data(), -1);
    const double df = 1 / (static_cast<double>(n) * dt);
    double num = 0, den = 0, all = 0;
    for (std::size_t k = 1; k <= n / 2; ++k) {
        const double f = static_cast<double>(k) * df;
        const double c2 = std::norm(x[k]);
        all += c2;
        // The band's ends belong to it, whatever the last bit of k * df.
        if (f < 0.25 * (1 - 1e-9) || f > 20 * (1 + 1e-9)) continue;
        num += c2 / f;
        den += c2;
    }
    // Amplitudes in the band at the rounding level of the transform are no content.
    return den > 1e-20 * all ? num / den : std::numeric_limits<double>::quiet_NaN();
}
