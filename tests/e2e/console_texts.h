// The dialogue's console texts as a run prints them, for tests that compare the console.
#pragma once

#include <string>

namespace {

// The exact banner a run prints first, so a test can compare the start of the console.
const std::string banner =
    "\n"
    "  ++++++++++++++++++++++++++++++++++++++++\n"
    "  +                                      +\n"
    "  +  CSV-Converter for Kestavrine Start  +\n"
    "  +                                      +\n"
    "  ++++++++++++++++++++++++++++++++++++++++\n";
const std::string prompt1 =
    "\n"
    "  ******************************************\n"
    "  (1) Please type the input data file name :\n"
    "  ******************************************\n";
// The second prompt, including its example line of result-file kinds.
const std::string prompt2 =
    "\n"
    "  ***********************************************\n"
    "  (2) Please type the analysis result file name :\n"
    "          ( Example : TP18 TP19 TA18 TA19 U07 FB) \n"
    "  ***********************************************\n";
// The usage line that starts the closing text.
const std::string usage = " USAGE : exe [-K4 -KVAD -LURO -QEN -TESK -VORLE]\n";
// The box printed when the input data file does not exist.
const std::string input_box =
    "\n  ++++++++++++++++++++++++++++++++++++++\n  ERROR...input file name is not exist !\n"
    "  ++++++++++++++++++++++++++++++++++++++\n";
// The box printed when the result file does not exist.
const std::string result_box =
    "\n  ++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++\n"
    "  ERROR...the file name (TP18 and TP19 and U07) is not exist !\n"
    "  ++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++\n";

// The flag is padded to 10 characters after its dash, so "K4" gets 8 spaces and reads "-K4
// ". The flag must be at most 10 characters long.
inline std::string closing(const std::string& flag) {
    return "\n" + usage + "         OPTION = -" + flag + std::string(10 - flag.size(), ' ') + "\n\n NORMAL END (CSV-CONV)\n";
}

}  // namespace
