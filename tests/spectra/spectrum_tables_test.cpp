/*
 * Exercises the table writers for_eres (response spectra) and for_fpac (Fourier and power spectra)
 * through table_request. table_request builds a one-request run state with synthetic sine columns,
 * calls a writer and reads the written file back as lines. Each test first sets fields of the
 * request (icale, icalf, npnt, ndev, tsts, tend, band, fact, iout) or the run flag, then calls
 * eres_lines or fpac_lines once. It then checks header rows, labels, the period or frequency axis,
 * and values. Values are checked either against resp directly or against the relations that tie
 * one kind of spectrum to another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "e2e/run_binary.h"
#include "spectra/spectra.h"
#include "text/fields.h"
#include "spectra_test_util.h"

namespace {

// A request of nc columns of ns samples (a ramp in column j scaled by j), direction codes ndrc[j].
struct table_request : spectra_test::one_request {
    // One float column per direction code, in the order given.
    std::vector<std::vector<float>> b;
    // 1-based column numbers passed to the writers.
    std::vector<int> nwt;
    // Model name of each column; it appears in the NMDL row.
    std::vector<std::string> ffs;
    double dt = 0.01;
    int ns;
    table_request(std::vector<int> ndrc, int ns_ = 400) : ns(ns_) {
        r().iout = 1;
        r().fact = 1.0f;
        for (std::size_t j = 0; j < ndrc.size(); ++j) {
            const int k = static_cast<int>(j) + 1;
            // Column k of request 1 gets direction code ndrc[j].
            com.item(k, 1) = {k, 0, ndrc[j], 1, 0.0};
            nwt.push_back(k);
            ffs.push_back("FEM");
            std::vector<float> col(static_cast<std::size_t>(ns));
            // Column k is k sin(0.05 k i), so columns differ in both amplitude and frequency; for
            // example, column 2 is 2 sin(0.1 i).
            for (int i = 0; i < ns; ++i) col[i] = static_cast<float>(k) * std::sin(0.05f * static_cast<float>(i * k));
            b.push_back(col);
        }
    }
    std::vector<std::string> eres_lines() {
        // The writer must run before eres() closes and reads the file, so each request supports a
        // single call.
        EXPECT_EQ(for_eres(com, b, nwt, ffs, dt, 1, r().fact, ns), 0);
        return e2e::lines_of(eres());
    }
    std::vector<std::string> fpac_lines() {
        EXPECT_EQ(for_fpac(com, b, nwt, ffs, dt, 1, r().fact, ns), 0);
        return e2e::lines_of(fpac());
    }
};

// Rows: 0 title, 1 TITLE:, 2 FACTER=, 3 empty, 4 NOND, 5 NONB, 6 DIR., 7 NMDL, 8 empty, 9 label, 10 unit.
TEST(EresTable, LabelsByKindFlavourAndDirection) {
    const struct {
        const char* flag;
        int icale;
        std::vector<int> ndrc;
        const char* title;
        const char* dir;
        const char* label;
        const char* unit;
    } cases[] = {
        {"K4", 4, {1, 5}, "PSEUDO VELOCITY RESPONSE SPECTRA --- ACCELERATION, IOUT=NC1=  1",
         "              , DIR.=       X, DIR.=      RY,", "    PERIOD    ,    PSV-X     ,   PSV-RY     ,",
         "      (T)     ,     (L/T)    ,     (L/T)    ,"},
        {"KVAD", 3, {2, 1}, "DISPLACEMENT RESPONSE SPECTRA --- ACCELERATION, IOUT=NC1=  1",
         "              , DIR.=       Z, DIR.=       X,", "    PERIOD    ,     SD-Z     ,     SD-X     ,",
         "      (T)     ,      (L)     ,      (L)     ,"},
        {"LURO", 2, {1, 2}, "VELOCITY RESPONSE SPECTRA --- ACCELERATION, IOUT=NC1=  1",
         "              , DIR.=       Y, DIR.=       Y,", "    PERIOD    ,     SV-Y     ,     SV-Y     ,",
         "      (T)     ,     (L/T)    ,     (L/T)    ,"},
        {"K4", 5, {4, 7}, "PSEUDO DISPLACEMENT RESPONSE SPECTRA --- ACCELERATION, IOUT=NC1=  1",
         "              , DIR.=        , DIR.=        ,", "    PERIOD    ,     PSD-     ,     PSD-     ,",
         "      (T)     ,      (L)     ,      (L)     ,"},
    };
    // Each case uses a fresh request, because reading the table closes its file.
    for (const auto& c : cases) {
        table_request q(c.ndrc);
        q.com.flag = c.flag;
        q.r().icale = c.icale;
        // Three periods give 11 frame rows plus 3 data rows, the 14 lines asserted below.
        q.r().npnt = 3;
        const auto l = q.eres_lines();
        ASSERT_EQ(l.size(), 14u) << c.flag;
        EXPECT_EQ(l[0], c.title);
        EXPECT_EQ(l[6], c.dir);
        EXPECT_EQ(l[9], c.label);
        EXPECT_EQ(l[10], c.unit);
    }
}

// All three tables come from the same history: PSV must equal SA / w and PSD must equal SA / w^2,
// with w = 2 pi / T taken from the printed period.
TEST(EresTable, PseudoSpectraDeriveFromAccelerationPeak) {
    table_request sa({1}), psv({1}), psd({1});
    sa.r().icale = 1;
    psv.r().icale = 4;
    psd.r().icale = 5;
    for (auto* q : {&sa, &psv, &psd}) {
        q->r().npnt = 2;
        q->r().ndev = 1;
        // Two periods between 0.5 s and 2 s give data rows 11 and 12.
        q->r().tsts = 0.5;
        q->r().tend = 2.0;
    }
    const auto a = sa.eres_lines(), v = psv.eres_lines(), d = psd.eres_lines();
    for (int i : {11, 12}) {
        const double t = std::stod(a[i].substr(0, 14));
        const double w = 6.283185307179586 / t;
        // Each cell is 14 characters plus a comma, so the first value column starts at offset 15.
        const double za = std::stod(a[i].substr(15, 14));
        // The relative tolerance of 1e-6 absorbs the rounding of the printed values.
        EXPECT_NEAR(std::stod(v[i].substr(15, 14)), za / w, 1e-6 * za / w);
        EXPECT_NEAR(std::stod(d[i].substr(15, 14)), za / w / w, 1e-6 * za / w / w);
    }
}

TEST(EresTable, NegativeFactorGivesTheSameSpectra) {
    table_request plus({1, 2}), minus({1, 2});
    minus.r().fact = -1.0f;
    // Only the FACTER row may differ between the two tables; every row from 3 on must match.
    const auto p = plus.eres_lines(), m = minus.eres_lines();
    ASSERT_EQ(p.size(), m.size());
    EXPECT_EQ(m[2], "FACTER=  -1.000");
    for (std::size_t i = 3; i < p.size(); ++i) EXPECT_EQ(p[i], m[i]) << i;
}

TEST(EresTable, DefaultPeriods) {
    table_request q({1});
    q.r().icale = 1;
    // With npnt left unset, the writer uses 300 periods from 0.02 s to 10 s and stores 300 back in
    // npnt.
    const auto l = q.eres_lines();
    ASSERT_EQ(l.size(), 11u + 300u);
    EXPECT_EQ(l[11].substr(0, 15), "      0.020000,");
    EXPECT_EQ(l.back().substr(0, 15), "     10.000000,");
    EXPECT_EQ(q.r().npnt, 300);
}

// Many periods are computed a block at a time; every row must still be the oscillator's own peak.
TEST(EresTable, ManyPeriodsEachFromTheOscillator) {
    // A short history of 64 samples keeps 9000 periods times 2 columns quick.
    table_request q({1, 2}, 64);
    q.r().icale = 2;
    q.r().npnt = 9000;
    q.r().ndev = 1;
    q.r().tsts = 0.05;
    q.r().tend = 5.0;
    const auto l = q.eres_lines();
    ASSERT_EQ(l.size(), 11u + 9000u);
    // The indices sit on both sides of multiples of 4096 and at the last row.
    for (std::size_t i : {0u, 4095u, 4096u, 4097u, 8191u, 8192u, 8999u}) {
        // The frequency is formed the same way as in the table, from the period rounded through
        // float.
        const double w = 6.283185307179586 / static_cast<double>(static_cast<float>(q.com.per[i]));
        // The expected row uses the writer's own formatters, with the velocity peak rounded to
        // float.
        std::string row = txt::ff(q.com.per[i], 14, 6) + ",";
        for (std::size_t j = 0; j < 2; ++j) {
            // The float column is widened to double, as resp takes doubles.
            const std::vector<double> a(q.b[j].begin(), q.b[j].end());
            double za = 0, zv = 0, zd = 0;
            resp(q.r().damp, q.dt, w, q.ns - 1, a.data(), za, zv, zd);
            row += txt::fe(static_cast<float>(zv), 14, 6) + ",";
        }
        EXPECT_EQ(l[11 + i], row) << i;
    }
}

TEST(SpectrumTables, NoColumnsWriteNothing) {
    // With no columns, nothing is written at all, not even the frame.
    table_request q({});
    q.r().icale = 1;
    q.r().icalf = 1;
    EXPECT_TRUE(q.eres_lines().empty());
    EXPECT_TRUE(q.fpac_lines().empty());
}

// With more than 99 columns every row goes on in a second line holding the 100th cell.
TEST(SpectrumTables, HundredColumnsContinueOnSecondLine) {
    for (bool eres : {true, false}) {
        table_request q(std::vector<int>(100, 3), 64);
        q.r().icale = 1;
        q.r().icalf = 2;
        q.r().npnt = 4;
        const auto l = eres ? q.eres_lines() : q.fpac_lines();
        // The eres table has npnt = 4 rows; fpac has 64 / 2 + 1 = 33 frequencies for a 64-sample
        // history.
        const std::size_t rows = eres ? 4 : 33;
        // There are 4 single-line rows, then 4 two-line header rows (NOND, NONB, DIR., NMDL), an
        // empty line, and two-line label, unit and data rows. For eres this is 4 + 8 + 1 + 4 + 8 =
        // 25 lines.
        ASSERT_EQ(l.size(), 4 + 2 * 4 + 1 + 2 * 2 + 2 * rows) << eres;
        // The first line holds the row-label cell and 99 column cells, 15 characters each.
        EXPECT_EQ(l[4].size(), 15u * 100u);
        EXPECT_EQ(l[5], " NOND=     100,");
        EXPECT_EQ(l[7], " NONB=       0,");
        EXPECT_EQ(l[9], " DIR.=       Z,");
        EXPECT_EQ(l[11], " NMDL=     FEM,");
        EXPECT_EQ(l[12], "");
        EXPECT_EQ(l[14], eres ? "     SA-Z     ," : "   POWER-Z    ,");
        EXPECT_EQ(l[16], eres ? "   (L/T**2)   ," : "   (L/T)**2   ,");
        for (std::size_t i = 17; i < l.size(); i += 2) {
            EXPECT_EQ(l[i].size(), 15u * 100u) << i;
            EXPECT_EQ(l[i + 1].size(), 15u) << i;
            EXPECT_EQ(l[i + 1].back(), ',') << i;
        }
    }
}

TEST(FpacTable, DefaultBandSmooths) {
    // 2000 samples give 1025 frequencies, as in the asserted row count.
    table_request smooth({1}, 2000), raw({1}, 2000);
    for (auto* q : {&smooth, &raw}) q->r().icalf = 1;
    // A negative band is replaced by the default 0.4 Hz, and no message is written to the list
    // file.
    smooth.r().band = -1.0;
    const auto s = smooth.fpac_lines(), r = raw.fpac_lines();
    EXPECT_EQ(smooth.r().band, 0.4);
    EXPECT_EQ(smooth.lst(), "");
    ASSERT_EQ(s.size(), 11u + 1025u);
    ASSERT_EQ(r.size(), s.size());
    // Without a band the table holds Fourier amplitudes a, whose power goes as a^2 (doubled inside the
    // range). A 0.4 Hz window over rows 1 / (2048 * 0.01 s) = 0.049 Hz apart takes most of the
    // row-to-row jitter away: measured against each spectrum's own total, it is cut tenfold at least.
    double power_s = 0, power_r = 0, jitter_s = 0, jitter_r = 0;
    // The raw table's amplitudes are turned into power: doubled on every row except the first and
    // last.
    const auto raw_power = [&](std::size_t i) {
        const double a = std::stod(r[i].substr(15, 14));
        return (i == 11 || i + 1 == r.size() ? 1 : 2) * a * a;
    };
    for (std::size_t i = 11; i < s.size(); ++i) {
        const double vs = std::stod(s[i].substr(15, 14)), vr = raw_power(i);
        power_s += vs;
        power_r += vr;
        if (i > 11) {
            jitter_s += std::pow(vs - std::stod(s[i - 1].substr(15, 14)), 2);
            jitter_r += std::pow(vr - raw_power(i - 1), 2);
        }
    }
    // Each spectrum's squared row-to-row jitter is divided by its squared total, so the two are
    // compared independently of level.
    EXPECT_LT(jitter_s / (power_s * power_s), 0.1 * jitter_r / (power_r * power_r));
}

TEST(FpacTable, FrequencyAxis) {
    table_request q({1}, 1000);
    q.r().icalf = 1;
    // 1000 samples at 0.005 s give 513 rows spaced 1 / (1024 * 0.005) = 0.1953125 Hz. The last row
    // is 512 of these steps, 100 Hz.
    q.dt = 0.005;
    const auto l = q.fpac_lines();
    ASSERT_EQ(l.size(), 11u + 513u);
    EXPECT_EQ(l[11].substr(0, 15), "      0.000000,");
    EXPECT_EQ(l[12].substr(0, 15), "      0.195312,");
    EXPECT_EQ(l.back().substr(0, 15), "    100.000000,");
}

TEST(FpacTable, LabelsForOddCodes) {
    const struct {
        int iout, icalf;
        std::vector<int> ndrc;
        const char* title;
        const char* dir;
        const char* label;
        const char* unit;
    } cases[] = {
        {1, 1, {4, 6, 9}, "FOURIER SPECTRA --- ACCELERATION, IOUT=NC1=  1",
         "              , DIR.=        , DIR.=        , DIR.=        ,",
         "   FREQUENCY  ,    AMPL-     ,    AMPL-     ,    AMPL-     ,",
         "     (Hz)     ,     (L/T)    ,     (L/T)    ,     (L/T)    ,"},
        {9, 2, {5}, "POWER SPECTRA --- ACCELERATION, IOUT=NC1=  9", "              , DIR.=      RY,",
         "   FREQUENCY  ,   POWER-RY   ,", "     (Hz)     ,   (L/T)**2   ,"},
        // No quantity for a code below 1: blank title and units.
        {0, 1, {1}, "FOURIER SPECTRA --- , IOUT=NC1=  0", "              , DIR.=       X,",
         "   FREQUENCY  ,    AMPL-X    ,", "     (Hz)     ,              ,"},
    };
    // Direction codes 4, 6 and 9 have no direction name, while 5 prints RY. An iout of 9 still
    // gives an acceleration title.
    for (const auto& c : cases) {
        table_request q(c.ndrc);
        q.r().iout = c.iout;
        q.r().icalf = c.icalf;
        q.com.flag = "KVAD";  // no flavour adjustment in this table
        const auto l = q.fpac_lines();
        ASSERT_GT(l.size(), 11u);
        EXPECT_EQ(l[0], c.title);
        EXPECT_EQ(l[6], c.dir);
        EXPECT_EQ(l[9], c.label);
        EXPECT_EQ(l[10], c.unit);
    }
}

TEST(FpacTable, EmptyHistoryWritesFrameOnly) {
    // An empty history gives only the 11 frame rows for each of the three icalf values.
    for (int icalf : {1, 2, 3}) {
        table_request q({1}, 0);
        q.r().icalf = icalf;
        EXPECT_EQ(q.fpac_lines().size(), 11u) << icalf;
    }
}

}  // namespace
