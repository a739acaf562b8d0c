#include "spectra/history_measures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "spectra/measures_test_util.h"

namespace {

using measures_test::measure;
using measures_test::samples;
using measures_test::times;

constexpr double pi = 3.141592653589793;
constexpr double g = 9.80665;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Ten whole periods of A sin(2 pi t / P): trapezoid sums of sin^2 over whole half periods are
// exact, so energy and durations are exact; the other integrals are within O(dt^2).
TEST(HistoryMeasures, SineMatchesClosedForms) {
    const double A = 2, P = 1, dt = 0.001, T = 10;
    const std::size_t n = 10001;
    const auto m = measure(times(n, dt), samples(n, dt, [&](double t) { return A * std::sin(2 * pi * t / P); }),
                           measures_test::in_unit("m"));
    EXPECT_NEAR(*m["dt"], dt, 1e-15);
    EXPECT_NEAR(*m["peak"], A, 1e-12);
    EXPECT_NEAR(*m["at"], 0.25, 1e-12);
    EXPECT_NEAR(*m["rms"], A * std::sqrt(5000.0 / 10001.0), 1e-9);
    EXPECT_NEAR(*m["pga"], A / g, 1e-12);
    EXPECT_NEAR(*m["pgv"] / (A * P / pi), 1, 1e-5);
    EXPECT_NEAR(*m["pgd"] / (A * P * T / (2 * pi)), 1, 1e-5);
    EXPECT_NEAR(*m["arias"] / (pi / (2 * g) * A * A * T / 2), 1, 1e-12);
    EXPECT_NEAR(*m["d5_75"], 7.0, 1e-9);
    EXPECT_NEAR(*m["d5_95"], 9.0, 1e-9);
    EXPECT_NEAR(*m["rms_d5_95"], A / std::sqrt(2.0), 1e-9);
    // The kinks of |sin| at its zeros leave the trapezoid (2 pi dt / P)^2 / 12 short.
    EXPECT_NEAR(*m["cav"] / (2 * A * T / pi), 1, 1e-5);
    // |sin| >= 0.05 / A leaves out the stretches around the 20 zero crossings.
    const double t_low = std::asin(0.05 / A) * P / (2 * pi);
    const double below = 2 * 10 * 2 * A * (1 - std::cos(2 * pi * t_low / P)) * P / (2 * pi);
    EXPECT_NEAR(*m["cav5"], 2 * A * T / pi - below, 2 * A * dt);
    const double t_first = std::asin(0.05 * g / A) * P / (2 * pi);
    EXPECT_NEAR(*m["bracketed_005g"], T - 2 * t_first, 2 * dt);
}

// On whole cycles of a power-of-two length the amplitudes stand in one frequency.
TEST(HistoryMeasures, MeanPeriodOfOneFrequencyIsItsPeriod) {
    const double dt = 0.01;
    for (double cycles : {3.0, 8.0, 100.0}) {
        const double f = cycles / (1024 * dt);
        const auto m = measure(times(1024, dt), samples(1024, dt, [&](double t) { return std::sin(2 * pi * f * t); }), {});
        EXPECT_NEAR(*m["tm"], 1 / f, 1e-9 / f) << cycles;
    }
    // Outside 0.25-20 Hz there is nothing to average.
    const auto slow = measure(times(1024, dt), samples(1024, dt, [](double t) { return std::sin(2 * pi * t / 10.24); }), {});
    EXPECT_FALSE(slow["tm"].has_value());
}

// A constant from rest: linear velocity, parabolic displacement, a linear Husid curve; the
// thresholds of 5 cm/s2 and 0.05 g taken in the table's unit.
TEST(HistoryMeasures, ConstantMatchesClosedForms) {
    struct row {
        double c;
        const char* unit;
        bool over_5cm, over_005g;
    };
    for (const row& r : {row{3, "cm", false, false}, row{6, "cm", true, false}, row{-600, "cm", true, true},
                         row{0.2, "m", true, false}, row{-2, "ft", true, true}}) {
        const double dt = 0.01, T = 20;
        const auto m = measure(times(2001, dt), std::vector<double>(2001, r.c), measures_test::in_unit(r.unit));
        const double u = metres_of_unit(r.unit), c = std::fabs(r.c);
        EXPECT_EQ(*m["peak"], r.c) << r.c;
        EXPECT_EQ(*m["at"], 0.0);
        EXPECT_NEAR(*m["pga"], c * u / g, 1e-15);
        EXPECT_NEAR(*m["pgv"], c * T, 1e-9 * c * T);
        EXPECT_NEAR(*m["pgd"], c * T * T / 2, 1e-9 * c * T * T);
        EXPECT_NEAR(*m["arias"], pi / (2 * g) * c * c * u * u * T, 1e-9 * c * c * u * u * T);
        EXPECT_NEAR(*m["d5_75"], 0.70 * T, 1e-9);
        EXPECT_NEAR(*m["d5_95"], 0.90 * T, 1e-9);
        EXPECT_NEAR(*m["rms_d5_95"], c, 1e-9 * c);
        EXPECT_NEAR(*m["cav"], c * T, 1e-9 * c * T);
        EXPECT_NEAR(*m["cav5"], r.over_5cm ? c * T : 0, 1e-9 * c * T) << r.c << " " << r.unit;
        EXPECT_NEAR(*m["bracketed_005g"], r.over_005g ? T : 0, 1e-9) << r.c << " " << r.unit;
    }
}

// The response to a step: the oscillator overshoots c/w^2 once by exp(-pi h / sqrt(1 - h^2)),
// so PSA is c(1 + e) at every period and PSV grows linearly with the period; the trapezoid over
// the period grid is then exact.
TEST(HistoryMeasures, SpectralMeasuresOfAStep) {
    const double c = 2.0, h = 0.05, dt = 0.001;
    const double e = 1 + std::exp(-pi * h / std::sqrt(1 - h * h));
    const auto m = measure(times(10001, dt), std::vector<double>(10001, c), measures_test::in_unit("m", {0.3, 1.0, 2.0}));
    EXPECT_NEAR(*m["housner_si"] / (c * e / (2 * pi) * (2.5 * 2.5 - 0.1 * 0.1) / 2), 1, 1e-4);
    EXPECT_NEAR(*m["asi"] / (c * e / g * 0.4), 1, 1e-4);
    for (const char* sa : {"sa_0.300", "sa_1.000", "sa_2.000"}) EXPECT_NEAR(*m[sa] / (c * e / g), 1, 1e-5) << sa;
}

// Periods under twenty steps are solved on cut steps; under two steps they are left empty. At a step
// of 0.02 s the uncut kernel reads the 0.05-s step response 2 % low; cut, it is exact.
TEST(HistoryMeasures, ShortPeriodsCutTheStepOrAreEmpty) {
    const double c = 1.0, h = 0.05, dt = 0.02;
    const double e = 1 + std::exp(-pi * h / std::sqrt(1 - h * h));
    const auto m = measure(times(501, dt), std::vector<double>(501, c), measures_test::in_unit("m", {0.03, 0.04, 0.05, 0.2}));
    EXPECT_FALSE(m["sa_0.030"].has_value());
    EXPECT_TRUE(m["sa_0.040"].has_value());
    EXPECT_NEAR(*m["sa_0.050"] / (c * e / g), 1, 1e-3);
    EXPECT_NEAR(*m["sa_0.200"] / (c * e / g), 1, 1e-3);
    // A record too coarse for the 0.1-s end of the grid has no spectrum intensities.
    const auto coarse = measure(times(101, 0.06), std::vector<double>(101, c), measures_test::in_unit("m"));
    EXPECT_FALSE(coarse["housner_si"].has_value());
    EXPECT_FALSE(coarse["asi"].has_value());
    EXPECT_TRUE(coarse["arias"].has_value());
}

// One sample a0 at row k of n: a triangle of base 2 dt.
TEST(HistoryMeasures, SinglePulseMatchesClosedForms) {
    const double a0 = -3, dt = 0.01;
    const std::size_t n = 101, k = 40;
    std::vector<double> a(n, 0.0);
    a[k] = a0;
    const auto m = measure(times(n, dt), a, measures_test::in_unit("m"));
    EXPECT_EQ(*m["peak"], a0);
    EXPECT_NEAR(*m["at"], 0.40, 1e-15);
    EXPECT_NEAR(*m["pgv"], 3 * dt, 1e-15);
    EXPECT_NEAR(*m["pgd"], static_cast<double>(n - 1 - k) * 3 * dt * dt, 1e-12);
    EXPECT_NEAR(*m["arias"], pi / (2 * g) * 9 * dt, 1e-15);
    // Half the energy arrives at the pulse, half after it: crossings at 0.1 and 0.5 and 0.9 steps.
    EXPECT_NEAR(*m["d5_75"], 1.4 * dt, 1e-12);
    EXPECT_NEAR(*m["d5_95"], 1.8 * dt, 1e-12);
    EXPECT_NEAR(*m["rms_d5_95"], 3 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(*m["cav"], 3 * dt, 1e-15);
    EXPECT_NEAR(*m["cav5"], 3 * dt, 1e-15);
    EXPECT_EQ(*m["bracketed_005g"], 0.0);
}

// No energy: durations, the RMS over them and the mean period cannot be formed; the rest is 0.
TEST(HistoryMeasures, ZerosHaveNoDurations) {
    const auto m = measure(times(500, 0.01), std::vector<double>(500, 0.0), measures_test::in_unit("cm", {1.0}));
    for (const char* none : {"d5_75", "d5_95", "rms_d5_95", "tm"}) EXPECT_FALSE(m[none].has_value()) << none;
    for (const char* zero : {"peak", "rms", "pga", "pgv", "pgd", "arias", "cav", "cav5", "bracketed_005g", "housner_si",
                             "asi", "sa_1.000"})
        EXPECT_EQ(m[zero], 0.0) << zero;
    EXPECT_EQ(*m["at"], 0.0);
}

// One point has no step: only its value can be told.
TEST(HistoryMeasures, OnePointHasOnlyItsValue) {
    const auto m = measure({1.5}, {-0.3}, measures_test::in_unit("m", {1.0}));
    EXPECT_EQ(m.m.points, 1u);
    EXPECT_EQ(*m["peak"], -0.3);
    EXPECT_EQ(*m["at"], 1.5);
    EXPECT_NEAR(*m["rms"], 0.3, 1e-15);
    EXPECT_NEAR(*m["pga"], 0.3 / g, 1e-15);
    for (const char* none : {"dt", "pgv", "pgd", "arias", "d5_95", "cav", "cav5", "bracketed_005g", "housner_si", "asi",
                             "tm", "sa_1.000"})
        EXPECT_FALSE(m[none].has_value()) << none;
    const auto empty = measure({}, {}, measures_test::in_unit("m"));
    EXPECT_EQ(empty.m.points, 0u);
    EXPECT_FALSE(empty["peak"].has_value());
}

// A row without a value is never the peak, and the integrals join its neighbours by a line: the
// same as the column with that row filled so. Rows missing at either end shorten the record.
TEST(HistoryMeasures, RowsWithoutValueAreLeftOut) {
    const double dt = 0.01;
    const std::size_t n = 800;
    std::vector<double> a = samples(n, dt, [](double t) { return std::sin(7 * t) * std::exp(-0.3 * t); });
    const std::size_t top = 22;  // the sample of largest magnitude
    std::vector<double> holed = a, filled = a;
    for (std::size_t i : {top, std::size_t{300}, std::size_t{301}}) holed[i] = nan;
    holed[0] = holed[n - 1] = nan;
    filled[top] = (a[top - 1] + a[top + 1]) / 2;
    filled[300] = a[299] + (a[302] - a[299]) / 3;
    filled[301] = a[299] + (a[302] - a[299]) * 2 / 3;
    std::vector<double> t = times(n, dt);
    const auto o = measures_test::in_unit("m", {0.5});
    const auto h = measure(t, holed, o);
    const auto f = measure(std::vector<double>(t.begin() + 1, t.end() - 1),
                           std::vector<double>(filled.begin() + 1, filled.end() - 1), o);
    EXPECT_EQ(h.m.points, n);
    EXPECT_EQ(h.m.left_out, 5u);
    EXPECT_NE(*h["at"], top * dt);
    EXPECT_NEAR(*h["dt"], dt, 1e-15);
    // The RMS of the history is over the rows with a value only.
    double sum2 = 0;
    for (double v : holed)
        if (!std::isnan(v)) sum2 += v * v;
    EXPECT_NEAR(*h["rms"], std::sqrt(sum2 / (n - 5)), 1e-15);
    for (std::size_t i = 0; i < h.m.values.size(); ++i) {
        if (i == 3) continue;
        EXPECT_EQ(h.m.values[i], f.m.values[i]) << i;
    }
    // A filled row that would pass 0.05 g opens no bracket: it is no sample.
    std::vector<double> step(20, 0.0), step_t = times(20, dt);
    for (std::size_t i = 10; i < 20; ++i) step[i] = 1.0;
    step[9] = nan;
    EXPECT_NEAR(*measure(step_t, step, o)["bracketed_005g"], 9 * dt, 1e-15);
    // A column of nothing but such cells has no measures at all.
    const auto none = measure(t, std::vector<double>(n, nan), o);
    for (const auto& v : none.m.values) EXPECT_FALSE(v.has_value());
}

// Squares and sums beyond the range of a double are empty cells, never Infinity.
TEST(HistoryMeasures, MeasuresBeyondDoublesAreEmpty) {
    const auto m = measure(times(100, 0.01), std::vector<double>(100, 1e200), measures_test::in_unit("m"));
    EXPECT_EQ(*m["peak"], 1e200);
    EXPECT_TRUE(m["pgv"].has_value());
    for (const char* none : {"arias", "rms", "rms_d5_95", "d5_95", "tm"}) EXPECT_FALSE(m[none].has_value()) << none;
}

// Without --units nothing that needs g is formed, and the table-unit columns carry no unit.
TEST(HistoryMeasures, MeasuresNeedingGravityNeedTheUnit) {
    const std::vector<double> a = samples(400, 0.01, [](double t) { return 300 * std::sin(9 * t); });
    const auto m = measure(times(400, 0.01), a, measures_test::in_unit("", {1.0}));
    for (const char* none : {"pga", "arias", "cav5", "bracketed_005g", "asi", "sa_1.000"}) EXPECT_FALSE(m[none].has_value()) << none;
    for (const char* some : {"pgv", "pgd", "d5_75", "d5_95", "cav", "rms_d5_95", "housner_si", "tm"}) EXPECT_TRUE(m[some].has_value()) << some;
}

// Other histories (velocities, stresses, forces) have their peak, its time and RMS only.
TEST(HistoryMeasures, OtherHistoriesHaveTheirPeakOnly) {
    const auto m = measure(times(5, 0.5), {1, -4, 4, 2, 0}, measures_test::in_unit("m", {1.0}), false);
    EXPECT_EQ(*m["peak"], -4.0);
    EXPECT_EQ(*m["at"], 0.5);
    EXPECT_NEAR(*m["rms"], std::sqrt(37.0 / 5), 1e-15);
    EXPECT_EQ(*m["dt"], 0.5);
    for (std::size_t i = 4; i < m.m.values.size(); ++i) EXPECT_FALSE(m.m.values[i].has_value()) << i;
}

TEST(MeasureNames, CarryTheUnitsAndPeriods) {
    const std::vector<std::string> with = measure_names(measures_test::in_unit("cm", {1.0, 0.0125, 2.5}));
    const std::vector<std::string> expected = {
        "points", "dt [s]", "peak", "at [s]", "rms", "pga [g]", "pgv [cm/s]", "pgd [cm]", "arias [m/s]", "d5_75 [s]",
        "d5_95 [s]", "cav [cm/s]", "cav5 [cm/s]", "bracketed_005g [s]", "rms_d5_95 [cm/s2]", "housner_si [cm]",
        "asi [g*s]", "tm [s]", "sa_1.000 [g]", "sa_0.0125 [g]", "sa_2.500 [g]"};
    EXPECT_EQ(with, expected);
    const std::vector<std::string> without = measure_names({});
    EXPECT_EQ(without[6], "pgv");
    EXPECT_EQ(without[14], "rms_d5_95");
    EXPECT_EQ(without.size(), 18u);
}

TEST(MeasureCells, ScientificWithSevenDigitsEmptyWhereNone) {
    history_measures m;
    m.points = 8000;
    m.values = {0.01, -1234.56789, std::nullopt, 0.0, 1e-300};
    const std::vector<std::string> cells = measure_cells(m);
    const std::vector<std::string> expected = {"8000", "1.000000E-02", "-1.234568E+03", "", "0.000000E+00", "1.000000E-300"};
    EXPECT_EQ(cells, expected);
}

// A column measured on one thread, as a table of many columns has them measured side by side, gives
// the same cells as one whose periods share the cores: steps short enough and too coarse for the
// cut periods, rows without a value, sa_T periods cut and not.
TEST(HistoryMeasures, OneThreadGivesTheSameCells) {
    const measure_options o = measures_test::in_unit("cm", {0.015, 0.05, 0.13, 1.0, 3.0});
    struct history {
        std::size_t n;
        double dt;
    };
    for (const history& h : {history{8000, 0.01}, history{3000, 0.002}, history{700, 0.02}}) {
        const std::vector<double> t = times(h.n, h.dt);
        std::vector<double> a = samples(h.n, h.dt, [](double x) { return 300 * std::sin(7 * x) * std::exp(-0.3 * x) + 40 * std::cos(53 * x); });
        a[h.n / 3] = nan;
        EXPECT_EQ(measure_cells(measure_history(t, a, true, o, true)), measure_cells(measure_history(t, a, true, o, false)))
            << h.n << " rows of " << h.dt << " s";
    }
}

}  // namespace
