// Pseudo-acceleration spectra of whole records on a period grid: one component, and the
// maximum-direction spectrum (RotD100) of a horizontal pair.
#pragma once

#include <vector>

// Both spectra use the oscillator of resp: excitation linear between samples, starting from rest,
// peaks over the record's duration only. A value is omega^2 times the peak relative displacement,
// in the unit of the record; period 0 gives the record's own peak magnitude.

// The spectrum of damping ratio d of ug (step dt) at each of `periods` (s, 0 or above).
std::vector<double> psa_spectrum(const std::vector<double>& ug, double dt, const std::vector<double>& periods,
                                 double d);

// RotD100 of the pair (a1, a2): at each period the largest magnitude over time of the vector
// response of one oscillator to both components, which is the largest response over all rotation
// angles. A shorter component is taken as at rest after its end.
std::vector<double> rotd100_spectrum(const std::vector<double>& a1, const std::vector<double>& a2, double dt,
                                     const std::vector<double>& periods, double d);

// lo, then every 1/per_decade of a decade, up to hi (included, within rounding).
std::vector<double> log_periods(double lo, double hi, int per_decade);
