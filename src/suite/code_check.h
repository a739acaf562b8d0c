// The check of a suite's mean spectrum against a target under a code's rule, and the design value
// of a response under that rule.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "suite/target_spectrum.h"

enum class code_rule { none, ec8, asce7_16 };

// The fewest records the rule asks for (0 for none): horizontal components under EN 1998-1,
// pairs under ASCE 7-16.
int minimum_records(code_rule rule);

// The points a code target is checked at: 100 a decade from 0.01 s to 10 s (widened to reach the
// range), and the range's ends and the target's corner periods among them. A file target's own periods.
std::vector<double> check_periods(const target_spectrum& ts, double lo, double hi);

struct check_input {
    code_rule rule = code_rule::none;
    std::vector<double> period;               // s, rising
    std::vector<double> target;               // g, at each period
    std::vector<std::vector<double>> record;  // each record's spectrum at each period, g
    std::vector<double> pga;                  // each record's peak ground acceleration, g (EN 1998-1)
    double pga_limit = 0;                     // ag*S, g (EN 1998-1)
    double lo = 0, hi = 0;                    // the period range, s
};

// One row of the verdict; NaN where a cell has nothing to say.
struct check_row {
    std::string check;
    double value, limit, period;
    std::string result;  // pass, fail or info
};

struct check_result {
    std::vector<double> mean, ratio;  // at each period: the records' mean and mean/target
    std::vector<bool> in_range;
    std::vector<check_row> rows;      // records, mean_pga (EN 1998-1), range_ratio, scale_factor, suite
    bool pass = false;
};

// The checks: enough records; under EN 1998-1 the mean PGA not below ag*S; over the range no mean
// below 0.9 times the target. The scale factor is the smallest common factor of all records that
// passes both spectral conditions (0.9 / smallest ratio, or ag*S / mean PGA when that is larger).
// A range without a period of the grid fails.
check_result check_suite(const check_input& in);

// The design value of a response from the |peak| of its runs (their number, mean and largest):
// the mean, or under EN 1998-1 with fewer than 7 runs the largest. NaN without a rule or runs.
double design_value(code_rule rule, std::size_t runs, double mean_abs, double max_abs);
