// Suites of small analyses on disk, for runs of the built binary with --suite.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "e2e/analysis_fixture.h"

namespace suite_test {

namespace fs = std::filesystem;

// One run of a suite: its folder holds case.inp and the result file of its flavour.
struct run_spec {
    std::string label, folder, flavour, result;
    rfw::layout layout = rfw::layout::dp;
    std::string group, im;
    int items = 2, steps = 400, npnt = 20;
    bool write_results = true;
};

// Histories of a triangle wave: its largest magnitude, at the first step and every 20 steps after,
// is -amplitude[i] for node 101 + i.
inline void write_triangles(const fs::path& p, rfw::layout l, const std::vector<float>& amplitude, int steps) {
    rfw::file_builder fb(l);
    for (std::size_t i = 0; i < amplitude.size(); ++i) {
        std::vector<float> v(static_cast<std::size_t>(steps));
        for (int k = 0; k < steps; ++k) v[static_cast<std::size_t>(k)] = amplitude[i] * static_cast<float>((k % 20) - 10) / 10;
        rfw::header h;
        h.nc1 = 1;
        h.nc2 = 1;
        h.nc4 = 1;
        h.nc5 = 101 + static_cast<int>(i);
        fb.set(rfw::wave(h, 0.01, v));
    }
    fb.save(p.string());
}

struct suite_dir {
    e2e::temp_dir dir;
    std::vector<run_spec> runs;

    void add(const run_spec& r) {
        runs.push_back(r);
        fs::create_directories(dir / r.folder);
        e2e::write_file(dir / r.folder / "case.inp", e2e::conversion_block(r.items, r.npnt));
        if (r.write_results) e2e::write_results(dir / r.folder / r.result, r.layout, r.items, r.steps);
    }
    void write_suite(const std::string& name = "suite.csv") const {
        std::string s = "label,folder,input,result,flavour,group,im\n";
        for (const run_spec& r : runs)
            s += r.label + "," + r.folder + ",case.inp," + r.result + "," + r.flavour + "," + r.group + "," + r.im + "\n";
        e2e::write_file(dir / name, s);
    }
    e2e::run_result suite(std::vector<std::string> more = {}) const {
        std::vector<std::string> args = {"--suite", "suite.csv"};
        args.insert(args.end(), more.begin(), more.end());
        return e2e::run_csvconv(dir.path(), args, "");
    }
    std::string file(const std::string& name) const { return e2e::read_file(dir / name); }
};

// The four gathered tables, by name.
inline std::map<std::string, std::string> gathered(const suite_dir& s) {
    std::map<std::string, std::string> m;
    for (const char* t : {"runs", "peaks", "stats", "spectra"}) {
        const std::string name = std::string("suite_") + t + ".csv";
        m[name] = s.file(name);
    }
    return m;
}

// Starts the binary in its own process group, lets it work for `delay`, then kills the group
// with SIGKILL, as a batch system stops a job.
inline void run_and_kill(const fs::path& dir, const std::vector<std::string>& args, std::chrono::milliseconds delay) {
    std::vector<std::string> all = {CSVCONV_BIN};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);
        const int null = ::open("/dev/null", O_RDWR);
        if (null < 0 || ::dup2(null, 0) < 0 || ::dup2(null, 1) < 0 || ::dup2(null, 2) < 0 || ::chdir(dir.c_str()) != 0)
            ::_exit(127);
        ::execv(CSVCONV_BIN, argv.data());
        ::_exit(127);
    }
    ::setpgid(pid, pid);
    std::this_thread::sleep_for(delay);
    ::kill(-pid, SIGKILL);
    int ws = 0;
    ::waitpid(pid, &ws, 0);
    // The conversions of the group die with it, but not at once on a loaded machine: wait until none
    // is left (they are not our children to collect), so that none still holds its run's lock.
    for (int k = 0; k < 1000 && ::kill(-pid, 0) == 0; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace suite_test
