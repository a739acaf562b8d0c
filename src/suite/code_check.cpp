/*
 * Checks a suite's record spectra against a target under a code rule. check_periods gives the
 * periods at which the caller evaluates target and records; check_suite reduces the records to a
 * mean and mean/target ratio per period, then appends verdict rows in a fixed order: records,
 * mean_pga under EN 1998-1 only, range_ratio, scale_factor, suite.
 */
#include "suite/code_check.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "spectra/record_spectra.h"

namespace {

constexpr double none = std::numeric_limits<double>::quiet_NaN();
constexpr double ratio_limit = 0.9;

// A period of the grid within the range, allowing for 0.2*T1 computed another way than the grid's.
bool within(double t, double lo, double hi) { return t >= lo * (1 - 1e-9) && t <= hi * (1 + 1e-9); }

const char* verdict(bool ok) { return ok ? "pass" : "fail"; }

}  // namespace

int minimum_records(code_rule rule) {
    if (rule == code_rule::ec8) return 3;
    if (rule == code_rule::asce7_16) return 11;
    return 0;
}

std::vector<double> check_periods(const target_spectrum& ts, double lo, double hi) {
    if (ts.kind == target_kind::file) return ts.period;
    // The grid covers at least 0.01 to 10 s and widens to take in the range: lo = 0.02, hi = 12
    // gives 0.01 to 12 s.
    const double first = std::min(0.01, lo), last = std::max(10.0, hi);
    std::vector<double> exact{lo, hi};
    for (double c : corner_periods(ts))
        if (c >= first && c <= last) exact.push_back(c);
    // A grid point next to an exact one would only repeat it.
    std::vector<double> t = exact;
    // Grid points within a relative 1e-6 of a range end or corner period are dropped so the exact
    // value stands alone.
    for (double g : log_periods(first, last, 100))
        if (std::none_of(exact.begin(), exact.end(), [g](double e) { return std::fabs(g - e) <= 1e-6 * e; }))
            t.push_back(g);
    std::sort(t.begin(), t.end());
    // unique then removes exact repeats among the exact values themselves, such as a range end
    // equal to a corner period.
    t.erase(std::unique(t.begin(), t.end()), t.end());
    return t;
}

check_result check_suite(const check_input& in) {
    check_result r;
    const std::size_t n = in.record.size();
    for (std::size_t k = 0; k < in.period.size(); ++k) {
        double sum = 0;
        for (const std::vector<double>& rec : in.record) sum += rec[k];
        const double mean = n ? sum / static_cast<double>(n) : 0.0;
        r.mean.push_back(mean);
        r.ratio.push_back(mean / in.target[k]);
        r.in_range.push_back(within(in.period[k], in.lo, in.hi));
    }

    const int need = minimum_records(in.rule);
    const bool enough = static_cast<int>(n) >= need;
    // Under no rule need is 0, so the count is always enough, its limit cell NaN and its result
    // only info.
    r.rows.push_back({"records", static_cast<double>(n), need ? need : none, none,
                      in.rule == code_rule::none ? "info" : verdict(enough)});
    bool pass = enough || in.rule == code_rule::none;

    double factor = none, factor_period = none;
    if (in.rule == code_rule::ec8) {
        double sum = 0;
        for (double a : in.pga) sum += a;
        const double mean_pga = in.pga.empty() ? 0.0 : sum / static_cast<double>(in.pga.size());
        // n > 0 stops an empty suite from passing when pga_limit is 0 and its mean PGA is
        // therefore 0 as well.
        const bool ok = n > 0 && mean_pga >= in.pga_limit;
        r.rows.push_back({"mean_pga", mean_pga, in.pga_limit, 0.0, verdict(ok)});
        pass = pass && ok;
        factor = in.pga_limit / mean_pga;
        factor_period = 0.0;
    }

    // low starts at the size as a marker for none and ends at the first in-range period with the
    // smallest ratio.
    std::size_t low = in.period.size();
    for (std::size_t k = 0; k < in.period.size(); ++k)
        if (r.in_range[k] && (low == in.period.size() || r.ratio[k] < r.ratio[low])) low = k;
    if (low == in.period.size() || n == 0) {
        r.rows.push_back({"range_ratio", none, ratio_limit, none, "fail"});
        pass = false;
    } else {
        // Compared as the code states it, so a suite exactly at the limit passes.
        bool ok = true;
        for (std::size_t k = 0; k < in.period.size(); ++k)
            if (r.in_range[k] && r.mean[k] < ratio_limit * in.target[k]) ok = false;
        r.rows.push_back({"range_ratio", r.ratio[low], ratio_limit, in.period[low], verdict(ok)});
        pass = pass && ok;
        // The factor lifting the smallest ratio to 0.9: a smallest ratio of 0.75 gives 1.2.
        const double f = ratio_limit / r.ratio[low];
        // The negated test also takes f while factor is still NaN (no EN 1998-1 row); otherwise
        // the larger wins, so 1.1 from PGA against 1.2 from the spectrum gives 1.2 at the low
        // period.
        if (!(factor >= f)) {
            factor = f;
            factor_period = in.period[low];
        }
    }
    // A mean PGA or smallest ratio of 0 makes the factor infinite; it is then reported as NaN with
    // no period.
    if (!std::isfinite(factor)) factor = factor_period = none;
    r.rows.push_back({"scale_factor", factor, none, factor_period, "info"});
    r.rows.push_back({"suite", none, none, none, verdict(pass)});
    r.pass = pass;
    return r;
}

double design_value(code_rule rule, std::size_t runs, double mean_abs, double max_abs) {
    if (rule == code_rule::none || runs == 0) return none;
    // Under EN 1998-1, 5 runs give the largest |peak|, 7 or more the mean.
    return rule == code_rule::ec8 && runs < 7 ? max_abs : mean_abs;
}
