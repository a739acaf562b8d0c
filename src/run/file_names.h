// Names derived from the two answers of the dialogue: stems and result file names per flavour.
#pragma once

#include <string>
#include <string_view>

// Longest name kept in the run state.
inline constexpr std::size_t name_width = 256;

// The answer without the extension after its last '.', when that '.' lies after the last '/'.
std::string input_stem(std::string_view answer);
// The answer without the result-file suffix the flavour knows (".xxx" for K4 and QEN,
// "_TP18"/"_TP19" for KVAD and LURO, "_TA18"/"_TA19" for VORLE); TESK keeps the answer.
std::string result_stem(std::string_view flag, std::string_view answer);

// The names of the result files on units 18, 19 and 7 for a result stem, and which of them
// the flavour uses.
struct result_names {
    std::string n18, n19, n07;
    bool use18 = false, use19 = false, use07 = false;
};
result_names result_file_names(std::string_view flag, std::string_view stem);

// The unit the item search reads for kind `iout` under flavour `flag`: 18, 19 or 7; 0 when the
// kind reads no file (kind 40).
int unit_of_kind(std::string_view flag, int iout);
