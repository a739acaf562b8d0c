// What a progress report costs a request: with no meter (not a terminal), and with the terminal
// meter drawing on a descriptor that swallows its lines.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "cli/terminal_meter.h"

namespace {

void BM_ProgressReportNoMeter(benchmark::State& state) {
    progress p;
    for (auto _ : state) {
        p.rows(1);
        benchmark::DoNotOptimize(p.counts);
    }
}
BENCHMARK(BM_ProgressReportNoMeter);

// The clock of the meter below, moved on once its request has begun.
terminal_meter::clock::duration skew{};

// Past the first second: every report counts, every 16th reads the clock, a line every 100 ms.
void BM_ProgressReportTerminalMeter(benchmark::State& state) {
    const int fd = ::open("/dev/null", O_WRONLY);
    terminal_meter m(fd, [] { return terminal_meter::clock::now() + skew; });
    progress p;
    p.meter = &m;
    skew = {};
    p.begin();
    skew = terminal_meter::delay;
    for (auto _ : state) {
        p.rows(1);
        benchmark::DoNotOptimize(p.counts);
    }
    p.end();
    ::close(fd);
}
BENCHMARK(BM_ProgressReportTerminalMeter);

}  // namespace
