// The mean period of an acceleration history from its Fourier amplitudes.
#pragma once

#include <vector>

// Sum of C^2/f over sum of C^2 for the Fourier amplitudes C at the frequencies f of 0.25 to 20 Hz,
// the transform zero-padded to the next power of two; NaN when the band holds nothing (above the
// rounding of the transform).
double mean_period(const std::vector<double>& a, double dt);
