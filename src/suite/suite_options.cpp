/*
 * Parses the arguments after --suite into suite_options, returning an error text at the first
 * problem and an empty string when the options are accepted. The loop takes each option in turn
 * and pulls values from the arguments that follow it. The checks after the loop settle how options
 * combine: the code-check options need a target and the gather, a target needs exactly one period
 * range and units, and --task, --gather and --count exclude one another.
 */
#include "suite/suite_options.h"

#include <charconv>
#include <cmath>

#include "suite/motion_records.h"
#include "suite/target_text.h"

namespace {

// The whole text must be a number above 0: "12x" and "0" are refused, and a value too large for
// size_t fails in from_chars.
bool read_count(const std::string& text, std::size_t& n) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && n > 0;
}

// Accepts only a whole text giving a finite period above 0, so "inf", "-1" and "2s" are refused.
bool read_period(const std::string& text, double& t) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), t);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && std::isfinite(t) && t > 0;
}

}  // namespace

std::string read_suite_options(const std::vector<std::string>& args, std::size_t at, suite_options& o) {
    // --suite must be the first argument and the suite file the second; options start at index 2.
    if (at != 0) return "--suite comes first: csvconv --suite SUITE.csv [options]";
    if (args.size() < 2 || args[1].starts_with('-')) return "--suite needs the suite file";
    o.suite = args[1];
    bool jobs_given = false, rule_given = false;
    double t1 = 0;
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Options with a value take the next argument; -jN also stands alone.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--force") {
            o.force = true;
        } else if (a == "--gather") {
            o.gather_only = true;
        } else if (a == "--count") {
            o.count = true;
        } else if (a == "-j" || (a.starts_with("-j") && a.size() > 2)) {
            v = a.substr(2);
            if ((v.empty() && !value(v)) || !read_count(v, o.jobs)) return "-j needs a number of conversions above 0";
            jobs_given = true;
        } else if (a == "--task") {
            if (!value(v) || !read_count(v, o.task)) return "--task needs a run number from 1";
        } else if (a == "--units") {
            // A unit already set means --units came before.
            if (!o.measures.unit.empty()) return "--units given twice";
            if (!value(o.measures.unit)) return "--units needs a unit";
            // A result of 0 is taken as an unknown unit.
            o.measures.unit_metres = metres_of_unit(o.measures.unit);
            if (o.measures.unit_metres == 0) return "unknown unit " + o.measures.unit + " (m, cm, mm, ft or in)";
        } else if (a == "--period") {
            double t = 0;
            if (!value(v) || !read_period(v, t)) return "--period needs a period in seconds above 0";
            // --period may repeat; each period is added in the order given.
            o.measures.periods.push_back(t);
        } else if (a == "--target") {
            if (!value(v)) return "--target needs a spectrum: file:PATH, ec8:... or asce7:...";
            std::string why;
            o.target = parse_target(v, why);
            if (!why.empty()) return "--target " + v + ": " + why;
        } else if (a == "--t1") {
            if (!value(v) || !read_period(v, t1)) return "--t1 needs the first-mode period in seconds above 0";
        } else if (a == "--period-range") {
            std::string w;
            if (!value(v) || !value(w) || !read_period(v, o.range_lo) || !read_period(w, o.range_hi) ||
                o.range_lo >= o.range_hi)
                return "--period-range needs two periods A < B in seconds above 0";
        } else if (a == "--rule") {
            if (!value(v) || (v != "ec8" && v != "asce7-16")) return "--rule is ec8 or asce7-16";
            o.rule = v == "ec8" ? code_rule::ec8 : code_rule::asce7_16;
            rule_given = true;
        } else if (a == "--motion") {
            std::size_t n = 0;
            // Request numbers run from 1 to 999.
            if (!value(v) || !read_count(v, n) || n > 999) return "--motion needs a request number";
            o.motion = static_cast<int>(n);
        } else {
            return "unknown option " + a + " of --suite";
        }
    }
    const bool target = !o.target.text.empty();
    // Code-check options are refused together with --task or --count.
    if (target || rule_given || t1 > 0 || o.range_hi > 0 || o.motion != 0) {
        if (o.task != 0 || o.count) return "--target, --rule, --t1, --period-range and --motion apply to the gather";
    }
    if (target) {
        // Exactly one of --t1 and --period-range: giving both or neither fails.
        if ((t1 > 0) == (o.range_hi > 0)) return "--target needs either --t1 T or --period-range A B";
        // --t1 gives the range 0.2 T to 2 T; for example, --t1 0.5 gives 0.1 to 1.0 s.
        if (t1 > 0) o.range_lo = 0.2 * t1, o.range_hi = 2.0 * t1;
        if (o.measures.unit.empty()) return "--target needs --units: the spectra are compared in g";
        // Without --rule, the rule follows the target's kind, and is none for other kinds.
        if (!rule_given)
            o.rule = o.target.kind == target_kind::ec8     ? code_rule::ec8
                     : o.target.kind == target_kind::asce7 ? code_rule::asce7_16
                                                          : code_rule::none;
    } else if (t1 > 0 || o.range_hi > 0 || o.motion != 0) {
        return "--t1, --period-range and --motion go with --target";
    }
    // Each flag counts as 0 or 1, so two modes give a sum above 1.
    const int modes = (o.task != 0) + o.gather_only + o.count;
    if (modes > 1) return "--task, --gather and --count go one at a time";
    if (jobs_given && (o.task != 0 || o.count)) return "-j applies to a whole suite or a gather, not to --task or --count";
    if (o.force && (o.gather_only || o.count)) return "--force converts runs: not with --gather or --count";
    if (measures_wanted(o.measures) && (o.task != 0 || o.count)) return "--units and --period apply to the gather";
    return {};
}
