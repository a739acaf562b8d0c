/*
 * Integrates one acceleration history, sampled every dt, with the trapezoid rule to give the
 * velocity and displacement peaks, the running energy (Husid) curve and the time it reaches a
 * fraction of its end, the integral of |a| at or above a threshold, and the span over that
 * threshold. husid_crossing expects a curve from husid_curve, whose sums of squares never
 * decrease, so a binary search can find the crossing.
 */
#include "spectra/motion_integrals.h"

#include <algorithm>
#include <cmath>

motion_peaks motion_peaks_of(const std::vector<double>& a, double dt) {
    motion_peaks p;
    double v = 0, d = 0;
    for (std::size_t i = 1; i < a.size(); ++i) {
        // v1 is the velocity at sample i, and d uses the mean of the old and new velocity, so v is
        // replaced only after d. For example, a = {0, 2} with dt = 1 gives v = 1 and d = 0.5.
        const double v1 = v + 0.5 * (a[i - 1] + a[i]) * dt;
        d += 0.5 * (v + v1) * dt;
        v = v1;
        p.pgv = std::max(p.pgv, std::fabs(v));
        p.pgd = std::max(p.pgd, std::fabs(d));
    }
    return p;
}

std::vector<double> husid_curve(const std::vector<double>& a, double dt) {
    std::vector<double> h(a.size(), 0.0);
    for (std::size_t i = 1; i < a.size(); ++i) h[i] = h[i - 1] + 0.5 * (a[i - 1] * a[i - 1] + a[i] * a[i]) * dt;
    return h;
}

double husid_crossing(const std::vector<double>& h, double p, double dt) {
    const double level = p * h.back();
    const auto i = static_cast<std::size_t>(std::lower_bound(h.begin(), h.end(), level) - h.begin());
    // i is 0 only when h[0] = 0 already reaches the level, as for p = 0.
    if (i == 0) return 0;
    // h rises strictly across the crossing: h[i-1] < level <= h[i].
    const double f = (level - h[i - 1]) / (h[i] - h[i - 1]);
    // For example, h = {0, 1, 3} with p = 0.5 gives level 1.5, i = 2 and f = 0.25, so the result
    // is 1.25 dt.
    return (static_cast<double>(i - 1) + f) * dt;
}

double absolute_integral(const std::vector<double>& a, double threshold, double dt) {
    auto part = [threshold](double x) { return std::fabs(x) >= threshold ? std::fabs(x) : 0.0; };
    double s = 0;
    for (std::size_t i = 1; i < a.size(); ++i) s += 0.5 * (part(a[i - 1]) + part(a[i])) * dt;
    return s;
}

double bracketed_duration(const std::vector<double>& a, double threshold, double dt) {
    auto over = [threshold](double x) { return std::fabs(x) >= threshold; };
    const auto first = std::find_if(a.begin(), a.end(), over);
    if (first == a.end()) return 0;
    // base() - 1 turns the reverse iterator into the last sample over the threshold; a first one
    // exists, so it is never before `first`.
    const auto last = std::find_if(a.rbegin(), a.rend(), over).base() - 1;
    return static_cast<double>(last - first) * dt;
}
