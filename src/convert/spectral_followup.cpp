/*
 * Writes the spectrum tables of a time-history request. Columns read in place are copied out
 * first, and the meter is told how many spectra will come. Then fpac runs, and eres runs only if
 * fpac succeeded.
 */
#include "convert/prt_csv.h"
#include "spectra/spectra.h"

int spectral_followup(com_val_csv& com, int n, gathered& g) {
    const output_request& r = com.r(n);
    int ier = 0;
    const bool want_fpac = r.wants_fpac();
    const bool want_eres = r.wants_eres();
    // The spectra take the columns as vectors of their own.
    if (want_fpac || want_eres) copy_in_file_columns(g);
    // With both spectra wanted and 3 items found, this plans 6.
    com.prog.spectra_planned((int{want_fpac} + int{want_eres}) * static_cast<int>(g.nwt.size()));
    if (want_fpac) {
        ier = for_fpac(com, g.b, g.nwt, g.ffs, g.dt, n, r.fact, g.nsize2);
        if (ier != 0) return ier;
    }
    if (want_eres) ier = for_eres(com, g.b, g.nwt, g.ffs, g.dt, n, r.fact, g.nsize2);
    return ier;
}
