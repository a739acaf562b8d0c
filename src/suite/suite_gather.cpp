/*
 * Reads each converted run of a suite back from its list file and the CSV tables that list names,
 * and collects per-column peaks, whole spectrum tables and notes on tables left out. read_status
 * classifies a run from its listing. gather_run then walks the listing's requests and each
 * request's main, fpac and eres table, and passes every complete table to take_table, which
 * appends into that run's own suite_gather. join_runs finally moves the per-run parts into one
 * gather in vector order, so status k stays with run k.
 */
#include "suite/suite_gather.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

#include "run/run_listing.h"
#include "run/whole_file.h"
#include "tables/csv_table.h"

namespace fs = std::filesystem;

namespace {

// Stands for a peak's value when its column holds none, so downstream code sees NaN.
constexpr double no_value = std::numeric_limits<double>::quiet_NaN();

// "**** ERROR NO. 1004 **** ..." gives 1004.
int error_number(const run_listing& l) {
    // Only the first end line holding "ERROR NO." counts; when no line does, the result is 0.
    for (const std::string& line : l.end_lines) {
        const std::size_t at = line.find("ERROR NO.");
        if (at == std::string::npos) continue;
        // Skips the nine characters of "ERROR NO." and then any spaces; when no digits follow,
        // from_chars leaves n at 0.
        std::size_t b = at + 9;
        while (b < line.size() && line[b] == ' ') ++b;
        int n = 0;
        std::from_chars(line.data() + b, line.data() + line.size(), n);
        return n;
    }
    return 0;
}

// A run is ok only when it has a result file, list_is_current holds, the list reads without error,
// the listing has no end lines and it records a normal end. Any end line makes the run failed even
// after a normal end. In every other case the status is returned as constructed, and `listing` is
// filled only once the list has been read.
run_status read_status(const run_place& p, run_listing& listing) {
    run_status s;
    if (!has_result_file(p)) {
        s.state = run_state::no_result_file;
        return s;
    }
    std::string bytes;
    if (!list_is_current(p) || error_number(read_whole_file(p.list, bytes)) != 0) return s;
    listing = read_run_listing(bytes);
    if (!listing.end_lines.empty()) {
        s.state = run_state::failed;
        s.error = error_number(listing);
    } else if (listing.normal_end) {
        s.state = run_state::ok;
    }
    return s;
}

// The key starts as the kind; then each identification field in order adds a "\x1f" separator, the
// tag, '=' and the value. For example, label "SA-X" with NOND=12 and DIR.=X gives
// "SA-X\x1fNOND=12\x1fDIR.=X". Tags other than the five named still enter the key.
column_id column_of(const csv_table& t, const table_series& s, std::size_t part) {
    column_id id;
    id.kind = s.label;
    if (id.kind.empty()) id.kind.append(1, '#').append(std::to_string(part));
    id.key = id.kind;
    for (const auto& [tag, value] : t.idents[s.ident].fields) {
        if (tag == "NOND") id.nond = value;
        else if (tag == "NONB") id.nonb = value;
        else if (tag == "DIR.") id.dir = value;
        else if (tag == "NMDL") id.nmdl = value;
        else if (tag == "DUMP") id.damp = value;
        id.key += '\x1f';
        id.key.append(tag);
        id.key += '=';
        id.key.append(value);
    }
    return id;
}

bool is_spectrum(const csv_table& t) { return t.axis_label == "PERIOD" || t.axis_label == "FREQUENCY"; }

// "_fpac1" of "case1_002_fpac1.csv".
std::string suffix_of(const std::string& name) {
    // Returns empty when there is no underscore, no ".csv", or the last underscore comes after the
    // ".csv".
    const std::size_t us = name.rfind('_'), dot = name.rfind(".csv");
    return us == std::string::npos || dot == std::string::npos || dot < us ? std::string() : name.substr(us, dot - us);
}

// Adds one table_peak per series, in column order. A table over periods or frequencies also adds
// one run_spectrum. That spectrum takes the table's abscissa and values by move, so `t` is left
// without them, and its ids line up with its values column by column.
void take_table(std::size_t run, int request, const std::string& suffix, csv_table& t, suite_gather& g) {
    std::vector<column_id> ids;
    for (std::size_t c = 0; c < t.series.size(); ++c) {
        const table_series& s = t.series[c];
        // Position within the identification column: the two cells of a pair share one.
        const std::size_t part = c > 0 && t.series[c - 1].ident == s.ident ? 2 : 1;
        ids.push_back(column_of(t, s, part));
        table_peak& p = g.peaks.emplace_back();
        p.run = run;
        p.request = request;
        p.table = suffix;
        p.id = ids.back();
        p.peak = s.peak_text;
        p.at = s.peak_at_text;
        // peak_row is read only when the series has a peak text.
        p.value = s.peak_text.empty() ? no_value : s.values[s.peak_row];
    }
    if (!is_spectrum(t)) return;
    run_spectrum& sp = g.spectra.emplace_back();
    sp.run = run;
    sp.request = request;
    sp.table = suffix;
    sp.abscissa = std::move(t.abscissa);
    sp.ids = std::move(ids);
    for (table_series& s : t.series) sp.values.push_back(std::move(s.values));
}

// Moves every element across, then replaces `from` with a fresh vector so its storage goes as
// well.
template <class T>
void append(std::vector<T>& to, std::vector<T>& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    from = std::vector<T>();
}

}  // namespace

run_status status_of(const run_place& p) {
    run_listing listing;
    return read_status(p, listing);
}

run_gather gather_run(const suite_run& run, std::size_t k, const fs::path& suite_folder) {
    run_gather out;
    suite_gather& g = out.taken;
    const run_place p = place_of(run, suite_folder);
    run_listing listing;
    out.status = read_status(p, listing);
    // Tables are read only for runs whose status is ok; other runs give just their status.
    if (out.status.state != run_state::ok) return out;
    // One buffer serves every table of the run.
    std::string bytes;
    for (const listed_request& r : listing.requests) {
        for (const std::string* slot : {&r.main_table, &r.fpac_table, &r.eres_table}) {
            if (slot->empty()) continue;
            // The tables stand beside the list file.
            const std::string name = fs::path(*slot).filename().string();
            if (const int st = error_number(read_whole_file(p.list.parent_path() / name, bytes)); st != 0) {
                // A request that found nothing names a table it does not write.
                if (st != ENOENT) g.notes.push_back(run.label + ": " + name + ": " + std::strerror(st));
                continue;
            }
            csv_table t = read_csv_table(bytes);
            // Part of a table would give a wrong peak: the table is left out, and said so.
            if (t.stop_line != 0) {
                g.notes.push_back(run.label + ": " + name + ": " + t.note);
                continue;
            }
            // The main table gets an empty suffix; the fpac and eres tables take theirs from their
            // file names.
            take_table(k, r.number, slot == &r.main_table ? std::string() : suffix_of(name), t, g);
        }
    }
    return out;
}

suite_gather join_runs(std::vector<run_gather>& each) {
    suite_gather g;
    for (run_gather& r : each) {
        // One status per entry, so status k belongs to the run gathered at each[k].
        g.status.push_back(r.status);
        append(g.peaks, r.taken.peaks);
        append(g.spectra, r.taken.spectra);
        append(g.notes, r.taken.notes);
    }
    return g;
}
