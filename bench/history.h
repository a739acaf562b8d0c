// Inputs shared by the benchmark programs.
#pragma once

#include <cmath>
#include <random>
#include <vector>

#include "spectra/spectra.h"

namespace bench {

// A ground-motion-like history: a few decaying tones and noise, reproducible.
inline std::vector<float> history(int n, double dt) {
    std::mt19937 rng(42);
    std::normal_distribution<float> noise(0.0f, 0.05f);
    std::vector<float> a(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = i * dt;
        const double env = t * std::exp(-t / 8.0);
        a[i] = static_cast<float>(env * (0.3 * std::sin(2.0 * M_PI * 1.3 * t) + 0.2 * std::sin(2.0 * M_PI * 4.7 * t))) +
               noise(rng);
    }
    return a;
}

// One column of a response-spectrum table: a 20,000-sample history and the 300 default periods
// as circular frequencies, with the default damping.
struct spectrum_column {
    static constexpr int samples = 20000;
    static constexpr double dt = 0.01;
    std::vector<double> ug;
    std::vector<double> w;
    double damp = 0;
    spectrum_column() {
        const std::vector<float> b = history(samples, dt);
        ug.assign(b.begin(), b.end());
        com_val_csv com;
        com.req.resize(1);
        pset(com, 1);
        damp = com.r(1).damp;
        for (double per : com.per) w.push_back(6.283185307179586 / static_cast<double>(static_cast<float>(per)));
    }
};

}  // namespace bench
