/*
 * Collects a suite's ground motions and turns them into checked records. read_motions reads each
 * ok run's listing, picks one request's tables or the input-motion tables, and lets take_columns
 * add each table's columns in g as components, with a note for each one left out. record_spectra
 * makes one record per horizontal component, or under ASCE 7-16 one per X/Y pair of a run's node
 * and model.
 */
#include "suite/motion_records.h"

#include <cmath>
#include <limits>

#include "run/run_listing.h"
#include "run/whole_file.h"
#include "spectra/history_measures.h"
#include "spectra/record_spectra.h"
#include "tables/csv_table.h"

namespace fs = std::filesystem;

namespace {

constexpr double damping = 0.05;
constexpr int input_motion = 9;

void take_columns(std::size_t run, int request, const csv_table& t, double g, const std::string& where,
                  suite_motions& m) {
    const std::vector<double>& time = t.abscissa;
    const std::size_t n = time.size();
    // Mean step from the span: 1001 times from 0 to 10 s give dt = 0.01 s.
    const double dt = n >= 2 ? (time[n - 1] - time[0]) / static_cast<double>(n - 1) : 0.0;
    // Cells carry 7 digits: a step within a part in 1e4 of the mean step is an even one.
    bool even = n >= 2 && dt > 0;
    // With dt = 0.01 s every step must lie within 1e-6 s of it; fewer than two times or a span
    // that does not rise leave even false.
    for (std::size_t i = 1; even && i < n; ++i) even = std::fabs(time[i] - time[i - 1] - dt) <= 1e-4 * dt;
    if (!even) {
        m.notes.push_back(where + ": not evenly stepped in time, left out");
        return;
    }
    for (const table_series& s : t.series) {
        motion_component c;
        c.run = run;
        c.request = request;
        // A tag the column's ident lacks leaves that field empty.
        for (const auto& [tag, value] : t.idents[s.ident].fields) {
            if (tag == "NOND") c.nond = value;
            else if (tag == "DIR.") c.dir = value;
            else if (tag == "NMDL") c.nmdl = value;
        }
        // One cell without a value drops the whole column, not just that cell.
        if (s.no_value_cells != 0) {
            m.notes.push_back(where + ": NOND " + c.nond + " " + c.dir + ": cells without a value, left out");
            continue;
        }
        c.dt = dt;
        // With g = 980.665, a value of 490.3325 becomes 0.5 g.
        for (double v : s.values) c.a.push_back(v / g);
        m.components.push_back(std::move(c));
    }
}

}  // namespace

double gravity_in(std::string_view unit) {
    const double metres = metres_of_unit(unit);
    // A length of 0 metres gives NaN rather than an infinite g.
    return metres == 0 ? std::numeric_limits<double>::quiet_NaN() : 9.80665 / metres;
}

suite_motions read_motions(const std::vector<suite_run>& runs, const std::vector<run_status>& status,
                           const fs::path& suite_folder, int motion, double g) {
    suite_motions m;
    std::string bytes;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        // status goes in step with runs and must be at least as long.
        if (status[k].state != run_state::ok) continue;
        const run_place p = place_of(runs[k], suite_folder);
        // A listing that cannot be read skips the run without any note.
        if (read_whole_file(p.list.string(), bytes).failed != file_step::none) continue;
        const run_listing listing = read_run_listing(bytes);
        bool found = false;
        for (const listed_request& r : listing.requests) {
            // A nonzero motion picks tables by request number, otherwise by IOUT 9; requests
            // without a main table are passed over.
            if (r.main_table.empty() || (motion != 0 ? r.number != motion : r.iout != input_motion)) continue;
            const std::string name = fs::path(r.main_table).filename().string();
            const std::string where = runs[k].label + ": " + name;
            // The table is looked for beside the listing under its bare file name; an unreadable
            // one is skipped without a note and does not count as found.
            if (read_whole_file((p.list.parent_path() / name).string(), bytes).failed != file_step::none) continue;
            const csv_table t = read_csv_table(bytes);
            if (t.stop_line != 0) {
                m.notes.push_back(where + ": " + t.note);
                continue;
            }
            if (!t.kind_line.starts_with("TIME HISTORY --- ACCELERATION")) {
                m.notes.push_back(where + ": not an acceleration history");
                continue;
            }
            // Set before take_columns, so a table whose columns are all left out still suppresses
            // the missing-table note.
            found = true;
            take_columns(k, r.number, t, g, where, m);
        }
        if (!found)
            m.notes.push_back(runs[k].label + ": no " +
                              (motion != 0 ? "acceleration table of request " + std::to_string(motion)
                                           : std::string("input-motion table")));
    }
    return m;
}

check_records record_spectra(const suite_motions& m, const std::vector<suite_run>& runs, code_rule rule,
                             const std::vector<double>& periods) {
    check_records r;
    std::vector<double> with_zero{0.0};
    // Period 0 leads the grid so each spectrum's first value is the peak ground acceleration,
    // split off into pga below.
    with_zero.insert(with_zero.end(), periods.begin(), periods.end());
    // The component in direction `dir` of the node of c in its run, from any of its tables.
    const auto partner = [&](const motion_component& c, const char* dir) -> const motion_component* {
        // The first match in component order, across all of the run's tables.
        for (const motion_component& o : m.components)
            if (o.run == c.run && o.nond == c.nond && o.nmdl == c.nmdl && o.dir == dir) return &o;
        return nullptr;
    };
    for (const motion_component& c : m.components) {
        if (c.dir != "X" && c.dir != "Y") continue;
        const std::string name = runs[c.run].label + " NOND " + c.nond + " ";
        const std::string lost = runs[c.run].label + ": NOND " + c.nond + " " + c.dir;
        std::vector<double> s;
        if (rule != code_rule::asce7_16) {
            s = psa_spectrum(c.a, c.dt, with_zero, damping);
            r.names.push_back(name + c.dir);
        } else {
            // A pair is taken at its X; a component without its partner is said.
            const motion_component* other = partner(c, c.dir == "X" ? "Y" : "X");
            // X and Y alike get a note without a partner; a Y with its partner is passed over, its
            // pair being made at the X.
            if (other == nullptr) r.notes.push_back(lost + " has no partner: left out");
            if (other == nullptr || c.dir != "X") continue;
            if (other->dt != c.dt) {
                r.notes.push_back(lost + " and its Y differ in time step: left out");
                continue;
            }
            s = rotd100_spectrum(c.a, other->a, c.dt, with_zero, damping);
            r.names.push_back(name + "XY");
        }
        r.pga.push_back(s[0]);
        r.spectra.emplace_back(s.begin() + 1, s.end());
    }
    return r;
}
