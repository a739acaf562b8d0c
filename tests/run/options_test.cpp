/*
 * Checks how command-line options choose the program flavour. flavour_of_option maps one argument
 * to a flavour name or to an empty string. read_options walks all arguments in the run state, sets
 * flag, and writes warnings or the stop message to the console output.
 */
#include "run/options.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const std::string usage = " USAGE : exe [-K4 -KVAD -LURO -QEN -TESK -VORLE]\n";
// An unknown option prints this warning naming K4, once per such option.
const std::string fallback = " ***  OPTION ERROR -> flag=K4 ***\n" + usage;
const std::string stop = " ***  OPTION ERROR -> STOP ***\n" + usage;

TEST(Options, EveryFormAndOnlyThose) {
    // An option matches only with a leading dash and in all upper or all lower case. The argument
    // is cut to 10 characters first, so text beyond the tenth character is ignored, while text
    // within it makes the option unknown.
    const std::pair<std::string, std::string> cases[] = {
        {"-K4", "K4"},       {"-k4", "K4"},       {"-KVAD", "KVAD"},   {"-kvad", "KVAD"},
        {"-LURO", "LURO"},   {"-luro", "LURO"},   {"-QEN", "QEN"},     {"-qen", "QEN"},
        {"-TESK", "TESK"},   {"-tesk", "TESK"},   {"-VORLE", "VORLE"}, {"-vorle", "VORLE"},
        {"-TESK   ", "TESK"}, {"-QEN      trailing", "QEN"},  // cut to 10 characters
        {"-Kvad", ""},       {"-KVADX", ""},      {"KVAD", ""},        {"", ""},
        {" -K4", ""},        {"-VORLE   x", ""},   {"-VORLE    x", "VORLE"},
    };
    for (const auto& [arg, flag] : cases) EXPECT_EQ(flavour_of_option(arg), flag) << '"' << arg << '"';
}

TEST(Options, Sequences) {
    struct scase {
        std::vector<std::string> args;
        int rc;
        std::string flag, console;
    };
    // Before any flavour other than K4 is set, a valid option replaces the flavour and each
    // unknown one only warns. Afterwards, any different option, even an unknown one, prints the
    // stop message, returns 1 and keeps the flavour already set.
    const scase cases[] = {
        {{}, 0, "K4", ""},
        {{"-k4", "-KVAD"}, 0, "KVAD", ""},
        {{"-K4", "-k4", "-K4"}, 0, "K4", ""},
        {{"-KVAD", "-k4"}, 1, "KVAD", stop},
        {{"-TESK", "-Kvad"}, 1, "TESK", stop},
        {{"-Kvad", "-TESK"}, 0, "TESK", fallback},
        {{"-KVADX"}, 0, "K4", fallback},
        {{"-x", "-y", "-qen"}, 0, "QEN", fallback + fallback},
    };
    for (const scase& c : cases) {
        com_val_csv com;
        std::ostringstream out;
        com.con_out = &out;
        com.args = c.args;
        EXPECT_EQ(read_options(com), c.rc);
        EXPECT_EQ(com.flag, c.flag);
        EXPECT_EQ(out.str(), c.console);
    }
}

}  // namespace
