// Kernels of the spectral tables at the sizes engineers feed them.
#include <benchmark/benchmark.h>

#include <vector>

#include "history.h"
#include "spectra/resp_spectrum.h"
#include "spectra/spectra.h"

namespace {

using bench::history;

// Period-steps per second of one column, as a counter.
benchmark::Counter step_rate(const bench::spectrum_column& col, benchmark::State& state) {
    return benchmark::Counter(static_cast<double>(col.w.size()) * (col.samples - 1) *
                                  static_cast<double>(state.iterations()),
                              benchmark::Counter::kIsRate);
}

// One column of a response-spectrum table: 300 default periods over a 20,000-sample history,
// one scalar oscillator after the other (the reference integrator).
void BM_ResponseSpectrum(benchmark::State& state) {
    const bench::spectrum_column col;
    for (auto _ : state) {
        double sum = 0.0;
        for (double w : col.w) {
            double za = 0, zv = 0, zd = 0;
            resp(col.damp, col.dt, w, col.samples - 1, col.ug.data(), za, zv, zd);
            sum += za + zv + zd;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["periods"] = static_cast<double>(col.w.size());
    state.counters["steps/s"] = step_rate(col, state);
}
BENCHMARK(BM_ResponseSpectrum)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same column the way the table gets it: periods in vector lanes, on both cores.
void BM_ResponseSpectrumLanes(benchmark::State& state) {
    const bench::spectrum_column col;
    for (auto _ : state) {
        const std::vector<resp_peaks> p = resp_spectrum(col.damp, col.dt, col.w, col.samples - 1, col.ug.data());
        benchmark::DoNotOptimize(p.data());
    }
    state.counters["periods"] = static_cast<double>(col.w.size());
    state.counters["steps/s"] = step_rate(col, state);
}
BENCHMARK(BM_ResponseSpectrumLanes)->Unit(benchmark::kMillisecond)->UseRealTime();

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
