/*
 * Tests cnvt_csv, which goes through com_.req one request at a time. For each request it opens a
 * main CSV named stem_NNN.csv and, where the request calls for them, Fourier (fpac) and response
 * (eres) spectrum CSVs. It writes a description of the request to the list file and a line to the
 * console stream. The fixture makes a fresh folder, opens the list file and points con_out at a
 * string stream. add() appends a row and keeps cont equal to the table size. request_lines()
 * returns the list text after the identification block, and files() returns the names of the other
 * files left in the folder.
 */
#include "convert/cnvt_csv.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A run state with its list file and CSV stem in a fresh folder.
class CnvtCsv : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("cnvt_csv_" + std::to_string(::getpid()));
        // Leftovers from an earlier run with the same process id are removed so they do not appear
        // in files().
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        com_.sinpom_name = (dir_ / "case1").string();
        ASSERT_EQ(com_.lst.open_write((dir_ / "case1.lst").string()), 0);
        com_.con_out = &console_;
    }
    void TearDown() override {
        // The CSV files are closed before the folder is removed.
        com_.csv102.close_keep();
        com_.csv103.close_keep();
        fs::remove_all(dir_);
    }

    // The list file from the two empty lines before the first request on.
    std::string request_lines() {
        com_.lst.close_keep();
        std::string all = read_file(dir_ / "case1.lst");
        // Everything after the identification block (its last frame line and two empty lines).
        const std::string frame = std::string(66, '*') + "\n\n\n";
        // rfind finds the last frame line, which ends the identification block. If there is no
        // frame, the whole list is returned.
        std::size_t p = all.rfind(frame);
        return p == std::string::npos ? all : all.substr(p + frame.size());
    }
    std::set<std::string> files() {
        std::set<std::string> s;
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().extension() != ".lst") s.insert(e.path().filename().string());
        return s;
    }
    output_request& add() {
        com_.req.emplace_back();
        // cont is kept equal to the table size because cnvt_csv is given both.
        com_.cont = static_cast<int>(com_.req.size());
        return com_.req.back();
    }

    fs::path dir_;
    com_val_csv com_;
    std::ostringstream console_;
};

TEST_F(CnvtCsv, FilesListLinesAndProgress) {
    // Kind 2 with icalf 1 gets an fpac1 file. icale 3 gets neither an ERES line nor an eres file.
    output_request& r1 = add();  // Fourier table only: ERES needs kind 1
    r1.iout = 2;
    r1.nps = 3;
    r1.kop = 1;
    r1.title = "Velocity at the crest";
    r1.fact = 1.5f;
    r1.icalf = 1;
    r1.band = 0.2;
    r1.iwotf = 1;
    r1.icale = 3;
    // nps 999 is too wide for its 2-column field and prints "**", and a factor of 1000 prints
    // "********". Kind 4 with icalf 1 gets no FPAC line and no fpac file.
    output_request& r2 = add();  // kind 4 has no Fourier table
    r2.iout = 4;
    r2.nps = 999;
    r2.fact = 1000.0f;
    r2.icalf = 1;
    output_request& r3 = add();
    r3.iout = 1;
    r3.nps = 12;
    r3.kop = 2;
    r3.title = "Acceleration";
    r3.fact = -0.25f;
    r3.icalf = 3;
    // This band overflows its field and prints "********". -0.25 prints as "-0.2500", and ndev 0
    // is shown as LOG.
    r3.band = 12345.678;
    r3.iwotf = 0;
    r3.icale = 4;
    r3.npnt = 300;
    r3.ndev = 0;
    r3.damp = 0.05;
    r3.tsts = 0.02;
    r3.tend = 10.0;
    r3.iwote = 1;
    // A fresh row with kind 42 prints a factor of 1.0000 and names TP19 rather than TP18. icale 5
    // adds no ERES line.
    add().iout = 42;
    com_.req.back().icale = 5;  // ERES needs kind 1
    com_.req.back().ndev = 1;

    ASSERT_EQ(cnvt_csv(com_), 0);
    const std::string s = com_.sinpom_name;
    EXPECT_EQ(request_lines(),
              "\n\n"
              "OUTPUT FILE NAME : " + s + "_001.csv ; " + s + "_001_fpac1.csv ; \n"
              "  TYPE OF DATA :  2 (VELOCI WAVE),  NUMBER OF DATA =  3,  KOP =  1\n"
              "  TITLE  : Velocity at the crest\n"
              "  FACTOR =   1.5000\n"
              "  FPAC   : ICALS = 1 ( FOURIER SPECTRUM ),          BAND =   0.2000,  IWOT = 1\n"
              "  OUTD   :\n"
              "    ( IOUT=    2, TP18 NOT EXIST )\n"
              "\n\n"
              "OUTPUT FILE NAME : " + s + "_002.csv ;  ; \n"
              "  TYPE OF DATA :  4 (FORCE WAVE),  NUMBER OF DATA = **,  KOP =  0\n"
              "  TITLE  : \n"
              "  FACTOR = ********\n"
              "  OUTD   :\n"
              "    ( IOUT=    4, TP18 NOT EXIST )\n"
              "\n\n"
              "OUTPUT FILE NAME : " + s + "_003.csv ; " + s + "_003_fpac3.csv ; " + s + "_003_eres4.csv\n"
              "  TYPE OF DATA :  1 (ACCELE WAVE),  NUMBER OF DATA = 12,  KOP =  2\n"
              "  TITLE  : Acceleration\n"
              "  FACTOR =  -0.2500\n"
              "  FPAC   : ICALS = 3 ( AUTOCORRELATION SPECTRUM ),  BAND = ********,  IWOT = 0\n"
              "  ERES   : ICALS = 4 ( PSEUDO VELOCI RESPONSE SPECTRUM ),  DAMP =   0.0500,  IWOT = 1\n"
              "            NDEV = LOG,  NPNT = 300,  TSTS =  0.0200,  TEND = 10.0000\n"
              "  OUTD   :\n"
              "    ( IOUT=    1, TP18 NOT EXIST )\n"
              "\n\n"
              "OUTPUT FILE NAME : " + s + "_004.csv ;  ; \n"
              "  TYPE OF DATA : 42 (BEAM STRESS WAVE),  NUMBER OF DATA =  0,  KOP =  0\n"
              "  TITLE  : \n"
              "  FACTOR =   1.0000\n"
              "  OUTD   :\n"
              "    ( IOUT=   42, TP19 NOT EXIST )\n"
              "\n\n"
              " Normal End\n");
    EXPECT_EQ(console_.str(),
              "            2 VELOCI WAVE\n"
              "            4 FORCE WAVE\n"
              "            1 ACCELE WAVE\n"
              "           42 BEAM STRESS WAVE\n");
    // Nothing was found, so every main table went; the spectrum files stay with their empty line.
    com_.csv102.close_keep();
    com_.csv103.close_keep();
    // Only the spectrum files remain, and each holds a single line feed.
    EXPECT_EQ(files(), (std::set<std::string>{"case1_001_fpac1.csv", "case1_003_fpac3.csv", "case1_003_eres4.csv"}));
    for (const std::string& f : files()) EXPECT_EQ(read_file(dir_ / f), "\n") << f;
}

TEST_F(CnvtCsv, EresListLineWithNormalSpacing) {
    output_request& r = add();
    r.iout = 1;
    r.icale = 1;
    r.npnt = 1000;
    r.ndev = 1;
    r.damp = 0.999;
    r.tsts = 0.1;
    r.tend = 5.0;
    ASSERT_EQ(cnvt_csv(com_), 0);
    std::string l = request_lines();
    EXPECT_NE(l.find("  ERES   : ICALS = 1 ( ACCELE RESPONSE SPECTRUM ),  DAMP =   0.9990,  IWOT = 0\n"
                     "            NDEV = NORMAL,  NPNT = ***,  TSTS =  0.1000,  TEND =  5.0000\n"),
              std::string::npos)
        << l;
}

// An empty table gives two empty lines and " Normal End" in the list, with no files and no console
// output.
TEST_F(CnvtCsv, NoRequests) {
    ASSERT_EQ(cnvt_csv(com_), 0);
    EXPECT_EQ(request_lines(), "\n\n Normal End\n");
    EXPECT_TRUE(files().empty());
    EXPECT_EQ(console_.str(), "");
}

// File numbers are padded to three digits, so request 999 gives _999. Request 1000 keeps all four
// digits.
TEST_F(CnvtCsv, RequestNumbersBeyond999KeepTheirDigits) {
    com_.req.resize(1000);
    com_.cont = 1000;
    ASSERT_EQ(cnvt_csv(com_), 0);
    std::string l = request_lines();
    EXPECT_NE(l.find("OUTPUT FILE NAME : " + com_.sinpom_name + "_999.csv ;  ; \n"), std::string::npos);
    EXPECT_NE(l.find("OUTPUT FILE NAME : " + com_.sinpom_name + "_1000.csv ;  ; \n"), std::string::npos);
}

// The first main file cannot be opened because its folder is missing, so the call returns ENOENT.
// The list holds only error 1007 with the full file name, and no console line is written.
TEST_F(CnvtCsv, MainFileThatCannotBeOpened) {
    add().iout = 1;
    add().iout = 2;
    std::string stem = (dir_ / "no_such_folder" / "case1").string();
    com_.sinpom_name = stem;
    EXPECT_EQ(cnvt_csv(com_), ENOENT);
    EXPECT_EQ(request_lines(), "  **** ERROR NO. 1007 **** CSV FILE OPEN ERROR ****\n" + std::string(20, ' ') +
                                   "*** FILE NAME = " + stem + "_001.csv  IOSTAT =     2 ***\n");
    EXPECT_EQ(console_.str(), "");
}

// A folder with the fpac file's name makes that open fail with EISDIR. The list holds only the
// 1007 message, and the console stays empty.
TEST_F(CnvtCsv, SpectrumFileThatCannotBeOpened) {
    output_request& r = add();
    r.iout = 1;
    r.icalf = 2;
    add().iout = 1;
    fs::create_directory(com_.sinpom_name + "_001_fpac2.csv");  // a folder in the way
    EXPECT_EQ(cnvt_csv(com_), EISDIR);
    std::string l = request_lines();
    EXPECT_EQ(l, "  **** ERROR NO. 1007 **** CSV FILE OPEN ERROR ****\n" + std::string(20, ' ') +
                     "*** FILE NAME = " + com_.sinpom_name + "_001_fpac2.csv  IOSTAT =    21 ***\n");
    EXPECT_EQ(console_.str(), "");
}

}  // namespace
