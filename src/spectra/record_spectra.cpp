/*
 * Builds pseudo-acceleration spectra for one component and for a horizontal pair, and the
 * logarithmic period grids they are read on. psa_spectrum hands the positive periods to
 * resp_spectrum in one batch and puts the peaks back in period order. rotd100_spectrum steps two
 * oscillators itself with oscillator_step.
 */
#include "spectra/record_spectra.h"

#include <algorithm>
#include <cmath>

#include "spectra/oscillator.h"
#include "spectra/resp_spectrum.h"

namespace {

constexpr double two_pi = 6.283185307179586;

}  // namespace

std::vector<double> psa_spectrum(const std::vector<double>& ug, double dt, const std::vector<double>& periods,
                                 double d) {
    double peak = 0;
    for (double u : ug) peak = std::max(peak, std::fabs(u));
    std::vector<double> w;
    for (double t : periods)
        if (t > 0) w.push_back(two_pi / t);
    // kug is the index of the last sample; an empty record gives no steps.
    const int kug = ug.empty() ? 0 : static_cast<int>(ug.size()) - 1;
    const std::vector<resp_peaks> p = resp_spectrum(d, dt, w, kug, ug.data());
    std::vector<double> sa;
    // k counts only the positive periods, so it walks w and p in the order they were filled.
    std::size_t k = 0;
    for (double t : periods) {
        if (t > 0) {
            sa.push_back(w[k] * w[k] * p[k].zd);
            ++k;
        } else {
            sa.push_back(peak);
        }
    }
    return sa;
}

std::vector<double> rotd100_spectrum(const std::vector<double>& a1, const std::vector<double>& a2, double dt,
                                     const std::vector<double>& periods, double d) {
    const std::size_t n = std::max(a1.size(), a2.size());
    std::vector<double> u1(a1), u2(a2);
    u1.resize(n, 0.0);
    u2.resize(n, 0.0);
    std::vector<double> sa;
    for (double t : periods) {
        double m = 0;
        if (t > 0) {
            const double w = two_pi / t;
            const oscillator o = oscillator_of(d, dt, w);
            double x1 = 0, v1 = 0, x2 = 0, v2 = 0;
            for (std::size_t i = 0; i + 1 < n; ++i) {
                oscillator_step(o, dt, u1[i], u1[i + 1] - u1[i], x1, v1);
                oscillator_step(o, dt, u2[i], u2[i + 1] - u2[i], x2, v2);
                // The squared length of the vector response; the root is taken once, after the
                // loop.
                m = std::max(m, x1 * x1 + x2 * x2);
            }
            sa.push_back(w * w * std::sqrt(m));
        } else {
            for (std::size_t i = 0; i < n; ++i) m = std::max(m, u1[i] * u1[i] + u2[i] * u2[i]);
            sa.push_back(std::sqrt(m));
        }
    }
    return sa;
}

std::vector<double> log_periods(double lo, double hi, int per_decade) {
    std::vector<double> t;
    const double decades = std::log10(hi / lo);
    // lround keeps hi in the grid despite rounding. For example, lo = 0.1, hi = 10 and 10 per
    // decade give 20 steps, so 21 periods.
    const int steps = static_cast<int>(std::lround(decades * per_decade));
    for (int k = 0; k <= steps; ++k) t.push_back(lo * std::pow(10.0, static_cast<double>(k) / per_decade));
    return t;
}
