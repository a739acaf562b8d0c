/*
 * Writes the inventory text of one result file: a "# FILE" summary line, a column header, then one
 * line per surveyed set. Name, size, peak and abscissa come from the survey; key fields, damping
 * text and reach come from the matching request. Columns are right-aligned by cell and separated
 * by single spaces.
 */
#include "inventory/inventory_listing.h"

#include <algorithm>
#include <ostream>
#include <string>

#include "results/kind_label.h"
#include "text/fields.h"

namespace {

// Columns right-justified in their widths, never cut: a wider text widens its column.
void cell(std::string& line, std::string_view text, int w) {
    line += ' ';
    txt::put_right(line, text, std::max(w, static_cast<int>(text.size())));
}

// The number is formatted into 20 places, then its padding is trimmed so that cell does the
// aligning.
void int_cell(std::string& line, long long v, int w) { cell(line, txt::ltrim(txt::fi(v, 20)), w); }

constexpr int set_w = 6, int_w = 8, damp_w = 16, real_w = 14;

}  // namespace

void write_listing(std::ostream& out, std::string_view name, std::size_t bytes, const reach_context& c,
                   const std::vector<set_request>& requests) {
    const file_survey& fs = *c.survey;
    std::string head = "# FILE ";
    head += name;
    head += c.lay.dp ? ": double precision, " : ": single precision, ";
    head += "data sets " + std::to_string(fs.sets.size()) + ", bytes " + std::to_string(bytes) + ", unit ";
    head += c.unit == 0 ? std::string("none") : std::to_string(c.unit);
    out << head << '\n';

    std::string h;
    cell(h, "set", set_w);
    h += " name";
    for (const char* n : {"kind", "ndrc", "nmdl", "nond", "nonb"}) cell(h, n, int_w);
    cell(h, "damp", damp_w);
    cell(h, "nsize", int_w);
    for (const char* n : {"dt", "peak", "at"}) cell(h, n, real_w);
    h += " reach label";
    // Drops the space that cell put in front of the first column, so the line starts at column 0.
    out << h.substr(1) << '\n';

    const std::string flag(c.flag);
    for (std::size_t i = 0; i < fs.sets.size(); ++i) {
        const listed_set& s = fs.sets[i];
        // requests must hold one entry for each survey set, in the same order.
        const set_request& q = requests[i];
        std::string l;
        int_cell(l, static_cast<long long>(i) + 1, set_w);
        l += ' ';
        l += s.h.name;
        for (long long v : {static_cast<long long>(q.key.nc1), q.key.ndir, static_cast<long long>(q.key.nc4),
                            static_cast<long long>(q.key.nc5), static_cast<long long>(q.key.nc6)})
            int_cell(l, v, int_w);
        cell(l, q.damp, damp_w);
        int_cell(l, s.h.nsize, int_w);
        cell(l, txt::ltrim(txt::fe(s.h.dt, real_w, 6)), real_w);
        char peak[14];
        txt::put_e14_6(peak, s.peak);
        // The view spans all 14 bytes of the buffer that put_e14_6 filled, and its leading blanks
        // are then trimmed.
        cell(l, txt::ltrim(std::string_view(peak, sizeof peak)), real_w);
        // Five decimals for WAVE, whose at is a time; six for every other set.
        cell(l, txt::ltrim(txt::ff(s.at, real_w, s.h.name == "WAVE" ? 5 : 6)), real_w);
        l += ' ';
        l += q.reach;
        l += ' ';
        l += txt::ltrim(kind_label(q.key.nc1, flag));
        // Trailing blanks, such as those left by an empty label, are trimmed.
        out << txt::rtrim(std::string_view(l).substr(1)) << '\n';
    }
}
