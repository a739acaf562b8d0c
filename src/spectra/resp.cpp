// Peaks of a damped single-degree-of-freedom oscillator under a ground acceleration.
#include <cmath>

#include "spectra/oscillator.h"
#include "spectra/spectra.h"

// Each step is the closed-form solution for an excitation linear over the step, so the
// exponential and the trigonometric terms depend only on the call's constants.
oscillator oscillator_of(double d, double dt, double w) {
    const double h = d;
    const double wd = w * std::sqrt(1.0 - h * h);
    const double hw = h * w;
    const double e = std::exp(-hw * dt);
    const double s = e * std::sin(wd * dt);
    const double c = e * std::cos(wd * dt);
    return {.wd = wd,
            .c = c,
            .s = s,
            .p = 1.0 / (w * w),
            .q = 2.0 * h / (w * w * w * dt),
            .r = hw / wd,
            .vb = wd * c - hw * s,
            .va = wd * s + hw * c,
            .h2w = 2.0 * h * w,
            .ww = w * w};
}

void resp(double d, double dt, double w, int kug, const double* ug, double& za, double& zv, double& zd) {
    const oscillator o = oscillator_of(d, dt, w);
    double x = 0.0, v = 0.0;
    double mx = 0.0, mv = 0.0, ma = 0.0;
    for (int i = 0; i < kug; ++i) {
        oscillator_step(o, dt, ug[i], ug[i + 1] - ug[i], x, v);
        const double acc = -(o.h2w * v + o.ww * x);
        if (std::fabs(x) > mx) mx = std::fabs(x);
        if (std::fabs(v) > mv) mv = std::fabs(v);
        if (std::fabs(acc) > ma) ma = std::fabs(acc);
    }
    za = ma;
    zv = mv;
    zd = mx;
}
