// Lines and cells of a table the converter wrote, and the numbers in its cells.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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

// The number at p in the plain form of the converter's cells, [-]digits[.digits][E+dd], with at
// most 15 digits and a power of ten within 1E22 (so that one multiplication or division of
// exact doubles rounds it, as any correct reader does); p moves past it. False, p unmoved,
// for anything else: the caller then reads the cell with read_number.
inline bool plain_number(const char*& p, const char* end, double& v) {
    static constexpr std::array<double, 23> powers = [] {
        std::array<double, 23> t{};
        t[0] = 1;
        for (std::size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
        return t;
    }();
    auto digit = [&](const char* s) { return s < end && static_cast<unsigned>(*s - '0') < 10; };
    const char* s = p;
    const bool negative = s < end && *s == '-';
    if (negative) ++s;
    std::uint64_t m = 0;
    int digits = 0, decimals = 0;
    for (; digit(s); ++s, ++digits) m = m * 10 + static_cast<unsigned>(*s - '0');
    if (s < end && *s == '.')
        for (++s; digit(s); ++s, ++digits, ++decimals) m = m * 10 + static_cast<unsigned>(*s - '0');
    if (digits == 0 || digits > 15) return false;
    int e = 0;
    if (s < end && (*s == 'E' || *s == 'e')) {
        ++s;
        const bool below = s < end && *s == '-';
        if (s < end && (*s == '+' || *s == '-')) ++s;
        const char* e0 = s;
        for (; digit(s) && s - e0 < 3; ++s) e = e * 10 + (*s - '0');
        if (s == e0 || digit(s)) return false;
        if (below) e = -e;
    }
    const int k = e - decimals;
    if (k < -22 || k > 22) return false;
    const double x = static_cast<double>(m);
    const double a = k < 0 ? x / powers[static_cast<std::size_t>(-k)] : x * powers[static_cast<std::size_t>(k)];
    v = negative ? -a : a;
    p = s;
    return true;
}
