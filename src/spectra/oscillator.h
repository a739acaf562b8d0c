// Step constants of the damped oscillator shared by the scalar and the lane-wise integrators,
// so both start every period from the very same bits.
#pragma once

struct oscillator {
    double wd, c, s, p, q, r, vb, va, h2w, ww;
};

// Constants of one step dt for damping ratio d and circular frequency w.
oscillator oscillator_of(double d, double dt, double w);
