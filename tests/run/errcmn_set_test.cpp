/*
 * Checks the text errcmn_set writes to the list file for an error code and an optional added
 * message. Each case opens a fresh list file in the temporary folder, writes through the run
 * state's list stream, closes it and reads the whole file back.
 */
#include "run/stages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The name carries the process id so that test processes running side by side use different files,
// and the file is removed after reading so each call starts empty.
std::string list_after(int code, std::string_view added) {
    auto path = std::filesystem::temp_directory_path() / ("errcmn_" + std::to_string(::getpid()) + ".lst");
    com_val_csv com;
    EXPECT_EQ(com.lst.open_write(path.string()), 0);
    errcmn_set(com, code, added);
    com.lst.close_keep();
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    std::filesystem::remove(path);
    return ss.str();
}

TEST(Errcmn, NumberedLineAndAddedLine) {
    EXPECT_EQ(list_after(1007, file_message("case1_002.csv", 29)),
              "  **** ERROR NO. 1007 **** CSV FILE OPEN ERROR ****\n"
              "                    *** FILE NAME = case1_002.csv  IOSTAT =    29 ***\n");
    EXPECT_EQ(list_after(999, ""), "  **** ERROR NO.  999 **** COVER PAGE OUTPUT ERROR  OF LIST FILE ****\n");
    EXPECT_EQ(list_after(1010, ""), "  **** ERROR NO. 1010 **** old CSV FILE OPEN/CLOSE ERROR ****\n");
    // Codes with no known text, below and above the known ones, give the UNKNOWN line, and a
    // non-empty added message still follows on its own line.
    EXPECT_EQ(list_after(998, "x"), "  **** ERROR NO.UNKNOWN\nx\n");
    EXPECT_EQ(list_after(1013, ""), "  **** ERROR NO.UNKNOWN\n");
}

TEST(Errcmn, AddedMessageCutTo256AndTrimmed) {
    std::string longmsg(300, 'a');
    // The added message is cut to 256 characters, then trailing blanks are dropped, while leading
    // blanks are kept.
    EXPECT_EQ(list_after(1009, longmsg + "   "), "  **** ERROR NO. 1009 **** CSV FILE READ ERROR ****\n" +
                                                     std::string(256, 'a') + "\n");
    EXPECT_EQ(list_after(1009, "  msg   "), "  **** ERROR NO. 1009 **** CSV FILE READ ERROR ****\n  msg\n");
}

}  // namespace
