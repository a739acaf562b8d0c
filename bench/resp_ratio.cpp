// Prints the figures "RATIO resp_speedup" and "RATIO resp_speedup_1core": the wall time of the
// scalar resp over the 300 default periods of a 20,000-sample history, divided by that of the
// response-spectrum path (what the table runs) on the same inputs, first free to use every core,
// then confined to one. All are best times, so that the figures show the code rather than whatever
// else the machine is doing: the scalar sweep is timed period by period (a moment of load spoils
// one short time, not the sweep), the path as a whole, tried until a time budget is spent, as it
// needs both cores free at once.
#include <sched.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "history.h"
#include "spectra/resp_spectrum.h"
#include "spectra/spectra.h"
#include "text/fields.h"

namespace {

using clock_type = std::chrono::steady_clock;

double since(clock_type::time_point t) { return std::chrono::duration<double>(clock_type::now() - t).count(); }

bool same_bits(const resp_peaks& a, const resp_peaks& b) {
    const auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    return bits(a.za) == bits(b.za) && bits(a.zv) == bits(b.zv) && bits(a.zd) == bits(b.zd);
}

std::string number(double v) {
    const std::string s = txt::ff(v, 12, 2);
    return s.substr(s.find_first_not_of(' '));
}

}  // namespace

int main() {
    constexpr int sweeps = 5;
    constexpr double path_budget = 3.0;  // seconds
    constexpr int path_runs = 500;
    const bench::spectrum_column col;
    const std::vector<double>& w = col.w;
    const int kug = col.samples - 1;

    std::vector<double> scalar(w.size(), 1e30);
    std::vector<resp_peaks> ref(w.size());
    for (int sweep = 0; sweep < sweeps; ++sweep) {
        for (std::size_t k = 0; k < w.size(); ++k) {
            const auto t0 = clock_type::now();
            resp(col.damp, col.dt, w[k], kug, col.ug.data(), ref[k].za, ref[k].zv, ref[k].zd);
            scalar[k] = std::min(scalar[k], since(t0));
        }
    }
    const double scalar_time = std::accumulate(scalar.begin(), scalar.end(), 0.0);

    // Best time of the path, tried until the budget is spent; 0 when it differs from resp.
    const auto path_time = [&] {
        double best = 1e30;
        const auto start = clock_type::now();
        for (int run = 0; run < path_runs && (run < 10 || since(start) < path_budget); ++run) {
            const auto t0 = clock_type::now();
            const std::vector<resp_peaks> got = resp_spectrum(col.damp, col.dt, w, kug, col.ug.data());
            best = std::min(best, since(t0));
            if (!std::equal(got.begin(), got.end(), ref.begin(), ref.end(), same_bits)) return 0.0;
        }
        return best;
    };
    const double both = path_time();
    // Threads started from here on inherit the single core.
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    const double single = sched_setaffinity(0, sizeof one, &one) == 0 ? path_time() : 0.0;
    if (both == 0 || single == 0) {
        std::fputs("resp_ratio: the response-spectrum path differs from resp, or one core could not be had\n", stderr);
        return 1;
    }

    std::fprintf(stderr, "resp_ratio: scalar %s ms, response-spectrum path %s ms, on one core %s ms\n",
                 number(scalar_time * 1e3).c_str(), number(both * 1e3).c_str(), number(single * 1e3).c_str());
    std::printf("RATIO resp_speedup %s\n", number(scalar_time / both).c_str());
    std::printf("RATIO resp_speedup_1core %s\n", number(scalar_time / single).c_str());
    return 0;
}
