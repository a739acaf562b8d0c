/*
 * Makes a file target ready before any run is converted, then checks the suite against the target.
 * prepare_target must come first for a file target, because check_runs reads the sa values it has
 * loaded. check_runs fills check_input from the options and the target, reads the ground motions
 * of the runs, turns them into record spectra, runs check_suite and writes the verdict. It returns
 * 0 on a pass and 1 otherwise.
 */
#include "suite/suite_check.h"

#include <cstring>
#include <sstream>

#include "run/whole_file.h"
#include "suite/check_tables.h"
#include "suite/motion_records.h"
#include "suite/target_text.h"

std::string prepare_target(suite_options& o) {
    target_spectrum& ts = o.target;
    if (ts.kind == target_kind::file) {
        std::string bytes, why;
        if (const int st = error_number(read_whole_file(ts.path, bytes)); st != 0)
            return "--target " + ts.text + ": cannot read " + ts.path + ": " + std::strerror(st);
        // read_target_points reports a fault through `why`; the points are kept in `ts`.
        read_target_points(bytes, ts, why);
        if (!why.empty()) return "--target " + ts.text + ": " + why;
        // The first and last periods are taken as the smallest and largest, so the points must run
        // in ascending period.
        if (ts.period.front() > o.range_lo || ts.period.back() < o.range_hi) {
            std::ostringstream s;
            s << "--target " << ts.text << ": its periods (" << ts.period.front() << "-" << ts.period.back()
              << " s) do not cover the period range " << o.range_lo << "-" << o.range_hi << " s";
            return s.str();
        }
        // The EC8 rule's PGA limit is read below from the first point, which must therefore be at
        // period 0.
        if (o.rule == code_rule::ec8 && ts.period.front() != 0)
            return "--target " + ts.text + ": --rule ec8 compares the mean PGA with the target at period 0, which the file lacks";
    }
    return {};
}

int check_runs(const suite_options& o, const std::vector<suite_run>& runs, const std::vector<run_status>& status,
               const std::filesystem::path& suite_folder, suite_check& c, std::ostream& out, std::ostream& err) {
    const target_spectrum& ts = o.target;
    check_input& in = c.input;
    in.rule = o.rule;
    in.lo = o.range_lo;
    in.hi = o.range_hi;
    // The periods at which records and target are compared, within lo to hi.
    in.period = check_periods(ts, in.lo, in.hi);
    if (ts.kind == target_kind::file) {
        in.target = ts.sa;
        // For a file target the first point is the PGA limit, at period 0 under ec8 by
        // prepare_target.
        in.pga_limit = ts.sa.front();
    } else {
        // A target given by formula is evaluated at each check period, and at period 0 for the
        // PGA.
        for (double t : in.period) in.target.push_back(target_sa(ts, t));
        in.pga_limit = target_sa(ts, 0.0);
    }
    // A warning only, given once: runs of every group still enter one check together.
    for (const suite_run& r : runs)
        if (r.group != runs.front().group) {
            err << "csvconv: the check takes the runs of every group together as one set of records\n";
            break;
        }
    const suite_motions m = read_motions(runs, status, suite_folder, o.motion, gravity_in(o.measures.unit));
    check_records r = record_spectra(m, runs, o.rule, in.period);
    // Notes from reading the motions and from making the spectra both name records that were left
    // out.
    for (const std::string& n : m.notes) err << "csvconv: ground motion left out of the check: " << n << '\n';
    for (const std::string& n : r.notes) err << "csvconv: ground motion left out of the check: " << n << '\n';
    in.record = std::move(r.spectra);
    in.pga = std::move(r.pga);
    c.record_names = std::move(r.names);
    c.result = check_suite(in);

    write_verdict_words(out, in, c.result, ts.text);
    // The verdict alone sets the status; the records left out do not.
    return c.result.pass ? 0 : 1;
}
