// Response peaks of many periods at once: the oscillators run side by side in vector lanes,
// the periods are shared between both cores, and every peak keeps the bits of the scalar resp.
#pragma once

#include <vector>

struct resp_peaks {
    double za = 0, zv = 0, zd = 0;
};

// Vector units the lane-wise integrator can run on, narrowest first.
enum class vector_unit { sse2, avx };

// The widest unit this processor offers.
vector_unit widest_vector_unit();

// What resp(d, dt, w[k], kug, ug, ...) gives for every k, on `unit` (one this processor offers).
std::vector<resp_peaks> resp_spectrum(double d, double dt, const std::vector<double>& w, int kug, const double* ug,
                                      vector_unit unit);

inline std::vector<resp_peaks> resp_spectrum(double d, double dt, const std::vector<double>& w, int kug,
                                             const double* ug) {
    return resp_spectrum(d, dt, w, kug, ug, widest_vector_unit());
}

// The same peaks on the calling thread only, for callers that keep the cores busy themselves.
std::vector<resp_peaks> resp_spectrum_one_thread(double d, double dt, const std::vector<double>& w, int kug,
                                                 const double* ug);
