// Measures read off the 5 %-damped response spectrum of an acceleration history, solved by the
// converter's own response kernel.
#pragma once

#include <vector>

constexpr double intensity_damping = 0.05;

// Periods of the spectrum-intensity grid: 0.10, 0.11, ... 2.50 s.
std::vector<double> intensity_periods();

// Peak relative displacement (in the unit of a times s^2) of the oscillator of each period T[k]
// under the ground acceleration a, sampled every dt and linear in between; NaN for a period
// shorter than two steps, which the record cannot resolve. The kernel solves each step exactly
// but reads the peak at the step's end only, so a period with fewer than twenty steps is solved
// on steps cut to at most T/20 (the samples joined by straight lines, which is what the kernel
// assumes anyway): the peak then reads at most 1 - cos(pi/20) = 1.2 % low. `one_thread`: all on the
// calling thread, for a caller that runs histories side by side.
std::vector<double> peak_displacements(const std::vector<double>& a, double dt, const std::vector<double>& T,
                                       bool one_thread = false);

// Trapezoid over T[first .. last] of f(T[k], sd[k]).
template <typename F>
double period_integral(const std::vector<double>& T, const std::vector<double>& sd, std::size_t first,
                       std::size_t last, F f) {
    double s = 0;
    for (std::size_t k = first + 1; k <= last; ++k) s += 0.5 * (f(T[k - 1], sd[k - 1]) + f(T[k], sd[k])) * (T[k] - T[k - 1]);
    return s;
}
