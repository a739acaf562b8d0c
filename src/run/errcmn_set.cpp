// A numbered error message and its added line, to the list file (and standard error when output is lost).
#include <string>

#include "run/errcmn_set.h"
#include "text/fields.h"

namespace {

// Message text of each numbered failure, codes 999 to 1012.
constexpr const char* messages[] = {
    " **** COVER PAGE OUTPUT ERROR  OF LIST FILE ****",
    " **** LIST FILE WRITE ERROR ****",
    " **** LIST FILE OPEN ERROR ****",
    " **** TP18 FILE OPEN ERROR ****",
    " **** TP19 FILE OPEN ERROR ****",
    " **** OUTPUT CTRL FILE OPEN ERROR ****",
    " **** OUTPUT CTRL FILE READ ERROR ****",
    " **** OUTPUT CTRL FILE CLOSE ERROR ****",
    " **** CSV FILE OPEN ERROR ****",
    " **** CSV FILE CLOSE ERROR ****",
    " **** CSV FILE READ ERROR ****",
    " **** old CSV FILE OPEN/CLOSE ERROR ****",
    " **** OUTPUT CTRL FILE ERROR ****",
    " **** OUTPUT CTRL FILE ERROR ****",
};

constexpr std::size_t field = 256;

}  // namespace

void errcmn_set(com_val_csv& com, int code, std::string_view saddmsg) {
    std::string line1 = "  **** ERROR NO.";
    if (code >= 999 && code <= 1012) {
        txt::put_i(line1, code, 5);
        line1 += messages[code - 999];
    } else {
        line1 += "UNKNOWN";
    }
    std::string_view lines[2] = {txt::rtrim(std::string_view(line1).substr(0, field)),
                                 txt::rtrim(saddmsg.substr(0, std::min(saddmsg.size(), field)))};
    // Output that is lost (a table or the report itself) is told on standard error as well; so is
    // every message the list file cannot take, being closed, never opened or failing.
    const bool lost_output = code == 999 || code == 1000 || code == 1008;
    bool all_listed = true;
    for (std::string_view l : lines) {
        if (l.empty()) continue;
        bool listed = com.lst.is_open() && com.lst.write_line(l) == 0;
        if (!listed || lost_output) std::cerr << l << '\n';
        all_listed = all_listed && listed;
    }
    if (all_listed && !lost_output && com.listed_error == 0) com.listed_error = code;
}

std::string error_pointer(int code, std::string_view list_name) {
    std::string s = "csvconv: error " + std::to_string(code);
    if (code >= 999 && code <= 1012) {
        // The title without the stars around it.
        std::string_view t = messages[code - 999];
        t.remove_prefix(std::min(t.size(), t.find_first_not_of(" *")));
        t = t.substr(0, t.find_last_not_of(" *") + 1);
        s += " (";
        s += t;
        s += ')';
    }
    s += ", its reason at the end of ";
    s += list_name;
    return s;
}

std::string file_message(std::string_view name, int status) {
    std::string s(20, ' ');
    s += "*** FILE NAME = ";
    s += txt::rtrim(name);
    s += "  IOSTAT = ";
    txt::put_i(s, status, 5);
    s += " ***";
    return s;
}
