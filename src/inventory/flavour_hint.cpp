#include "inventory/flavour_hint.h"

#include "results/result_probe.h"

namespace {

constexpr std::string_view flavours[] = {"K4", "KVAD", "LURO", "QEN", "TESK", "VORLE"};

}  // namespace

// The flavours of one precision read records alike (they differ in how a set's key is formed), so
// one survey under the other precision answers for all of them.
std::string flavour_hint(std::string_view name, std::string_view bytes, std::string_view flag,
                         const file_survey& given) {
    const bool dp = !layout_of(flag, false).dp;
    set_index index;
    const file_survey other = survey_file(bytes, layout_of(dp ? "K4" : "KVAD", probe_krd(bytes) != 0), index);
    if (!other.whole && (other.stopped || !given.stopped)) return {};
    std::string s = "csvconv: " + std::string(name);
    if (other.whole)
        s += " reads whole";
    else
        s += " reads to its end (" + std::to_string(other.broken) + (other.broken == 1 ? " set" : " sets") + " broken)";
    s += " as written by ";
    bool first = true;
    for (std::string_view f : flavours) {
        if (layout_of(f, false).dp != dp) continue;
        s += first ? "-" : " or -";
        s += f;
        first = false;
    }
    return s + '\n';
}
