// Whole runs of the converter on small analyses built in code.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/run_binary.h"
#include "result_writer.h"
#include "text/fields.h"

namespace {

namespace fs = std::filesystem;

// The header page of the listing file, byte for byte: a 15-space indent, rule lines of 66 stars
// and 62-space framed lines.
std::string identification_block() {
    const std::string f(15, ' ');
    const std::string s = f + std::string(66, '*') + "\n";
    const std::string b = f + "**" + std::string(62, ' ') + "**\n";
    return "     CSV-Converter (V1.7)  for Kestavrine    " + std::string(60, ' ') + "PAGE   1\n" + "\n\n\n\n" + s + s +
           b + b + f + "**  PROGRAM NAME            CSV-Converter for Kestavrine        **\n" + b + f +
           "**  VERSION                 1.7  (2018/11/22)                   **\n" + b + f +
           "**  DEVELOPED BY            KORVATHENA                          **\n" + b + b + s + s + "\n\n";
}

// Gives a wave its identity: nc1 matches the request's type (1 shows as ACCELERATION), nc2 the
// direction (1 shows as X, 2 as Y), nc5 the node number.
rfw::header node(int kind, int dir, int nd) {
    rfw::header h;
    h.nc1 = kind;
    h.nc2 = dir;
    h.nc4 = 1;
    h.nc5 = nd;
    return h;
}

// Two requests: the accelerations of nodes 101 and 102, and velocities the file does not hold.
TEST(ConversionE2E, TwoRequestsFromInputToListFile) {
    // Text before CONT is not read as a request. The first request asks for type 1 with 2 items,
    // the second for type 2 with 1 item.
    e2e::temp_dir d;
    e2e::write_file(d / "case1.inp",
                    "ANALYSIS DATA BEFORE THE BLOCK\n"
                    "CONT\n"
                    "       1       2       0\n"
                    "TITLE\n"
                    "TEST\n"
                    "OUTD\n"
                    "             101       0       1       1\n"
                    "             102       0       2       1\n"
                    "CONT\n"
                    "       2       1       0\n"
                    "OUTD\n"
                    "             101       0       1       1\n"
                    "END\n");
    // Two samples per wave at a step of 0.01; save must return 0 before the run is worth doing.
    rfw::file_builder fb(rfw::layout::dp);
    fb.set(rfw::wave(node(1, 1, 101), 0.01, {0.5f, 0.001f}));
    fb.set(rfw::wave(node(1, 2, 102), 0.01, {-0.25f, 2.0f}));
    ASSERT_EQ(fb.save((d / "model.TP18").string()), 0);

    // The two prompt answers go to stdin: the input data file, then the result file.
    e2e::run_result r = e2e::run_csvconv(d.path(), {}, "case1.inp\nmodel.TP18\n");
    EXPECT_EQ(r.status, 0);
    const std::string out = r.out;
    // The console ends with one line per request and then the closing text for the default option
    // -K4.
    const std::string tail = "            1 ACCELE WAVE\n"
                             "            2 VELOCI WAVE\n"
                             "\n"
                             " USAGE : exe [-K4 -KVAD -LURO -QEN -TESK -VORLE]\n"
                             "         OPTION = -K4        \n"
                             "\n"
                             " NORMAL END (CSV-CONV)\n";
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
    // The output begins with the banner's 40-plus rule line.
    EXPECT_EQ(out.rfind("\n  " + std::string(40, '+') + "\n  +  ", 0), 0u);

    // Each request gets a block, and a node the file lacks is marked NONE DATA.
    EXPECT_EQ(e2e::read_file(d / "case1.lst"),
              identification_block() +
                  "\n\n"
                  "OUTPUT FILE NAME : case1_001.csv ;  ; \n"
                  "  TYPE OF DATA :  1 (ACCELE WAVE),  NUMBER OF DATA =  2,  KOP =  0\n"
                  "  TITLE  : TEST\n"
                  "  FACTOR =   1.0000\n"
                  "  OUTD   :\n"
                  "    ( NODE=  101, NONB=    0, NDRC=    1, NMDL=    1, DAMP=   0.0000000E+00)\n"
                  "    ( NODE=  102, NONB=    0, NDRC=    2, NMDL=    1, DAMP=   0.0000000E+00)\n"
                  "\n\n"
                  "OUTPUT FILE NAME : case1_002.csv ;  ; \n"
                  "  TYPE OF DATA :  2 (VELOCI WAVE),  NUMBER OF DATA =  1,  KOP =  0\n"
                  "  TITLE  : \n"
                  "  FACTOR =   1.0000\n"
                  "  OUTD   :\n"
                  "    ( NODE=  101, NONB=    0, NDRC=    1, NMDL=    1, DAMP=   0.0000000E+00) NONE DATA\n"
                  "\n\n"
                  " Normal End\n");

    // Time starts at one step, 0.01, not 0, and each requested node gets its own column in request
    // order.
    EXPECT_EQ(e2e::read_file(d / "case1_001.csv"),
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
    // Nothing found for request 2: its table is removed.
    EXPECT_FALSE(fs::exists(d / "case1_002.csv"));
}

// Requests that find their items: the main table stays unless the removal options ask for the
// spectra alone.
TEST(ConversionE2E, MainTableKeptOrRemovedByTheRemovalOptions) {
    // One request: its type, the flags written into its FPAC and ERES cards, and whether its table
    // should remain.
    struct kcase {
        int iout, iwotf, iwote;
        bool kept;
    };
    // Types 1 and 4 keep their table unless both flags are set on type 1. Types 2, 5 and 10 lose
    // it with the FPAC flag alone.
    const kcase cases[] = {
        {1, 0, 0, true},  {1, 1, 0, true},  {1, 0, 1, true}, {1, 1, 1, false},
        {2, 1, 0, false}, {4, 1, 0, true},  {5, 1, 0, false}, {10, 1, 0, false},
    };
    e2e::temp_dir d;
    std::string inp;
    rfw::file_builder fb(rfw::layout::dp);
    for (const kcase& c : cases) {
        // Fields are 8 wide. The FPAC flag sits after 16 blanks in columns 25-32, and the ERES
        // flag after 64 blanks in columns 73-80.
        std::string l = "CONT\n" + txt::fi(c.iout, 8) + txt::fi(1, 8) + txt::fi(0, 8) + "\nFPAC\n" + txt::fi(0, 8) +
                        std::string(16, ' ') + txt::fi(c.iwotf, 8) + "\nERES\n" + txt::fi(0, 8) +
                        std::string(16 + 48, ' ') + txt::fi(c.iwote, 8) + "\nOUTD\n" + std::string(8, ' ') +
                        txt::fi(101, 8) + txt::fi(0, 8) + txt::fi(1, 8) + txt::fi(1, 8) + "\n";
        inp += l;
        // Each request's type is given its own wave at node 101 in X, so every request finds its
        // item.
        fb.set(rfw::wave(node(c.iout, 1, 101), 0.01, {1.0f, 2.0f}));
    }
    e2e::write_file(d / "case1.inp", inp + "END\n");
    ASSERT_EQ(fb.save((d / "model.TP18").string()), 0);

    e2e::run_result r = e2e::run_csvconv(d.path(), {}, "case1.inp\nmodel.TP18\n");
    ASSERT_EQ(r.status, 0) << e2e::read_file(d / "case1.lst");
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        // Names run case1_001 to case1_008; the fixed "00" prefix only fits up to nine cases.
        std::string name = "case1_00" + std::to_string(k + 1) + ".csv";
        EXPECT_EQ(fs::exists(d / name), cases[k].kept) << name << " iout " << cases[k].iout;
    }
    // No NONE DATA anywhere confirms each removed table came from the options and not from missing
    // items.
    EXPECT_EQ(e2e::read_file(d / "case1.lst").find("NONE DATA"), std::string::npos);
}

}  // namespace
