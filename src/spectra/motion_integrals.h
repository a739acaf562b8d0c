// Integrals over time of one acceleration history: velocity, displacement, energy, cumulative
// absolute velocity and the durations read off them.
#pragma once

#include <vector>

// Largest |velocity| and |displacement| from rest: cumulative trapezoid of a, then of the
// velocity; no filtering, no baseline correction.
struct motion_peaks {
    double pgv = 0, pgd = 0;
};
motion_peaks motion_peaks_of(const std::vector<double>& a, double dt);

// The Husid curve: cumulative trapezoid of a^2, h[0] = 0, h[i] = integral up to sample i.
std::vector<double> husid_curve(const std::vector<double>& a, double dt);

// Time from the first sample (in s) where h first reaches fraction p of its end value, linear
// between samples. h must end above 0.
double husid_crossing(const std::vector<double>& h, double p, double dt);

// Trapezoid of |a| over the samples where |a| >= threshold (the others count as 0).
double absolute_integral(const std::vector<double>& a, double threshold, double dt);

// Time from the first to the last sample where |a| >= threshold; 0 when none.
double bracketed_duration(const std::vector<double>& a, double threshold, double dt);
