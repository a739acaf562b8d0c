// The _eres table of a request: response spectra of its acceleration histories.
#include <algorithm>
#include <string>
#include <vector>

#include "spectra/resp_spectrum.h"
#include "spectra/spectra.h"
#include "spectra/spectrum_table.h"
#include "text/fields.h"

using namespace spectra;

namespace {

// Labels in the order of icale 1 to 5, the kinds that spectrum_value computes.
constexpr std::string_view avd[] = {"ACCELERATION        ", "VELOCITY            ", "DISPLACEMENT        ",
                                    "PSEUDO VELOCITY     ", "PSEUDO DISPLACEMENT "};
constexpr std::string_view nac[] = {" SA", " SV", " SD", "PSV", "PSD"};
constexpr std::string_view units[] = {" (L/T**2) ", "   (L/T)  ", "    (L)   ", "   (L/T)  ", "    (L)   "};

// Spectrum value of kind icale; the pseudo spectra derive from the acceleration peak.
double spectrum_value(int icale, double za, double zv, double zd, double w) {
    switch (icale) {
        case 1: return za;
        case 2: return zv;
        case 3: return zd;
        // The pseudo spectra divide the acceleration peak by ω once or twice. For T = 1 s, ω = 2π,
        // so PSV = SA / 6.283 and PSD = SA / 39.48.
        case 4: return za / w;
        case 5: return za / w / w;
        default: return 0.0;
    }
}

}  // namespace

int for_eres(com_val_csv& com, const std::vector<std::vector<float>>& b, const std::vector<int>& nwt,
             const std::vector<std::string>& ffs, double dt, int n, float fct, int ns) {
    const std::size_t nc = nwt.size();
    // A request with no columns writes nothing to the table.
    if (nc < 1) return 0;
    pset(com, n);
    const output_request& r = com.r(n);
    const int icale = r.icale;

    std::vector<std::string> dir(nc), naa(nc), unt(nc);
    for (std::size_t j = 0; j < nc; ++j) {
        int d = com.item(nwt[j], n).ndrc;
        // The KVAD and LURO flags shift the direction code before its letter is chosen; under
        // KVAD, for example, a code 2 is labelled with code 3's letter.
        if (com.is("KVAD") && d == 2) d = 3;
        if (com.is("LURO") && d == 1) d = 2;
        const std::string_view letter = direction_letter(d);
        dir[j] = letter;
        std::string cell;
        // The kind's label is fitted to 3 characters and joined to the letter by a dash. After
        // trailing blanks are cut, it is right-aligned in 9 characters and followed by 5 blanks
        // and a comma.
        txt::put_right(cell, txt::rtrim(txt::fixed(label(nac, icale), 3) + "-" + std::string(letter)), 9);
        naa[j] = cell + "     ,";
        unt[j] = "  " + txt::fixed(label(units, icale), 10) + "  ,";
    }

    text_file& f = com.csv103;
    f.write_line(std::string(txt::rtrim(label(avd, icale))) + " RESPONSE SPECTRA --- ACCELERATION, IOUT=NC1=" +
                 txt::fi(r.iout, 3));
    write_ident(f, com, n, nwt, dir, ffs);
    write_row(f, "    PERIOD    ,", naa);
    write_row(f, "      (T)     ,", unt);
    // Periods are taken a block at a time, so that a huge period count cannot exhaust memory.
    constexpr std::size_t block = 4096;
    std::vector<double> w;
    std::vector<std::vector<float>> c(nc);  // c[j][i]: period i of the block, column j
    std::vector<std::string> cells(nc);
    // Progress counts a column done in step with the blocks: nc columns once the last block is done.
    const std::size_t blocks = (com.per.size() + block - 1) / block;
    std::size_t counted = 0;
    for (std::size_t i0 = 0; i0 < com.per.size(); i0 += block) {
        const std::size_t i1 = std::min(com.per.size(), i0 + block);
        w.clear();
        for (std::size_t i = i0; i < i1; ++i)
            w.push_back(6.283185307179586 / static_cast<double>(static_cast<float>(com.per[i])));
        for (std::size_t j = 0; j < nc; ++j) {
            // The scaled column is rebuilt for each block, so memory holds one column's samples
            // and one block's results at a time.
            const std::vector<float> s = scaled_column(b, j, ns, fct);
            const std::vector<double> a(s.begin(), s.end());
            const std::vector<resp_peaks> pk = resp_spectrum(r.damp, dt, w, ns - 1, a.data());
            c[j].resize(w.size());
            for (std::size_t i = 0; i < w.size(); ++i)
                c[j][i] = static_cast<float>(spectrum_value(icale, pk[i].za, pk[i].zv, pk[i].zd, w[i]));
            // Take nc = 3 and two blocks. Block 0 gives done = 1/2, 2/2, 3/2 = 0, 1, 1, and block
            // 1 gives 4/2, 5/2, 6/2 = 2, 2, 3. The increments therefore add up to exactly nc.
            const std::size_t done = (i0 / block * nc + j + 1) / blocks;
            com.prog.spectra_done(static_cast<int>(done - counted));
            counted = done;
        }
        for (std::size_t i = i0; i < i1; ++i) {
            // Rows are written only after every column of the block is computed, because a row
            // holds one period across all columns.
            for (std::size_t j = 0; j < nc; ++j) cells[j] = txt::fe(c[j][i - i0], 14, 6) + ",";
            write_row(f, txt::ff(com.per[i], 14, 6) + ",", cells);
            com.prog.rows(1);
        }
    }
    return 0;
}
