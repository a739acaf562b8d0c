// The settings of a response-spectrum request corrected, and its periods listed.
#include <cmath>

#include "spectra/spectra.h"

void pset(com_val_csv& com, int n) {
    output_request& r = com.r(n);
    if (r.npnt < 2) r.npnt = 300;
    if (r.ndev != 1) r.ndev = 0;
    // Negated tests so that a NaN setting is replaced too.
    if (!(r.damp > 0.0 && r.damp < 1.0)) r.damp = 0.05;
    if (!(r.tsts > 0.0)) r.tsts = 0.02;
    if (!(r.tsts < r.tend) || std::isinf(r.tend)) {
        r.tend = 10.0;
        if (!(r.tsts < 10.0)) r.tsts = 0.02;
    }

    double a1 = r.tsts, a2 = r.tend;
    if (r.ndev == 0) {
        a1 = std::log10(a1);
        a2 = std::log10(a2);
    }
    const double s = (a2 - a1) / (r.npnt - 1);
    com.per.assign(static_cast<std::size_t>(r.npnt), 0.0);
    for (int i = 1; i <= r.npnt; ++i) {
        const double x = a1 + (i - 1) * s;
        com.per[static_cast<std::size_t>(i - 1)] = r.ndev == 1 ? x : std::pow(10.0, x);
    }
}
