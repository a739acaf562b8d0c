/*
 * Reads the first header line of a time-history table. history_quantity cuts the prefix and the
 * IOUT tag and keeps the text before the tag, plus any bracketed part after it.
 * is_acceleration_history reads the number after the tag and accepts 1, 9 or 10, but only with the
 * unit (L/T**2).
 */
#include "tables/history_kind.h"

#include <charconv>

#include "tables/table_cells.h"

namespace {

constexpr std::string_view history_prefix = "TIME HISTORY --- ";
constexpr std::string_view iout_tag = ", IOUT=NC1=";

}  // namespace

std::string history_quantity(std::string_view kind_line) {
    if (!kind_line.starts_with(history_prefix)) return {};
    kind_line.remove_prefix(history_prefix.size());
    const std::size_t tag = kind_line.find(iout_tag);
    if (tag == std::string_view::npos) return std::string(kind_line);
    std::string q(trim_cell(kind_line.substr(0, tag)));
    // For example, "ACCELERATION, IOUT=NC1=  9(INPUT MOTION)" becomes "ACCELERATION(INPUT
    // MOTION)": the blanks before the comma go and the bracket is put back.
    if (const std::size_t open = kind_line.find('(', tag); open != std::string_view::npos) q += kind_line.substr(open);
    return q;
}

bool is_acceleration_history(std::string_view kind_line, std::string_view unit) {
    if (!kind_line.starts_with(history_prefix) || unit != "(L/T**2)") return false;
    const std::size_t tag = kind_line.find(iout_tag);
    if (tag == std::string_view::npos) return false;
    std::string_view rest = kind_line.substr(tag + iout_tag.size());
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    int iout = 0;
    // When no digits follow the tag, iout stays 0 and the check fails.
    std::from_chars(rest.data(), rest.data() + rest.size(), iout);
    return iout == 1 || iout == 9 || iout == 10;
}
