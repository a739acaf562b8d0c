/*
 * Runs suite mode. It loads the suite file and checks every run's folder, then either prints the
 * run count, converts one task run, or converts all the runs and gathers them. During a full
 * conversion, gather_run reads each run as soon as its conversion ends, into that run's slot of a
 * vector sized to the suite. join_runs merges the slots after the conversions. gather then writes
 * the _runs, _peaks, _stats and _spectra tables, the compliance and verdict tables when there is a
 * target, and the HTML page, folding every failure into the exit status.
 */
#include "suite/suite_mode.h"

#include <cstring>
#include <ostream>
#include <thread>

#include "run/whole_file.h"
#include "suite/check_tables.h"
#include "suite/page_contents.h"
#include "suite/run_queue.h"
#include "suite/suite_check.h"
#include "suite/suite_gather.h"
#include "suite/suite_stats.h"
#include "suite/suite_tables.h"

namespace fs = std::filesystem;

namespace {

// Exit status when the suite or its target is refused before any run is converted.
constexpr int refused = 2;

// Conversions at a time, and threads of the gather.
std::size_t jobs_of(const suite_options& o) {
    // hardware_concurrency may report 0, so at least one job is used.
    return o.jobs != 0 ? o.jobs : std::max(1u, std::thread::hardware_concurrency());
}

// The suite file read and its folders checked; an empty list after a message on `err`.
std::vector<suite_run> load_suite(const fs::path& file, std::ostream& err) {
    std::string bytes;
    if (const int st = error_number(read_whole_file(file, bytes)); st != 0) {
        err << "csvconv: cannot read the suite file " << file.string() << ": " << std::strerror(st) << '\n';
        return {};
    }
    suite_file s = read_suite_file(bytes);
    if (!s.error.empty()) {
        err << "csvconv: " << file.string() << ": " << s.error << '\n';
        return {};
    }
    // Any run whose folder is not a directory beside the suite file refuses the whole suite; ec
    // only keeps is_directory from throwing, so an error counts as no folder.
    for (const suite_run& r : s.runs) {
        std::error_code ec;
        if (!fs::is_directory(file.parent_path() / r.folder, ec)) {
            err << "csvconv: " << file.string() << ": line " << r.line << ": no folder " << r.folder << '\n';
            return {};
        }
    }
    return std::move(s.runs);
}

// Converts the runs of `which` (indexes) that are not converted yet, or all of them with force, and
// with `follow` follows up every run of the suite as soon as it is converted. Returns the number
// converted now.
std::size_t convert(const std::vector<suite_run>& runs, const std::vector<std::size_t>& which, const fs::path& folder,
                    const suite_options& o, std::ostream& out, const run_follow_up& follow = {}) {
    // Unless force is set, only runs not yet converted are queued; each job keeps its index k into
    // the suite.
    std::vector<conversion_job> todo;
    for (std::size_t k : which) {
        run_place p = place_of(runs[k], folder);
        if (o.force || !is_converted(p)) todo.push_back({&runs[k], std::move(p), k});
    }
    convert_runs(
        todo, jobs_of(o), o.program,
        [&](std::size_t k, const conversion_end& e) {
            const conversion_job& j = todo[k];
            out << j.run->label << ": ";
            if (e.busy) out << "busy, another process converts it now";
            else if (e.no_start) out << "the conversion could not be started";
            else if (e.signal != 0) out << "stopped by signal " << e.signal;
            else out << status_text(status_of(j.place));
            if (e.console_lost != 0) out << " (console text not kept: " << std::strerror(e.console_lost) << ')';
            out << '\n' << std::flush;
        },
        runs.size(), follow);
    // Counts the runs queued, not the runs that ended ok.
    return todo.size();
}

// Returns 1 on failure and 0 otherwise, so callers can or the results together.
int write_output(const fs::path& name, std::string text, std::ostream& err) {
    replacing_file f(name);
    f.put(text);
    if (const int st = f.finish(); st != 0) {
        err << "csvconv: cannot write " << name.string() << ": " << std::strerror(st) << '\n';
        return 1;
    }
    return 0;
}

// Writes the suite's tables and page from what the runs gave.
int gather(const std::vector<suite_run>& runs, const suite_gather& g, const fs::path& file, const suite_options& o,
           std::ostream& out, std::ostream& err) {
    const fs::path folder = file.parent_path();
    // Measures and statistics are computed once and shared by the tables and the page.
    const measure_columns measures = measure_runs(runs, g.status, folder, o.measures);
    const std::vector<peak_stats> stats = peak_statistics(runs, g);
    const std::string name = file.stem().string();
    const std::string stem = (folder / name).string();
    int status = 0;
    // All four tables are written even when some runs failed or an earlier write failed.
    status |= write_output(stem + "_runs.csv", runs_table(runs, g.status, measures), err);
    status |= write_output(stem + "_peaks.csv", peaks_table(runs, g.peaks), err);
    status |= write_output(stem + "_stats.csv", stats_table(stats, o.rule), err);
    status |= write_output(stem + "_spectra.csv", spectra_table(spectrum_statistics(runs, g)), err);
    std::size_t ok = 0;
    // Relies on g.status holding one entry per run in suite order, as join_runs builds it.
    for (std::size_t k = 0; k < runs.size(); ++k) {
        if (g.status[k].state == run_state::ok) {
            ++ok;
            continue;
        }
        err << "csvconv: run " << runs[k].label << " (line " << runs[k].line << "): " << status_text(g.status[k]) << '\n';
        status = 1;
    }
    for (const std::string& n : g.notes) err << "csvconv: table left out of the gather: " << n << '\n';
    // A table left out of the gather makes the exit status 1 even when every run is ok.
    if (!g.notes.empty()) status = 1;
    out << ok << " of " << runs.size() << " runs ok; gathered into " << name << "_runs.csv, " << name << "_peaks.csv, "
        << name << "_stats.csv, " << name << "_spectra.csv beside " << file.filename().string() << '\n';

    suite_page page = page_contents(runs, g, stats, measures, folder, o.rule);
    page.suite_name = file.filename().string();
    // The compliance and verdict tables and the page's check part exist only with a target; `o`
    // here is the copy that prepare_target already went through.
    if (!o.target.text.empty()) {
        suite_check c;
        status |= check_runs(o, runs, g.status, folder, c, out, err);
        status |= write_output(stem + "_compliance.csv", compliance_table(c.input, c.result, c.record_names), err);
        status |= write_output(stem + "_verdict.csv", verdict_table(c.result), err);
        page.checked = true;
        page.target_text = o.target.text;
        page.check = std::move(c.input);
        page.result = std::move(c.result);
        page.record_names = std::move(c.record_names);
    }
    std::string html;
    put_suite_page(html, page);
    // The page is written last, after any check results have been moved into it.
    status |= write_output(stem + "_report.html", html, err);
    return status;
}

}  // namespace

int suite_mode(const suite_options& o, std::ostream& out, std::ostream& err) {
    const fs::path file = fs::absolute(o.suite);
    const std::vector<suite_run> runs = load_suite(file, err);
    // An empty list covers both a refused suite file and a suite with no runs.
    if (runs.empty()) return refused;
    if (o.count) {
        out << runs.size() << '\n';
        return 0;
    }
    const fs::path folder = file.parent_path();
    // --task K converts run K alone and never gathers; for example, --task 3 converts runs[2].
    if (o.task != 0) {
        if (o.task > runs.size()) {
            err << "csvconv: --task " << o.task << ": the suite has " << runs.size() << " runs\n";
            return refused;
        }
        const std::size_t k = o.task - 1;
        // convert returns 0 when the run was converted before and force is off.
        if (convert(runs, {k}, folder, o, out) == 0) out << runs[k].label << ": converted before\n";
        const run_status s = status_of(place_of(runs[k], folder));
        // The exit status then follows that run's own status, read back from its files.
        if (s.state == run_state::ok) return 0;
        err << "csvconv: run " << runs[k].label << " (line " << runs[k].line << "): " << status_text(s) << '\n';
        return 1;
    }
    // The target is checked before any run is converted.
    suite_options checked = o;
    // prepare_target works on a copy, so the conversion below uses `o` and only the gather sees
    // the prepared target.
    if (!o.target.text.empty())
        if (const std::string why = prepare_target(checked); !why.empty()) {
            err << "csvconv: " << why << '\n';
            return refused;
        }
    // Each run is read as soon as it is converted, while other runs convert.
    std::vector<run_gather> each(runs.size());
    const run_follow_up read_run = [&](std::size_t k) { each[k] = gather_run(runs[k], k, folder); };
    std::vector<std::size_t> which;
    // With --gather no run is queued, so nothing is converted.
    if (!o.gather_only)
        for (std::size_t k = 0; k < runs.size(); ++k) which.push_back(k);
    const std::size_t now = convert(runs, which, folder, o, out, read_run);
    if (!o.gather_only)
        out << runs.size() << " runs: " << now << " converted now, " << runs.size() - now << " converted before\n";
    // join_runs moves the parts out of `each`.
    return gather(runs, join_runs(each), file, checked, out, err);
}
