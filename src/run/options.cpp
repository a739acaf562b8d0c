/*
 * Matches each command-line argument against the six flavour spellings and records the flavour in
 * com.flag, writing an option message and the usage line to the console when an argument is wrong.
 */
#include "run/options.h"

#include "run/console.h"
#include "text/fields.h"

namespace {

struct option_form {
    std::string_view upper, lower, flag;
};

constexpr option_form forms[] = {
    {"-K4", "-k4", "K4"},       {"-KVAD", "-kvad", "KVAD"}, {"-LURO", "-luro", "LURO"},
    {"-QEN", "-qen", "QEN"},    {"-TESK", "-tesk", "TESK"}, {"-VORLE", "-vorle", "VORLE"},
};

}  // namespace

std::string_view flavour_of_option(std::string_view arg) {
    // Trailing blanks still match, but longer text such as "-K4extra" does not.
    std::string_view a = txt::rtrim(arg.substr(0, 10));
    for (const option_form& f : forms)
        if (a == f.upper || a == f.lower) return f.flag;
    return {};
}

int read_options(com_val_csv& com) {
    std::ostream& out = *com.con_out;
    for (const std::string& arg : com.args) {
        // Checked before each argument, so only the last one may choose a flavour other than K4:
        // starting from K4, "-x -QEN" ends as QEN, while "-QEN -K4" stops.
        if (com.flag != "K4") {
            con_line(out, "***  OPTION ERROR -> STOP ***");
            con_line(out, usage_text);
            return 1;
        }
        std::string_view f = flavour_of_option(arg);
        if (f.empty()) {
            con_line(out, "***  OPTION ERROR -> flag=K4 ***");
            con_line(out, usage_text);
            f = "K4";
        }
        com.flag = f;
    }
    return 0;
}
