#include "inventory/flavour_hint.h"

#include "inventory/file_survey.h"
#include "run/result_probe.h"

namespace {

constexpr std::string_view flavours[] = {"K4", "KVAD", "LURO", "QEN", "TESK", "VORLE"};

}  // namespace

// The flavours of one precision read records alike (they differ in how a set's key is formed), so
// one survey under the other precision answers for all of them.
std::string flavours_reading_whole(std::string_view bytes, std::string_view flag) {
    const bool dp = !layout_of(flag, false).dp;
    const bool long_wave = probe_krd(bytes) != 0;
    std::string names;
    for (std::string_view f : flavours) {
        if (layout_of(f, false).dp != dp) continue;
        names += names.empty() ? "-" : " or -";
        names += f;
    }
    set_index index;
    return survey_file(bytes, layout_of(dp ? "K4" : "KVAD", long_wave), index).whole ? names : std::string();
}
