/*
 * Reads fixed-width numeric fields left to right: take cuts the next w columns, drops their blanks
 * and checks the form. Then i and f convert that text and refuse values outside the target's
 * range. A real's text is first rewritten by normalise_real into what strtod reads.
 */
#include "control/fixed_fields.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// Position after a run of digits starting at p.
std::size_t digits(const std::string& s, std::size_t p) {
    while (p < s.size() && digit(s[p])) ++p;
    return p;
}

// Checks `s` (blanks already removed) against [sign] digits [. digits] [exponent] and rewrites it
// into the form strtod reads: D becomes E, a bare exponent sign gets its E.
bool normalise_real(std::string& s) {
    std::size_t p = 0;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) ++p;
    std::size_t q = digits(s, p);
    bool mantissa = q > p;
    if (q < s.size() && s[q] == '.') {
        std::size_t r = digits(s, q + 1);
        mantissa = mantissa || r > q + 1;
        q = r;
    }
    // A mantissa needs a digit on at least one side of the point, so "." or "+" alone fails.
    if (!mantissa) return false;
    if (q == s.size()) return true;
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[q])));
    if (c == 'E' || c == 'D') {
        s[q] = 'E';
        ++q;
    } else if (c == '+' || c == '-') {
        s.insert(q, 1, 'E');
        ++q;
    } else {
        return false;
    }
    if (q < s.size() && (s[q] == '+' || s[q] == '-')) ++q;
    std::size_t e = digits(s, q);
    // The exponent needs at least one digit and must run to the end of the text, so "1E" or "1E3X"
    // fails.
    return e > q && e == s.size();
}

}  // namespace

bool fixed_fields::take(int w, bool real, std::string& out) {
    std::size_t end = col_ + static_cast<std::size_t>(w);
    out.clear();
    for (std::size_t k = col_; k < end && k < line_.size(); ++k)
        if (line_[k] != ' ') out += line_[k];
    // The column moves on by the full width even when the line ends inside the field.
    col_ = end;
    if (out.empty()) {
        out.push_back('0');
        return true;
    }
    if (real) return normalise_real(out);
    std::size_t p = (out[0] == '+' || out[0] == '-') ? 1 : 0;
    return out.size() > p && digits(out, p) == out.size();
}

bool fixed_fields::i(int w, int& v) {
    std::string s;
    if (!take(w, false, s)) return false;
    long long x = std::strtoll(s.c_str(), nullptr, 10);
    // A value such as 3000000000 fails here instead of wrapping around.
    if (x < INT_MIN || x > INT_MAX) return false;
    v = static_cast<int>(x);
    return true;
}

bool fixed_fields::f(int w, double& v) {
    std::string s;
    if (!take(w, true, s)) return false;
    double x = std::strtod(s.c_str(), nullptr);
    if (!std::isfinite(x)) return false;
    v = x;
    return true;
}

bool fixed_fields::f(int w, float& v) {
    std::string s;
    if (!take(w, true, s)) return false;
    float x = std::strtof(s.c_str(), nullptr);
    if (!std::isfinite(x)) return false;
    v = x;
    return true;
}
