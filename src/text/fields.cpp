#include "text/fields.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace txt {

namespace {

void stars(std::string& out, int w) { out.append(static_cast<std::size_t>(w > 0 ? w : 0), '*'); }

void fit(std::string& out, std::string_view s, int w) {
    if (static_cast<int>(s.size()) > w) {
        stars(out, w);
        return;
    }
    out.append(static_cast<std::size_t>(w) - s.size(), ' ');
    out.append(s);
}

// fit() for a text built backwards to the end of buf: the blanks go in front of it in place.
void fit_built(std::string& out, const char* buf, char* p, const char* end, int w) {
    if (end - p > w || end - buf < w) {
        fit(out, std::string_view(p, static_cast<std::size_t>(end - p)), w);
        return;
    }
    while (end - p < w) *--p = ' ';
    out.append(p, static_cast<std::size_t>(w));
}

// NaN and infinities as the classic runtime writes them; false when v is finite.
bool put_special(std::string& out, double v, int w) {
    if (std::isnan(v)) {
        fit(out, "NaN", w);
        return true;
    }
    if (!std::isinf(v)) return false;
    if (v > 0)
        fit(out, w >= 8 ? "Infinity" : "Inf", w);
    else
        fit(out, w >= 9 ? "-Infinity" : "-Inf", w);
    return true;
}

// The fast forms below work on the exact binary value with 128-bit integers, so they round as the
// C library's conversion does (to nearest, ties to even); whatever falls outside that arithmetic
// goes to the *_printf forms.
using u128 = unsigned __int128;

constexpr std::array<u128, 39> powers(unsigned base) {
    std::array<u128, 39> t{};
    t[0] = 1;
    for (std::size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * base;
    return t;
}
constexpr std::array<u128, 39> pow5 = powers(5);
constexpr std::array<u128, 39> pow10 = powers(10);

// |v| = m * 2^e exactly.
struct binary {
    std::uint64_t m;
    int e;
    bool neg;
};

binary split(double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    const int be = static_cast<int>(bits >> 52 & 0x7ff);
    const std::uint64_t f = bits & ((std::uint64_t{1} << 52) - 1);
    const bool neg = bits >> 63 != 0;
    if (be == 0) return {f, -1074, neg};
    return {f | std::uint64_t{1} << 52, be - 1075, neg};
}

// q + 1 when the remainder r of a division by den is past one half, or exactly one half and q odd.
u128 round_even(u128 q, u128 r, u128 den) {
    const u128 rest = den - r;
    return q + ((r > rest || (r == rest && (q & 1) != 0)) ? 1 : 0);
}

// m * 2^e * 10^k rounded to an integer; false when the exact value does not fit 128 bits.
bool scaled(std::uint64_t m, int e, int k, u128& q) {
    if (k >= 0) {
        if (k > 31) return false;
        const u128 n = m * pow5[static_cast<std::size_t>(k)];  // below 2^125
        const int s = e + k;                                     // value = n * 2^s
        if (s >= 0) {
            if (s > 127 || (n >> (127 - s)) != 0) return false;
            q = n << s;
        } else if (s < -126) {
            q = 0;  // below one half
        } else {
            const u128 den = u128{1} << -s;
            q = round_even(n >> -s, n & (den - 1), den);
        }
        return true;
    }
    if (k < -38) return false;
    u128 num = m;
    u128 den = pow10[static_cast<std::size_t>(-k)];
    if (e >= 0) {
        if (e > 74) return false;
        num <<= e;
    } else {
        if (-e > 127 || (den >> (127 + e)) != 0) return false;
        den <<= -e;
    }
    q = round_even(num / den, num % den, den);
    return true;
}

// Writes the last n digits of v (leading zeros included) ending at end and leaves v the digits
// before them; returns the first character written.
char* digits(char* end, std::uint64_t& v, int n) {
    for (int i = 0; i < n; ++i) {
        *--end = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    return end;
}

bool fast_f(std::string& out, double v, int w, int d) {
    if (d < 1 || d > 18) return false;
    const binary b = split(v);
    u128 q = 0;
    if (!scaled(b.m, b.e, d, q) || q >= pow10[19]) return false;
    auto r = static_cast<std::uint64_t>(q);
    char buf[48];
    char* end = buf + sizeof buf;
    char* p = digits(end, r, d);
    *--p = '.';
    const bool below_one = r == 0;
    do p = digits(p, r, 1);
    while (r != 0);
    if (b.neg) *--p = '-';
    // "0.xxx" and "-0.xxx" may shed the zero before the point.
    if (below_one && end - p > w && end - p - 1 <= w) {
        p[b.neg ? 1 : 0] = p[0];
        ++p;
    }
    fit_built(out, buf, p, end, w);
    return true;
}

bool fast_e(std::string& out, double v, int w, int d) {
    if (d < 1 || d > 17) return false;
    const binary b = split(v);
    u128 q = 0;
    int x = 0;  // decimal exponent
    if (b.m != 0) {
        // 2^l <= |v| < 2^(l+1), so x is about l * log10(2); step until q has d + 1 digits.
        const int l = b.e + 63 - std::countl_zero(b.m);
        x = (l * 78913) >> 18;
        for (int tries = 0;; ++tries) {
            if (tries == 4 || !scaled(b.m, b.e, d - x, q)) return false;
            if (q >= pow10[static_cast<std::size_t>(d + 1)])
                ++x;
            else if (q < pow10[static_cast<std::size_t>(d)])
                --x;
            else
                break;
        }
    }
    char buf[48];
    char* end = buf + sizeof buf;
    std::uint64_t ax = static_cast<std::uint64_t>(x < 0 ? -x : x);
    char* p = digits(end, ax, ax <= 99 ? 2 : 3);
    *--p = x < 0 ? '-' : '+';
    if (x >= -99 && x <= 99) *--p = 'E';
    auto r = static_cast<std::uint64_t>(q);
    p = digits(p, r, d);
    *--p = '.';
    p = digits(p, r, 1);
    if (b.neg) *--p = '-';
    fit_built(out, buf, p, end, w);
    return true;
}

}  // namespace

void put_i(std::string& out, long long v, int w) {
    char buf[24];
    char* end = buf + sizeof buf;
    char* p = end;
    std::uint64_t u = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    do p = digits(p, u, 1);
    while (u != 0);
    if (v < 0) *--p = '-';
    fit_built(out, buf, p, end, w);
}

void put_f(std::string& out, double v, int w, int d) {
    if (!put_special(out, v, w) && !fast_f(out, v, w, d)) put_f_printf(out, v, w, d);
}

void put_e(std::string& out, double v, int w, int d) {
    if (!put_special(out, v, w) && !fast_e(out, v, w, d)) put_e_printf(out, v, w, d);
}

void put_f_printf(std::string& out, double v, int w, int d) {
    if (put_special(out, v, w)) return;
    char buf[400];
    int len = std::snprintf(buf, sizeof buf, "%.*f", d, v);
    std::string_view s(buf, static_cast<std::size_t>(len));
    if (len > w) {
        // "0.xxx" and "-0.xxx" may shed the zero before the point.
        std::size_t z = s[0] == '-' ? 1 : 0;
        if (s.size() > z + 1 && s[z] == '0' && s[z + 1] == '.' && len - 1 <= w) {
            std::string t(s.substr(0, z));
            t.append(s.substr(z + 1));
            fit(out, t, w);
            return;
        }
    }
    fit(out, s, w);
}

void put_e_printf(std::string& out, double v, int w, int d) {
    if (put_special(out, v, w)) return;
    char buf[64];
    int len = std::snprintf(buf, sizeof buf, "%.*E", d, v);
    std::string_view s(buf, static_cast<std::size_t>(len));
    std::size_t epos = s.rfind('E');
    int ex = std::atoi(buf + epos + 1);
    std::string t(s.substr(0, epos));
    int ax = ex < 0 ? -ex : ex;
    char eb[16];
    if (ax <= 99)
        std::snprintf(eb, sizeof eb, "E%c%02d", ex < 0 ? '-' : '+', ax);
    else
        std::snprintf(eb, sizeof eb, "%c%03d", ex < 0 ? '-' : '+', ax);
    t.append(eb);
    fit(out, t, w);
}

void put_right(std::string& out, std::string_view s, int w) {
    std::size_t uw = static_cast<std::size_t>(w > 0 ? w : 0);
    if (s.size() >= uw) {
        out.append(s.substr(s.size() - uw));
        return;
    }
    out.append(uw - s.size(), ' ');
    out.append(s);
}

void put_left(std::string& out, std::string_view s, int w) {
    std::size_t uw = static_cast<std::size_t>(w > 0 ? w : 0);
    if (s.size() >= uw) {
        out.append(s.substr(0, uw));
        return;
    }
    out.append(s);
    out.append(uw - s.size(), ' ');
}

void put_a(std::string& out, std::string_view s, int w) {
    std::size_t uw = static_cast<std::size_t>(w > 0 ? w : 0);
    if (s.size() >= uw) {
        out.append(s.substr(0, uw));
        return;
    }
    out.append(uw - s.size(), ' ');
    out.append(s);
}

std::string fi(long long v, int w) {
    std::string s;
    put_i(s, v, w);
    return s;
}

std::string ff(double v, int w, int d) {
    std::string s;
    put_f(s, v, w, d);
    return s;
}

std::string fe(double v, int w, int d) {
    std::string s;
    put_e(s, v, w, d);
    return s;
}

std::string_view rtrim(std::string_view s) {
    std::size_t e = s.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string_view() : s.substr(0, e + 1);
}

std::string_view ltrim(std::string_view s) {
    std::size_t b = s.find_first_not_of(' ');
    return b == std::string_view::npos ? std::string_view() : s.substr(b);
}

std::string fixed(std::string_view s, std::size_t w) {
    std::string t(s.substr(0, w));
    t.resize(w, ' ');
    return t;
}

}  // namespace txt
