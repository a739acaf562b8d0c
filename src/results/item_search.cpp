// Item search: finds the data set of every output item of a request in its result file and
// gathers the values into columns. Each item rescans its file from the first record.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "results/prt_csv.h"
#include "run/stages.h"
#include "text/fields.h"

namespace {

// Header and size record of one data set, as read.
struct set_head {
    std::string_view name;
    int nc1 = 0, nc2 = 0, nc3 = 0, nc4 = 0, nc5 = 0, nc6 = 0;
    float dmp4 = 0;
    int nsize = 0;
    double dt = 0;
    bool long_size = false;
    int n2 = 1, n3 = 0, ifstp = 0;
};

// How the result files of this run are laid out.
struct layout {
    bool dp = true;          // double-precision header and size record (K4, QEN)
    bool long_wave = false;  // WAVE size records read in their 40-byte form
    bool kvad = false;
    bool tesk = false;
};

enum class outcome { found, none_data, not_exist, failed };

struct scan_result {
    outcome end = outcome::none_data;
    int status = 0;
    set_head h;
};

bool is_set_name(std::string_view s) { return s == "WAVE" || s == "SPEC" || s == "FOUR" || s == "AMPL"; }

// Reads the size record that follows header `h`. 0, -1 (end of file) or 1 (failure).
int read_size(record_file& f, const layout& lay, set_head& h) {
    std::string_view body;
    int st = f.read(body);
    if (st != 0) return st;
    h.long_size = lay.dp && lay.long_wave && h.name == "WAVE";
    std::size_t need = !lay.dp ? 24 : h.long_size ? 40 : 12;
    if (body.size() < need) return 1;
    h.nsize = get_i32(body, 0);
    if (lay.dp) {
        h.dt = get_f64(body, 4);
        if (h.long_size) {
            h.n2 = get_i32(body, 28);
            h.n3 = get_i32(body, 32);
            h.ifstp = get_i32(body, 36);
        }
    } else {
        h.dt = get_f32(body, 4);
    }
    return 0;
}

// Parses a header record and reads its size record. 0, -1 (end of file) or 1 (failure).
int read_head(record_file& f, const layout& lay, std::string_view body, set_head& h) {
    if (body.size() < (lay.dp ? 36u : 32u)) return 1;
    h.name = body.substr(0, 4);
    h.nc1 = get_i32(body, 4);
    h.nc2 = get_i32(body, 8);
    h.nc3 = get_i32(body, 12);
    h.nc4 = get_i32(body, 16);
    h.nc5 = get_i32(body, 20);
    h.nc6 = get_i32(body, 24);
    h.dmp4 = lay.dp ? static_cast<float>(get_f64(body, 28)) : get_f32(body, 28);
    return read_size(f, lay, h);
}

bool matches(const layout& lay, const set_head& h, int iout, const output_item& it) {
    long long ndir = h.nc2;
    int nc6 = h.nc6;
    if (lay.kvad && h.name == "WAVE" && h.nc1 == 41) {
        ndir = h.nc6;
        nc6 = 0;
    }
    if (h.name == "AMPL") ndir = 10LL * h.nc2 + h.nc3;
    if (lay.tesk && h.name == "WAVE" && h.nc1 == 48 && h.nc3 > 0) ndir = 10LL * h.nc2 + h.nc3;
    if (h.nc1 != iout || ndir != it.ndrc || h.nc4 != it.nmdl || h.nc5 != it.nond || nc6 != it.nonb) return false;
    return h.name != "SPEC" || std::fabs(static_cast<double>(h.dmp4) - it.dump) < 0.00001;
}

// Scans `f` from its first record for the first data set of item `it`. On `found` the file
// stands at the first value record of that set.
scan_result find_set(record_file& f, const layout& lay, int iout, const output_item& it) {
    f.rewind();
    for (;;) {
        std::string_view body;
        int st = f.read(body);
        if (st == -1) return {outcome::none_data, 0, {}};
        if (st != 0) return {outcome::failed, st, {}};
        if (body.size() < 4 || !is_set_name(body.substr(0, 4))) continue;
        scan_result r;
        st = read_head(f, lay, body, r.h);
        if (st == -1) return {outcome::not_exist, 0, {}};
        if (st != 0) return {outcome::failed, st, {}};
        if (matches(lay, r.h, iout, it)) {
            r.end = outcome::found;
            return r;
        }
    }
}

// `dst` becomes `n` values: those of the record (at most n), then zeros.
void copy_values(std::vector<float>& dst, std::string_view rec, int n) {
    dst.assign(static_cast<std::size_t>(n), 0.0f);
    std::size_t m = std::min(rec.size() / 4, dst.size());
    for (std::size_t i = 0; i < m; ++i) dst[i] = get_f32(rec, 4 * i);
}

// Reads the value records of the set of `h` and appends them as the next column.
int read_column(record_file& f, const layout& lay, const set_head& h, gathered& g) {
    bool freq_first = !lay.dp && (h.name == "FOUR" || h.name == "AMPL");
    int count = h.name == "WAVE" ? 1 : freq_first ? 3 : 2;
    std::string_view rec[3];
    for (int i = 0; i < count; ++i) {
        int st = f.read(rec[i]);
        if (st != 0) return st;
    }
    int i = 0;
    if (freq_first) copy_values(g.ph1, rec[i++], g.nsize2);
    copy_values(g.b.emplace_back(), rec[i++], g.nsize2);
    // Tables other than time histories read a second value array for every column.
    if (g.nameh != "WAVE") copy_values(g.c.emplace_back(), i < count ? rec[i] : std::string_view(), g.nsize2);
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

// Unit read for kind `iout`: 18, 19 or 7; 0 when the kind reads no file (kind 40).
int unit_of(const com_val_csv& com, int iout) {
    if (com.is("QEN")) return 7;
    if (com.is("TESK")) return 19;
    return iout < 40 ? 18 : iout > 40 ? 19 : 0;
}

record_file* file_of(com_val_csv& com, int unit) {
    switch (unit) {
        case 7: return com.lu07 && com.u07.is_open() ? &com.u07 : nullptr;
        case 18: return com.ltp18 && com.tp18.is_open() ? &com.tp18 : nullptr;
        case 19: return com.ltp19 && com.tp19.is_open() ? &com.tp19 : nullptr;
        default: return nullptr;
    }
}

std::string_view absent_text(int unit) {
    return unit == 7 ? ", U07 NOT EXIST )" : unit == 18 ? ", TP18 NOT EXIST )" : ", TP19 NOT EXIST )";
}

// Most values a value record at the current position could hold: the rest of the file.
int room_for_values(const record_file& f) {
    std::size_t rest = f.bytes().size() - f.position();
    std::size_t n = rest >= 8 ? (rest - 8) / 4 : 0;
    return static_cast<int>(std::min<std::size_t>(n, 0x7fffffff));
}

}  // namespace

int gather_items(com_val_csv& com, int n, gathered& g) {
    g = gathered{};
    com.nwts = 0;
    const output_request& r = com.r(n);
    int unit = unit_of(com, r.iout);
    record_file* f = file_of(com, unit);
    if (unit != 0 && f == nullptr) {
        std::string s = "    ( IOUT=";
        txt::put_i(s, r.iout, 5);
        s += absent_text(unit);
        list_line(com, s);
        return 0;
    }

    layout lay;
    lay.dp = com.is("K4") || com.is("QEN");
    lay.long_wave = com.krd18 + com.krd19 >= 1;
    lay.kvad = com.is("KVAD");
    lay.tesk = com.is("TESK");

    int nps = std::clamp(r.nps, 0, static_cast<int>(r.items.size()));
    for (int k = 1; k <= nps; ++k) {
        const output_item& it = com.item(k, n);
        scan_result s;
        if (f != nullptr) s = find_set(*f, lay, r.iout, it);
        switch (s.end) {
            case outcome::none_data:
                list_line(com, item_text(it) + " NONE DATA");
                continue;
            case outcome::not_exist:
                list_line(com, not_found_line(n, it));
                continue;
            case outcome::failed:
                report_failure(com, unit, s.status);
                return s.status;
            case outcome::found:
                break;
        }
        list_line(com, item_text(it));
        if (g.nameh.empty()) {
            g.nameh = s.h.name;
            // A broken size field must not size the table beyond what the file holds.
            g.nsize2 = std::min(std::max(s.h.nsize, 0), room_for_values(*f));
        }
        int st = read_column(*f, lay, s.h, g);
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
    com.nsize = g.nsize;
    if (g.nameh.empty()) return 0;
    com.nwts = static_cast<int>(g.nwt.size());
    column_texts(com, n, g);
    return 0;
}
