#include "inventory/set_reach.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "control/fixed_fields.h"
#include "control/read_requests.h"
#include "run/com_val_csv.h"
#include "run/file_names.h"
#include "text/fields.h"

namespace {

// What an 8-column integer field of a card can hold.
bool fits_card(long long v) { return v >= -9999999 && v <= 99999999; }

// Ordinal (from 1) of the surveyed set whose values start at `values`, or 0.
int ordinal_of(const file_survey& s, std::size_t values) {
    auto it = std::lower_bound(s.sets.begin(), s.sets.end(), values,
                               [](const listed_set& l, std::size_t v) { return l.h.values < v; });
    return it != s.sets.end() && it->h.values == values ? static_cast<int>(it - s.sets.begin()) + 1 : 0;
}

// The set a request of kind `iout` with item `it` takes: its ordinal, or 0 when none.
int taken_by(const reach_context& c, int iout, const output_item& it) {
    scan_result r = c.index.find(key_of(iout, it), it.dump);
    return r.end == scan_end::found ? ordinal_of(*c.survey, r.h.values) : 0;
}

// Why no request reaches set `s` whatever its item line says; empty when one may.
std::string unreachable(const reach_context& c, const listed_set& s, const set_key& k) {
    if (s.broken) return "broken";
    if (s.maxr) return "maxr";
    const int unit = unit_of_kind(c.flag, k.nc1);
    if (unit == 0) return "unit:none";
    if (unit != c.unit) return "unit:" + std::to_string(unit);
    if (c.stem_file != 0) return "stem:" + std::to_string(c.stem_file);
    const std::pair<const char*, long long> fields[] = {
        {"kind", k.nc1}, {"ndrc", k.ndir}, {"nmdl", k.nc4}, {"nond", k.nc5}, {"nonb", k.nc6}};
    for (const auto& [name, v] : fields)
        if (!fits_card(v)) return std::string("wide:") + name;
    if (k.nc6 != 0 && !kind_keeps_nonb(c.flag, k.nc1)) return "cleared:nonb";
    return {};
}

// Damping texts for `dmp4` that fit the 16 columns of the OUTD line, shortest first.
std::vector<std::string> damping_texts(float dmp4) {
    std::vector<std::string> v;
    if (!std::isfinite(dmp4)) return v;
    for (int d = 1; d <= 9; ++d) {
        std::string s = txt::ff(dmp4, 16, d);
        if (s.find('*') == std::string::npos) v.emplace_back(txt::ltrim(s));
    }
    v.emplace_back(txt::ltrim(txt::fe(dmp4, 16, 8)));
    // Just inside the match window on either side, away from a close damping of an earlier set.
    for (double nudge : {-9e-6, 9e-6}) {
        std::string s = txt::ff(static_cast<double>(dmp4) + nudge, 16, 8);
        if (s.find('*') == std::string::npos) v.emplace_back(txt::ltrim(s));
    }
    return v;
}

}  // namespace

set_request request_for(const reach_context& c, int ordinal) {
    const listed_set& s = c.survey->sets[static_cast<std::size_t>(ordinal - 1)];
    set_request q;
    q.key = key_of(c.lay, s.h);
    const bool spec = s.h.name == "SPEC" && !s.maxr;
    q.damp = spec ? std::string(txt::ltrim(txt::fe(s.h.dmp4, 16, 8))) : "0";
    q.reach = unreachable(c, s, q.key);
    if (!q.reach.empty()) return q;

    // The reader keeps a damping only for the kinds of stored spectra; any other is read as 0.
    const std::vector<std::string> texts =
        spec && kind_keeps_dump(q.key.nc1) ? damping_texts(s.h.dmp4) : std::vector<std::string>{"0"};
    output_item it{q.key.nc5, q.key.nc6, static_cast<int>(q.key.ndir), q.key.nc4, 0};
    int first_taken = 0;
    for (const std::string& t : texts) {
        it.dump = 0;
        fixed_fields(t).f(16, it.dump);
        if (!matches(c.lay, s.h, key_of(q.key.nc1, it), it.dump)) continue;
        const int taken = taken_by(c, q.key.nc1, it);
        if (first_taken == 0) {
            first_taken = taken;
            q.damp = t;
        }
        if (taken == ordinal) {
            q.damp = t;
            q.reach = "ok";
            return q;
        }
    }
    if (first_taken != 0) q.reach = "shadowed:" + std::to_string(first_taken);
    else q.reach = spec && kind_keeps_dump(q.key.nc1) ? "wide:damp" : spec ? "cleared:damp" : "broken";
    return q;
}

std::vector<set_request> requests_for(const reach_context& c) {
    std::vector<set_request> v;
    v.reserve(c.survey->sets.size());
    for (std::size_t i = 1; i <= c.survey->sets.size(); ++i) v.push_back(request_for(c, static_cast<int>(i)));
    return v;
}
