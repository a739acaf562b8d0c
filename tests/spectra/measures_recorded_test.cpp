// Measures of recorded accelerograms against published values and against independent
// computations by other rules, each within what the difference of the rules allows.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "spectra/history_measures.h"
#include "spectra/measures_test_util.h"
#include "spectra/spectra_test_util.h"

namespace {

using measures_test::measure;
using measures_test::times;

constexpr double pi = 3.141592653589793;
constexpr double g = 9.80665;

struct recorded {
    const char* file;
    std::size_t points;
    double dt;
    const char* unit;   // of the values once scaled
    double scale;       // to that unit (g to m/s2; the gal of the other record is cm/s2)
};

constexpr recorded records[] = {
    {"elcentro1940_NS_chopra_g.txt", 1560, 0.02, "m", g},
    {"whittier1987_carson_catskill_090_gal.txt", 1646, 0.02, "cm", 1},
};

std::vector<double> scaled(const recorded& r) {
    std::vector<double> a = spectra_test::read_record(r.file);
    for (double& x : a) x *= r.scale;
    return a;
}

// Peak relative displacement of a 5 %-damped oscillator by the average-acceleration rule on 20
// steps per sample (the record linear in between), its peak read at every one of them.
double newmark_peak(const std::vector<double>& a, double dt, double T) {
    const int sub = 20;
    const double h = dt / sub, w = 2 * pi / T, c = 2 * 0.05 * w, k = w * w;
    const double keff = k + 2 * c / h + 4 / (h * h);
    double u = 0, v = 0, acc = -a[0], peak = 0;
    for (std::size_t i = 0; i + 1 < a.size(); ++i) {
        for (int j = 1; j <= sub; ++j) {
            const double p = -(a[i] + (a[i + 1] - a[i]) * j / sub);
            const double u1 = (p + (4 / (h * h)) * u + (4 / h) * v + acc + c * ((2 / h) * u + v)) / keff;
            const double v1 = 2 * (u1 - u) / h - v;
            acc = 4 * (u1 - u) / (h * h) - 4 * v / h - acc;
            u = u1;
            v = v1;
            peak = std::max(peak, std::fabs(u));
        }
    }
    return peak;
}

// Published by the processing program behind tests/spectra/data/tspp_*.csv for the Whittier
// record (its pga_1_ar, pgv_1_ar, pgd_1_ar; gal, cm/s, cm; five digits): velocity and
// displacement integrated from rest with no filter, as here.
TEST(RecordedMotions, PeaksMatchPublishedValues) {
    const recorded& r = records[1];
    const auto m = measure(times(r.points, r.dt), scaled(r), measures_test::in_unit(r.unit));
    EXPECT_NEAR(*m["peak"] / 41.355, 1, 5e-5);
    EXPECT_NEAR(*m["pga"] * (g * 100) / 41.355, 1, 5e-5);
    EXPECT_NEAR(*m["pgv"] / 3.8014, 1, 5e-5);
    EXPECT_NEAR(*m["pgd"] / 0.75483, 1, 5e-5);
}

// The same program's 5 % PSA (printed to 7 digits; sa is in g). It reads the oscillator's peaks
// at the samples only: where a period has twenty steps or more that is what the cut steps give
// too; at 0.2 s (ten steps) its peak reads low, by at most 1 - cos(pi / 10).
TEST(RecordedMotions, SpectralAccelerationsMatchPublishedSpectrum) {
    const recorded& r = records[1];
    struct published {
        const char* name;
        double psa_gal;
    };
    const published psa[] = {{"sa_0.200", 98.54060}, {"sa_0.500", 100.7684}, {"sa_1.000", 42.52912}, {"sa_2.000", 11.43054}};
    const auto m = measure(times(r.points, r.dt), scaled(r), measures_test::in_unit(r.unit, {0.2, 0.5, 1.0, 2.0}));
    for (const published& p : psa) {
        const double ratio = *m[p.name] * g * 100 / p.psa_gal;
        if (std::string(p.name) == "sa_0.200") {
            EXPECT_GT(ratio, 1);
            EXPECT_LT(ratio, 1 / std::cos(pi / 10));
        } else {
            EXPECT_NEAR(ratio, 1, 3e-6) << p.name;
        }
    }
}

// Energy, durations and CAV by the rectangle rule and the nearest sample: the two rules differ
// by the half end samples for the integrals and by a step for the durations.
TEST(RecordedMotions, EnergyAndDurationsMatchRectangleRule) {
    for (const recorded& r : records) {
        const std::vector<double> a = scaled(r);
        ASSERT_EQ(a.size(), r.points) << r.file;
        const auto m = measure(times(a.size(), r.dt), a, measures_test::in_unit(r.unit));
        const double u = metres_of_unit(r.unit);
        std::vector<double> cum;
        double sum2 = 0, sum1 = 0, sum5 = 0;
        for (double x : a) {
            sum2 += x * x * r.dt;
            sum1 += std::fabs(x) * r.dt;
            if (std::fabs(x) * u >= 0.05) sum5 += std::fabs(x) * r.dt;
            cum.push_back(sum2);
        }
        auto first_reaching = [&](double p) {
            std::size_t i = 0;
            while (cum[i] < p * sum2) ++i;
            return static_cast<double>(i) * r.dt;
        };
        EXPECT_NEAR(*m["arias"] / (pi / (2 * g) * sum2 * u * u), 1, 1e-4) << r.file;
        EXPECT_NEAR(*m["cav"] / sum1, 1, 1e-4) << r.file;
        EXPECT_NEAR(*m["cav5"] / sum5, 1, 1e-3) << r.file;
        EXPECT_NEAR(*m["d5_95"], first_reaching(0.95) - first_reaching(0.05), r.dt) << r.file;
        EXPECT_NEAR(*m["d5_75"], first_reaching(0.75) - first_reaching(0.05), r.dt) << r.file;
        EXPECT_NEAR(*m["rms_d5_95"], std::sqrt(0.9 * sum2 / *m["d5_95"]), 1e-3 * *m["rms_d5_95"]) << r.file;
    }
}

// Spectrum intensities from an oscillator solved by another rule on far finer steps. The kernel
// reads peaks at steps of a twentieth of the period or finer, at most 1 - cos(pi / 20) = 1.2 %
// low at one period and about 0.3 % over the grid (measured 0.1 % and 0.28 % here).
TEST(RecordedMotions, SpectrumIntensitiesMatchAnotherSolver) {
    for (const recorded& r : records) {
        const std::vector<double> a = scaled(r);
        const auto m = measure(times(a.size(), r.dt), a, measures_test::in_unit(r.unit));
        double si = 0, asi = 0, prev_psv = 0, prev_psa = 0;
        for (int k = 10; k <= 250; ++k) {
            const double T = k / 100.0, w = 2 * pi / T;
            const double sd = newmark_peak(a, r.dt, T);
            if (k > 10) {
                si += 0.5 * (prev_psv + w * sd) * 0.01;
                if (k <= 50) asi += 0.5 * (prev_psa + w * w * sd) * 0.01;
            }
            prev_psv = w * sd;
            prev_psa = w * w * sd;
        }
        const double g_unit = g / metres_of_unit(r.unit);
        EXPECT_NEAR(*m["housner_si"] / si, 1, 5e-3) << r.file;
        EXPECT_NEAR(*m["asi"] / (asi / g_unit), 1, 5e-3) << r.file;
    }
}

// The mean period from a direct Fourier sum at the frequencies of the padded transform.
TEST(RecordedMotions, MeanPeriodMatchesDirectFourierSum) {
    for (const recorded& r : records) {
        const std::vector<double> a = scaled(r);
        const auto m = measure(times(a.size(), r.dt), a, {});
        std::size_t n = 1;
        while (n < a.size()) n *= 2;
        double num = 0, den = 0;
        for (std::size_t k = 1; k <= n / 2; ++k) {
            const double f = static_cast<double>(k) / (static_cast<double>(n) * r.dt);
            if (f < 0.25 || f > 20) continue;
            std::complex<double> c = 0;
            for (std::size_t i = 0; i < a.size(); ++i)
                c += a[i] * std::polar(1.0, -2 * pi * static_cast<double>((k * i) % n) / static_cast<double>(n));
            num += std::norm(c) / f;
            den += std::norm(c);
        }
        EXPECT_NEAR(*m["tm"] / (num / den), 1, 1e-9) << r.file;
    }
}

}  // namespace
