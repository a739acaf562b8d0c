#include "suite/suite_options.h"

#include <charconv>
#include <cmath>

namespace {

bool read_count(const std::string& text, std::size_t& n) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && n > 0;
}

bool read_period(const std::string& text, double& t) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), t);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && std::isfinite(t) && t > 0;
}

}  // namespace

std::string read_suite_options(const std::vector<std::string>& args, std::size_t at, suite_options& o) {
    if (at != 0) return "--suite comes first: csvconv --suite SUITE.csv [options]";
    if (args.size() < 2 || args[1].starts_with('-')) return "--suite needs the suite file";
    o.suite = args[1];
    bool jobs_given = false;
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
            if (!value(o.measures.units) || o.measures.units.empty()) return "--units needs a unit";
        } else if (a == "--period") {
            double t = 0;
            if (!value(v) || !read_period(v, t)) return "--period needs a period in seconds above 0";
            o.measures.periods.push_back(t);
        } else {
            return "unknown option " + a + " of --suite";
        }
    }
    const int modes = (o.task != 0) + o.gather_only + o.count;
    if (modes > 1) return "--task, --gather and --count go one at a time";
    if (jobs_given && modes > 0) return "-j applies to a whole suite, not to --task, --gather or --count";
    if (o.force && (o.gather_only || o.count)) return "--force converts runs: not with --gather or --count";
    if (o.measures.wanted() && (o.task != 0 || o.count)) return "--units and --period apply to the gather";
    return {};
}
