// Builds the result files of the example analysis (model.TP18, model.TP19) from a ground-motion
// record: three storeys modelled as independent damped oscillators on the ground, their time
// histories, stored floor response spectra, Fourier transforms and transfer functions, and the
// stress and strain of one element taken in proportion to the first storey's drift.
//
//   mkexample RECORD.txt STEM [SCALE]   writes STEM.TP18 and STEM.TP19, the record scaled by SCALE
//                                       (default 1): the runs of the example suite
#include <cmath>
#include <complex>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "result_writer.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double gal_per_g = 980.665;
constexpr double zeta = 0.05;

struct record {
    double dt = 0.02;
    std::vector<double> acc;  // gal
};

// Numbers one per line; '#' lines are the provenance header, where "dt = " gives the step.
bool read_record(const std::string& path, record& r) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (line[0] == '#') {
            auto p = line.find("dt =");
            if (p != std::string::npos) r.dt = std::strtod(line.c_str() + p + 4, nullptr);
            continue;
        }
        r.acc.push_back(std::strtod(line.c_str(), nullptr) * gal_per_g);
    }
    return !r.acc.empty() && r.dt > 0;
}

struct response {
    std::vector<double> acc, vel, dis;  // absolute acceleration, relative velocity and displacement
};

// Damped oscillator of period t driven by the ground acceleration ag (constant average
// acceleration, ten sub-steps per record step, ground motion linear in between).
response oscillator(const std::vector<double>& ag, double dt, double t, double h) {
    const int sub = 10;
    double w = 2 * pi / t, c = 2 * h * w, k = w * w, s = dt / sub;
    double keff = k + 2 * c / s + 4 / (s * s);
    double u = 0, v = 0, a = ag.empty() ? 0 : -ag[0];
    response r;
    for (std::size_t i = 0; i < ag.size(); ++i) {
        if (i > 0) {
            for (int j = 1; j <= sub; ++j) {
                double g = ag[i - 1] + (ag[i] - ag[i - 1]) * j / sub;
                double p = -g + (4 / (s * s) * u + 4 / s * v + a) + c * (2 / s * u + v);
                double un = p / keff;
                double vn = 2 / s * (un - u) - v;
                a = 4 / (s * s) * (un - u) - 4 / s * v - a;
                u = un;
                v = vn;
            }
        }
        r.acc.push_back(-c * v - k * u);
        r.vel.push_back(v);
        r.dis.push_back(u);
    }
    return r;
}

std::vector<float> to_float(const std::vector<double>& v, double scale = 1) {
    std::vector<float> f;
    f.reserve(v.size());
    for (double x : v) f.push_back(static_cast<float>(x * scale));
    return f;
}

// Fourier transform (times dt) at k * df, k = 0 .. n/2, of the record zero-padded to n samples.
std::vector<std::complex<double>> fourier(const std::vector<double>& x, double dt, std::size_t n) {
    std::vector<std::complex<double>> f(n / 2 + 1);
    for (std::size_t k = 0; k < f.size(); ++k) {
        std::complex<double> sum = 0;
        for (std::size_t j = 0; j < x.size() && j < n; ++j)
            sum += x[j] * std::polar(1.0, -2 * pi * static_cast<double>(k * j % n) / static_cast<double>(n));
        f[k] = sum * dt;
    }
    return f;
}

// Absolute-acceleration transfer function of an oscillator (period t, damping h) at frequency f.
std::complex<double> transfer(double t, double h, double f) {
    double wn = 2 * pi / t, w = 2 * pi * f;
    std::complex<double> num(wn * wn, 2 * h * wn * w), den(wn * wn - w * w, 2 * h * wn * w);
    return num / den;
}

double peak(const std::vector<double>& v) {
    double m = 0;
    for (double x : v) m = std::fmax(m, std::fabs(x));
    return m;
}

struct storey {
    int node, dir;
    double period;
    std::vector<double> ground;
    response r;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: mkexample RECORD.txt STEM [SCALE]\n";
        return 2;
    }
    char* end = nullptr;
    const double scale = argc == 4 ? std::strtod(argv[3], &end) : 1;
    if (argc == 4 && (end == argv[3] || *end != '\0' || !(scale > 0))) {
        std::cerr << "mkexample: the scale " << argv[3] << " is not a number above 0\n";
        return 2;
    }
    record rec;
    if (!read_record(argv[1], rec)) {
        std::cerr << "mkexample: cannot read the record " << argv[1] << "\n";
        return 1;
    }
    for (double& a : rec.acc) a *= scale;
    const double dt = rec.dt;
    const int model = 1;
    const auto l = rfw::layout::dp;

    // The Y direction sees the same record at half its strength.
    std::vector<double> half;
    for (double x : rec.acc) half.push_back(0.5 * x);
    std::vector<storey> st = {{101, 1, 0.3, rec.acc, {}},
                              {102, 1, 0.6, rec.acc, {}},
                              {103, 1, 1.0, rec.acc, {}},
                              {103, 2, 0.8, half, {}}};
    for (auto& s : st) s.r = oscillator(s.ground, dt, s.period, zeta);

    // Time steps 1 .. n, the first at time 0.
    rfw::file_builder tp18(l, rfw::size_form::long40), tp19(l, rfw::size_form::long40);
    auto wave = [&](rfw::file_builder& fb, int kind, int node, int dir, int mdl, const std::vector<float>& v) {
        rfw::data_set d = rfw::wave({"WAVE", kind, dir, 0, mdl, node, 0, 0}, dt, v);
        d.s.n2 = 1;
        d.s.ifstp = 1;
        d.s.ymn = {0, 0, 0, 0};
        fb.set(d);
    };

    wave(tp18, 9, 1, 1, 0, to_float(rec.acc));
    wave(tp18, 9, 1, 2, 0, to_float(half));
    for (const auto& s : st) wave(tp18, 1, s.node, s.dir, model, to_float(s.r.acc));
    for (const auto& s : st) wave(tp18, 2, s.node, s.dir, model, to_float(s.r.vel));
    for (const auto& s : st) wave(tp18, 3, s.node, s.dir, model, to_float(s.r.dis));

    // Floor response spectra: peak absolute acceleration over 100 frequencies, 0.1 to 20 Hz.
    std::vector<float> freq;
    for (int i = 0; i < 100; ++i) freq.push_back(static_cast<float>(0.1 * std::pow(200.0, i / 99.0)));
    for (const auto& s : st) {
        for (double h : {0.02, 0.05}) {
            std::vector<float> sa;
            for (float f : freq) sa.push_back(static_cast<float>(peak(oscillator(s.r.acc, dt, 1 / f, h).acc)));
            tp18.set(rfw::spec({"SPEC", 11, s.dir, 0, model, s.node, 0, h}, freq, sa));
        }
    }

    // Fourier transforms of the storey accelerations and the transfer functions to the ground.
    const std::size_t nfft = 2048;
    const double df = 1 / (static_cast<double>(nfft) * dt);
    for (const auto& s : st) {
        std::vector<float> re, im;
        for (auto c : fourier(s.r.acc, dt, nfft)) {
            re.push_back(static_cast<float>(c.real()));
            im.push_back(static_cast<float>(c.imag()));
        }
        tp18.set(rfw::four(l, {"FOUR", 21, s.dir, 0, model, s.node, 0, 0}, df, {}, re, im));
    }
    for (const auto& s : st) {
        std::vector<float> re, im;
        for (std::size_t k = 0; k <= nfft / 2; ++k) {
            auto c = transfer(s.period, zeta, static_cast<double>(k) * df);
            re.push_back(static_cast<float>(c.real()));
            im.push_back(static_cast<float>(c.imag()));
        }
        tp18.set(rfw::ampl(l, {"AMPL", 31, s.dir, s.dir, model, s.node, 0, 0}, df, {}, re, im));
    }
    // Peak values; the converter passes them over.
    tp18.maxr({"MAXR", 1, 1, 0, model, 101, 0, 0});

    // Element 201 of the first storey: stress and strain components in proportion to its drift.
    const auto& drift = st[0].r.dis;
    const double stress[6] = {120.0, 35.0, 0.0, 48.0, 0.0, 0.0};
    const double strain[6] = {4.0e-4, 1.2e-4, 0.0, 6.0e-4, 0.0, 0.0};
    for (int c = 1; c <= 6; ++c) wave(tp19, 41, 201, c, model, to_float(drift, stress[c - 1]));
    for (int c = 1; c <= 6; ++c) wave(tp19, 51, 201, c, model, to_float(drift, strain[c - 1]));

    std::string stem = argv[2];
    for (auto [fb, ext] : {std::pair{&tp18, ".TP18"}, std::pair{&tp19, ".TP19"}}) {
        if (int e = fb->save(stem + ext); e != 0) {
            std::cerr << "mkexample: cannot write " << stem << ext << " (errno " << e << ")\n";
            return 1;
        }
    }
    return 0;
}
