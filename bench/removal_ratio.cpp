// Removal of earlier outputs in a folder of 20,000 unrelated files: the 10,989 open-and-close
// probes against the project's removal (one reading of the folder, or the probes when it is
// crowded); prints removal_speedup (processor times, probes / project). Both sides open the list
// file first, as the run does.
#include <benchmark/benchmark.h>

#include "cpu_time_keeper.h"
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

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

// The folder of the task, and for comparison a common small one and a crowded one.
BENCHMARK(probes)->Arg(20000)->Arg(200)->Arg(60000)->Unit(benchmark::kMillisecond);
BENCHMARK(project)->Arg(20000)->Arg(200)->Arg(60000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    cpu_time_keeper k;
    benchmark::RunSpecifiedBenchmarks(&k);
    for (const char* n : {"20000", "200", "60000"}) {
        const double slow = k.time[std::string("probes/") + n], fast = k.time[std::string("project/") + n];
        if (fast > 0) std::printf("removal_speedup %.1f with %s files\n", slow / fast, n);
        // The goal figure is the folder of 20,000 files.
        if (fast > 0 && std::string(n) == "20000") std::printf("RATIO removal_speedup %.1f\n", slow / fast);
    }
    fs::remove_all(root);
    benchmark::Shutdown();
    return 0;
}
