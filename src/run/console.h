// Console lines of the dialogue and the closing block.
#pragma once

#include <ostream>
#include <string_view>

inline constexpr std::string_view usage_text = "USAGE : exe [-K4 -KVAD -LURO -QEN -TESK -VORLE]";

// One free-format console line: a blank and the text; an empty text gives an empty line.
inline void con_line(std::ostream& out, std::string_view text) {
    if (!text.empty()) out << ' ' << text;
    out << '\n';
}
