// The _fpac table of a request: Fourier, power or auto-correlation spectra of its histories.
#include <string>
#include <vector>

#include "spectra/spectra.h"
#include "spectra/spectrum_table.h"
#include "text/fields.h"

using namespace spectra;

namespace {

// Indexed by the quantity q, 1 to 3.
constexpr std::string_view avd[] = {"ACCELERATION", " VELOCITY   ", "DISPLACEMENT"};
constexpr std::string_view prefix[] = {"FOURIER SPECTRA --- ", "POWER SPECTRA --- ", "AUTOCORRELATION --- "};
constexpr std::string_view label_stem[] = {"AMPL-", "POWER-", "AUTOR-"};
// Units of amplitude (1..3) and of power (4..6) by quantity.
constexpr std::string_view units[] = {"   (L/T)  ", "    (L)   ", "   (L*T)  ",
                                      " (L/T)**2 ", "  (L**2)  ", " (L*T)**2 "};

std::string_view unit_label(int q, int icalf) {
    // Auto-correlation (icalf 3) has no unit and gets an empty label. Otherwise the index is q + 3
    // (icalf − 1): q = 2 with icalf = 2 gives 5, "  (L**2)  ".
    if (q < 1 || q > 3 || icalf < 1 || icalf > 2) return {};
    return label(units, q + 3 * (icalf - 1));
}

}  // namespace

int for_fpac(com_val_csv& com, const std::vector<std::vector<float>>& b, const std::vector<int>& nwt,
             const std::vector<std::string>& ffs, double dt, int n, float fct, int ns) {
    const std::size_t nc = nwt.size();
    if (nc < 1) return 0;
    output_request& r = com.r(n);
    // A negative band is replaced by 0.4 in the request itself, before fpac reads it, so later
    // uses see 0.4 too.
    if (r.band < 0.0) r.band = 0.4;
    const int icalf = r.icalf;
    // An icalf outside 1 to 3 writes no table.
    if (icalf < 1 || icalf > 3) return 0;

    int nd = 0;
    float df = 0.0f;
    std::vector<std::vector<float>> c(nc);
    for (std::size_t j = 0; j < nc; ++j) {
        c[j] = scaled_column(b, j, ns, fct);
        // fpac replaces c[j] with its spectrum and sets nd and df; each column overwrites them,
        // and the last column's values set the row count and frequency step for the whole table.
        fpac(com, n, nd, c[j], dt, df);
        com.prog.spectra_done(1);
    }

    // Input and base motions (codes 9, 10) are accelerations.
    const int q = r.iout > 3 ? 1 : r.iout;
    std::vector<std::string> dir(nc), naa(nc), unt(nc);
    for (std::size_t j = 0; j < nc; ++j) {
        const std::string_view letter = direction_letter(com.item(nwt[j], n).ndrc);
        dir[j] = letter;
        std::string cell;
        txt::put_right(cell, label(label_stem, icalf), 9);
        naa[j] = cell + txt::fixed(letter, 5) + ",";
        // The auto-correlation is normalised at lag 0, so its unit cell is left blank.
        unt[j] = icalf == 3 ? std::string(14, ' ') + "," : "  " + txt::fixed(unit_label(q, icalf), 10) + "  ,";
    }

    text_file& f = com.csv102;
    f.write_line(std::string(label(prefix, icalf)) + std::string(txt::rtrim(label(avd, q))) + ", IOUT=NC1=" +
                 txt::fi(r.iout, 3));
    write_ident(f, com, n, nwt, dir, ffs);
    write_row(f, icalf == 3 ? "   LAG TIME   ," : "   FREQUENCY  ,", naa);
    write_row(f, icalf == 3 ? "      (T)     ," : "     (Hz)     ,", unt);
    std::vector<std::string> cells(nc);
    for (int i = 0; i < nd; ++i) {
        for (std::size_t j = 0; j < nc; ++j) cells[j] = txt::fe(c[j][static_cast<std::size_t>(i)], 14, 6) + ",";
        // Lag rows step by dt in double. Frequency rows multiply i by the float df in float and
        // only then widen the result.
        const double x = icalf == 3 ? i * dt : static_cast<double>(static_cast<float>(i) * df);
        write_row(f, txt::ff(x, 14, 6) + ",", cells);
        com.prog.rows(1);
    }
    return 0;
}
