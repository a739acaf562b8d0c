/*
 * Turns the two dialogue answers into stems, keeping any '.' or '_' that lies in a folder part.
 * The result stem then yields the names for units 18, 19 and 7, together with the flags saying
 * which of them the flavour uses.
 */
#include "run/file_names.h"

namespace {

// Stems longer than name_width are truncated, not refused.
std::string cut(std::string_view s) { return std::string(s.substr(0, name_width)); }

}  // namespace

std::string input_stem(std::string_view answer) {
    std::size_t dot = answer.rfind('.');
    std::size_t slash = answer.rfind('/');
    // A '.' before the last '/' belongs to a folder, so "dir.v2/data" is kept whole while
    // "dir/data.in" gives "dir/data".
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash))
        return cut(answer.substr(0, dot));
    return cut(answer);
}

std::string result_stem(std::string_view flag, std::string_view answer) {
    std::size_t slash = answer.rfind('/');
    // The suffix mark counts when it lies after the last '/'; one in the first column leaves an empty stem.
    auto after_slash = [&](std::size_t i) {
        return i != std::string_view::npos && (slash == std::string_view::npos || i > slash);
    };
    auto suffix_is = [&](std::size_t i, std::string_view a, std::string_view b) {
        // Only the four characters after the last '_' are compared, so anything after them goes
        // with the suffix: for KVAD, "a_TP18.bak" gives the stem "a".
        std::string_view s = answer.substr(i + 1, 4);
        return s == a || s == b;
    };
    if (flag == "K4" || flag == "QEN") {
        std::size_t i = answer.rfind('.');
        if (after_slash(i)) return cut(answer.substr(0, i));
    } else if (flag == "KVAD" || flag == "LURO" || flag == "VORLE") {
        std::size_t i = answer.rfind('_');
        bool ta = flag == "VORLE";
        if (after_slash(i) && suffix_is(i, ta ? "TA18" : "TP18", ta ? "TA19" : "TP19"))
            return cut(answer.substr(0, i));
    }
    return cut(answer);
}

result_names result_file_names(std::string_view flag, std::string_view stem) {
    std::string s(stem);
    // The dotted names are the defaults. KVAD and LURO replace the first two with underscored
    // names, VORLE does the same with TA names, TESK uses the bare stem as the unit-19 name, and
    // any other flag marks no file as used.
    result_names r{s + ".TP18", s + ".TP19", s + ".U07"};
    if (flag == "K4" || flag == "QEN") {
        r.use18 = r.use19 = r.use07 = true;
    } else if (flag == "KVAD" || flag == "LURO") {
        r.n18 = s + "_TP18";
        r.n19 = s + "_TP19";
        r.use18 = r.use19 = true;
    } else if (flag == "VORLE") {
        r.n18 = s + "_TA18";
        r.n19 = s + "_TA19";
        r.use18 = r.use19 = true;
    } else if (flag == "TESK") {
        r.n19 = s;
        r.use19 = true;
    }
    return r;
}

int unit_of_kind(std::string_view flag, int iout) {
    if (flag == "QEN") return 7;
    if (flag == "TESK") return 19;
    // Kinds below 40 read unit 18 and kinds above 40 read unit 19, so 12 gives 18 and 41 gives 19;
    // QEN and TESK give 7 and 19 whatever the kind.
    return iout < 40 ? 18 : iout > 40 ? 19 : 0;
}
