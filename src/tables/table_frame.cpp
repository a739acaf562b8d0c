/*
 * Builds the parts that all unit-101 tables share. The constructor sizes the per-column DIR. and
 * NMDL texts, works out the number width and the NONB text of each column, then the header, title
 * and identification rows go out through the frame's line output. row_builder assembles one row
 * from a first cell and groups of cells, and moves to a new line after 999 groups.
 */
#include "tables/table_frame.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "text/fields.h"

namespace {

// Fourteen blanks and a comma: the first cell of each identification row, and the leading empty
// cell of each group when the cells are paired.
constexpr std::string_view first_blank_cell = "              ,";
constexpr int max_groups = 999;

}  // namespace

table_frame::table_frame(com_val_csv& c, int req_n, gathered& gath)
    : com(c), n(req_n), g(gath), w(number_width(c, req_n, gath)) {
    // dir and ffs get one entry per column so that they can be indexed by j - 1 later, including
    // by the label code that fills DIR. before the rows are written.
    g.dir.resize(g.nwt.size());
    g.ffs.resize(g.nwt.size());
    swk.reserve(g.nwt.size());
    for (int j = 1; j <= columns(); ++j) swk.push_back(second_number_text(req().iout, item(j)));
}

int number_width(const com_val_csv& com, int n, const gathered& g) {
    long long lo = LLONG_MAX, hi = LLONG_MIN;
    for (int k : g.nwt) {
        const output_item& it = com.item(k, n);
        lo = std::min({lo, static_cast<long long>(it.nonb), static_cast<long long>(it.nond)});
        hi = std::max({hi, static_cast<long long>(it.nonb), static_cast<long long>(it.nond)});
    }
    // Largest magnitude of all NOND and NONB values. For example, -250 and 37 give m = 250; log10
    // of that is 2.39, truncated to 2, so the width is 4: three digits and a sign.
    long long m = g.nwt.empty() ? 0 : std::max(std::llabs(lo), hi);
    if (m == 0) return 1;
    return static_cast<int>(log10f(static_cast<float>(m))) + 2;
}

std::string second_number_text(int iout, const output_item& it) {
    // Blank for codes 40 and above and for codes ending in 4 to 9. For example, 13 gets text,
    // while 14 and 41 do not.
    if (iout >= 40 || iout % 10 >= 4) return {};
    std::string s = std::to_string(it.nonb);
    if (it.nmdl == 14) s += 'L';
    if (it.nmdl == 15) s += 'R';
    return s;
}

std::string kind_line(std::string_view prefix, std::string_view ti0, int iout, std::string_view selm) {
    std::string s(prefix);
    s += txt::rtrim(ti0);
    s += ", IOUT=NC1=";
    txt::put_i(s, iout, 3);
    if (!selm.empty()) {
        s += '(';
        s += txt::rtrim(selm);
        s += ')';
    }
    return s;
}

void write_title_lines(table_frame& t) {
    t.line("TITLE:" + std::string(txt::rtrim(t.req().title)));
    std::string s = "FACTER=";
    txt::put_f(s, t.req().fact, 8, 3);
    t.line(s);
    t.line("");
}

void write_id_rows(table_frame& t, id_rows r) {
    auto row = [&](std::string_view tag, auto cell) {
        row_builder b(t, first_blank_cell);
        std::string s;
        for (int j = 1; j <= t.columns(); ++j) {
            s.clear();
            if (r.paired) s += first_blank_cell;
            s += tag;
            cell(s, j);
            s += ',';
            b.group(s);
        }
        b.end();
    };
    row(" NOND=", [&](std::string& s, int j) { txt::put_i(s, t.item(j).nond, t.w); });
    if (r.nonb_text) row(" NONB=", [&](std::string& s, int j) { s += t.swk[static_cast<std::size_t>(j - 1)]; });
    if (r.nonb_number) row(" NONB=", [&](std::string& s, int j) { txt::put_i(s, t.item(j).nonb, t.w); });
    row(" DIR.=", [&](std::string& s, int j) { s += t.g.dir[static_cast<std::size_t>(j - 1)]; });
    row(" NMDL=", [&](std::string& s, int j) { s += t.g.ffs[static_cast<std::size_t>(j - 1)]; });
    if (r.dump) row(" DUMP=", [&](std::string& s, int j) { txt::put_f(s, t.item(j).dump, 5, 3); });
    t.line("");
}

row_builder::row_builder(table_frame& t, std::string_view first) : t_(t), line_(first) {}

std::string& row_builder::next_group() {
    // Checked before the group is added, so the 999th group stays on the current line. The 1000th
    // starts a new line that has no first cell.
    if (groups_ == max_groups) {
        t_.line(line_);
        line_.clear();
        groups_ = 0;
    }
    ++groups_;
    return line_;
}

void row_builder::group(std::string_view s) { next_group() += s; }

void row_builder::end() { t_.line(line_); }
