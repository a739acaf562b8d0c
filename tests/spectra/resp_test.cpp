#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "spectra/spectra.h"
#include "spectra_test_util.h"

namespace {

struct peaks {
    double za = 0, zv = 0, zd = 0;
};

peaks run_resp(double h, double dt, double w, const std::vector<double>& ug) {
    peaks p;
    resp(h, dt, w, static_cast<int>(ug.size()) - 1, ug.data(), p.za, p.zv, p.zd);
    return p;
}

// Independent solution: the oscillator and a ground motion linear over each step form one
// linear system z' = M z with z = (x, v, ug, ug'); each step is z <- exp(M dt) z, with the
// matrix exponential from scaling, a long Taylor series and squaring in long double.
using mat = std::array<std::array<long double, 4>, 4>;

mat mul(const mat& a, const mat& b) {
    mat c{};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k)
            for (int j = 0; j < 4; ++j) c[i][j] += a[i][k] * b[k][j];
    return c;
}

mat expm(mat m) {
    long double norm = 0;
    for (auto& row : m)
        for (auto v : row) norm = std::max(norm, std::fabs(v));
    int sq = 0;
    while (norm > 0.01L) {
        norm /= 2;
        ++sq;
    }
    for (auto& row : m)
        for (auto& v : row) v = std::ldexp(v, -sq);
    mat e{}, term{};
    for (int i = 0; i < 4; ++i) e[i][i] = term[i][i] = 1;
    for (int k = 1; k <= 20; ++k) {
        term = mul(term, m);
        for (auto& row : term)
            for (auto& v : row) v /= k;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) e[i][j] += term[i][j];
    }
    for (int i = 0; i < sq; ++i) e = mul(e, e);
    return e;
}

peaks exact_peaks(double h, double dt, double w, const std::vector<double>& ug) {
    const long double lw = w, lh = h;
    mat m{};
    m[0][1] = 1;
    m[1][0] = -lw * lw;
    m[1][1] = -2 * lh * lw;
    m[1][2] = -1;
    m[2][3] = 1;
    for (auto& row : m)
        for (auto& v : row) v *= dt;
    const mat e = expm(m);
    long double x = 0, v = 0;
    peaks p;
    for (std::size_t i = 0; i + 1 < ug.size(); ++i) {
        const long double z[4] = {x, v, ug[i], (static_cast<long double>(ug[i + 1]) - ug[i]) / dt};
        long double y[2] = {0, 0};
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 4; ++k) y[r] += e[r][k] * z[k];
        x = y[0];
        v = y[1];
        const long double a = -(2 * lh * lw * v + lw * lw * x);
        p.zd = std::max(p.zd, static_cast<double>(std::fabs(x)));
        p.zv = std::max(p.zv, static_cast<double>(std::fabs(v)));
        p.za = std::max(p.za, static_cast<double>(std::fabs(a)));
    }
    return p;
}

constexpr double two_pi = 6.283185307179586;

TEST(Resp, StepExcitationPeaks) {
    std::vector<double> ug(1001, 1.0);
    ug[0] = 0.0;
    const peaks p = run_resp(0.05, 0.01, two_pi, ug);
    EXPECT_NEAR(p.za, 1.85862, 1e-5);
    EXPECT_NEAR(p.zv, 0.147443, 1e-6);
    EXPECT_NEAR(p.zd, 0.0469625, 1e-7);
    const peaks x = exact_peaks(0.05, 0.01, two_pi, ug);
    EXPECT_NEAR(p.za / x.za, 1.0, 1e-12);
    EXPECT_NEAR(p.zv / x.zv, 1.0, 1e-12);
    EXPECT_NEAR(p.zd / x.zd, 1.0, 1e-12);
}

TEST(Resp, NoStepOrSilentGroundGivesZeros) {
    const std::vector<double> one(1, 5.0);
    const peaks none = run_resp(0.05, 0.01, two_pi, one);
    EXPECT_EQ(none.za, 0.0);
    EXPECT_EQ(none.zv, 0.0);
    EXPECT_EQ(none.zd, 0.0);
    const std::vector<double> zeros(500, 0.0);
    for (double w : {0.6, two_pi, 300.0}) {
        const peaks p = run_resp(0.05, 0.01, w, zeros);
        EXPECT_EQ(p.za + p.zv + p.zd, 0.0) << w;
    }
}

// The recorded motion over short to long periods and light to heavy damping; periods far below
// the step (0.005 s against 0.02 s) still come out exact, as no stability limit applies.
TEST(Resp, RecordedMotionMatchesExactSolution) {
    const std::vector<double> ug = spectra_test::read_record("elcentro1940_NS_chopra_g.txt");
    ASSERT_EQ(ug.size(), 1560u);
    for (double h : {0.01, 0.05, 0.2, 0.7}) {
        for (double t : {0.005, 0.05, 0.3, 1.0, 3.0, 10.0}) {
            const double w = two_pi / t;
            const peaks p = run_resp(h, 0.02, w, ug);
            const peaks x = exact_peaks(h, 0.02, w, ug);
            EXPECT_NEAR(p.za / x.za, 1.0, 1e-9) << "h " << h << " T " << t;
            EXPECT_NEAR(p.zv / x.zv, 1.0, 1e-9) << "h " << h << " T " << t;
            EXPECT_NEAR(p.zd / x.zd, 1.0, 1e-9) << "h " << h << " T " << t;
        }
    }
}

// Published 5 % spectra of a recorded motion, at the periods printed without rounding loss
// (the reference's own check column at most 2e-6).
TEST(Resp, RecordedMotionMatchesPublishedSpectrum) {
    const std::vector<double> ug = spectra_test::read_record("whittier1987_carson_catskill_090_gal.txt");
    ASSERT_EQ(ug.size(), 1646u);
    std::ifstream in(std::string(CSVCONV_SOURCE_DIR) + "/tests/spectra/data/tspp_whittier1987_carson_catskill_5pct.csv");
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line[0] == 'p') continue;
        std::istringstream s(line);
        std::vector<double> f;
        std::string cell;
        while (std::getline(s, cell, ',')) f.push_back(std::stod(cell));
        ASSERT_EQ(f.size(), 6u);
        if (f[5] > 2e-6) continue;
        const double t = f[0], aa = f[1], psa = f[3];
        const double w = two_pi / t;
        const peaks p = run_resp(0.05, 0.02, w, ug);
        EXPECT_NEAR(p.za / aa, 1.0, 3e-6) << "T " << t;
        EXPECT_NEAR(w * w * p.zd / psa, 1.0, 3e-6) << "T " << t;
        ++rows;
    }
    EXPECT_GT(rows, 40);
}

}  // namespace
