// The exact decimal engine behind the numeric fields, and the field helpers the two share.
// For text/ only: users of the fields include text/fields.h.
#pragma once

#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace txt {

// s right-justified in w characters, or w asterisks when it does not fit.
void fit(std::string& out, std::string_view s, int w);
// fit() for a text built backwards to the end of buf: the blanks go in front of it in place.
void fit_built(std::string& out, const char* buf, char* p, const char* end, int w);
// NaN and infinities as the classic runtime writes them; false when v is finite.
bool put_special(std::string& out, double v, int w);

// Fw.d appended to out, and 1PEw.d of a finite v written to out[0, w), from the exact binary value
// in integer arithmetic; false for a value that arithmetic cannot hold (the *_printf forms take it).
bool fast_f(std::string& out, double v, int w, int d);
bool fast_e(char* out, double v, int w, int d);

inline constexpr std::array<char, 200> digit_pairs = [] {
    std::array<char, 200> t{};
    for (std::size_t i = 0; i < 100; ++i) {
        t[2 * i] = static_cast<char>('0' + i / 10);
        t[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return t;
}();

// Writes the last n digits of v (leading zeros included) ending at end and leaves v the digits
// before them; returns the first character written. Two digits a step: the steps form one chain,
// and in 32 bits each is cheaper.
template <class U>
char* digits(char* end, U& v, int n) {
    for (; n >= 2; n -= 2) {
        end -= 2;
        std::memcpy(end, &digit_pairs[static_cast<std::size_t>(2 * (v % 100))], 2);
        v /= 100;
    }
    if (n == 1) {
        *--end = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    return end;
}

}  // namespace txt
