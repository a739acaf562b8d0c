#include "spectra/history_measures.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "run/thread_budget.h"
#include "spectra/mean_period.h"
#include "spectra/motion_integrals.h"
#include "spectra/spectrum_intensity.h"

namespace {

constexpr double standard_gravity = 9.80665;  // m/s^2
constexpr double pi = 3.141592653589793;

// Places in history_measures::values.
namespace col {
enum slot : std::size_t { dt_s, peak, at_s, rms, pga, pgv, pgd, arias, d5_75, d5_95, cav, cav5, bracketed_005g,
                          rms_d5_95, housner_si, asi, tm, sa_first };
}

// A period as the sa_T column names it: three decimals, more where three would not tell it.
std::string period_text(double T) {
    char buf[64];
    for (int decimals = 3;; ++decimals) {
        std::snprintf(buf, sizeof buf, "%.*f", decimals, T);
        if (decimals == 9 || std::strtod(buf, nullptr) == T) return buf;
    }
}

// The column's rows with a value, and the rows between the first and the last of them with the
// rows without one filled by a straight line between their neighbours.
struct present_rows {
    std::size_t first = 0, last = 0, count = 0;
    std::vector<double> joined;
    std::vector<std::size_t> filled;  // places in joined of the rows without a value
};

present_rows present(const std::vector<double>& time, const std::vector<double>& v) {
    present_rows r;
    const std::size_t n = std::min(time.size(), v.size());
    auto has = [&](std::size_t i) { return std::isfinite(v[i]) && std::isfinite(time[i]); };
    for (std::size_t i = 0; i < n; ++i) {
        if (!has(i)) continue;
        if (r.count == 0) r.first = i;
        r.last = i;
        ++r.count;
    }
    if (r.count == 0) return r;
    r.joined.reserve(r.last - r.first + 1);
    std::size_t before = r.first;
    for (std::size_t i = r.first; i <= r.last; ++i) {
        if (has(i)) {
            before = i;
            r.joined.push_back(v[i]);
            continue;
        }
        std::size_t after = i + 1;
        while (!has(after)) ++after;
        const double f = static_cast<double>(i - before) / static_cast<double>(after - before);
        r.filled.push_back(r.joined.size());
        r.joined.push_back(v[before] + (v[after] - v[before]) * f);
    }
    return r;
}

}  // namespace

double metres_of_unit(std::string_view unit) {
    if (unit == "m") return 1;
    if (unit == "cm") return 0.01;
    if (unit == "mm") return 0.001;
    if (unit == "ft") return 0.3048;
    if (unit == "in") return 0.0254;
    return 0;
}

std::vector<std::string> measure_names(const measure_options& o) {
    // Measures in the table's own unit carry it in brackets when --units names it.
    auto in = [&](const char* name, const char* per) {
        return o.unit.empty() ? std::string(name) : std::string(name) + " [" + o.unit + per + "]";
    };
    std::vector<std::string> names = {"points", "dt [s]", "peak", "at [s]", "rms", "pga [g]", in("pgv", "/s"),
                                      in("pgd", ""), "arias [m/s]", "d5_75 [s]", "d5_95 [s]", in("cav", "/s"),
                                      in("cav5", "/s"), "bracketed_005g [s]", in("rms_d5_95", "/s2"),
                                      in("housner_si", ""), "asi [g*s]", "tm [s]"};
    for (double T : o.periods) names.push_back("sa_" + period_text(T) + " [g]");
    return names;
}

namespace {

// measure_history, before the values beyond the range of a double are taken out.
void measure_into(history_measures& m, const std::vector<double>& time, const std::vector<double>& values,
                  bool acceleration, const measure_options& o, bool one_thread) {
    const present_rows r = present(time, values);
    m.left_out = m.points - r.count;
    if (r.count == 0) return;

    double sum2 = 0;
    std::size_t at = r.first;
    for (std::size_t i = r.first; i <= r.last; ++i) {
        if (!std::isfinite(values[i]) || !std::isfinite(time[i])) continue;
        sum2 += values[i] * values[i];
        if (std::fabs(values[i]) > std::fabs(values[at])) at = i;
    }
    m.values[col::peak] = values[at];
    m.values[col::at_s] = time[at];
    m.values[col::rms] = std::sqrt(sum2 / static_cast<double>(r.count));
    // The step from the first and last times, which the table prints rounded.
    const double dt = r.last > r.first ? (time[r.last] - time[r.first]) / static_cast<double>(r.last - r.first) : 0;
    const bool stepped = dt > 0 && std::isfinite(dt);
    if (stepped) m.values[col::dt_s] = dt;
    if (!acceleration) return;

    // Gravity in the table's unit, when the unit is known.
    const double g = o.unit_metres > 0 ? standard_gravity / o.unit_metres : 0;
    if (g > 0) m.values[col::pga] = std::fabs(values[at]) / g;
    if (!stepped) return;
    const std::vector<double>& a = r.joined;

    // One run of the kernel for the intensity grid and the sa_T periods, beside the integrals and
    // the transform, which would otherwise keep the other core waiting.
    std::vector<double> T = intensity_periods();
    const std::size_t grid = T.size();
    T.insert(T.end(), o.periods.begin(), o.periods.end());
    std::vector<double> sd;
    std::jthread kernel;
    if (one_thread || thread_budget() < 2) {
        sd = peak_displacements(a, dt, T, true);
    } else {
        try {
            kernel = std::jthread([&] { sd = peak_displacements(a, dt, T); });
        } catch (const std::system_error&) {
            sd = peak_displacements(a, dt, T);
        }
    }

    const motion_peaks vd = motion_peaks_of(a, dt);
    m.values[col::pgv] = vd.pgv;
    m.values[col::pgd] = vd.pgd;
    const std::vector<double> h = husid_curve(a, dt);
    if (g > 0) m.values[col::arias] = pi / (2 * standard_gravity) * o.unit_metres * o.unit_metres * h.back();
    if (h.back() > 0) {
        const double t5 = husid_crossing(h, 0.05, dt);
        const double t95 = husid_crossing(h, 0.95, dt);
        m.values[col::d5_75] = husid_crossing(h, 0.75, dt) - t5;
        m.values[col::d5_95] = t95 - t5;
        // Between the two crossings lies 90 % of the energy, read off the same curve.
        if (t95 > t5) m.values[col::rms_d5_95] = std::sqrt(0.9 * h.back() / (t95 - t5));
    }
    m.values[col::cav] = absolute_integral(a, 0, dt);
    if (g > 0) {
        m.values[col::cav5] = absolute_integral(a, 0.05 / o.unit_metres, dt);
        // A filled row is no sample: it neither opens nor closes the bracket.
        std::vector<double> samples = a;
        for (std::size_t i : r.filled) samples[i] = 0;
        m.values[col::bracketed_005g] = bracketed_duration(samples, 0.05 * g, dt);
    }

    if (const double t = mean_period(a, dt); !std::isnan(t)) m.values[col::tm] = t;
    if (kernel.joinable()) kernel.join();
    if (!std::isnan(sd[0])) {
        const auto psv = [](double t, double d) { return 2 * pi / t * d; };
        m.values[col::housner_si] = period_integral(T, sd, 0, grid - 1, psv);
        // 0.10 to 0.50 s: the first 41 periods of the grid.
        const auto psa = [g](double t, double d) { return (2 * pi / t) * (2 * pi / t) * d / g; };
        if (g > 0) m.values[col::asi] = period_integral(T, sd, 0, 40, psa);
    }
    for (std::size_t k = 0; k < o.periods.size(); ++k) {
        const double w = 2 * pi / T[grid + k];
        if (g > 0 && !std::isnan(sd[grid + k])) m.values[col::sa_first + k] = w * w * sd[grid + k] / g;
    }
}

}  // namespace

history_measures measure_history(const std::vector<double>& time, const std::vector<double>& values,
                                 bool acceleration, const measure_options& o, bool one_thread) {
    history_measures m;
    m.points = values.size();
    m.values.assign(col::sa_first + o.periods.size(), std::nullopt);
    measure_into(m, time, values, acceleration, o, one_thread);
    // Values of a size no double holds (squares of 1E+200, say) cannot be formed.
    for (std::optional<double>& v : m.values)
        if (v && !std::isfinite(*v)) v.reset();
    return m;
}

std::vector<std::string> measure_cells(const history_measures& m) {
    std::vector<std::string> cells{std::to_string(m.points)};
    char buf[32];
    for (const std::optional<double>& v : m.values) {
        if (!v) {
            cells.emplace_back();
            continue;
        }
        std::snprintf(buf, sizeof buf, "%.6E", *v);
        cells.emplace_back(buf);
    }
    return cells;
}
