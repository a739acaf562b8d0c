/*
 * Formats the shared parts of the spectrum tables: a direction code's two-character label, one
 * sample column scaled to a fixed length, a row broken after every 99 cells, and the
 * identification rows below the title. write_ident builds one NOND, NONB, DIR. and NMDL cell per
 * entry of nwt and passes each row to write_row behind the same 15-character lead, so the four
 * rows line up cell for cell.
 */
#include "spectra/spectrum_table.h"

#include <utility>

#include "text/fields.h"

namespace spectra {

namespace {

// Indexed by direction code through label; codes 3 and 5 carry two blanks.
constexpr std::string_view xyz[] = {"X ", "Y ", "Z ", "  ", "RY", "  "};
constexpr std::size_t cells_per_line = 99;
// Fourteen blanks and a comma lead every identification row.
const std::string first_blank = std::string(14, ' ') + ",";

// Eight-character cell of a text, its trailing blanks moved to the front.
std::string right8(std::string_view s) {
    // For example "AB  " is trimmed to "AB" and written as six blanks then AB.
    std::string out;
    txt::put_right(out, txt::rtrim(s), 8);
    return out;
}

}  // namespace

std::string_view direction_letter(int d) { return label(xyz, d); }

std::vector<float> scaled_column(const std::vector<std::vector<float>>& b, std::size_t j, int ns, float fct) {
    // A negative ns gives an empty vector rather than a huge size from the unsigned cast; a column
    // index past b gives all zeros.
    std::vector<float> a(static_cast<std::size_t>(ns > 0 ? ns : 0), 0.0f);
    if (j >= b.size()) return a;
    const std::vector<float>& col = b[j];
    for (std::size_t i = 0; i < a.size() && i < col.size(); ++i) a[i] = col[i] * fct;
    return a;
}

void write_row(text_file& f, std::string first, const std::vector<std::string>& cells) {
    std::string line = std::move(first);
    for (std::size_t j = 0; j < cells.size(); ++j) {
        // With 250 cells the first line holds `first` and cells 0 to 98, the second cells 99 to
        // 197, the third cells 198 to 249.
        if (j > 0 && j % cells_per_line == 0) {
            f.write_line(line);
            line.clear();
        }
        line += cells[j];
    }
    // Written even with no cells, so an empty row still puts `first` on a line of its own.
    f.write_line(line);
}

void write_ident(text_file& f, const com_val_csv& com, int n, const std::vector<int>& nwt,
                 const std::vector<std::string>& dir, const std::vector<std::string>& ffs) {
    const output_request& r = com.r(n);
    f.write_line("TITLE:" + std::string(txt::rtrim(r.title)));
    f.write_line("FACTER=" + txt::ff(r.fact, 8, 3));
    f.write_line("");

    const std::size_t nc = nwt.size();
    std::vector<std::string> nond(nc), nonb(nc), dirs(nc), nmdl(nc);
    for (std::size_t j = 0; j < nc; ++j) {
        const output_item& it = com.item(nwt[j], n);
        nond[j] = " NOND=" + txt::fi(it.nond, 8) + ",";
        nonb[j] = " NONB=" + txt::fi(it.nonb, 8) + ",";
        dirs[j] = " DIR.=" + right8(j < dir.size() ? dir[j] : "") + ",";
        // The model text is a 5-character field.
        nmdl[j] = " NMDL=" + right8(txt::fixed(j < ffs.size() ? ffs[j] : "", 5)) + ",";
    }
    write_row(f, first_blank, nond);
    write_row(f, first_blank, nonb);
    write_row(f, first_blank, dirs);
    write_row(f, first_blank, nmdl);
    f.write_line("");
}

}  // namespace spectra
