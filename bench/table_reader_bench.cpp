// Reading a large table back (the report's first step) against the least any reader does: one
// walk over the same bytes that converts every number cell.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "tables/csv_table.h"
#include "text/fields.h"

namespace {

// A time-history table of `cols` columns and `rows` rows as the converter writes it.
std::string synthetic_table(int cols, int rows) {
    std::string s = "TIME HISTORY --- ACCELERATION, IOUT=NC1=  1\nTITLE:BENCH\nFACTER=   1.000\n\n";
    for (const char* tag : {" NOND=", " NONB=", " DIR.=", " NMDL="}) {
        s += "              ,";
        for (int j = 0; j < cols; ++j) (s += tag) += std::to_string(j + 1) + ",";
        s += '\n';
    }
    s += "\nTIME,";
    for (int j = 0; j < cols; ++j) s += "  ACCELE,";
    s += "\n(S),";
    for (int j = 0; j < cols; ++j) s += " (L/T**2),";
    s += '\n';
    s.reserve(s.size() + static_cast<std::size_t>(rows) * (15 * static_cast<std::size_t>(cols) + 16));
    char cell[14];
    for (int i = 0; i < rows; ++i) {
        txt::put_f(s, 0.01 * (i + 1), 14, 5);
        s += ',';
        for (int j = 0; j < cols; ++j) {
            s.append(cell, txt::put_e14_6(cell, static_cast<float>(std::sin(0.01 * i * (j + 1)) * (j + 1))));
            s += ',';
        }
        s += '\n';
    }
    return s;
}

void set_rate(benchmark::State& state, const std::string& bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes.size()) * state.iterations());
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
}

void BM_ReadTable(benchmark::State& state) {
    const std::string bytes = synthetic_table(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        const csv_table t = read_csv_table(bytes);
        benchmark::DoNotOptimize(t.abscissa.data());
    }
    set_rate(state, bytes);
}

// The yardstick: every cell after the header read as a number and summed.
void BM_ParseEveryNumber(benchmark::State& state) {
    const std::string bytes = synthetic_table(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const std::size_t body = bytes.find("\n(S),") + 1;
    for (auto _ : state) {
        double sum = 0;
        const char* p = bytes.data() + bytes.find('\n', body) + 1;
        const char* const end = bytes.data() + bytes.size();
        while (p < end) {
            while (p < end && (*p == ' ' || *p == '\n')) ++p;
            double v = 0;
            p = std::from_chars(p, end, v).ptr;
            sum += v;
            const void* comma = std::memchr(p, ',', static_cast<std::size_t>(end - p));
            p = comma != nullptr ? static_cast<const char*>(comma) + 1 : end;
        }
        benchmark::DoNotOptimize(sum);
    }
    set_rate(state, bytes);
}

// Arguments: columns, rows (a tall time history; a table of the most columns).
BENCHMARK(BM_ReadTable)->Args({8, 250000})->Args({999, 2000})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseEveryNumber)->Args({8, 250000})->Args({999, 2000})->Unit(benchmark::kMillisecond);

}  // namespace
