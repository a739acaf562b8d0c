/*
 * Tests inpt_csv, which reads the output control file named by sinpom_name0 into the run state and
 * reports failures in the list file. It returns the errno value on failure. The fixture makes a
 * temporary folder, opens case1.lst for writing and sets the stem sinpom_name. list() closes the
 * list file and returns its text, so it is called only after the call under test.
 */
#include "control/inpt_csv.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "run/stages.h"

namespace {

class InptCsv : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps parallel test runs from sharing a folder.
        dir_ = std::filesystem::temp_directory_path() / ("inpt_csv_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        ASSERT_EQ(com_.lst.open_write((dir_ / "case1.lst").string()), 0);
        com_.sinpom_name = (dir_ / "case1").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string list() {
        com_.lst.close_keep();
        std::ifstream in(dir_ / "case1.lst");
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    std::filesystem::path dir_;
    com_val_csv com_;
};

TEST_F(InptCsv, ReadsTheRequestsOfTheFile) {
    com_.sinpom_name0 = (dir_ / "case1.inp").string();
    std::ofstream(com_.sinpom_name0) << "CONT\n       1       1       0\nOUTD\n             101       0       1\nEND\n";
    EXPECT_EQ(inpt_csv(com_), 0);
    ASSERT_EQ(com_.cont, 1);
    // This is item 1 of request 1, the 101 taken from the OUTD line. An empty list file shows that
    // a good read writes nothing there.
    EXPECT_EQ(com_.item(1, 1).nond, 101);
    EXPECT_EQ(list(), "");
}

TEST_F(InptCsv, MissingFileIsAnOpenError) {
    com_.sinpom_name0 = (dir_ / "missing.inp").string();
    EXPECT_EQ(inpt_csv(com_), ENOENT);
    // After the file name, the errno of the failed open appears right-aligned in five columns.
    EXPECT_EQ(list(), "  **** ERROR NO. 1004 **** OUTPUT CTRL FILE OPEN ERROR ****\n" + std::string(20, ' ') +
                          "*** FILE NAME = " + com_.sinpom_name0 + "  IOSTAT =     2 ***\n");
}

TEST_F(InptCsv, UnreadableFileIsAReadErrorNamingTheStem) {
    // The read error message names the stem sinpom_name, not the file sinpom_name0 that was
    // opened, and shows EISDIR as its code.
    com_.sinpom_name0 = dir_.string();  // a folder opens but cannot be read
    EXPECT_EQ(inpt_csv(com_), EISDIR);
    EXPECT_EQ(list(), "  **** ERROR NO. 1005 **** OUTPUT CTRL FILE READ ERROR ****\n" + std::string(20, ' ') +
                          "*** FILE NAME = " + com_.sinpom_name + "  IOSTAT =    21 ***\n");
}

}  // namespace
