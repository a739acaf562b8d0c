// Step constants of the damped oscillator shared by the scalar and the lane-wise integrators,
// so both start every period from the very same bits.
#pragma once

struct oscillator {
    double wd, c, s, p, q, r, vb, va, h2w, ww;
};

// Constants of one step dt for damping ratio d and circular frequency w.
oscillator oscillator_of(double d, double dt, double w);

// One step of resp: the relative displacement x and velocity v at the end of a step over which the
// ground acceleration rises linearly from u0 by dl.
inline void oscillator_step(const oscillator& o, double dt, double u0, double dl, double& x, double& v) {
    const double a = x + o.p * u0 - o.q * dl;
    const double b = (v + o.p * dl / dt) / o.wd + o.r * a;
    x = o.c * a + o.s * b + o.q * dl - o.p * dl - o.p * u0;
    v = b * o.vb - a * o.va - o.p * dl / dt;
}
