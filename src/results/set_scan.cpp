/*
 * Walks the data sets of a result file. walk_sets reads the records in order and hands each
 * non-set record to other. For a WAVE, SPEC, FOUR or AMPL header, it reads the header and the size
 * record that follows, in the widths set_layout fixes, and then offers the set to take. key_of
 * builds a set's lookup key under the flavour's direction rules. matches adds the SPEC damping
 * check, and find_set_scan is walk_sets with matches as its take.
 */
#include "results/set_scan.h"

#include <cmath>

#include "results/record_file.h"

namespace {

bool is_set_name(std::string_view s) { return s == "WAVE" || s == "SPEC" || s == "FOUR" || s == "AMPL"; }

// Reads the size record that follows header `h`. 0, -1 (end of file) or 1 (failure).
int read_size(record_file& f, const set_layout& lay, set_head& h) {
    std::string_view body;
    int st = f.read(body);
    if (st != 0) return st;
    // The 40-byte form applies only to WAVE sets in a double-precision layout with long_wave on.
    h.long_size = lay.dp && lay.long_wave && h.name == "WAVE";
    // The minimum body size is 24 bytes for single precision, 40 for the long double-precision
    // form and 12 for the short one. For example, with flag QEN and long_wave on, a WAVE set needs
    // 40 and a SPEC set needs 12.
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
    // values is where the set's values start: the offset just past the size record.
    h.values = f.position();
    return 0;
}

// Parses a header record and reads its size record. 0, -1 (end of file) or 1 (failure).
int read_head(record_file& f, const set_layout& lay, std::string_view body, set_head& h) {
    // The damping field at offset 28 is 8 bytes in double precision and 4 in single, hence 36 or
    // 32.
    if (body.size() < (lay.dp ? 36u : 32u)) return 1;
    read_head_fields(body, h);
    h.dmp4 = lay.dp ? static_cast<float>(get_f64(body, 28)) : get_f32(body, 28);
    return read_size(f, lay, h);
}

}  // namespace

void read_head_fields(std::string_view body, set_head& h) {
    h.name = body.substr(0, 4);
    h.nc1 = get_i32(body, 4);
    h.nc2 = get_i32(body, 8);
    h.nc3 = get_i32(body, 12);
    h.nc4 = get_i32(body, 16);
    h.nc5 = get_i32(body, 20);
    h.nc6 = get_i32(body, 24);
}

set_key key_of(const set_layout& lay, const set_head& h) {
    // By default nc2 is the direction and nc3 is not part of the key.
    set_key k{h.nc1, h.nc2, h.nc4, h.nc5, h.nc6};
    // Under KVAD, WAVE sets of kind 41 take their direction from nc6 and leave nc6 as 0.
    if (lay.kvad && h.name == "WAVE" && h.nc1 == 41) {
        k.ndir = h.nc6;
        k.nc6 = 0;
    }
    // An AMPL direction combines two fields: nc2 = 3 and nc3 = 2 give 32.
    if (h.name == "AMPL") k.ndir = 10LL * h.nc2 + h.nc3;
    if (lay.tesk && h.name == "WAVE" && h.nc1 == 48 && h.nc3 > 0) k.ndir = 10LL * h.nc2 + h.nc3;
    return k;
}

bool matches(const set_layout& lay, const set_head& h, const set_key& k, double damp) {
    if (key_of(lay, h) != k) return false;
    // Damping only decides SPEC sets, within 0.00001; dmp4 is stored as a float, so 0.05 compared
    // with 0.05f still passes.
    return h.name != "SPEC" || std::fabs(static_cast<double>(h.dmp4) - damp) < 0.00001;
}

set_layout layout_of(std::string_view flag, bool long_wave) {
    set_layout lay;
    // Every flag other than K4 and QEN gets the single-precision header and size record.
    lay.dp = flag == "K4" || flag == "QEN";
    lay.long_wave = long_wave;
    lay.kvad = flag == "KVAD";
    lay.tesk = flag == "TESK";
    return lay;
}

scan_result walk_sets(std::string_view bytes, const set_layout& lay, const std::function<bool(const set_head&)>& take,
                      const std::function<void(std::string_view, std::size_t)>& other) {
    record_file f;
    f.open_bytes(bytes);
    for (;;) {
        std::string_view body;
        // The offset is taken before the read, so any result or call to other points at the
        // record's length word.
        const std::size_t start = f.position();
        int st = f.read(body);
        // Ending exactly at a record boundary means no set is left to match.
        if (st == -1) return {scan_end::none_data, 0, {}, start};
        if (st != 0) return {scan_end::failed, st, {}, start};
        if (body.size() < 4 || !is_set_name(body.substr(0, 4))) {
            if (other) other(body, start);
            continue;
        }
        scan_result r;
        st = read_head(f, lay, body, r.h);
        // If the file ends after a header but before its size record, the set is reported as not
        // existing, at the position where reading stopped.
        if (st == -1) return {scan_end::not_exist, 0, {}, f.position()};
        if (st != 0) return {scan_end::failed, st, {}, f.position()};
        if (take(r.h)) {
            r.end = scan_end::found;
            return r;
        }
    }
}

scan_result find_set_scan(std::string_view bytes, const set_layout& lay, const set_key& k, double damp) {
    return walk_sets(bytes, lay, [&](const set_head& h) { return matches(lay, h, k, damp); });
}
