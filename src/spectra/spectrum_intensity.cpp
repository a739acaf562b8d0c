#include "spectra/spectrum_intensity.h"

#include <cmath>
#include <limits>
#include <map>
#include <system_error>
#include <thread>

#include "spectra/resp_spectrum.h"

std::vector<double> intensity_periods() {
    std::vector<double> T;
    for (int k = 10; k <= 250; ++k) T.push_back(k / 100.0);
    return T;
}

std::vector<double> peak_displacements(const std::vector<double>& a, double dt, const std::vector<double>& T,
                                       bool one_thread) {
    constexpr double two_pi = 6.283185307179586;
    std::vector<double> sd(T.size(), std::numeric_limits<double>::quiet_NaN());
    if (a.size() < 2 || !(dt > 0)) return sd;
    // Periods by the number of parts their step is cut into; the tiny allowance keeps a period of
    // exactly twenty printed steps uncut.
    std::map<int, std::vector<std::size_t>> by_cut;
    for (std::size_t k = 0; k < T.size(); ++k) {
        if (!(T[k] >= 2 * dt * (1 - 1e-9))) continue;
        by_cut[std::max(1, static_cast<int>(std::ceil(20 * dt / T[k] * (1 - 1e-9))))].push_back(k);
    }
    // Each group writes its own periods of sd.
    auto solve = [&](int cut, const std::vector<std::size_t>& ks) {
        std::vector<double> fine;
        const std::vector<double>* ug = &a;
        if (cut > 1) {
            fine.assign((a.size() - 1) * static_cast<std::size_t>(cut) + 1, 0.0);
            for (std::size_t i = 0; i + 1 < a.size(); ++i)
                for (int j = 0; j < cut; ++j)
                    fine[i * static_cast<std::size_t>(cut) + static_cast<std::size_t>(j)] =
                        a[i] + (a[i + 1] - a[i]) * j / cut;
            fine.back() = a.back();
            ug = &fine;
        }
        std::vector<double> w;
        for (std::size_t k : ks) w.push_back(two_pi / T[k]);
        const int kug = static_cast<int>(ug->size() - 1);
        const std::vector<resp_peaks> pk = one_thread
                                               ? resp_spectrum_one_thread(intensity_damping, dt / cut, w, kug, ug->data())
                                               : resp_spectrum(intensity_damping, dt / cut, w, kug, ug->data());
        for (std::size_t i = 0; i < ks.size(); ++i) sd[ks[i]] = pk[i].zd;
    };
    if (one_thread) {
        for (const auto& [cut, ks] : by_cut) solve(cut, ks);
        return sd;
    }
    // A few short periods alone would leave a core idle (the kernel shares periods between the cores
    // only in large numbers): the smaller groups run beside the largest one.
    auto largest = by_cut.begin();
    for (auto g = by_cut.begin(); g != by_cut.end(); ++g)
        if (g->second.size() * static_cast<std::size_t>(g->first) > largest->second.size() * static_cast<std::size_t>(largest->first))
            largest = g;
    std::vector<std::thread> beside;
    for (auto g = by_cut.begin(); g != by_cut.end(); ++g) {
        if (g == largest) continue;
        try {
            beside.emplace_back(solve, g->first, std::cref(g->second));
        } catch (const std::system_error&) {
            solve(g->first, g->second);
        }
    }
    if (largest != by_cut.end()) solve(largest->first, largest->second);
    for (std::thread& t : beside) t.join();
    return sd;
}
