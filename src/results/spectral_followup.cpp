#include "results/prt_csv.h"
#include "spectra/spectra.h"

int spectral_followup(com_val_csv& com, int n, const gathered& g) {
    const output_request& r = com.r(n);
    const int c = r.iout;
    int ier = 0;
    // The same conditions under which the driver opened the _fpac and _eres files.
    if ((c < 4 || c == 9 || c == 10) && r.icalf >= 1 && r.icalf <= 3) {
        ier = for_fpac(com, g.b, g.nwt, g.ffs, g.dt, n, r.fact, g.nsize2);
        if (ier != 0) return ier;
    }
    if (r.icale >= 1 && r.icale <= 5 && c == 1) ier = for_eres(com, g.b, g.nwt, g.ffs, g.dt, n, r.fact, g.nsize2);
    return ier;
}
