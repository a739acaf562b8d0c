#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "spectra/record_spectra.h"
#include "spectra/spectra.h"
#include "spectra_test_util.h"

namespace {

constexpr double two_pi = 6.283185307179586;
constexpr double pi = 3.141592653589793;

std::vector<double> whittier(const char* component) {
    return spectra_test::read_record(std::string("whittier1987_carson_catskill_") + component + "_gal.txt");
}

// The pair turned by angle a (rad): the component along direction a.
std::vector<double> along(const std::vector<double>& a1, const std::vector<double>& a2, double a) {
    std::vector<double> u(a1.size());
    for (std::size_t i = 0; i < u.size(); ++i) u[i] = a1[i] * std::cos(a) + a2[i] * std::sin(a);
    return u;
}

// The largest single-component spectrum over the angles 0, 1, ..., 179 degrees.
double brute_rotd100(const std::vector<double>& a1, const std::vector<double>& a2, double dt, double t) {
    double best = 0;
    for (int deg = 0; deg < 180; ++deg)
        best = std::max(best, psa_spectrum(along(a1, a2, deg * pi / 180), dt, {t}, 0.05)[0]);
    return best;
}

struct pair_case {
    std::string name;
    std::vector<double> a1, a2;
    double dt;
};

std::vector<pair_case> pairs() {
    std::mt19937 rng(7);
    std::normal_distribution<double> g(0.0, 1.0);
    std::vector<double> n1(800), n2(800), circle(1000), circle2(1000);
    for (std::size_t i = 0; i < n1.size(); ++i) {
        n1[i] = g(rng);
        n2[i] = 0.3 * n1[i] + g(rng);
    }
    // A ground motion turning on a circle: every direction sees the same peak.
    for (std::size_t i = 0; i < circle.size(); ++i) {
        circle[i] = std::cos(two_pi * 0.01 * static_cast<double>(i) * 2.0);
        circle2[i] = std::sin(two_pi * 0.01 * static_cast<double>(i) * 2.0);
    }
    return {{"recorded", whittier("090"), whittier("180"), 0.02},
            {"correlated_noise", n1, n2, 0.01},
            {"circular", circle, circle2, 0.01}};
}

// At each period the largest over 1-degree steps lies within cos(0.5 deg) below the true largest.
TEST(RotD100, AgreesWithBruteForceRotation) {
    const std::vector<double> periods{0.05, 0.2, 0.5, 1.0, 3.0};
    for (const pair_case& c : pairs()) {
        const std::vector<double> rot = rotd100_spectrum(c.a1, c.a2, c.dt, periods, 0.05);
        for (std::size_t k = 0; k < periods.size(); ++k) {
            const double brute = brute_rotd100(c.a1, c.a2, c.dt, periods[k]);
            EXPECT_GE(rot[k], brute * (1 - 1e-12)) << c.name << " T " << periods[k];
            EXPECT_LE(rot[k], brute / std::cos(0.5 * pi / 180) * (1 + 1e-12)) << c.name << " T " << periods[k];
        }
    }
}

// With one component at rest, the vector response is that component's own, bit for bit; a
// component shorter than the other is at rest after its end.
TEST(RotD100, OneComponentAtRestGivesTheOtherOnesSpectrum) {
    const std::vector<double> a = whittier("090");
    const std::vector<double> periods{0.0, 0.01, 0.1, 0.4, 2.0, 10.0};
    const std::vector<double> single = psa_spectrum(a, 0.02, periods, 0.05);
    EXPECT_EQ(rotd100_spectrum(a, std::vector<double>(a.size(), 0.0), 0.02, periods, 0.05), single);
    EXPECT_EQ(rotd100_spectrum(a, {}, 0.02, periods, 0.05), single);
    EXPECT_EQ(rotd100_spectrum({}, a, 0.02, periods, 0.05), single);
}

TEST(RotD100, PeriodZeroIsTheLargestGroundAccelerationVector) {
    const std::vector<double> r = rotd100_spectrum({0.0, 3.0, -1.0}, {0.0, -4.0, 4.5}, 0.01, {0.0}, 0.05);
    EXPECT_DOUBLE_EQ(r[0], 5.0);
}

struct published_row {
    double period, value, check;
};

std::vector<published_row> published_rotd100() {
    std::ifstream in(std::string(CSVCONV_SOURCE_DIR) +
                     "/tests/spectra/data/tspp_whittier1987_carson_catskill_rotd100_5pct.csv");
    std::vector<published_row> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line[0] == 'p') continue;
        std::istringstream s(line);
        std::vector<double> f;
        std::string cell;
        while (std::getline(s, cell, ',')) f.push_back(std::stod(cell));
        rows.push_back({f[0], f[1], f[3]});
    }
    return rows;
}

// The published values come from rotations in whole degrees: at most cos(0.5 deg) below the true
// largest, and printed to 7 digits. Periods printed with rounding loss are left out.
TEST(RotD100, RecordedPairMatchesPublishedValues) {
    const std::vector<double> a1 = whittier("090"), a2 = whittier("180");
    ASSERT_EQ(a1.size(), 1646u);
    ASSERT_EQ(a2.size(), 1646u);
    std::vector<double> periods, published;
    for (const published_row& r : published_rotd100())
        if (r.check <= 2e-6) {
            periods.push_back(r.period);
            published.push_back(r.value);
        }
    ASSERT_GT(periods.size(), 40u);
    const std::vector<double> rot = rotd100_spectrum(a1, a2, 0.02, periods, 0.05);
    for (std::size_t k = 0; k < periods.size(); ++k) {
        EXPECT_GE(rot[k] / published[k], 1 - 3e-6) << "T " << periods[k];
        EXPECT_LE(rot[k] / published[k], 1 / std::cos(0.5 * pi / 180) + 3e-6) << "T " << periods[k];
    }
}

// The single-component spectrum is omega^2 times resp's displacement peak, at any period order.
TEST(PsaSpectrum, IsTheKernelsPseudoAcceleration) {
    const std::vector<double> a = whittier("180");
    const std::vector<double> periods{3.0, 0.0, 0.02, 0.7};
    const std::vector<double> sa = psa_spectrum(a, 0.02, periods, 0.05);
    double pga = 0;
    for (double v : a) pga = std::max(pga, std::fabs(v));
    EXPECT_EQ(sa[1], pga);
    for (std::size_t k : {0u, 2u, 3u}) {
        const double w = two_pi / periods[k];
        double za, zv, zd;
        resp(0.05, 0.02, w, static_cast<int>(a.size()) - 1, a.data(), za, zv, zd);
        EXPECT_EQ(sa[k], w * w * zd) << "T " << periods[k];
    }
}

TEST(LogPeriods, HundredADecadeFromOneHundredthToTenSeconds) {
    const std::vector<double> t = log_periods(0.01, 10.0, 100);
    ASSERT_EQ(t.size(), 301u);
    EXPECT_DOUBLE_EQ(t.front(), 0.01);
    EXPECT_NEAR(t[100], 0.1, 1e-15);
    EXPECT_NEAR(t.back(), 10.0, 1e-12);
    for (std::size_t k = 1; k < t.size(); ++k) EXPECT_NEAR(t[k] / t[k - 1], std::pow(10.0, 0.01), 1e-12);
}

}  // namespace
