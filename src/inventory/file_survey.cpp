#include "inventory/file_survey.h"

#include <algorithm>
#include <cmath>

#include "results/record_file.h"

namespace {

// The value records of a set in file order: WAVE 1; SPEC 2; FOUR, AMPL 2, or 3 with the frequencies first.
int value_records(const set_layout& lay, std::string_view name) {
    if (name == "WAVE") return 1;
    if (name == "SPEC") return 2;
    return lay.dp ? 2 : 3;
}

float value(std::string_view rec, int i) { return get_f32(rec, 4 * static_cast<std::size_t>(i)); }

// Largest absolute value from row `first` on (from 0); a NaN never wins. Returns the row, or -1.
template <class F>
int peak_row(int nsize, int first, F&& magnitude, float& peak) {
    int row = -1;
    peak = 0;
    for (int i = first; i < nsize; ++i) {
        float m = magnitude(i);
        if (row < 0 ? m == m : m > peak) {
            peak = m;
            row = i;
        }
    }
    return row;
}

// Reads the value records of `s` from `bytes` and finds its peak; marks it broken when they do not hold
// nsize values each. Returns the offset of the first bad record, or 0.
std::size_t read_values(std::string_view bytes, const set_layout& lay, listed_set& s) {
    const set_head& h = s.h;
    record_file f;
    f.open_bytes(bytes.substr(h.values));
    std::string_view rec[3];
    const int count = value_records(lay, h.name);
    for (int i = 0; i < count; ++i) {
        std::size_t start = f.position();
        if (h.nsize < 0 || f.read(rec[i]) != 0 || rec[i].size() != 4 * static_cast<std::size_t>(h.nsize)) {
            s.broken = true;
            return h.values + start;
        }
    }
    const int n = h.nsize;
    int row = -1;
    if (h.name == "WAVE") {
        row = peak_row(n, 0, [&](int i) { return std::fabs(value(rec[0], i)); }, s.peak);
        if (row >= 0) s.at = static_cast<double>(static_cast<long long>(h.n2) - h.ifstp + row) * h.dt;
    } else if (h.name == "SPEC") {
        row = peak_row(n, 0, [&](int i) { return std::fabs(value(rec[1], i)); }, s.peak);
        if (row >= 0) s.at = value(rec[0], row);
    } else {
        // Amplitude as the frequency tables compute it; a transfer function's table leaves out the first point.
        const int re = count - 2, first = h.name == "AMPL" ? 1 : 0;
        row = peak_row(
            n, first,
            [&](int i) {
                float a = value(rec[re], i), b = value(rec[re + 1], i);
                return sqrtf(a * a + b * b);
            },
            s.peak);
        if (row >= 0) s.at = lay.dp ? row * h.dt : value(rec[0], row);
    }
    return 0;
}

}  // namespace

file_survey survey_file(std::string_view bytes, const set_layout& lay) {
    file_survey fs;
    scan_result end = walk_sets(
        bytes, lay,
        [&](const set_head& h) {
            fs.sets.push_back({h});
            return false;
        },
        [&](std::string_view body, std::size_t start) {
            if (body.substr(0, 4) != "MAXR") return;
            listed_set& s = fs.sets.emplace_back();
            s.maxr = true;
            s.h.name = body.substr(0, 4);
            s.h.values = start + 8 + body.size();
            if (body.size() >= 28) {
                s.h.nc1 = get_i32(body, 4);
                s.h.nc2 = get_i32(body, 8);
                s.h.nc3 = get_i32(body, 12);
                s.h.nc4 = get_i32(body, 16);
                s.h.nc5 = get_i32(body, 20);
                s.h.nc6 = get_i32(body, 24);
            }
        });
    std::size_t first_bad = 0;
    for (listed_set& s : fs.sets) {
        if (s.maxr) continue;
        std::size_t bad = read_values(bytes, lay, s);
        if (bad != 0 && first_bad == 0) first_bad = bad;
    }
    if (end.end != scan_end::none_data) {
        fs.whole = false;
        fs.stop = end.at;
    }
    if (first_bad != 0) {
        fs.stop = fs.whole ? first_bad : std::min(fs.stop, first_bad);
        fs.whole = false;
    }
    return fs;
}
