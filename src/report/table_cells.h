// Lines and cells of a table the converter wrote, and the numbers in its cells.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

// The lines of a text, one after another, without their line feeds (nor a carriage return
// before one, as a spreadsheet leaves them).
struct line_cursor {
    std::string_view rest;
    std::size_t number = 0;   // of the line last taken, 1-based
    bool terminated = true;   // the line last taken ended with a line feed

    explicit line_cursor(std::string_view bytes) : rest(bytes) {}
    // The next line; false at the end of the text.
    bool next(std::string_view& line);
};

// The next cell of a line, taken off the front of `rest`; false when none is left. Every cell
// ends with a comma; a missing comma after the last one is forgiven.
inline bool next_cell(std::string_view& rest, std::string_view& cell) {
    if (rest.empty()) return false;
    const void* comma = std::memchr(rest.data(), ',', rest.size());
    if (comma == nullptr) {
        cell = rest;
        rest = {};
        return true;
    }
    const auto n = static_cast<std::size_t>(static_cast<const char*>(comma) - rest.data());
    cell = rest.substr(0, n);
    rest.remove_prefix(n + 1);
    return true;
}

// A cell without the blanks around it.
std::string_view trim_cell(std::string_view cell);

// A line of nothing but blanks and commas: the empty lines of the frame, also as a spreadsheet
// writes them back.
bool is_empty_line(std::string_view line);

enum class cell_number { value, no_value, not_number };

// The number of a cell: fixed point, or one digit, six decimals and an exponent, E+dd or, from
// 100 on, a signed three-digit exponent without the letter (' 1.000000-100'). A field overflow
// (all asterisks), NaN and Infinity are numbers without a value: v is NaN.
cell_number read_number(std::string_view cell, double& v);
