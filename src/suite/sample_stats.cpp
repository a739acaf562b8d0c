/*
 * Mean, sample standard deviation, median and linear quantiles, with NaN wherever a statistic has
 * no value. The median and the quantile expect a sample already sorted in ascending order.
 */
#include "suite/sample_stats.h"

#include <cmath>
#include <limits>

namespace {

constexpr double undefined = std::numeric_limits<double>::quiet_NaN();

}  // namespace

double sample_mean(const std::vector<double>& v) {
    if (v.empty()) return undefined;
    double s = 0;
    for (double x : v) s += x;
    return s / static_cast<double>(v.size());
}

double sample_sd(const std::vector<double>& v) {
    if (v.size() < 2) return undefined;
    // Two passes: the deviations from the mean, not the difference of large sums.
    const double m = sample_mean(v);
    double s = 0;
    for (double x : v) s += (x - m) * (x - m);
    // The n - 1 divisor makes this the sample, not the population, deviation.
    return std::sqrt(s / static_cast<double>(v.size() - 1));
}

double sorted_median(const std::vector<double>& sorted) {
    const std::size_t n = sorted.size();
    if (n == 0) return undefined;
    // For n = 4 this gives (s[1] + s[2]) / 2; for n = 3, s[1].
    return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

double sorted_quantile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return undefined;
    // With n = 5 and p = 0.16: h = 0.64, lo = 0, and the result is s[0] + 0.64 (s[1] - s[0]).
    const double h = static_cast<double>(sorted.size() - 1) * p;
    const auto lo = static_cast<std::size_t>(std::floor(h));
    // With p = 1, or with a single value, lo is the last index and there is no neighbour to
    // interpolate toward.
    if (lo + 1 >= sorted.size()) return sorted.back();
    return sorted[lo] + (h - static_cast<double>(lo)) * (sorted[lo + 1] - sorted[lo]);
}
