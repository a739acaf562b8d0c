/*
 * Writes the conversion block of request cards. Each set whose request reaches it goes into a
 * group keyed by kind, set name, row count and step. Each set that is not reached gets a comment
 * line giving its reason instead. Groups keep the order in which their first set appears across
 * the files, and each group becomes one or more CONT/TITLE/OUTD requests. The block ends with END.
 */
#include "inventory/request_cards.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <tuple>

#include "results/kind_label.h"
#include "run/com_val_csv.h"
#include "text/fields.h"

namespace {

// Sets that share one table: the same kind and set name, and the same rows (count and step),
// since the table takes its rows and axis from one of its sets.
struct table_group {
    int kind = 0;
    std::string_view name;
    std::vector<const set_request*> items;
};

void write_request(std::ostream& out, std::string_view flag, const table_group& g, std::size_t from,
                   std::size_t count) {
    // FOUR and AMPL sets put 1 in the third field of the CONT line; every other name puts 0.
    const bool freq = g.name == "FOUR" || g.name == "AMPL";
    std::string s = "CONT\n";
    txt::put_i(s, g.kind, 8);
    txt::put_i(s, static_cast<long long>(count), 8);
    txt::put_i(s, freq ? 1 : 0, 8);
    s += "\nTITLE\n";
    s += kind_label(g.kind, std::string(flag));
    s += "\nOUTD\n";
    for (std::size_t i = from; i < from + count; ++i) {
        const set_request& q = *g.items[i];
        s += "        ";
        txt::put_i(s, q.key.nc5, 8);
        txt::put_i(s, q.key.nc6, 8);
        txt::put_i(s, q.key.ndir, 8);
        txt::put_i(s, q.key.nc4, 8);
        // Only SPEC sets carry the damping text, right-aligned in 16 columns after the four
        // 8-column fields.
        if (g.name == "SPEC") txt::put_right(s, q.damp, 16);
        s += '\n';
    }
    out << s;
}

}  // namespace

void write_cards(std::ostream& out, std::string_view flag, const std::vector<surveyed_file>& files) {
    out << "# Conversion block of csvconv --cards: every data set listed as ok by --inventory.\n";
    std::vector<table_group> groups;
    // The step is keyed by its bit pattern, so two steps share a group only when bitwise equal.
    // The mapped value is the group's index in `groups`.
    std::map<std::tuple<int, std::string_view, int, std::uint64_t>, std::size_t> group_of;
    for (const surveyed_file& f : files) {
        const file_survey& fs = *f.c->survey;
        for (std::size_t i = 0; i < fs.sets.size(); ++i) {
            const listed_set& s = fs.sets[i];
            const set_request& q = (*f.requests)[i];
            if (q.reach != "ok") {
                std::string c = "# left out: ";
                c += f.name;
                c += " set " + std::to_string(i + 1) + ' ' + std::string(s.h.name) + " kind " +
                     std::to_string(q.key.nc1) + ": " + q.reach + '\n';
                out << c;
                continue;
            }
            auto [at, fresh] = group_of.try_emplace(
                {q.key.nc1, s.h.name, s.h.nsize, std::bit_cast<std::uint64_t>(s.h.dt)}, groups.size());
            if (fresh) groups.push_back({q.key.nc1, s.h.name, {}});
            groups[at->second].items.push_back(&q);
        }
    }
    // Large groups are split into several requests; for example, 2500 items with a limit of 999
    // give requests of 999, 999 and 502 items.
    const std::size_t most = com_val_csv::npsmax;
    for (const table_group& g : groups)
        for (std::size_t from = 0; from < g.items.size(); from += most)
            write_request(out, flag, g, from, std::min(most, g.items.size() - from));
    out << "END\n";
}
