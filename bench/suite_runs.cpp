// Suites timed as whole processes of the converter.
//
//   csvconv_suite WORK_DIR
//
// Gather: a generated suite of 100 and of 300 small runs (4 storey accelerations of 2,000 steps with
// a power spectrum and 20-period response spectra), converted once, then gathered, against reading
// and parsing the same tables once with the project's table reader: suite_gather_vs_read (of the
// 300 runs), the bytes of the tables and the gather's peak resident memory.
// Parallel: 11 runs without spectra (10 histories of 40,000 steps each) converted at -j 1 and at
// -j 2: suite_parallel, the first time over the second.
// Prints "FIGURE name value" and "RATIO name value" lines. WORK_DIR (new or empty) is removed at the end.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "child_run.h"
#include "e2e/analysis_fixture.h"
#include "run/run_listing.h"
#include "run/whole_file.h"
#include "tables/csv_table.h"

namespace {

namespace fs = std::filesystem;

constexpr int repeats = 3;

// csvconv --suite SUITE ARGS..., its console discarded.
child_run suite(const fs::path& file, std::vector<std::string> args) {
    args.insert(args.begin(), {CSVCONV_BIN, "--suite", file.string()});
    return in_child([&] {
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null < 0 || ::dup2(null, 1) < 0 || ::dup2(null, 2) < 0) return 127;
        ::execv(CSVCONV_BIN, argv.data());
        return 127;
    });
}

void figure(const char* kind, const char* name, double v) { std::printf("%s %s %.3f\n", kind, name, v); }

// A conversion block of `items` accelerations, with or without FPAC and ERES cards.
std::string block(int items, bool spectra) {
    if (spectra) return e2e::conversion_block(items, 20);
    std::string s = "CONT\n" + txt::fi(1, 8) + txt::fi(items, 8) + txt::fi(0, 8) + "\nTITLE\nSTOREY ACCELERATIONS\nOUTD\n";
    for (int i = 0; i < items; ++i)
        s += std::string(8, ' ') + txt::fi(101 + i, 8) + txt::fi(0, 8) + txt::fi(1, 8) + txt::fi(1, 8) + "\n";
    return s + "END\n";
}

// A suite of `runs` runs of one analysis in `dir`; every run a copy of the same files.
fs::path make_suite(const fs::path& dir, int runs, int items, int steps, bool spectra) {
    fs::create_directories(dir / "runs" / "r0");
    e2e::write_file(dir / "runs/r0/case.inp", block(items, spectra));
    e2e::write_results(dir / "runs/r0/model.TP18", rfw::layout::dp, items, steps);
    std::string s = "label,folder,input,result,group\n";
    for (int k = 0; k < runs; ++k) {
        const std::string name = 'r' + std::to_string(k);
        if (k > 0) fs::copy(dir / "runs/r0", dir / "runs" / name);
        s += name + ",runs/" + name + ",case.inp,model.TP18,g" + std::to_string(k % 3) + "\n";
    }
    e2e::write_file(dir / "suite.csv", s);
    return dir / "suite.csv";
}

// Every table the list files of the suite name, as the gather finds them.
std::vector<fs::path> tables_of(const fs::path& dir, int runs) {
    std::vector<fs::path> tables;
    std::string bytes;
    for (int k = 0; k < runs; ++k) {
        const fs::path folder = dir / "runs" / ('r' + std::to_string(k));
        if (error_number(read_whole_file(folder / "case.lst", bytes)) != 0) return {};
        for (const listed_request& r : read_run_listing(bytes).requests)
            for (const std::string* t : {&r.main_table, &r.fpac_table, &r.eres_table})
                if (!t->empty() && fs::exists(folder / *t)) tables.push_back(folder / *t);
    }
    return tables;
}

bool gather(const fs::path& dir, int runs, bool goal) {
    const fs::path file = make_suite(dir, runs, 4, 2000, true);
    if (!suite(file, {"-j", "2"}).ok) return false;
    const std::vector<fs::path> tables = tables_of(dir, runs);
    double table_bytes = 0;
    for (const fs::path& t : tables) table_bytes += static_cast<double>(fs::file_size(t));
    double best = 1e300, best_read = 1e300, rss = 0;
    for (int k = 0; k < repeats; ++k) {
        const child_run g = suite(file, {"--gather"});
        const child_run r = in_child([&] {
            std::string bytes;
            std::size_t rows = 0;
            for (const fs::path& t : tables) {
                if (error_number(read_whole_file(t, bytes)) != 0) return 1;
                rows += read_csv_table(bytes).abscissa.size();
            }
            return rows > 0 ? 0 : 1;
        });
        if (!g.ok || !r.ok) return false;
        best = std::min(best, g.seconds);
        best_read = std::min(best_read, r.seconds);
        rss = g.maxrss_mb;
    }
    const std::string n = std::to_string(runs);
    std::printf("FIGURE suite_%s_runs_table_mb %.3f\n", n.c_str(), table_bytes / 1048576.0);
    std::printf("FIGURE suite_%s_runs_gather_seconds %.3f\n", n.c_str(), best);
    std::printf("FIGURE suite_%s_runs_read_seconds %.3f\n", n.c_str(), best_read);
    std::printf("FIGURE suite_%s_runs_gather_rss_mb %.1f\n", n.c_str(), rss);
    if (goal) figure("RATIO", "suite_gather_vs_read", best / best_read);
    return true;
}

bool parallel(const fs::path& dir) {
    const fs::path file = make_suite(dir, 11, 10, 40000, false);
    double one = 1e300, two = 1e300;
    for (int k = 0; k < repeats; ++k) {
        const child_run a = suite(file, {"-j", "1", "--force"});
        const child_run b = suite(file, {"-j", "2", "--force"});
        if (!a.ok || !b.ok) return false;
        one = std::min(one, a.seconds);
        two = std::min(two, b.seconds);
    }
    figure("FIGURE", "suite_11_runs_j1_seconds", one);
    figure("FIGURE", "suite_11_runs_j2_seconds", two);
    figure("RATIO", "suite_parallel", one / two);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: csvconv_suite WORK_DIR\n";
        return 2;
    }
    const fs::path work = argv[1];
    fs::create_directories(work);
    const bool ok = gather(work / "gather100", 100, false) && gather(work / "gather300", 300, true) &&
                    parallel(work / "parallel");
    if (std::getenv("CSVCONV_SUITE_KEEP") == nullptr) fs::remove_all(work);
    if (!ok) std::cerr << "csvconv_suite: a suite failed\n";
    return ok ? 0 : 1;
}
