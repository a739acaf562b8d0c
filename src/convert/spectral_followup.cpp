#include "convert/prt_csv.h"
#include "spectra/spectra.h"

int spectral_followup(com_val_csv& com, int n, const gathered& g) {
    const output_request& r = com.r(n);
    const int c = r.iout;
    int ier = 0;
    // The same conditions under which the driver opened the _fpac and _eres files.
    const bool want_fpac = (c < 4 || c == 9 || c == 10) && r.icalf >= 1 && r.icalf <= 3;
    const bool want_eres = r.icale >= 1 && r.icale <= 5 && c == 1;
    com.prog.spectra_planned((int{want_fpac} + int{want_eres}) * static_cast<int>(g.nwt.size()));
    if (want_fpac) {
        ier = for_fpac(com, g.b, g.nwt, g.ffs, g.dt, n, r.fact, g.nsize2);
        if (ier != 0) return ier;
    }
    if (want_eres) ier = for_eres(com, g.b, g.nwt, g.ffs, g.dt, n, r.fact, g.nsize2);
    return ier;
}
