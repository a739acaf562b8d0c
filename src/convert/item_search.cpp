// Item search: finds the data set of every output item of a request in its result file and
// gathers the values into columns. Each result file is walked once, by the first request that
// reads it; gather_items_scan rescans the file for every item instead.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "convert/item_search.h"
#include "convert/prt_csv.h"
#include "results/set_scan.h"
#include "run/errcmn_set.h"
#include "run/file_names.h"
#include "tables/column_texts.h"
#include "text/fields.h"

namespace {

// `dst` becomes `n` values: those of the record (at most n), then zeros.
void copy_values(std::vector<float>& dst, std::string_view rec, int n) {
    dst.resize(static_cast<std::size_t>(n));
    std::size_t m = std::min(rec.size() / 4, dst.size());
    // The record holds the floats as get_f32 reads them, in the machine's byte order.
    if (m > 0) std::memcpy(dst.data(), rec.data(), 4 * m);
    std::fill(dst.begin() + static_cast<std::ptrdiff_t>(m), dst.end(), 0.0f);
}

// Reads the value records of the set of `h` and appends them as the next column (a time history's
// in place, in g.in_file). A record that does not hold the values its own size record counts is
// damage, never padded: 1. A set shorter than the table (the request's first set) is padded with
// zeros.
int read_column(record_file& f, const set_layout& lay, const set_head& h, gathered& g) {
    bool freq_first = !lay.dp && (h.name == "FOUR" || h.name == "AMPL");
    int count = h.name == "WAVE" ? 1 : freq_first ? 3 : 2;
    if (h.nsize < 0) return 1;
    std::string_view rec[3];
    for (int i = 0; i < count; ++i) {
        int st = f.read(rec[i]);
        if (st != 0) return st;
        if (rec[i].size() / 4 < static_cast<std::size_t>(h.nsize)) return 1;
    }
    if (g.nameh.empty()) {
        g.nameh = h.name;
        g.nsize2 = h.nsize;
    }
    int i = 0;
    if (freq_first) copy_values(g.ph1, rec[i++], g.nsize2);
    if (g.nameh == "WAVE") {
        g.in_file.push_back(rec[i].substr(0, 4 * std::min(rec[i].size() / 4, static_cast<std::size_t>(g.nsize2))));
        return 0;
    }
    copy_values(g.b.emplace_back(), rec[i++], g.nsize2);
    // Tables other than time histories read a second value array for every column.
    copy_values(g.c.emplace_back(), i < count ? rec[i] : std::string_view(), g.nsize2);
    return 0;
}

constexpr std::string_view file_kinds[] = {"*** FILE NAME = TP", "*** FILE NAME =  U", "*** FILE NAME = FB",
                                           "*** FILE NAME = TA"};

// Start of the 1009 message naming the result file of the flavour.
std::string_view file_kind(const com_val_csv& com) {
    std::size_t i = com.is("QEN") ? 1 : com.is("TESK") ? 2 : com.is("VORLE") ? 3 : 0;
    return i < std::size(file_kinds) ? file_kinds[i] : std::string_view();
}

void report_failure(com_val_csv& com, int unit, int status) {
    std::string m(20, ' ');
    m += file_kind(com);
    txt::put_i(m, unit / 10 % 10, 1);
    txt::put_i(m, unit % 10, 1);
    m += "  IOSTAT = ";
    txt::put_i(m, status, 5);
    m += " ***";
    errcmn_set(com, 1009, m);
}

void list_line(com_val_csv& com, std::string_view s) { com.lst.write_line(txt::rtrim(s)); }

std::string item_text(const output_item& it) {
    std::string s = "    (";
    s += " NODE=";
    txt::put_i(s, it.nond, 5);
    s += ", NONB=";
    txt::put_i(s, it.nonb, 5);
    s += ", NDRC=";
    txt::put_i(s, it.ndrc, 5);
    s += ", NMDL=";
    txt::put_i(s, it.nmdl, 5);
    s += ", DAMP=";
    txt::put_e(s, it.dump, 16, 7);
    s += ")";
    return s;
}

std::string not_found_line(int n, const output_item& it) {
    std::string s = "  *** COUT=";
    txt::put_i(s, n, 5);
    s += " NODE=";
    txt::put_i(s, it.nond, 5);
    s += " NONB=";
    txt::put_i(s, it.nonb, 5);
    s += " NDRC=";
    txt::put_i(s, it.ndrc, 5);
    s += " NMDL=";
    txt::put_i(s, it.nmdl, 5);
    s += "DATA IS NOT EXIST *** ";
    return s;
}

record_file* file_of(com_val_csv& com, int unit) {
    switch (unit) {
        case 7: return com.lu07 && com.u07.is_open() ? &com.u07 : nullptr;
        case 18: return com.ltp18 && com.tp18.is_open() ? &com.tp18 : nullptr;
        case 19: return com.ltp19 && com.tp19.is_open() ? &com.tp19 : nullptr;
        default: return nullptr;
    }
}

set_index& index_of(com_val_csv& com, int unit) { return unit == 7 ? com.ix07 : unit == 18 ? com.ix18 : com.ix19; }

std::string_view absent_text(int unit) {
    return unit == 7 ? ", U07 NOT EXIST )" : unit == 18 ? ", TP18 NOT EXIST )" : ", TP19 NOT EXIST )";
}

// Every item found through the index of its file, or (rescan) by walking the file anew.
int gather(com_val_csv& com, int n, gathered& g, bool rescan) {
    g = gathered{};
    com.nwts = 0;
    const output_request& r = com.r(n);
    int unit = unit_of_kind(com.flag, r.iout);
    record_file* f = file_of(com, unit);
    if (unit != 0 && f == nullptr) {
        std::string s = "    ( IOUT=";
        txt::put_i(s, r.iout, 5);
        s += absent_text(unit);
        list_line(com, s);
        return 0;
    }

    const set_layout lay = layout_of(com.flag, com.krd18 + com.krd19 >= 1);
    set_index* ix = nullptr;
    if (f != nullptr && !rescan) {
        ix = &index_of(com, unit);
        ix->build(f->bytes(), lay);
    }

    int nps = std::clamp(r.nps, 0, static_cast<int>(r.items.size()));
    for (int k = 1; k <= nps; ++k) {
        com.prog.items(k - 1, nps);
        const output_item& it = com.item(k, n);
        scan_result s;
        if (f != nullptr) {
            const set_key k = key_of(r.iout, it);
            s = ix != nullptr ? ix->find(k, it.dump) : find_set_scan(f->bytes(), lay, k, it.dump);
        }
        switch (s.end) {
            case scan_end::none_data:
                list_line(com, item_text(it) + " NONE DATA");
                continue;
            case scan_end::not_exist:
                list_line(com, not_found_line(n, it));
                continue;
            case scan_end::failed:
                report_failure(com, unit, s.status);
                return s.status;
            case scan_end::found:
                break;
        }
        list_line(com, item_text(it));
        record_file values;
        values.open_bytes(f->bytes().substr(s.h.values));
        int st = read_column(values, lay, s.h, g);
        if (st != 0) {
            report_failure(com, unit, st);
            return st;
        }
        g.nwt.push_back(k);
        // The axis of the table follows the set of the last item found.
        g.nsize = s.h.nsize;
        g.dt = s.h.dt;
        if (s.h.long_size) {
            g.n2 = s.h.n2;
            g.n3 = s.h.n3;
            g.ifstp = s.h.ifstp;
        }
    }
    com.prog.items(nps, nps);
    com.nsize = g.nsize;
    if (g.nameh.empty()) return 0;
    com.nwts = static_cast<int>(g.nwt.size());
    column_texts(com, n, g);
    return 0;
}

}  // namespace

int gather_items(com_val_csv& com, int n, gathered& g) { return gather(com, n, g, false); }

int gather_items_scan(com_val_csv& com, int n, gathered& g) { return gather(com, n, g, true); }

void copy_in_file_columns(gathered& g) {
    for (std::string_view rec : g.in_file) copy_values(g.b.emplace_back(), rec, g.nsize2);
    g.in_file.clear();
}
