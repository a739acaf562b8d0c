// Kernels of the spectral tables at the sizes engineers feed them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "spectra/spectra.h"

namespace {

// A ground-motion-like history: a few decaying tones and noise, reproducible.
std::vector<float> history(int n, double dt) {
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

// One column of a response-spectrum table: 300 default periods over a 20,000-sample history.
void BM_ResponseSpectrum(benchmark::State& state) {
    const int ns = 20000;
    const std::vector<float> b = history(ns, 0.01);
    const std::vector<double> a(b.begin(), b.end());
    com_val_csv com;
    com.req.resize(1);
    pset(com, 1);
    const double damp = com.r(1).damp;
    for (auto _ : state) {
        double sum = 0.0;
        for (double per : com.per) {
            const double w = 6.283185307179586 / static_cast<double>(static_cast<float>(per));
            double za = 0, zv = 0, zd = 0;
            resp(damp, 0.01, w, ns - 1, a.data(), za, zv, zd);
            sum += za + zv + zd;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["periods"] = static_cast<double>(com.per.size());
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(com.per.size()) * (ns - 1) *
                                                       static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ResponseSpectrum)->Unit(benchmark::kMillisecond);

// One column of a power-spectrum table: a 65,536-point transform smoothed by a 0.4 Hz window
// (sampled at 500 Hz, so that the window is within its 101 weights).
void BM_SmoothedPowerSpectrum(benchmark::State& state) {
    const int ns = 65536;
    const double dt = 0.002;
    const std::vector<float> b = history(ns, dt);
    com_val_csv com;
    com.req.resize(1);
    com.r(1).icalf = 2;
    int nd = 0;
    float df = 0.0f;
    for (auto _ : state) {
        com.r(1).band = 0.4;
        std::vector<float> a = b;
        fpac(com, 1, nd, a, dt, df);
        benchmark::DoNotOptimize(a.data());
    }
    state.counters["points"] = nd;
    state.counters["lmax"] = parzen_lmax(parzen_dif(df, 0.4));
    state.counters["smoothed"] = com.r(1).band == 0.4;
}
BENCHMARK(BM_SmoothedPowerSpectrum)->Unit(benchmark::kMillisecond);

}  // namespace
