/*
 * Tests spectral_followup on a hand-made gathered set rather than a file: small_request fills one
 * output request and two columns, and each test compares the text written to the eres and fpac
 * outputs, byte for byte or by row count. In these cases iout picks the quantity named in the
 * title, icalf the table written to fpac, and icale whether response spectra go to eres.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "convert/prt_csv.h"
#include "spectra/spectra_test_util.h"

namespace {

// Two acceleration columns: a unit step (0, then 1) sampled every 0.01 s and a silent one.
struct small_request : spectra_test::one_request {
    gathered g;
    small_request(int iout, int icalf, int icale) {
        output_request& q = r();
        q.iout = iout;
        q.icalf = icalf;
        q.icale = icale;
        q.title = "SMALL CASE";
        q.fact = 1.0f;
        q.npnt = 2;
        q.ndev = 1;
        q.damp = 0.05;
        q.tsts = 1.0;
        q.tend = 2.0;
        // The DIR. row prints X and Y for these items' NDRC 1 and 2, while the NMDL row shows the
        // ffs texts, not the items' nmdl.
        com.item(1, 1) = {12, 3, 1, 1, 0.0};
        com.item(2, 1) = {105, 0, 2, 15, 0.0};
        g.nameh = "WAVE";
        g.nwt = {1, 2};
        g.ffs = {"FEM", "RIGHT"};
        g.dt = 0.01;
        // 1001 samples at 0.01 s span 0 to 10 s.
        g.nsize2 = 1001;
        g.b = {std::vector<float>(1001, 1.0f), std::vector<float>(1001, 0.0f)};
        // A zero first sample turns the all-ones column into a unit step.
        g.b[0][0] = 0.0f;
        com.nwts = 2;
    }
};

std::size_t count_of(const std::string& s, const std::string& what) {
    std::size_t k = 0;
    // Searching again from p + 1 counts overlapping matches too.
    for (std::size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++k;
    return k;
}

// Header block shared by every table after its first line: title, factor, blank, four item rows,
// blank.
const char* const frame =
    "TITLE:SMALL CASE\n"
    "FACTER=   1.000\n"
    "\n"
    "              , NOND=      12, NOND=     105,\n"
    "              , NONB=       3, NONB=       0,\n"
    "              , DIR.=       X, DIR.=       Y,\n"
    "              , NMDL=     FEM, NMDL=   RIGHT,\n"
    "\n";

// The step's peaks agree with an exact solution of the oscillator to 12 digits.
TEST(SpectralFollowup, WritesBothTablesOfAnAccelerationRequest) {
    // icale 1 writes response spectra to eres, here at periods 1 and 2, the request's tsts and
    // tend with npnt 2; icalf 3 writes autocorrelation to fpac.
    small_request q(1, 3, 1);
    EXPECT_EQ(spectral_followup(q.com, 1, q.g), 0);
    EXPECT_EQ(q.eres(), std::string("ACCELERATION RESPONSE SPECTRA --- ACCELERATION, IOUT=NC1=  1\n") + frame +
                            "    PERIOD    ,     SA-X     ,     SA-Y     ,\n"
                            "      (T)     ,   (L/T**2)   ,   (L/T**2)   ,\n"
                            "      1.000000,  1.858615E+00,  0.000000E+00,\n"
                            "      2.000000,  1.858642E+00,  0.000000E+00,\n");
    const std::string fpac = q.fpac();
    const std::string head = std::string("AUTOCORRELATION --- ACCELERATION, IOUT=NC1=  1\n") + frame +
                             "   LAG TIME   ,   AUTOR-X    ,   AUTOR-Y    ,\n"
                             "      (T)     ,              ,              ,\n"
                             "      0.000000,  1.000000E+00,  0.000000E+00,\n"
                             "      0.010000,";
    // Only the start is compared; the 1001 rows are checked by count below.
    EXPECT_EQ(fpac.substr(0, head.size()), head);
    // One row per sample; the silent column has no correlation at any lag.
    EXPECT_NE(fpac.find("\n     10.000000,"), std::string::npos);
    EXPECT_EQ(fpac.find("\n     10.010000,"), std::string::npos);
    // 11 header lines (the table name, 8 frame lines, 2 column heads) plus one row per sample,
    // lags 0 to 10 s.
    EXPECT_EQ(std::count(fpac.begin(), fpac.end(), '\n'), 11 + 1001);
    // The silent Y column ends every row with a zero.
    EXPECT_EQ(count_of(fpac, "  0.000000E+00,\n"), 1001);
}

// A constant signal: its whole amplitude or power at zero frequency, exact zeros elsewhere.
TEST(SpectralFollowup, FourierTablesOfConstantSignal) {
    const struct {
        int iout, icalf;
        float fact;
        const char* text;
    } cases[] = {
        {2, 1, 2.0f,
         "FOURIER SPECTRA ---  VELOCITY, IOUT=NC1=  2\n"
         "TITLE:SMALL CASE\nFACTER=   2.000\n\n"
         "              , NOND=      12, NOND=     105,\n"
         "              , NONB=       3, NONB=       0,\n"
         "              , DIR.=       X, DIR.=       Y,\n"
         "              , NMDL=     FEM, NMDL=   RIGHT,\n\n"
         "   FREQUENCY  ,    AMPL-X    ,    AMPL-Y    ,\n"
         "     (Hz)     ,      (L)     ,      (L)     ,\n"
         "      0.000000,  4.000000E+00,  0.000000E+00,\n"
         "      0.250000,  0.000000E+00,  0.000000E+00,\n"
         "      0.500000,  0.000000E+00,  0.000000E+00,\n"
         "      0.750000,  0.000000E+00,  0.000000E+00,\n"
         "      1.000000,  0.000000E+00,  0.000000E+00,\n"},
        {3, 2, 1.0f,
         "POWER SPECTRA --- DISPLACEMENT, IOUT=NC1=  3\n"
         "TITLE:SMALL CASE\nFACTER=   1.000\n\n"
         "              , NOND=      12, NOND=     105,\n"
         "              , NONB=       3, NONB=       0,\n"
         "              , DIR.=       X, DIR.=       Y,\n"
         "              , NMDL=     FEM, NMDL=   RIGHT,\n\n"
         "   FREQUENCY  ,   POWER-X    ,   POWER-Y    ,\n"
         "     (Hz)     ,   (L*T)**2   ,   (L*T)**2   ,\n"
         "      0.000000,  1.000000E+00,  0.000000E+00,\n"
         "      0.250000,  0.000000E+00,  0.000000E+00,\n"
         "      0.500000,  0.000000E+00,  0.000000E+00,\n"
         "      0.750000,  0.000000E+00,  0.000000E+00,\n"
         "      1.000000,  0.000000E+00,  0.000000E+00,\n"},
        {10, 3, 1.0f,
         "AUTOCORRELATION --- ACCELERATION, IOUT=NC1= 10\n"
         "TITLE:SMALL CASE\nFACTER=   1.000\n\n"
         "              , NOND=      12, NOND=     105,\n"
         "              , NONB=       3, NONB=       0,\n"
         "              , DIR.=       X, DIR.=       Y,\n"
         "              , NMDL=     FEM, NMDL=   RIGHT,\n\n"
         "   LAG TIME   ,   AUTOR-X    ,   AUTOR-Y    ,\n"
         "      (T)     ,              ,              ,\n"
         "      0.000000,  1.000000E+00,  0.000000E+00,\n"
         "      0.500000,  1.000000E+00,  0.000000E+00,\n"
         "      1.000000,  1.000000E+00,  0.000000E+00,\n"
         "      1.500000,  1.000000E+00,  0.000000E+00,\n"
         "      2.000000,  1.000000E+00,  0.000000E+00,\n"
         "      2.500000,  1.000000E+00,  0.000000E+00,\n"
         "      3.000000,  1.000000E+00,  0.000000E+00,\n"
         "      3.500000,  1.000000E+00,  0.000000E+00,\n"},
    };
    // Eight samples of 0.5 every 0.5 s: frequencies step by 1/(8*0.5) = 0.25 Hz up to 1 Hz, half
    // the sampling rate, and lag rows run from 0 to 3.5 s, one per sample. icale 0 keeps eres
    // empty.
    for (const auto& c : cases) {
        small_request q(c.iout, c.icalf, 0);
        q.r().fact = c.fact;
        q.r().band = 0.0;
        q.g.dt = 0.5;
        q.g.nsize2 = 8;
        q.g.b = {std::vector<float>(8, 0.5f), std::vector<float>(8, 0.0f)};
        EXPECT_EQ(spectral_followup(q.com, 1, q.g), 0);
        EXPECT_EQ(q.fpac(), c.text) << c.iout << " " << c.icalf;
        EXPECT_EQ(q.eres(), "");
    }
}

TEST(SpectralFollowup, RunsTheStepsTheRequestAsksFor) {
    const struct {
        int iout, icalf, icale;
        bool fpac, eres;
    } cases[] = {
        {1, 2, 4, true, true},  {1, 0, 1, false, true}, {2, 1, 1, true, false},  {3, 3, 5, true, false},
        {9, 1, 1, true, false}, {10, 3, 1, true, false}, {4, 1, 1, false, false}, {1, 4, 6, false, false},
        {1, 0, 0, false, false}, {41, 1, 1, false, false},
    };
    // In these cases eres gets response spectra only for iout 1 with icale 1 or 4, not 0 or 6;
    // fpac gets a table for icalf 1 to 3 under iout 1, 2, 3, 9 and 10, but nothing for iout 4 or
    // 41 or for icalf 0 or 4. Every case returns 0.
    for (const auto& c : cases) {
        small_request q(c.iout, c.icalf, c.icale);
        EXPECT_EQ(spectral_followup(q.com, 1, q.g), 0);
        EXPECT_EQ(!q.fpac().empty(), c.fpac) << c.iout << " " << c.icalf << " " << c.icale;
        EXPECT_EQ(!q.eres().empty(), c.eres) << c.iout << " " << c.icalf << " " << c.icale;
    }
}

}  // namespace
