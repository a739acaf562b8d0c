/*
 * Checks the text tables that table_run writes for time histories (WAVE), response spectra (SPEC),
 * Fourier spectra (FOUR) and transfer functions (AMPL), comparing whole texts or chosen lines
 * against literal expectations. Each test builds a table_run from a flavour name, a data-set name,
 * an output kind and, for complex data, a form number, adds columns with their identification and
 * values, then sets the point count, step and step numbers in t.g before calling text() or
 * lines(). The expected layout is a title block (header, TITLE, FACTER, blank), identification
 * rows, a blank line, label and unit rows, then the data rows, whose value cells are E14.6 fields
 * each followed by a comma.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tables/table_run.h"

namespace {

// Worked times: with n2 = 1 and ifstp = 0 the two rows fall at (1 - 0 + 0) * 0.01 = 0.01 and (1 -
// 0 + 1) * 0.01 = 0.02. FACTER shows 1.000 and the values print unscaled. Components 1 and 2 show
// as DIR.=X and DIR.=Y, and model code 1 shows as NMDL=FEM.
TEST(WriteTable, TimeHistoryOfTwoAccelerations) {
    table_run t("K4", "WAVE", 1);
    t.com.r(1).title = "TEST";
    // Identification is {NOND number, NONB number, component, NMDL code}, followed by the column's
    // values, one per point.
    t.add({101, 0, 1, 1}, {0.5f, 0.001f});
    t.add({102, 0, 2, 1}, {-0.25f, 2.0f});
    t.g.nsize2 = 2;
    t.g.dt = 0.01;
    t.g.n2 = 1;
    t.g.ifstp = 0;
    EXPECT_EQ(t.text(),
              "TIME HISTORY --- ACCELERATION, IOUT=NC1=  1\n"
              "TITLE:TEST\n"
              "FACTER=   1.000\n"
              "\n"
              "              , NOND= 101, NOND= 102,\n"
              "              , NONB=0, NONB=0,\n"
              "              , DIR.=X, DIR.=Y,\n"
              "              , NMDL=FEM, NMDL=FEM,\n"
              "\n"
              "TIME,  ACCELE,  ACCELE,\n"
              "(S), (L/T**2), (L/T**2),\n"
              "       0.01000,  5.000000E-01, -2.500000E-01,\n"
              "       0.02000,  1.000000E-03,  2.000000E+00,\n");
}

// Form 1 writes amplitude and phase. The first point (9, 9) is left out, so the rows start at 1 *
// dt = 0.5. Point (1, 1) gives sqrt 2 = 1.414214 and -45, and point (0, -2) gives 2 and +90, so
// the printed phase is minus atan2(imaginary, real) in degrees. Component 11 shows as DIR.=X/X.
TEST(WriteTable, TransferFunctionWithAmplitudeAndPhase) {
    table_run t("K4", "AMPL", 31, 1);
    t.com.r(1).title = "TF";
    // The first vector holds the real parts and the second the imaginary parts, as the printed
    // amplitudes show.
    t.add({5, 0, 11, 1}, {9.0f, 1.0f, 0.0f}, {9.0f, 1.0f, -2.0f});
    t.g.nsize2 = 3;
    t.g.dt = 0.5;
    EXPECT_EQ(t.text(),
              "TRANSFER FUNCTION --- ACC / ACC, IOUT=NC1= 31\n"
              "TITLE:TF\n"
              "FACTER=   1.000\n"
              "\n"
              "              ,              , NOND= 5,\n"
              "              ,              , NONB=0,\n"
              "              ,              , DIR.=X/X,\n"
              "              ,              , NMDL=FEM,\n"
              "\n"
              "   FREQUENCY  , AMPL-X,PHASE-X,\n"
              "     (Hz)     ,              ,    (DEG.)    ,\n"
              "      0.500000,  1.414214E+00, -4.500000E+01,\n"
              "      1.000000,  2.000000E+00,  9.000000E+01,\n");
}

// fact 2 scales every value: 0.1 becomes 0.2 and -3 becomes -6, and FACTER prints it as F8.3. With
// n2 = ifstp = 5, the first row falls at time 0 and the second one step later.
TEST(WriteTable, TimeAxisStartsAtTheFirstStoredStepAndValuesAreScaled) {
    table_run t("K4", "WAVE", 2);
    t.com.r(1).fact = 2.0f;
    t.add({1, 0, 1, 1}, {0.1f, -3.0f});
    t.g.nsize2 = 2;
    t.g.dt = 0.02;
    t.g.n2 = 5;
    t.g.ifstp = 5;
    auto l = t.lines();
    // Thirteen lines: four of the title block, four identification rows, a blank line, the label
    // row, the unit row and two data rows at indices 11 and 12.
    ASSERT_EQ(l.size(), 13u);
    EXPECT_EQ(l[2], "FACTER=   2.000");
    EXPECT_EQ(l[11], "       0.00000,  2.000000E-01,");
    EXPECT_EQ(l[12], "       0.02000, -6.000000E+00,");
}

// Columns read in place, as the bytes of a result file at any address, give the table that the same
// values in vectors give: scaled, a short column padded with zeros, small and large (two threads).
TEST(WriteTable, TimeHistoriesReadInPlaceAsFromVectors) {
    for (const int rows : {3, 12000}) {
        SCOPED_TRACE(rows);
        std::vector<std::vector<float>> cols;
        for (int j = 0; j < 12; ++j) {
            // The third column stops short of the table.
            std::vector<float>& c = cols.emplace_back(static_cast<std::size_t>(j == 2 ? rows - 1 : rows));
            // Column j holds (j + 1) * sin(0.37 i) - 0.5, so the columns differ from one another
            // and most values use all seven printed digits.
            for (std::size_t i = 0; i < c.size(); ++i) c[i] = static_cast<float>(j + 1) * std::sin(0.37f * static_cast<float>(i)) - 0.5f;
        }
        // Builds the same twelve-column table either from the vectors or from empty vectors plus
        // in_file spans into bytes, and returns its text.
        auto table = [&](bool in_place) {
            table_run t("K4", "WAVE", 1);
            t.com.r(1).fact = 1.5f;
            // One byte off any float's alignment, as a record of the file may lie.
            static std::string bytes;
            // bytes starts with one byte, so column 0 lies at offset 1 and column 1 at offset 1 +
            // 4 * rows. Every column's offset therefore stays 1 more than a multiple of 4.
            bytes.assign(1, '\0');
            std::vector<std::size_t> at;
            for (const std::vector<float>& c : cols) {
                at.push_back(bytes.size());
                // Copies each float's four bytes as they lie in memory, so the span holds exactly
                // the vector's values.
                bytes.append(reinterpret_cast<const char*>(c.data()), 4 * c.size());
            }
            for (std::size_t j = 0; j < cols.size(); ++j) {
                // In place, the column is added with no values. Its data comes only from the
                // matching in_file entry, given as a pointer and a byte count of 4 per float.
                t.add({static_cast<int>(101 + j), 0, 1, 1}, in_place ? std::vector<float>() : cols[j]);
                if (in_place) t.g.in_file.emplace_back(bytes.data() + at[j], 4 * cols[j].size());
            }
            if (in_place) t.g.b.clear();
            t.g.c.clear();
            t.g.nsize2 = rows;
            t.g.dt = 0.01;
            return t.text();
        };
        const std::string from_vectors = table(false);
        // Each data row has twelve 15-character cells after the time cell, so a real table is
        // longer than rows * 12 * 15 characters. This keeps two empty or truncated texts from
        // passing as equal.
        ASSERT_GT(from_vectors.size(), static_cast<std::size_t>(rows) * 12 * 15);
        EXPECT_EQ(table(true), from_vectors);
    }
}

// Time of row i: (n2 - ifstp + i - 1) * dt, step numbers taken from the file as they are.
TEST(WriteTable, TimeAxisOfAnyStepNumbers) {
    // Worked cases: {3, 7, 0.5} gives (3 - 7 + 0) * 0.5 = -2. In {2147483647, -1}, n2 - ifstp is
    // 2147483648, one past the int range, and the expected 2147.48365 shows the time is reckoned
    // without wrapping. The last case goes one below the range, to -2147483649.
    const struct {
        int n2, ifstp;
        double dt;
        const char* first_time;
    } cases[] = {
        {1, 0, 0.01, "       0.01000"},
        {5, 5, 0.02, "       0.00000"},
        {3, 7, 0.5, "      -2.00000"},
        {2147483647, -1, 1e-6, "    2147.48365"},
        {-2147483647 - 1, 1, 1e-6, "   -2147.48365"},
    };
    for (const auto& c : cases) {
        table_run t("K4", "WAVE", 1);
        t.add({1, 0, 1, 1}, {1.0f});
        t.g.nsize2 = 1;
        t.g.dt = c.dt;
        t.g.n2 = c.n2;
        t.g.ifstp = c.ifstp;
        auto l = t.lines();
        // Twelve lines: the title block, four identification rows, a blank line, label, unit and
        // the single data row at index 11.
        ASSERT_EQ(l.size(), 12u);
        EXPECT_EQ(l[11], std::string(c.first_time) + ",  1.000000E+00,") << c.n2 << " " << c.ifstp;
    }
}

// The data-set name XXXX yields no text at all, not even the title block.
TEST(WriteTable, OtherDataSetNamesWriteNothing) {
    table_run t("K4", "XXXX", 1);
    t.add({1, 0, 1, 1}, {1.0f});
    t.g.nsize2 = 1;
    EXPECT_EQ(t.text(), "");
}

// Titles, labels, units, DIR. and NMDL texts across flavours and codes. Every listed line must be a
// whole line of the table; the first one is header line 1.
struct text_case {
    const char* flag;
    const char* nameh;
    int iout;
    // Every case adds each of these columns with the two values 1 and 2, so each table has two
    // points at dt 0.1.
    std::vector<column> cols;
    std::vector<std::string> want;
};

// The third identification number picks direction, label and unit per kind and flavour. In the
// first case, components 1, 2 and 4 give X, Y and RX, and RX takes the rotational unit (RAD/T**2).
const text_case text_cases[] = {
    {"K4", "WAVE", 1, {{1, 0, 1, 1}, {2, 0, 2, 1}, {3, 0, 4, 1}},
     {"TIME HISTORY --- ACCELERATION, IOUT=NC1=  1", "              , DIR.=X, DIR.=Y, DIR.=RX,",
      "(S), (L/T**2), (L/T**2),(RAD/T**2),"}},
    // Rotation columns of a displacement keep their own unit.
    {"K4", "WAVE", 3, {{1, 0, 1, 1}, {2, 0, 5, 1}},
     {"TIME HISTORY --- DISPLACEMENT, IOUT=NC1=  3", "TIME,  DISPLA,  DISPLA,", "(S),    (L),  (RAD),"}},
    {"K4", "WAVE", 9, {{1, 0, 3, 1}},
     {"TIME HISTORY --- ACCELERATION, IOUT=NC1=  9(INPUT MOTION)", "              , DIR.=Z,"}},
    {"KVAD", "WAVE", 9, {{1, 0, 2, 1}},
     {"TIME HISTORY --- INPUT MOTION, IOUT=NC1=  9", "              , DIR.=Z,"}},
    {"QEN", "WAVE", 10, {{1, 0, 1, 1}}, {"TIME HISTORY --- BASE MOTION, IOUT=NC1= 10", "TIME,  ACCELE,"}},
    {"LURO", "WAVE", 1, {{1, 0, 1, 1}}, {"TIME HISTORY --- ACCELERATION, IOUT=NC1=  1", "              , DIR.=Y,"}},
    {"TESK", "WAVE", 5, {{1, 0, 1, 1}}, {"TIME HISTORY --- STRESS & STRAIN, IOUT=NC1=  5"}},
    {"QEN", "WAVE", 4, {{1, 7, 2, 1}},
     {"TIME HISTORY --- RELATIVE-DISPLACEMENT, IOUT=NC1=  4", "              , NONB= 7,", "TIME,DISPLA,",
      "(S),(L),"}},
    {"K4", "WAVE", 4, {{1, 7, 2, 1}}, {"TIME HISTORY --- FORCE, IOUT=NC1=  4", "TIME,   FORCE,", "(S),    (W),"}},
    {"K4", "WAVE", 41, {{1, 0, 1, 1}, {2, 0, 4, 1}},
     {"TIME HISTORY --- STRESS, IOUT=NC1= 41(SOLID)", "              , DIR.=X, DIR.=XY,", "TIME,   SIG-X,  TAU-XY,",
      "(S), (W/SQ L), (W/SQ L),"}},
    {"K4", "WAVE", 42, {{1, 0, 2, 1}, {2, 0, 4, 1}},
     {"TIME HISTORY --- STRESS, IOUT=NC1= 42(BEAM)", "              , DIR.=RI, DIR.=N,",
      "TIME,MOMENT-NPI, AXIAL-F,", "(S),   (W*L),    (W),"}},
    {"K4", "WAVE", 43, {{1, 0, 1, 1}, {2, 0, 5, 1}},
     {"TIME HISTORY --- STRESS, IOUT=NC1= 43(SPRING)", "              , DIR.=X, DIR.=RY,",
      "TIME,AXIAL(KX)-F,RY(KRY)-MOMENT,", "(S),    (W),   (W*L),"}},
    {"K4", "WAVE", 44, {{1, 0, 1, 1}},
     {"TIME HISTORY --- STRESS, IOUT=NC1= 44(WATER)", "              , DIR.=P,", "TIME, PRESSURE,", "(S), (W/SQ L),"}},
    {"K4", "WAVE", 55, {{1, 0, 5, 1}},
     {"TIME HISTORY --- STRESS, IOUT=NC1= 55(DASHP)", "TIME,  DAMPry,", "(S),   (W*L),"}},
    {"K4", "WAVE", 51, {{1, 0, 4, 1}},
     {"TIME HISTORY --- STRAIN, IOUT=NC1= 51(SOLID)", "TIME,  GAM-XY,", "(S),(FRACTION),"}},
    {"K4", "WAVE", 72, {{1, 0, 8, 1}, {2, 0, 11, 1}},
     {"TIME HISTORY --- STRESS, IOUT=NC1= 72(3D BEAM)", "              , DIR.=Y, DIR.=RY,", "TIME,   P2-J,   M2-J,",
      "(S),   (W),   (W*L),"}},
    {"K4", "WAVE", 73, {{1, 0, 1, 1}, {2, 0, 6, 1}},
     {"TIME HISTORY --- STRESS, IOUT=NC1= 73(3D SHELL)", "              , DIR.=XX, DIR.=YY,",
      "TIME,   N1,   M1,", "(S),   (W),   (W*L),"}},
    {"K4", "WAVE", 74, {{1, 0, 1, 1}},
     {"TIME HISTORY --- STRESS, IOUT=NC1= 74(SPRING2)", "              , DIR.=F,", "TIME,  FORCE,", "(S),,"}},
    // No element name and no direction rule: no parenthesised part, blank DIR. text.
    {"K4", "WAVE", 48, {{1, 0, 1, 1}}, {"TIME HISTORY --- STRESS, IOUT=NC1= 48", "              , DIR.=,"}},
    {"K4", "WAVE", 50, {{1, 0, 1, 1}}, {"TIME HISTORY --- , IOUT=NC1= 50"}},
    {"KVAD", "WAVE", 41, {{1, 0, 2, 1}, {2, 0, 5, 1}, {3, 0, 13, 1}, {4, 0, 15, 1}},
     {"TIME HISTORY --- SOLID, IOUT=NC1= 41", "              , DIR.=Z, DIR.=Z, DIR.=RI, DIR.=(-),",
      "TIME,SIG-Z,EPS-Z,MOMENT-NPI,STR,", "(S), (W/SQ L),(-),   (W*L), (W/SQ L),"}},
    {"LURO", "WAVE", 41, {{1, 0, 1, 1}, {2, 0, 3, 1}, {3, 0, 22, 1}, {4, 0, 11, 1}},
     {"TIME HISTORY --- SOLID, IOUT=NC1= 41", "              , DIR.=ZX, DIR.=Z, DIR.=SH, DIR.=(-),",
      "TIME,TAU-XZ,,SHEAR-F-SH,STR,", "(S),(W/SQ L), (W/SQ L),(W), (W/SQ L),"}},
    {"TESK", "WAVE", 41, {{1, 0, 1, 1}, {2, 0, 7, 1}, {3, 0, 12, 1}},
     {"TIME HISTORY --- SOLID, IOUT=NC1= 41", "              , DIR.=X, DIR.=OT, DIR.=(-),",
      "TIME,SIG-X,TAU-OCT,,"}},
    {"TESK", "WAVE", 47, {{1, 0, 1, 1}, {2, 0, 4, 1}},
     {"TIME HISTORY --- SPRING RLDIS & ANGLE, IOUT=NC1= 47", "              , DIR.=X, DIR.=RX,",
      "TIME,DISP-X,ROT-X,", "(S),    (L),   (RAD),"}},
    // Joint stress: the component picks both the label and the direction from its own index.
    {"TESK", "WAVE", 48, {{1, 0, 2, 1}, {2, 0, 21, 1}, {3, 0, 30, 1}},
     {"TIME HISTORY --- JOINT STRESS, IOUT=NC1= 48", "              , DIR.=RY, DIR.=YY, DIR.=RX,",
      "TIME,TAU-XZ,SIG-YY,TAU-YZ,", "(S), (W/SQ L), (W/SQ L), (W/SQ L),"}},
    {"QEN", "WAVE", 42, {{1, 0, 2, 1}}, {"TIME HISTORY --- BEAM, IOUT=NC1= 42", "TIME,   SIG-Y,", "(S),(W/SQ L),"}},
    {"VORLE", "WAVE", 41, {{1, 2, 0, 1}, {2, 35, 0, 1}, {3, 64, 0, 1}, {4, 20, 0, 1}},
     {"TIME HISTORY --- STRESS & STRAIN, IOUT=NC1= 41", "              , DIR.=Z, DIR.=CI, DIR.=T, DIR.=(-),",
      "TIME,SIG-Z,F-CIRC,EPS-T,,", "(S),(W/SQ L),(W/RAD),(FRACTION), (W/SQ L),"}},
    // Components outside the tables show blank texts.
    {"K4", "WAVE", 41, {{1, 0, 0, 1}, {2, 0, 7, 1}}, {"TIME HISTORY --- STRESS, IOUT=NC1= 41(SOLID)",
                                                      "              , DIR.=, DIR.=,", "TIME,,,"}},
    {"K4", "WAVE", 1, {{1, 0, 1, 0}, {2, 0, 1, -1}, {3, 0, 1, 2}, {4, 0, 1, 4}, {5, 0, 1, 6}, {6, 0, 1, -2}},
     {"TIME HISTORY --- ACCELERATION, IOUT=NC1=  1",
      "              , NMDL=INPWV, NMDL=SUB, NMDL=, NMDL=LEFT, NMDL=FEM, NMDL=,"}},
    {"K4", "SPEC", 12, {{1, 0, 1, 1}},
     {"RESPONSE SPECTRA ---  VELOCITY, IOUT=NC1= 12", "FREQUENCY,  VELOCI,", "(Hz),   (L/T),"}},
    {"K4", "FOUR", 21, {{1, 0, 4, 1}},
     {"FOURIER SPECTRA --- ACCELERATION, IOUT=NC1= 21", "              , DIR.=RX,", "FREQUENCY,AMPL-RX,"}},
    {"K4", "FOUR", 27, {{1, 0, 1, 1}}, {"FOURIER SPECTRA --- , IOUT=NC1= 27"}},
    {"K4", "AMPL", 32, {{1, 0, 13, 1}, {2, 0, 45, 1}},
     {"TRANSFER FUNCTION --- VEL / ACC, IOUT=NC1= 32", "              , DIR.=X/Z, DIR.=RX/R,",
      "   FREQUENCY  , AMPL-X, AMPL-RX,"}},
    {"KVAD", "AMPL", 33, {{1, 0, 12, 1}, {2, 0, 21, 1}},
     {"TRANSFER FUNCTION --- DIS / ACC, IOUT=NC1= 33", "              , DIR.=X/Z, DIR.=Z/X,",
      "   FREQUENCY  , AMPL-X, AMPL-Z,"}},
    {"LURO", "AMPL", 35, {{1, 0, 11, 1}},
     {"TRANSFER FUNCTION --- FORCE / DIS, IOUT=NC1= 35", "              , DIR.=Y/Y,", "   FREQUENCY  , AMPL-Y,"}},
    {"K4", "AMPL", 61, {{1, 0, 41, 1}}, {"TRANSFER FUNCTION --- STRAIN, IOUT=NC1= 61(SOLID)",
                                         "              , DIR.=XY/X,", "   FREQUENCY  , AMPL-  GAM-XY,"}},
    {"K4", "AMPL", 63, {{1, 0, 11, 1}}, {"TRANSFER FUNCTION --- STRAIN, IOUT=NC1= 63(JOINTB)",
                                         "              , DIR.=/X,", "   FREQUENCY  , AMPL-  GAM-MAX,"}},
    {"K4", "AMPL", 91, {{1, 0, 23, 1}}, {"TRANSFER FUNCTION --- STRAIN, IOUT=NC1= 91(3D SOLID)",
                                         "              , DIR.=Y/Z,", "   FREQUENCY  , AMPL-   EPS-Y,"}},
    {"K4", "AMPL", 65, {{1, 0, 11, 1}}, {"TRANSFER FUNCTION --- STRAIN, IOUT=NC1= 65", "   FREQUENCY  , AMPL-,"}},
    // No title is defined for element codes up to 60: the table starts with its title line.
    {"K4", "AMPL", 45, {{1, 0, 11, 1}}, {"TITLE:T", "   FREQUENCY  , AMPL-X,"}},
};

TEST(WriteTable, TitlesLabelsUnitsAndColumnTexts) {
    for (const text_case& c : text_cases) {
        table_run t(c.flag, c.nameh, c.iout);
        for (const column& col : c.cols) t.add(col, {1.0f, 2.0f});
        t.g.nsize2 = 2;
        t.g.dt = 0.1;
        auto lines = t.lines();
        SCOPED_TRACE(std::string(c.flag) + " " + c.nameh + " " + std::to_string(c.iout));
        ASSERT_FALSE(lines.empty());
        // Only the first line is pinned to its place. The other expected lines are searched for
        // anywhere, so a case lists just the lines it is about.
        EXPECT_EQ(lines[0], c.want[0]);
        for (std::size_t i = 1; i < c.want.size(); ++i)
            EXPECT_NE(std::find(lines.begin(), lines.end(), c.want[i]), lines.end()) << "missing: " << c.want[i];
    }
}

// The identification rows of one-row tables: the numbers' width follows the largest magnitude of the
// row, the second number carries the side of the model (L, R), and input and base motion or force
// (kinds 4, 9, 10) have no second-number row, so the direction row moves up.
TEST(WriteTable, IdentificationRows) {
    // row indexes lines(): 4 is the NOND row and 5 the row after it. With -5000 in the row, 12 is
    // padded to the same five characters, and two zeros print as bare 0. Model codes 14 and 15
    // append L and R to the NONB number.
    const struct {
        int iout;
        std::vector<column> cols;
        std::size_t row;
        const char* want;
    } cases[] = {
        {1, {{0, 0, 1, 1}, {0, 0, 2, 1}}, 4, "              , NOND=0, NOND=0,"},
        {1, {{99999000, 0, 1, 1}}, 4, "              , NOND= 99999000,"},
        {1, {{-5000, 0, 1, 1}, {12, 3, 1, 1}}, 4, "              , NOND=-5000, NOND=   12,"},
        {1, {{7, -120, 1, 1}}, 4, "              , NOND=   7,"},
        {1, {{100000000, 0, 1, 1}}, 4, "              , NOND= 100000000,"},
        {1, {{2147483647, 0, 1, 1}}, 4, "              , NOND= 2147483647,"},
        {1, {{1, 7, 1, 14}, {2, 7, 1, 15}, {3, -4, 1, 1}}, 5, "              , NONB=7L, NONB=7R, NONB=-4,"},
        {4, {{1, 7, 1, 1}}, 5, "              , DIR.=X,"},
        {9, {{1, 7, 1, 1}}, 5, "              , DIR.=X,"},
        {10, {{1, 7, 1, 1}}, 5, "              , DIR.=X,"},
    };
    for (const auto& c : cases) {
        table_run t("K4", "WAVE", c.iout);
        for (const column& col : c.cols) t.add(col, {0.0f});
        t.g.nsize2 = 1;
        const auto lines = t.lines();
        ASSERT_GT(lines.size(), c.row);
        EXPECT_EQ(lines[c.row], c.want) << "kind " << c.iout;
    }
}

// FACTER overflows: 10000.000 needs nine characters in an eight-wide field, hence eight asterisks.
// The title's trailing blanks are dropped, and a fifth identification row carries DUMP.
TEST(WriteTable, ResponseSpectrumWithDampingRowAndOverflowingFields) {
    table_run t("K4", "SPEC", 11);
    t.com.r(1).title = "SPECTRUM  ";
    t.com.r(1).fact = 10000.0f;
    // The fifth identification value is the damping in F5.3: 0.05 prints as 0.050, while 12.500
    // needs six characters and prints as five asterisks. The first vector of the first column is
    // the frequency axis, and 12345678.000000 is too long for F14.6. The second vectors hold the
    // values, scaled by 10000: 1, 2 and -1, 3 become 1E+04, 2E+04 and -1E+04, 3E+04.
    t.add({10, 3, 1, 1, 0.05}, {0.5f, 12345678.0f}, {1.0f, 2.0f});
    t.add({11, 3, 2, 1, 12.5}, {9.0f, 9.0f}, {-1.0f, 3.0f});
    t.g.nsize2 = 2;
    EXPECT_EQ(t.text(),
              "RESPONSE SPECTRA --- ACCELERATION, IOUT=NC1= 11\n"
              "TITLE:SPECTRUM\n"
              "FACTER=********\n"
              "\n"
              "              , NOND= 10, NOND= 11,\n"
              "              , NONB=3, NONB=3,\n"
              "              , DIR.=X, DIR.=Y,\n"
              "              , NMDL=FEM, NMDL=FEM,\n"
              "              , DUMP=0.050, DUMP=*****,\n"
              "\n"
              "FREQUENCY,  ACCELE,  ACCELE,\n"
              "(Hz), (L/T**2), (L/T**2),\n"
              "      0.500000,  1.000000E+04, -1.000000E+04,\n"
              "**************,  2.000000E+04,  3.000000E+04,\n");
}

TEST(WriteTable, ComplexFormsOfOneValue) {
    // fact 2 and the value 3 - 4i: amplitude and phase of the scaled value, parts as read.
    struct form_case {
        int kop;
        const char* label_row;
        const char* unit_row;
        const char* data_row;
    };
    const form_case cases[] = {
        {0, "FREQUENCY,AMPL-Y,", "     (Hz)     ,              ,", "      0.000000,  1.000000E+01,"},
        {1, "FREQUENCY,AMPL-Y,PHASE-Y,", "     (Hz)     ,              ,    (DEG.)    ,",
         "      0.000000,  1.000000E+01,  5.313010E+01,"},
        {2, "FREQUENCY,REAL-Y,IMAG-Y,", "     (Hz)     ,              ,              ,",
         "      0.000000,  3.000000E+00, -4.000000E+00,"},
        {7, nullptr, nullptr, "      0.000000,  1.000000E+01,  5.313010E+01,"},
    };
    for (const form_case& c : cases) {
        table_run t("K4", "FOUR", 22, c.kop);
        t.com.r(1).fact = 2.0f;
        // Scaled by 2, the value is 6 - 8i: amplitude 10 and phase -atan2(-8, 6) = 53.13 degrees.
        // Form 2 prints the parts 3 and -4 unscaled.
        t.add({1, 0, 2, 1}, {3.0f}, {-4.0f});
        t.g.nsize2 = 1;
        auto lines = t.lines();
        SCOPED_TRACE(c.kop);
        ASSERT_GT(lines.size(), 5u);
        // Where a column fills two cells, its identification follows an extra blank cell. With
        // form 0 there is one cell per column and no extra blank.
        EXPECT_EQ(lines[4], c.kop == 0 ? "              , NOND= 1," : "              ,              , NOND= 1,");
        EXPECT_EQ(lines[5], c.kop == 0 ? "              , NONB=0," : "              ,              , NONB=0,");
        if (c.label_row) {
            ASSERT_EQ(lines.size(), 12u);
            EXPECT_EQ(lines[9], c.label_row);
            EXPECT_EQ(lines[10], c.unit_row);
        } else {
            // Form 7 writes amplitude and phase like form 1 but has no label and unit rows. That
            // leaves ten lines: the title block, four identification rows, a blank line and one
            // data row.
            ASSERT_EQ(lines.size(), 10u);  // no label rows
        }
        EXPECT_EQ(lines.back(), c.data_row);
    }
}

TEST(WriteTable, TransferFunctionLeavesOutTheFirstPoint) {
    table_run t("K4", "AMPL", 31, 2);
    t.add({1, 0, 11, 1}, {1.0f, 2.0f}, {0.0f, 0.5f});
    t.g.nsize2 = 2;
    t.g.dt = 0.1;
    auto lines = t.lines();
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[9], "   FREQUENCY  , REAL-X, IMAG-X,");
    // The first point (1, 0) is left out, so the only data row is the second point at 1 * dt =
    // 0.1, with parts 2 and 0.5.
    EXPECT_EQ(lines[11], "      0.100000,  2.000000E+00,  5.000000E-01,");

    // With one point, leaving out the first one leaves no data rows, and the table ends with its
    // unit row.
    table_run one("K4", "AMPL", 31, 0);
    one.add({1, 0, 11, 1}, {1.0f}, {0.0f});
    one.g.nsize2 = 1;
    auto l1 = one.lines();
    ASSERT_EQ(l1.size(), 11u);
    EXPECT_EQ(l1.back(), "     (Hz)     ,              ,");
}

// For KVAD the frequency cells come from ph1, so the rows show 0.25 and 0.75 rather than multiples
// of dt = 99. Form 0 prints amplitudes only: |1 + 0i| = 1 and |0| = 0.
TEST(WriteTable, FrequencyListOfSinglePrecisionFlavours) {
    table_run t("KVAD", "FOUR", 21, 0);
    t.add({1, 0, 1, 1}, {1.0f, 0.0f}, {0.0f, 0.0f});
    t.g.nsize2 = 2;
    t.g.dt = 99.0;
    t.g.ph1 = {0.25f, 0.75f};
    auto lines = t.lines();
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[11], "      0.250000,  1.000000E+00,");
    EXPECT_EQ(lines[12], "      0.750000,  0.000000E+00,");
}

TEST(WriteTable, RowsOfMoreThan999ValuesGoOnInANewLine) {
    for (int kop : {1, 2}) {
        table_run t("K4", "FOUR", 21, kop);
        // Six hundred columns of two cells each give 1200 value cells plus the frequency cell.
        // Each point (1, -1) has amplitude 1.414214 and phase 45, or parts 1 and -1.
        for (int j = 1; j <= 600; ++j) t.add({j, 0, 1, 1}, {1.0f}, {-1.0f});
        t.g.nsize2 = 1;
        auto lines = t.lines();
        SCOPED_TRACE(kop);
        const std::string pair = kop == 1 ? "  1.414214E+00,  4.500000E+01," : "  1.000000E+00, -1.000000E+00,";
        std::string row = "      0.000000,", rest;
        for (int j = 1; j <= 499; ++j) row += pair;
        // The first line takes the frequency cell, 499 whole pairs and the first cell of pair 500,
        // 1000 cells in all. The remaining 200 cells continue on the next line without an axis
        // cell.
        row += pair.substr(0, 15);
        rest = pair.substr(15);
        for (int j = 501; j <= 600; ++j) rest += pair;
        // Identification and label rows stay on one line; the unit row of real and imaginary parts breaks.
        const std::size_t unit_lines = kop == 2 ? 2 : 1;
        ASSERT_EQ(lines.size(), 10u + unit_lines + 2u);
        EXPECT_EQ(lines[4].size(), 15u + 600u * 26u);  // 14 blanks, ", NOND=", 4 characters, ","
        EXPECT_TRUE(lines[9].ends_with(kop == 1 ? ",AMPL-X,PHASE-X," : ",REAL-X,IMAG-X,"));
        EXPECT_EQ(lines[lines.size() - 2], row);
        EXPECT_EQ(lines.back(), rest);
        if (kop == 2) {
            std::string blanks(14, ' ');
            // The unit row breaks at the same count: 1 + 999 cells on its first line, then 201
            // cells, starting with a blank cell, on the second.
            EXPECT_EQ(lines[10].size(), 15u + 999u * 15u);
            EXPECT_EQ(lines[11].size(), 201u * 15u);
            EXPECT_EQ(lines[11].substr(0, 15), blanks + ",");
        }
    }
}

}  // namespace
