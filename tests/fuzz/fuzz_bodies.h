// What each fuzz target does with one input, shared by the libFuzzer entries (*_fuzz.cpp) and
// the replay test. Each returns the broken invariants, empty when the input was handled soundly.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>

#include "control/fixed_fields.h"
#include "control/read_requests.h"
#include "inventory/inventory_listing.h"
#include "inventory/request_cards.h"
#include "report/chart_measures.h"
#include "results/kind_label.h"
#include "tables/csv_table.h"
#include "tables/plain_csv.h"
#include "convert/prt_csv.h"
#include "tables/write_table.h"
#include "run/answer_reader.h"
#include "run/com_val_csv.h"
#include "run/file_names.h"
#include "results/result_probe.h"
#include "suite/csv_cells.h"
#include "suite/suite_file.h"
#include "suite/target_text.h"
#include "text/fields.h"

namespace fuzz {

inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void check(std::string& faults, bool ok, const char* what) {
    if (!ok) (faults += what) += '\n';
}

// Bytes of an input data file through the control reader.
inline std::string control_reader(std::string_view text) {
    com_val_csv com;
    // Messages of malformed blocks go to a list file that discards them.
    com.lst.open_write("/dev/null");
    int st = read_requests(text, com);
    std::string faults;
    check(faults, st == 0 || st == 1, "status other than 0 or 1");
    check(faults, com.cont == static_cast<int>(com.req.size()), "cont differs from the rows of the table");
    for (const output_request& r : com.req) {
        check(faults, r.nps <= com_val_csv::npsmax, "nps above npsmax");
        check(faults, r.items.size() <= static_cast<std::size_t>(com_val_csv::npsmax), "more items than npsmax");
        check(faults, r.title.size() <= 96, "title longer than 96");
        check(faults, r.fact != 0, "factor 0");
    }
    // The numbers of the request lines and item lines in their fields, and the kind labels.
    for (const output_request& r : com.req) {
        std::string line;
        txt::put_i(line, r.iout, 2);
        txt::put_i(line, r.nps, 2);
        txt::put_f(line, r.fact, 8, 4);
        txt::put_f(line, r.band, 8, 4);
        txt::put_f(line, r.damp, 8, 4);
        txt::put_f(line, r.tsts, 8, 4);
        txt::put_f(line, r.tend, 8, 4);
        for (const output_item& it : r.items) txt::put_e(line, it.dump, 16, 7);
        check(faults, line.size() == 2 * 2 + 5 * 8 + 16 * r.items.size(), "field of another width");
        for (const char* flag : {"K4", "QEN", "TESK", "VORLE"}) kind_label(r.iout, flag);
    }
    // A table without a malformed block holds every item its requests announce.
    if (st == 0)
        for (const output_request& r : com.req)
            check(faults, r.items.size() == static_cast<std::size_t>(std::max(r.nps, 0)), "items differ from nps");
    return faults;
}

// Bytes typed at a prompt through the answer reader and the names built from an answer.
inline std::string answer_reader(std::string_view text) {
    std::string faults;
    answer_line a = parse_answer_line(text);
    if (a.kind != answer_line::value) check(faults, a.text.empty(), "text without a value");

    std::istringstream in{std::string(text)};
    std::string buf;
    int st;
    while ((st = read_answer(in, buf)) == 0) {
        check(faults, buf.size() <= answer_width, "answer longer than its field");
        check(faults, buf.empty() || buf.back() != ' ', "answer with a trailing blank");
        std::string stem = input_stem(buf);
        check(faults, stem.size() <= buf.size(), "input stem longer than the answer");
        for (const char* flag : {"K4", "KVAD", "LURO", "QEN", "TESK", "VORLE"}) {
            std::string rs = result_stem(flag, buf);
            check(faults, rs.size() <= buf.size(), "result stem longer than the answer");
            result_file_names(flag, rs);
        }
    }
    check(faults, st == -1, "end of input not reported as -1");
    return faults;
}

// A fixed request table of several kinds: two time histories with both spectra, a response
// spectrum with its damping, a Fourier transform, a transfer function and two element kinds.
inline void fixed_requests(com_val_csv& com) {
    auto add = [&](int iout, std::initializer_list<output_item> items) -> output_request& {
        output_request& r = com.req.emplace_back();
        r.iout = iout;
        r.nps = static_cast<int>(items.size());
        int i = 1;
        for (const output_item& it : items) com.item(i++, static_cast<int>(com.req.size())) = it;
        return r;
    };
    output_request& wave = add(1, {{101, 0, 1, 1, 0}, {102, 0, 2, 1, 0}});
    wave.icalf = 1;
    wave.band = 0.2;
    wave.icale = 1;
    wave.npnt = 20;
    wave.damp = 0.05;
    wave.tsts = 0.02;
    wave.tend = 2.0;
    add(11, {{101, 0, 1, 1, 0.05}});
    add(21, {{101, 0, 1, 1, 0}});
    add(31, {{101, 0, 11, 1, 0}});
    add(41, {{201, 0, 1, 1, 0}});
    add(48, {{201, 0, 11, 1, 0}});
    com.cont = static_cast<int>(com.req.size());
}

// Bytes of a result file, as every result file of every flavour, through the item search and,
// for what it finds, the table writers; every output goes to /dev/null.
inline std::string result_search(std::string_view bytes) {
    std::string faults;
    const int krd = probe_krd(bytes);
    check(faults, krd == 0 || krd == 1, "probe other than 0 or 1");
    for (const char* flag : {"K4", "KVAD", "LURO", "QEN", "TESK", "VORLE"}) {
        com_val_csv com;
        com.flag = flag;
        for (record_file* f : {&com.tp18, &com.tp19, &com.u07}) f->open_bytes(bytes);
        com.ltp18 = com.ltp19 = com.lu07 = true;
        com.krd18 = com.krd19 = krd;
        fixed_requests(com);
        for (text_file* t : {&com.lst, &com.csv101, &com.csv102, &com.csv103}) t->open_write("/dev/null");
        for (int n = 1; n <= com.cont; ++n) {
            gathered g;
            if (gather_items(com, n, g) != 0) continue;
            const std::size_t cols = static_cast<std::size_t>(com.nwts);
            check(faults, g.nwt.size() == cols && g.b.size() + g.in_file.size() == cols, "columns differ from nwts");
            check(faults, g.nameh.empty() || g.nameh == "WAVE" || g.c.size() == cols, "second values missing");
            check(faults, g.nsize2 >= 0 && static_cast<std::size_t>(g.nsize2) <= bytes.size() / 4,
                  "rows beyond what the file holds");
            for (const auto& col : g.b) check(faults, col.size() == static_cast<std::size_t>(g.nsize2), "short column");
            for (std::string_view col : g.in_file)
                check(faults, col.size() <= 4 * static_cast<std::size_t>(g.nsize2), "column longer than the table");
            for (const auto& col : g.c) check(faults, col.size() == static_cast<std::size_t>(g.nsize2), "short column");
            check(faults, std::is_sorted(g.nwt.begin(), g.nwt.end()), "columns out of item order");
            for (int k : g.nwt) check(faults, k >= 1 && k <= com.r(n).nps, "column of no item");
            if (com.nwts <= 0) continue;
            write_table(com, n, g);
            if (g.nameh == "WAVE") spectral_followup(com, n, g);
        }
    }
    return faults;
}

// Bytes of a result file, as a file of every unit under every flavour, through the inventory: each
// set it calls ok is the one the item search takes for its listed fields, and its cards read back
// as requests for exactly the ok sets.
inline std::string inventory(std::string_view bytes) {
    std::string faults;
    const int krd = probe_krd(bytes);
    for (const char* flag : {"K4", "KVAD", "LURO", "QEN", "TESK", "VORLE"}) {
        for (int unit : {18, 19, 7, 0}) {
            reach_context c;
            c.flag = flag;
            c.unit = unit;
            c.lay = layout_of(flag, krd != 0);
            file_survey s = survey_file(bytes, c.lay, c.index);
            c.survey = &s;
            const std::vector<set_request> q = requests_for(c);
            check(faults, q.size() == s.sets.size(), "a set without its request line");
            check(faults, s.whole || s.stop <= bytes.size(), "stop beyond the end of the file");
            const auto broken =
                std::count_if(s.sets.begin(), s.sets.end(), [](const listed_set& l) { return l.broken; });
            check(faults, static_cast<std::size_t>(broken) == s.broken, "broken sets miscounted");
            check(faults,
                  s.broken == 0 || (s.first_broken >= 1 && s.first_broken <= s.sets.size() &&
                                    s.sets[s.first_broken - 1].broken),
                  "the first broken set is not broken");
            check(faults, s.whole == (!s.stopped && s.broken == 0), "whole although broken or stopped");
            std::size_t ok = 0;
            for (std::size_t i = 0; i < q.size(); ++i) {
                if (q[i].reach != "ok") continue;
                ++ok;
                output_item it{q[i].key.nc5, q[i].key.nc6, static_cast<int>(q[i].key.ndir), q[i].key.nc4, 0};
                (void)fixed_fields(q[i].damp).f(16, it.dump);
                scan_result r = find_set_scan(bytes, c.lay, key_of(q[i].key.nc1, it), it.dump);
                check(faults, r.end == scan_end::found && r.h.values == s.sets[i].h.values,
                      "an ok set that its fields do not fetch");
            }
            std::ostringstream listing, cards;
            write_listing(listing, "fuzz", bytes.size(), c, q);
            write_cards(cards, flag, {{"fuzz", &c, &q}});
            com_val_csv com;
            com.flag = flag;
            com.lst.open_write("/dev/null");
            check(faults, read_requests(cards.str(), com) == 0, "cards the control reader refuses");
            std::size_t items = 0;
            for (const output_request& r : com.req) items += static_cast<std::size_t>(r.nps);
            check(faults, items == ok, "cards for other sets than the ok ones");
        }
    }
    return faults;
}

// Bytes as a table of the converter through the table reader: every series as long as the
// abscissa, peaks that are the first largest finite values, and a note exactly when reading
// stopped early, naming a line the bytes have.
inline std::string table_reader(std::string_view bytes) {
    std::string faults;
    const csv_table t = read_csv_table(bytes);
    check(faults, (t.stop_line == 0) == t.note.empty(), "a note without a stop line, or the reverse");
    check(faults, t.note.empty() || t.note.starts_with("line " + std::to_string(t.stop_line) + ": "),
          "a note that does not name its line");
    // At most the line after the last one, where a cut table ends.
    const auto line_feeds = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    check(faults, t.stop_line <= line_feeds + 2, "stop line beyond the end of the bytes");
    const std::size_t rows = t.abscissa.size();
    for (const table_series& s : t.series) {
        check(faults, s.ident < t.idents.size(), "series of no identification column");
        check(faults, s.values.size() == rows, "series of another length than the abscissa");
        if (s.values.size() != rows) continue;
        std::size_t nans = 0, peak = rows;
        for (std::size_t r = 0; r < rows; ++r) {
            if (std::isnan(s.values[r])) {
                ++nans;
                continue;
            }
            check(faults, std::isfinite(s.values[r]), "an infinite value");
            if (peak == rows || std::fabs(s.values[r]) > std::fabs(s.values[peak])) peak = r;
        }
        check(faults, nans == s.no_value_cells, "cells without value miscounted");
        check(faults, s.peak_text.empty() == (peak == rows), "peak text without a peak, or the reverse");
        check(faults, peak == rows || s.peak_row == peak, "peak not at the first largest value");
    }
    return faults;
}

// Bytes as a suite file: refused with a message naming a line the bytes have, or read into runs
// whose required cells are filled and labels distinct, and which read back the same when written
// out again cell by cell.
inline std::string suite_file(std::string_view bytes) {
    std::string faults;
    const ::suite_file s = read_suite_file(bytes);
    check(faults, s.error.empty() != s.runs.empty(), "runs and an error together, or neither");
    const auto lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    if (!s.error.empty()) {
        std::size_t line = 0;
        const bool named = std::sscanf(s.error.c_str(), "line %zu: ", &line) == 1;
        check(faults, named && line >= 1 && line <= lines, "an error that does not name a line of the bytes");
        return faults;
    }
    std::string again = "label,folder,input,result,flavour,group,im\n";
    std::size_t last = 0;
    for (const suite_run& r : s.runs) {
        check(faults, !r.label.empty() && !r.folder.empty() && !r.input.empty() && !r.result.empty(), "an empty cell taken");
        check(faults, r.line > last && r.line <= lines, "lines out of order");
        last = r.line;
        for (const std::string* c : {&r.label, &r.folder, &r.input, &r.result, &r.flavour, &r.group}) {
            put_cell(again, *c);
            again += ',';
        }
        put_cell(again, r.im);
        again += '\n';
    }
    const ::suite_file t = read_suite_file(again);
    check(faults, t.runs.size() == s.runs.size(), "written out, the runs do not read back");
    for (std::size_t i = 0; i < std::min(s.runs.size(), t.runs.size()); ++i) {
        const suite_run &a = s.runs[i], &b = t.runs[i];
        check(faults, a.label == b.label && a.folder == b.folder && a.input == b.input && a.result == b.result &&
                          a.flavour == b.flavour && a.group == b.group && a.im == b.im,
              "a run that reads back otherwise");
    }
    return faults;
}

// Bytes of a measures sheet: its cells written back and read again come out the same, and the
// report takes from it one cell per measure shown.
inline std::string measures_sheet(std::string_view bytes) {
    std::string faults;
    const std::vector<std::vector<std::string>> rows = read_plain_csv(bytes);
    std::string text;
    for (const std::vector<std::string>& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += ',';
            put_csv_cell(text, row[i]);
        }
        text += '\n';
    }
    check(faults, read_plain_csv(text) == rows, "cells written back read differently");
    const sheet_measures m = read_sheet_measures(bytes);
    for (const auto& entry : m.cells) check(faults, entry.second.size() == m.names.size(), "a row of another width than the names");
    return faults;
}

// The first line of the bytes as the text of --target, the rest as a target file: a text is
// refused or gives a code shape that is finite and above 0 at every period; a file is refused
// naming a line of the bytes, or gives points of rising periods 0 or above and Sa above 0.
inline std::string target_text(std::string_view bytes) {
    std::string faults;
    const std::size_t nl = bytes.find('\n');
    const std::string_view text = bytes.substr(0, nl), file = nl == std::string_view::npos ? "" : bytes.substr(nl + 1);
    std::string why;
    const target_spectrum ts = parse_target(text, why);
    if (why.empty() && ts.kind != target_kind::file)
        for (double t : {0.0, 0.01, 0.1, 0.5, 1.0, 2.0, 4.0, 10.0}) {
            const double sa = target_sa(ts, t);
            check(faults, std::isfinite(sa) && sa > 0, "a code shape not finite and above 0");
        }
    target_spectrum points;
    read_target_points(file, points, why);
    if (!why.empty()) {
        std::size_t line = 0;
        const bool named = std::sscanf(why.c_str(), "line %zu: ", &line) == 1;
        const auto lines = static_cast<std::size_t>(std::count(file.begin(), file.end(), '\n')) + 1;
        check(faults, why == "no points" || (named && line >= 1 && line <= lines), "an error that names no line of the file");
        return faults;
    }
    check(faults, !points.period.empty() && points.period.size() == points.sa.size(), "points without their Sa");
    for (std::size_t k = 0; k < points.period.size(); ++k) {
        check(faults, points.period[k] >= 0 && (k == 0 || points.period[k] > points.period[k - 1]), "periods not rising");
        check(faults, std::isfinite(points.sa[k]) && points.sa[k] > 0, "an Sa not finite and above 0");
    }
    return faults;
}

}  // namespace fuzz
