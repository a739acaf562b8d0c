// Fixed-width number fields: the C library's conversion against the project's formatter, on
// 10 million values written as 1PE14.6 and F14.5; prints format_speedup (summed processor times, printf / fast).
#include <benchmark/benchmark.h>

#include "cpu_time_keeper.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "text/fields.h"

namespace {

// Single-precision results of magnitude 1e-6 to 1e6, either sign, as the tables hold them.
const std::vector<double>& values() {
    static const std::vector<double> v = [] {
        std::mt19937_64 rng(42);
        std::uniform_real_distribution<double> decade(-6, 6);
        std::vector<double> r(10'000'000);
        for (std::size_t i = 0; i < r.size(); ++i)
            r[i] = static_cast<float>(std::pow(10.0, decade(rng)) * (rng() % 2 ? -1 : 1));
        return r;
    }();
    return v;
}

using put_fn = void (*)(std::string&, double, int, int);

// Rows of eight fields, as a table line is built.
void format_all(benchmark::State& state, put_fn put, int w, int d) {
    const std::vector<double>& v = values();
    std::string line;
    for (auto _ : state) {
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i % 8 == 0) line.clear();
            put(line, v[i], w, d);
        }
        benchmark::DoNotOptimize(line.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(v.size()));
}

BENCHMARK_CAPTURE(format_all, printf_E14_6, txt::put_e_printf, 14, 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(format_all, fast_E14_6, txt::put_e, 14, 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(format_all, printf_F14_5, txt::put_f_printf, 14, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(format_all, fast_F14_5, txt::put_f, 14, 5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    values();
    cpu_time_keeper k;
    benchmark::RunSpecifiedBenchmarks(&k);
    const double slow = k.time["format_all/printf_E14_6"] + k.time["format_all/printf_F14_5"];
    const double fast = k.time["format_all/fast_E14_6"] + k.time["format_all/fast_F14_5"];
    if (fast > 0) std::printf("RATIO format_speedup %.2f\n", slow / fast);
    benchmark::Shutdown();
    return 0;
}
