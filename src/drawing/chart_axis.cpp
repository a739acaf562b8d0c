#include "drawing/chart_axis.h"

#include <algorithm>
#include <cmath>

#include "text/fields.h"

namespace {

// The smallest of 1, 2, 5 times a power of ten that is at least `raw`.
double nice_step(double raw) {
    const double p = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * p >= raw * (1 - 1e-9)) return m * p;
    return 10 * p;
}

// A tick value as text with as many decimals as a step of `step` needs; in exponent form when
// that would be long (at most nine characters either way).
std::string tick_text(double v, double step) {
    const double mag = std::max(std::fabs(v), step);
    if (mag < 1e6 && step >= 1e-5) {
        const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
        std::string s(txt::ltrim(txt::ff(v, 24, decimals)));
        if (s.size() <= 9) return s;
    }
    return std::string(txt::ltrim(txt::fe(v, 16, 2)));
}

void linear_ticks(chart_axis& a, int max_ticks) {
    const double step = nice_step((a.hi - a.lo) / std::max(1, max_ticks - 1));
    if (!std::isfinite(step) || step <= 0) {  // a range beyond what doubles can step through
        for (double t : {a.lo, a.hi}) a.ticks.push_back(t), a.tick_texts.push_back(tick_text(t, std::fabs(t)));
        return;
    }
    a.lo = std::floor(a.lo / step + 1e-9) * step;
    a.hi = std::ceil(a.hi / step - 1e-9) * step;
    for (int k = 0; k <= 4 * max_ticks + 2; ++k) {
        double t = a.lo + k * step;
        if (t > a.hi + step * 1e-6) break;
        if (std::fabs(t) < step * 1e-6) t = 0;  // no "-0.0"
        a.ticks.push_back(t);
        a.tick_texts.push_back(tick_text(t, step));
    }
}

// A logarithmic axis spans its values as they are. Its ticks: the powers of ten in it; over few
// decades 2 and 5 times them as well; within about one decade every digit; within less than that
// round steps as on a linear axis.
void log_ticks(chart_axis& a, int max_ticks) {
    const double span = std::log10(a.hi) - std::log10(a.lo);
    const double lo = a.lo * (1 - 1e-9), hi = a.hi * (1 + 1e-9);
    const int d0 = static_cast<int>(std::floor(std::log10(a.lo))), d1 = static_cast<int>(std::ceil(std::log10(a.hi)));
    const int every = std::max(1, static_cast<int>(std::ceil(span / max_ticks)));  // decades per tick
    const std::vector<double> digits = span > 3.5   ? std::vector<double>{1}
                                       : span > 1.5 ? std::vector<double>{1, 2, 5}
                                                    : std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int d = d0; d <= d1; ++d) {
        const double p = std::pow(10.0, d);
        for (double m : digits) {
            if (m == 1 && d % every != 0) continue;
            if (m * p < lo || m * p > hi) continue;
            a.ticks.push_back(m * p);
            a.tick_texts.push_back(tick_text(m * p, p));
        }
    }
    if (a.ticks.size() >= 2) return;
    a.ticks.clear();
    a.tick_texts.clear();
    const double step = nice_step((a.hi - a.lo) / std::max(1, max_ticks - 1));
    for (double t = std::ceil(lo / step) * step; t <= hi && a.ticks.size() < 20; t += step) {
        a.ticks.push_back(t);
        a.tick_texts.push_back(tick_text(t, step));
    }
}

}  // namespace

chart_axis make_axis(double lo, double hi, bool log, int max_ticks) {
    chart_axis a;
    a.log = log;
    if (!(lo <= hi) || !std::isfinite(lo) || !std::isfinite(hi)) lo = hi = log ? 1 : 0;
    if (log) {
        lo = std::max(lo, 1e-300);
        hi = std::max(hi, lo);
        if (hi == lo) lo /= 2, hi *= 2;
    } else if (hi == lo) {
        const double d = lo == 0 ? 1 : std::fabs(lo) * 0.1;
        lo -= d;
        hi += d;
    }
    a.lo = lo;
    a.hi = hi;
    log ? log_ticks(a, max_ticks) : linear_ticks(a, max_ticks);
    return a;
}

double axis_fraction(const chart_axis& a, double v) {
    if (a.log) return (std::log10(v) - std::log10(a.lo)) / (std::log10(a.hi) - std::log10(a.lo));
    return (v - a.lo) / (a.hi - a.lo);
}
