// The list file read back: requests, their settings and items, and how the run ended.
#include <gtest/gtest.h>

#include "run/run_listing.h"

namespace {

// The list file of the example run (three of its requests kept).
constexpr std::string_view example_list = R"(     CSV-Converter (V1.7)  for Kestavrine                                                                PAGE   1




               ******************************************************************
               ******************************************************************
               **                                                              **
               **                                                              **
               **  PROGRAM NAME            CSV-Converter for Kestavrine        **
               **                                                              **
               **  VERSION                 1.7  (2018/11/22)                   **
               **                                                              **
               **  DEVELOPED BY            KORVATHENA                          **
               **                                                              **
               **                                                              **
               ******************************************************************
               ******************************************************************




OUTPUT FILE NAME : case1_001.csv ; case1_001_fpac1.csv ; 
  TYPE OF DATA :  9 (INPUT MOTION),  NUMBER OF DATA =  1,  KOP =  0
  TITLE  : EL CENTRO 1940 NS - INPUT MOTION (GAL)
  FACTOR =   1.0000
  FPAC   : ICALS = 1 ( FOURIER SPECTRUM ),          BAND =   0.4000,  IWOT = 0
  OUTD   :
    ( NODE=    1, NONB=    0, NDRC=    1, NMDL=    0, DAMP=   0.0000000E+00)


OUTPUT FILE NAME : case1_002.csv ; case1_002_fpac2.csv ; case1_002_eres1.csv
  TYPE OF DATA :  1 (ACCELE WAVE),  NUMBER OF DATA =  4,  KOP =  0
  TITLE  : STOREY ACCELERATIONS
  FACTOR =   1.0000
  FPAC   : ICALS = 2 ( POWER SPECTRUM ),            BAND =   0.2000,  IWOT = 0
  ERES   : ICALS = 1 ( ACCELE RESPONSE SPECTRUM ),  DAMP =   0.0500,  IWOT = 0
            NDEV = LOG,  NPNT = 100,  TSTS =  0.0200,  TEND =  5.0000
  OUTD   :
    ( NODE=  101, NONB=    0, NDRC=    1, NMDL=    1, DAMP=   0.0000000E+00)
    ( NODE=  102, NONB=    0, NDRC=    1, NMDL=    1, DAMP=   0.0000000E+00)
    ( NODE=  103, NONB=    0, NDRC=    1, NMDL=    1, DAMP=   0.0000000E+00)
    ( NODE=  103, NONB=    0, NDRC=    2, NMDL=    1, DAMP=   0.0000000E+00)


OUTPUT FILE NAME : case1_008.csv ;  ; 
  TYPE OF DATA : 21 (ACCELE FOUR),  NUMBER OF DATA =  2,  KOP =  1
  TITLE  : FOURIER TRANSFORMS OF STOREY ACCELERATIONS
  FACTOR =   1.0000
  OUTD   :
    ( NODE=  101, NONB=    0, NDRC=    1, NMDL=    1, DAMP=   0.0000000E+00)
    ( NODE=  103, NONB=    0, NDRC=    1, NMDL=    1, DAMP=   0.0000000E+00)


 Normal End
)";

// The example list, banner included, must give three requests. The third is numbered 8 although it
// is the third in order.
TEST(RunListing, ExampleRun) {
    const run_listing run = read_run_listing(example_list);
    EXPECT_TRUE(run.normal_end);
    EXPECT_TRUE(run.end_lines.empty());
    // ASSERT stops the test here, so the indexing of requests[0] to [2] below never reads past the
    // end.
    ASSERT_EQ(run.requests.size(), 3u);
    const listed_request& a = run.requests[0];
    EXPECT_EQ(a.number, 1);
    EXPECT_EQ(a.main_table, "case1_001.csv");
    EXPECT_EQ(a.fpac_table, "case1_001_fpac1.csv");
    // Nothing after the last " ; " gives an empty eres_table, not a missing request.
    EXPECT_EQ(a.eres_table, "");
    EXPECT_EQ(a.iout, 9);
    EXPECT_EQ(a.kind_label, "INPUT MOTION");
    EXPECT_EQ(a.items, 1);
    EXPECT_EQ(a.kop, 0);
    EXPECT_EQ(a.title, "EL CENTRO 1940 NS - INPUT MOTION (GAL)");
    EXPECT_EQ(a.factor, "1.0000");
    // Setting lines are kept with their leading blanks trimmed and their inner spacing unchanged.
    EXPECT_EQ(a.fpac_line, "FPAC   : ICALS = 1 ( FOURIER SPECTRUM ),          BAND =   0.4000,  IWOT = 0");
    EXPECT_TRUE(a.eres_lines.empty());
    EXPECT_EQ(a.found.size(), 1u);
    EXPECT_TRUE(a.not_found.empty());

    const listed_request& b = run.requests[1];
    EXPECT_EQ(b.number, 2);
    EXPECT_EQ(b.eres_table, "case1_002_eres1.csv");
    EXPECT_EQ(b.kind_label, "ACCELE WAVE");
    EXPECT_EQ(b.items, 4);
    // ERES has two lines, the ERES line and its NDEV continuation, both trimmed.
    ASSERT_EQ(b.eres_lines.size(), 2u);
    EXPECT_EQ(b.eres_lines[1], "NDEV = LOG,  NPNT = 100,  TSTS =  0.0200,  TEND =  5.0000");
    // "NDEV = LOG" sets log_periods; the "NORMAL" in the next test leaves it false.
    EXPECT_TRUE(b.log_periods);
    // Every item line without a trailing "NONE DATA" counts as found, in order, so found[3] is the
    // NDRC=2 line.
    EXPECT_EQ(b.found.size(), 4u);
    EXPECT_EQ(b.found[3], "( NODE=  103, NONB=    0, NDRC=    2, NMDL=    1, DAMP=   0.0000000E+00)");

    const listed_request& c = run.requests[2];
    EXPECT_EQ(c.number, 8);  // from the table's name
    EXPECT_EQ(c.kop, 1);
    EXPECT_EQ(c.kind_label, "ACCELE FOUR");
    EXPECT_TRUE(c.messages.empty());
}

// Lines of a request as the converter writes them, each with what the reader makes of it.
TEST(RunListing, ItemsNotFoundMessagesAndAStoppedRun) {
    // No banner and no "Normal End". The second request's lines end in "\r\n", and its values must
    // come back without the CR.
    const std::string list =
        "OUTPUT FILE NAME : run_001.csv ;  ; run_001_eres3.csv\n"
        "  TYPE OF DATA :  1 (ACCELE WAVE),  NUMBER OF DATA =  3,  KOP =  0\n"
        "  TITLE  :\n"
        "  FACTOR = ********\n"
        "  ERES   : ICALS = 3 ( DISPLA RESPONSE SPECTRUM ),  DAMP =   0.0500,  IWOT = 0\n"
        "            NDEV = NORMAL,  NPNT = 300,  TSTS =  0.0200,  TEND = 10.0000\n"
        "  OUTD   :\n"
        "    ( NODE=  101, NONB=    0, NDRC=    1, NMDL=    1, DAMP=   0.0000000E+00)\n"
        "    ( NODE=  555, NONB=    0, NDRC=    1, NMDL=    1, DAMP=   0.0000000E+00) NONE DATA\n"
        "  *** COUT=    1 NODE=  556 NONB=    0 NDRC=    1 NMDL=    1DATA IS NOT EXIST ***\n"
        "\n"
        "  ***** BANDWIDTH IS TOO NARROW *****    BAND = 0.01Hz\n"
        "\n\n"
        "OUTPUT FILE NAME : run_002.csv ;  ; \r\n"
        "  TYPE OF DATA : 41 (SOLID STRESS WAVE),  NUMBER OF DATA =  1,  KOP =  0\r\n"
        "    ( IOUT=   41, TP19 NOT EXIST )\r\n"
        "  **** ERROR NO. 1007 **** CSV FILE OPEN ERROR ****\n"
        "                    *** FILE NAME = run_003.csv  IOSTAT =    13 ***\n";
    const run_listing run = read_run_listing(list);
    EXPECT_FALSE(run.normal_end);
    // The numbered error line and the FILE NAME line after it become end_lines, trimmed, and their
    // presence leaves normal_end false.
    EXPECT_EQ(run.end_lines, (std::vector<std::string>{"**** ERROR NO. 1007 **** CSV FILE OPEN ERROR ****",
                                                       "*** FILE NAME = run_003.csv  IOSTAT =    13 ***"}));
    ASSERT_EQ(run.requests.size(), 2u);
    const listed_request& a = run.requests[0];
    EXPECT_EQ(a.title, "");
    // FACTOR is kept as text, so the overflow asterisks survive. An empty TITLE gives "".
    EXPECT_EQ(a.factor, "********");
    EXPECT_FALSE(a.log_periods);
    EXPECT_EQ(a.found.size(), 1u);
    // Two lines count as not found: the item line ending "NONE DATA" and the "*** COUT= ... DATA
    // IS NOT EXIST ***" line. The plain item line is the one found.
    EXPECT_EQ(a.not_found.size(), 2u);
    EXPECT_EQ(a.messages, (std::vector<std::string>{"***** BANDWIDTH IS TOO NARROW *****    BAND = 0.01Hz"}));
    const listed_request& b = run.requests[1];
    EXPECT_EQ(b.main_table, "run_002.csv");
    EXPECT_EQ(b.iout, 41);
    EXPECT_EQ(b.kind_label, "SOLID STRESS WAVE");
    // The "( IOUT= 41, TP19 NOT EXIST )" line is kept as a message of its request and also sets
    // file_missing.
    EXPECT_EQ(b.messages, (std::vector<std::string>{"( IOUT=   41, TP19 NOT EXIST )"}));
    EXPECT_TRUE(b.file_missing);
    // Only the request under which the numbered error appears is marked stopped; the first request
    // is not.
    EXPECT_TRUE(b.stopped);
    EXPECT_FALSE(a.stopped);
    EXPECT_TRUE(run_failed(run));
}

// The three names of a request's tables, whatever its stem holds: a stem may hold " ; " itself.
TEST(RunListing, TableNamesOfAnyStem) {
    // Each case pairs an OUTPUT FILE NAME line with the three names expected. Because a stem may
    // contain " ; ", the split is judged by the shapes of the names, such as the _NNN.csv table
    // and the _fpacJ.csv and _eresJ.csv tables of the same stem. When no split gives names of
    // those shapes, as in the last case, the line is cut at every ';'.
    struct names_case {
        std::string line, main, fpac, eres;
    };
    for (const names_case& c : std::vector<names_case>{
             {"a ; b_001.csv ;  ; ", "a ; b_001.csv", "", ""},
             {"a ; b_001.csv ; a ; b_001_fpac2.csv ; ", "a ; b_001.csv", "a ; b_001_fpac2.csv", ""},
             {"a ; b_001.csv ;  ; a ; b_001_eres1.csv", "a ; b_001.csv", "", "a ; b_001_eres1.csv"},
             {"x_001.csv ; y_001.csv ; x_001.csv ; y_001_fpac1.csv ; x_001.csv ; y_001_eres5.csv",
              "x_001.csv ; y_001.csv", "x_001.csv ; y_001_fpac1.csv", "x_001.csv ; y_001_eres5.csv"},
             {"run.d/x&y #1;2_1000.csv ; run.d/x&y #1;2_1000_fpac3.csv ; ", "run.d/x&y #1;2_1000.csv",
              "run.d/x&y #1;2_1000_fpac3.csv", ""},
             // Edited so that no split fits: cut at every ';'.
             {"p_001.csv ; q.csv ; r.csv", "p_001.csv", "q.csv", "r.csv"},
         }) {
        // Each line is read as a list holding only that line, so the request carries just its
        // table names.
        const run_listing run = read_run_listing("OUTPUT FILE NAME : " + c.line + "\n");
        ASSERT_EQ(run.requests.size(), 1u);
        const listed_request& r = run.requests[0];
        EXPECT_EQ(r.main_table, c.main) << c.line;
        EXPECT_EQ(r.fpac_table, c.fpac) << c.line;
        EXPECT_EQ(r.eres_table, c.eres) << c.line;
    }
    // table_file_name drops everything up to the last '/', keeping any ';', '#' or '&' in the
    // name.
    EXPECT_EQ(table_file_name("run.d/x&y #1;2_001.csv"), "x&y #1;2_001.csv");
    EXPECT_EQ(table_file_name("x_001.csv"), "x_001.csv");
}

// From 100 items on the count overflows to asterisks: the item lines count, found or not.
TEST(RunListing, ItemCountPast99) {
    // NUMBER OF DATA is "**", so items is the count of item lines: 120. The lines with i%3 == 0
    // (0, 3, ..., 117) are the 40 NONE DATA lines, which leaves 80 found.
    std::string list = "OUTPUT FILE NAME : r_001.csv ;  ; \n"
                       "  TYPE OF DATA :  1 (ACCELE WAVE),  NUMBER OF DATA = **,  KOP =  0\n  OUTD   :\n";
    for (int i = 0; i < 120; ++i)
        list += i % 3 == 0 ? "    ( NODE=  555, NONB=    0, NDRC=    1, NMDL=    1, DAMP=   0.0000000E+00) NONE DATA\n"
                           : "    ( NODE=  101, NONB=    0, NDRC=    1, NMDL=    1, DAMP=   0.0000000E+00)\n";
    const run_listing run = read_run_listing(list);
    ASSERT_EQ(run.requests.size(), 1u);
    EXPECT_EQ(run.requests[0].items, 120);
    EXPECT_EQ(run.requests[0].found.size(), 80u);
}

// A run fails with a numbered error, or when every request's result file was missing.
TEST(RunListing, FailedRuns) {
    const std::string missing = "OUTPUT FILE NAME : r_001.csv ;  ; \n    ( IOUT=    1, TP18 NOT EXIST )\n";
    const std::string found = "OUTPUT FILE NAME : r_002.csv ;  ; \n"
                              "    ( NODE=  101, NONB=    0, NDRC=    1, NMDL=    1, DAMP=   0.0000000E+00)\n";
    // Every request's result file missing means failure. A single found request is enough to pass.
    EXPECT_TRUE(run_failed(read_run_listing(missing + missing + " Normal End\n")));
    EXPECT_FALSE(run_failed(read_run_listing(missing + found + " Normal End\n")));
    // A run with no requests at all ends normally and is not a failure.
    EXPECT_FALSE(run_failed(read_run_listing(" Normal End\n")));
    // A numbered error fails the run even after a request whose data was found.
    EXPECT_TRUE(run_failed(read_run_listing(found + "  **** ERROR NO. 1009 **** CSV FILE READ ERROR ****\n")));
}

// Cut, edited or foreign list files give what they hold and never fail.
TEST(RunListing, DamagedListFiles) {
    const std::string_view whole = example_list;
    // The example is cut at every 37th byte. normal_end must hold exactly when the cut keeps all
    // 11 characters of " Normal End", and no cut may yield more than the three requests.
    for (std::size_t cut = 0; cut < whole.size(); cut += 37) {
        const run_listing run = read_run_listing(whole.substr(0, cut));
        EXPECT_EQ(run.normal_end, cut >= whole.rfind(" Normal End") + 11);
        EXPECT_LE(run.requests.size(), 3u);
    }
    const run_listing odd = read_run_listing(
        "OUTPUT FILE NAME :\n  TYPE OF DATA : xx (\n  TYPE OF DATA :  1 ( ),  NUMBER OF DATA = zz,  KOP =\n"
        "  **** ERROR NO.UNKNOWN\n\x01\xff binary\n");
    ASSERT_EQ(odd.requests.size(), 1u);
    EXPECT_EQ(odd.requests[0].number, 1);
    EXPECT_EQ(odd.requests[0].iout, 1);
    EXPECT_EQ(odd.requests[0].items, 0);  // no item lines
    EXPECT_EQ(odd.end_lines, (std::vector<std::string>{"**** ERROR NO.UNKNOWN"}));
    EXPECT_EQ(odd.requests[0].messages.size(), 1u);
    // Empty input gives no requests.
    EXPECT_TRUE(read_run_listing("").requests.empty());
}

}  // namespace
