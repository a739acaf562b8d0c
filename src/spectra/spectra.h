// Spectral post-processing of gathered time histories: elastic response spectra (_eres tables)
// and Fourier amplitude, power and auto-correlation spectra (_fpac tables).
#pragma once

#include <complex>
#include <string>
#include <vector>

#include "run/com_val_csv.h"

// Corrects the response-spectrum settings of request n in place and rebuilds com.per.
void pset(com_val_csv& com, int n);

// Peaks of a damped oscillator (damping ratio d, circular frequency w) under the ground
// acceleration ug[0..kug], sampled every dt and linear in between: absolute acceleration za,
// relative velocity zv, relative displacement zd.
void resp(double d, double dt, double w, int kug, const double* ug, double& za, double& zv, double& zd);

// In-place radix-2 transform of x[0..n-1] (n a power of two), exponent sign ind, no scaling.
void fast(int n, std::complex<float>* x, int ind);
// The same in double precision, for new computations.
void fast(int n, std::complex<double>* x, int ind);

// Parzen window of band width `band` (Hz) on a spectrum of step df: the ratio dif, the number of
// weights it needs, and the weights w(1..lmax) at [0..lmax-1].
float parzen_dif(float df, double band);
int parzen_lmax(float dif);
std::vector<float> parzen_weights(float dif, int lmax);

// Power spectrum g of the n amplitudes f, smoothed when band(nb) is not 0; f becomes the
// amplitudes of g. A band the window cannot take is reported in the list file and set to 0.
void swin(com_val_csv& com, int n, float* f, float* g, float df, int nb);

// Transform length for nsize samples (nsize >= 1).
int transform_length(int nsize);

// The spectrum icalf(n) asks for of the samples in a; a is replaced by its nd points, with the
// frequency step df of the transform.
void fpac(com_val_csv& com, int n, int& nd, std::vector<float>& a, double dt, float& df);

// The _eres (unit 103) and _fpac (unit 102) tables of request n. Column j holds the samples
// b[j-1][0..ns-1] of item nwt[j-1], with model text ffs[j-1]; fct scales the samples.
// Both return 0.
int for_eres(com_val_csv& com, const std::vector<std::vector<float>>& b, const std::vector<int>& nwt,
             const std::vector<std::string>& ffs, double dt, int n, float fct, int ns);
int for_fpac(com_val_csv& com, const std::vector<std::vector<float>>& b, const std::vector<int>& nwt,
             const std::vector<std::string>& ffs, double dt, int n, float fct, int ns);
