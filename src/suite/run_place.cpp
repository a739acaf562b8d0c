/*
 * Works out the paths of a run's folder, input, list file, console text and result files, and
 * judges from their modification times and the list's content how far the run has got. place_of
 * makes the run_place that every other function here reads. is_converted needs list_is_current and
 * adds the console text and a normal end of the listing.
 */
#include "suite/run_place.h"

#include <sys/stat.h>

#include "run/file_names.h"
#include "run/run_listing.h"
#include "run/whole_file.h"

namespace fs = std::filesystem;

namespace {

// Modification time in nanoseconds; false when the file is not there.
bool mtime_of(const fs::path& p, long long& ns) {
    // A failed stat() reports the file as missing; the time joins seconds and nanoseconds, so 2 s
    // and 5 ns give 2000000005.
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return false;
    ns = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return true;
}

}  // namespace

run_place place_of(const suite_run& run, const fs::path& suite_folder) {
    run_place p;
    // With an absolute run folder, operator/ drops the suite folder and keeps that path as it is.
    p.folder = suite_folder / run.folder;
    p.input = p.folder / run.input;
    const std::string stem = input_stem(run.input);
    p.list = p.folder / (stem + ".lst");
    p.console = p.folder / (stem + "_console.txt");
    // Only the result names the flavour uses are listed, in the order 18, 19, 07.
    const result_names rn = result_file_names(run.flavour, result_stem(run.flavour, run.result));
    for (auto [use, name] : {std::pair{rn.use18, &rn.n18}, {rn.use19, &rn.n19}, {rn.use07, &rn.n07}})
        if (use) p.results.push_back(p.folder / *name);
    return p;
}

fs::path console_part(const run_place& p) {
    fs::path part = p.console;
    // Appended, not a new extension: STEM_console.txt.part.
    part += ".part";
    return part;
}

bool list_is_current(const run_place& p) {
    long long list = 0, other = 0;
    if (!mtime_of(p.list, list)) return false;
    // Equal times count as current: a coarse clock may give the input and the list one tick.
    if (mtime_of(p.input, other) && other > list) return false;
    // A missing result file does not make the list stale; only one newer than the list does.
    for (const fs::path& r : p.results)
        if (mtime_of(r, other) && other > list) return false;
    return true;
}

// Any one existing result file is enough.
bool has_result_file(const run_place& p) {
    long long t = 0;
    for (const fs::path& r : p.results)
        if (mtime_of(r, t)) return true;
    return false;
}

bool is_converted(const run_place& p) {
    long long list = 0, console = 0;
    // A console text older than the list belongs to an earlier conversion and does not count.
    if (!list_is_current(p) || !mtime_of(p.list, list) || !mtime_of(p.console, console) || console < list) return false;
    std::string bytes;
    // The list must also read without error and its listing must end normally.
    return error_number(read_whole_file(p.list, bytes)) == 0 && read_run_listing(bytes).normal_end;
}

std::string status_text(const run_status& s) {
    switch (s.state) {
        case run_state::ok: return "ok";
        case run_state::failed: return "failed " + std::to_string(s.error);
        case run_state::no_result_file: return "no result file";
        // Falls through to the final return, which also covers any other value of the state.
        case run_state::not_converted: break;
    }
    return "not converted";
}
