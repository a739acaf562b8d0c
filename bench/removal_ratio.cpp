// Removal of earlier outputs: the 10,989 open-and-close probes against the project's removal (one
// reading of the folder, or the probes when it is crowded), in folders of 200, 20,000 and 60,000
// unrelated files. Prints removal_speedup (processor times, probes / project) for the folder of
// 200 files, the goal figure, and removal_speedup_20000 and removal_speedup_60000 for the larger
// ones, where the project must not be slower than the probes. Both sides open the list file
// first, as the run does.
#include <benchmark/benchmark.h>

#include "cpu_time_keeper.h"
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../tests/run/removal_probe.h"
#include "run/stages.h"

namespace {

namespace fs = std::filesystem;

const fs::path root = fs::temp_directory_path() / ("csvconv_removal_bench_" + std::to_string(::getpid()));

// A folder of its own for each count (an ext4 folder keeps its size when files leave it), holding
// n unrelated files besides the list file; returns the input stem there.
std::string stem_in_folder_of(int n) {
    const fs::path folder = root / std::to_string(n);
    if (fs::create_directories(folder)) {
        char name[32];
        for (int i = 0; i < n; ++i) {
            std::snprintf(name, sizeof name, "record_%05d.dat", i);
            std::ofstream(folder / name) << "x";
        }
    }
    return (folder / "case1").string();
}

void probes(benchmark::State& state) {
    const std::string stem = stem_in_folder_of(static_cast<int>(state.range(0)));
    com_val_csv com;
    for (auto _ : state) {
        if (utpfls(com, stem + ".lst", 77, 7) != 0 || probe::remove_earlier_outputs(com, stem) != 0)
            state.SkipWithError("removal failed");
        com.lst.close_keep();
    }
}

void project(benchmark::State& state) {
    const std::string stem = stem_in_folder_of(static_cast<int>(state.range(0)));
    com_val_csv com;
    com.sinpom_name = stem;
    com.rslt_name = stem;
    for (auto _ : state) {
        if (utlflsw_csv(com) != 0) state.SkipWithError("removal failed");
        com.lst.close_keep();
    }
}

constexpr int repeats = 3;

// The least processor time of the runs of a benchmark whose name starts with `prefix`.
double least_time(const cpu_time_keeper& k, const std::string& prefix) {
    for (const auto& [name, t] : k.time)
        if (name.starts_with(prefix) && name.ends_with("_least")) return t;
    return 0;
}

struct side {
    const char* name;
    void (*fn)(benchmark::State&);
};

double least(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // A common small folder and two crowded ones, one on each side of the listing limit. Both sides
    // of a folder run in turn, and the least time of several runs is kept: in a crowded folder they
    // do the same probes, so only the machine's load could tell them apart.
    const std::vector<int> counts = {200, 20000, 60000};
    for (int n : counts)
        for (const side& s : {side{"probes", probes}, side{"project", project}})
            benchmark::RegisterBenchmark(s.name, s.fn)
                ->Arg(n)
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.2)
                ->Repetitions(repeats)
                ->ComputeStatistics("least", least)
                ->DisplayAggregatesOnly(true);
    cpu_time_keeper k;
    benchmark::RunSpecifiedBenchmarks(&k);
    for (int n : counts) {
        const double slow = least_time(k, "probes/" + std::to_string(n) + "/"),
                     fast = least_time(k, "project/" + std::to_string(n) + "/");
        const std::string name = n == 200 ? "removal_speedup" : "removal_speedup_" + std::to_string(n);
        if (fast > 0) std::printf("RATIO %s %.2f\n", name.c_str(), slow / fast);
    }
    fs::remove_all(root);
    benchmark::Shutdown();
    return 0;
}
