// The table's value cells (1PE14.6 of a single-precision value, then a comma) for 2 million values,
// written three ways into the same 15-character slots of a row: one snprintf("%14.6E") per cell,
// std::to_chars (scientific, 6 digits: exact, ties to even like printf) copied into the cell, and
// the converter's put_e14_6 (and its general put_e). All must give the same text. Prints, from processor times,
// format_speedup (snprintf / put_e14_6) and format_vs_to_chars (put_e14_6 / to_chars).
#include <benchmark/benchmark.h>

#include "cpu_time_keeper.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "text/fields.h"

namespace {

// Single-precision results of magnitude 1e-6 to 1e6, either sign, as the tables hold them.
const std::vector<float>& values() {
    static const std::vector<float> v = [] {
        std::mt19937_64 rng(42);
        std::uniform_real_distribution<double> decade(-6, 6);
        std::vector<float> r(2'000'000);
        for (float& x : r) x = static_cast<float>(std::pow(10.0, decade(rng)) * (rng() % 2 ? -1 : 1));
        return r;
    }();
    return v;
}

using cell_fn = void (*)(char*, float);  // writes the 14 characters of one cell

void by_snprintf(char* out, float v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%14.6E", static_cast<double>(v));
    std::memcpy(out, buf, 14);
}

// Right-justified, with the exponent letter printf uses; two-digit exponents only, as these values have.
void by_to_chars(char* out, float v) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 6);
    const auto n = static_cast<std::size_t>(r.ptr - buf);
    std::memset(out, ' ', 14 - n);
    std::memcpy(out + (14 - n), buf, n);
    out[14 - 4] = 'E';
}

void by_put_e14_6(char* out, float v) { txt::put_e14_6(out, v); }

// The general writer, for list lines and headers.
void by_put_e(char* out, float v) { txt::put_e(out, v, 14, 6); }

// Rows of eight cells, as a table line is built.
void cells(benchmark::State& state, cell_fn put) {
    const std::vector<float>& v = values();
    char line[8 * 15];
    for (auto _ : state) {
        for (std::size_t i = 0; i < v.size(); ++i) {
            char* p = line + (i % 8) * 15;
            put(p, v[i]);
            p[14] = ',';
            benchmark::ClobberMemory();
        }
        benchmark::DoNotOptimize(line);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(v.size()));
}

BENCHMARK_CAPTURE(cells, snprintf, by_snprintf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cells, to_chars, by_to_chars)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cells, put_e14_6, by_put_e14_6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cells, put_e, by_put_e)->Unit(benchmark::kMillisecond);

// The three ways agree on every value, or the figures compare different work.
bool same_text() {
    for (const float v : values()) {
        char a[14], b[14], c[14], d[14];
        by_snprintf(a, v);
        by_to_chars(b, v);
        by_put_e14_6(c, v);
        by_put_e(d, v);
        if (std::memcmp(a, b, 14) != 0 || std::memcmp(a, c, 14) != 0 || std::memcmp(a, d, 14) != 0) {
            std::fprintf(stderr, "format_ratio: the cells of %.9g differ: \"%.14s\" \"%.14s\" \"%.14s\" \"%.14s\"\n",
                         static_cast<double>(v), a, b, c, d);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!same_text()) return 1;
    cpu_time_keeper k;
    benchmark::RunSpecifiedBenchmarks(&k);
    const double fast = k.time["cells/put_e14_6"], slow = k.time["cells/snprintf"], exact = k.time["cells/to_chars"];
    if (fast > 0 && slow > 0 && exact > 0) {
        std::printf("RATIO format_speedup %.2f\n", slow / fast);
        std::printf("RATIO format_vs_to_chars %.2f\n", fast / exact);
    }
    benchmark::Shutdown();
    return 0;
}
