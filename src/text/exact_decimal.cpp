// The exact decimal engine: Fw.d and 1PEw.d from the exact binary value, the fast path of the
// table cells, and the C library's conversion for whatever that arithmetic cannot hold.
#include "text/exact_decimal.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "text/fields.h"

namespace txt {

namespace {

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
template <class U>
U round_even(U q, U r, U den) {
    const U rest = den - r;
    // Bitwise, not short-circuit: the choice is data-dependent and a branch would often mispredict.
    return q + (static_cast<U>(r > rest) | (static_cast<U>(r == rest) & (q & 1)));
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

constexpr std::array<std::uint64_t, 28> pow5_64 = [] {
    std::array<std::uint64_t, 28> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = static_cast<std::uint64_t>(pow5[i]);
    return t;
}();

// scaled() in 64-bit arithmetic, enough for the common case of the table values: a single-precision
// value has a mantissa of 24 bits, so with six decimals every one from about 1E-11 to 9E+18 fits.
bool scaled64(std::uint64_t m, int e, int k, std::uint64_t& q) {
    if (k >= 0) {
        std::uint64_t n = 0;
        if (k >= static_cast<int>(pow5_64.size())) return false;
        if (__builtin_mul_overflow(m, pow5_64[static_cast<std::size_t>(k)], &n)) return false;
        const int s = e + k;  // value = n * 2^s
        if (s >= 0) {
            if (s > 63 || (n >> (63 - s)) != 0) return false;
            q = n << s;
        } else {
            if (s < -63) return false;
            const std::uint64_t den = std::uint64_t{1} << -s;
            q = round_even(n >> -s, n & (den - 1), den);
        }
        return true;
    }
    if (k < -19 || e < 0 || e > 63 || (m >> (63 - e)) != 0) return false;
    const auto den = static_cast<std::uint64_t>(pow10[static_cast<std::size_t>(-k)]);
    const std::uint64_t num = m << e;
    q = round_even(num / den, num % den, den);
    return true;
}

// The same value with the trailing zero bits of its mantissa moved into the exponent.
binary short_form(binary b) {
    const int z = std::countr_zero(b.m);
    return {b.m >> z, b.e + z, b.neg};
}

// 10^n as doubles for n from -324 to 308, near enough to tell the decade of a value but for values
// at its very edge (leading_digits settles those).
constexpr int lowest_power = -324;
constexpr std::array<double, 633> powers_of_ten = [] {
    std::array<double, 633> t{};
    t[-lowest_power] = 1;
    for (std::size_t i = -lowest_power + 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
    for (std::size_t i = -lowest_power; i > 0; --i) t[i - 1] = t[i] / 10;
    return t;
}();

// Decimal exponent of a finite nonzero v, exact but within a hair of a power of ten.
int decade_guess(double v, binary b) {
    // 2^l <= |v| < 2^(l+1) puts it at x0 = floor(l * log10(2)) or x0 + 1.
    const int l = b.e + 63 - std::countl_zero(b.m);
    const int x0 = (l * 78913) >> 18;
    return x0 + (std::fabs(v) >= powers_of_ten[static_cast<std::size_t>(x0 + 1 - lowest_power)] ? 1 : 0);
}

// The decimal exponent x of a nonzero |m * 2^e| and its d + 1 leading digits q, rounded, through
// `scale` (scaled or scaled64, a template argument so that it is inlined), starting from the guess
// x; false when that arithmetic cannot hold them.
template <auto scale, class U>
bool leading_digits(binary b, int d, int& x, U& q) {
    const auto low = static_cast<U>(pow10[static_cast<std::size_t>(d)]);
    const auto high = static_cast<U>(pow10[static_cast<std::size_t>(d + 1)]);
    for (int tries = 0; tries < 3; ++tries) {
        if (!scale(b.m, b.e, d - x, q)) return false;
        // q = 10^(d+1) as well when 9.99..95 and above round up to the next decade.
        if (q >= high)
            ++x;
        else if (q < low)
            --x;
        else
            return true;
    }
    return false;
}

// Out of line, so that the common case below saves no registers for it.
[[gnu::noinline]] char* put_e14_6_general(char* out, float v) { return put_e(out, v, 14, 6); }

}  // namespace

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

// fast_e writes straight into the field: a copy through std::string::append would cost about as
// much as the conversion.
bool fast_e(char* out, double v, int w, int d) {
    if (d < 1 || d > 17 || !std::isfinite(v)) return false;
    const binary b = split(v);
    std::uint64_t q = 0;  // d + 1 digits
    int x = 0;            // decimal exponent
    if (b.m != 0) {
        const int guess = decade_guess(v, b);
        x = guess;
        if (!leading_digits<scaled64>(short_form(b), d, x, q)) [[unlikely]] {
            u128 q128 = 0;
            x = guess;
            if (!leading_digits<scaled>(b, d, x, q128)) return false;
            q = static_cast<std::uint64_t>(q128);
        }
    }
    // Blanks and the sign, then d.dd..d, the point, E+xx or +xxx.
    const int lead = w - (d + 6);
    if (lead < (b.neg ? 1 : 0)) {
        std::fill_n(out, w, '*');
        return true;
    }
    // The blanks first, eight at once when that is enough (lead > 0 means w > 8); the text written
    // backwards from the end covers what it needs.
    if (lead > 0) std::memcpy(out, "        ", 8);
    if (lead > 8) std::fill_n(out, lead, ' ');
    char* p = out + w;
    auto ax = static_cast<std::uint32_t>(x < 0 ? -x : x);
    const bool two = ax <= 99;
    p = digits(p, ax, two ? 2 : 3);
    *--p = x < 0 ? '-' : '+';
    if (two) *--p = 'E';
    // The d + 1 digits, then the first one moved to make room for the point.
    if (q <= UINT32_MAX) {
        auto r = static_cast<std::uint32_t>(q);
        p = digits(p, r, d + 1);
    } else {
        p = digits(p, q, d + 1);
    }
    p[-1] = p[0];
    p[0] = '.';
    // Chosen without a branch: signs come mixed.
    if (lead > 0) out[lead - 1] = b.neg ? '-' : ' ';
    return true;
}

namespace {

// "E-11" .. "E+06", the exponents the fast path below writes.
constexpr std::array<char, 72> e14_6_exponents = [] {
    std::array<char, 72> t{};
    for (int x = -11; x <= 6; ++x) {
        char* c = &t[static_cast<std::size_t>(4 * (x + 11))];
        const int ax = x < 0 ? -x : x;
        c[0] = 'E';
        c[1] = x < 0 ? '-' : '+';
        c[2] = static_cast<char>('0' + ax / 10);
        c[3] = static_cast<char>('0' + ax % 10);
    }
    return t;
}();

// A single-precision value from 1E-11 to below 1E+7, the bulk of any table, in 64-bit integers
// without a division: q = |v| * 10^(6 - x) rounded, seven digits. Anything else, and a decade
// guessed wrong at its very edge, is left to the general form (false).
inline bool e14_6_fast(char* out, float v) {
    const auto bits = std::bit_cast<std::uint32_t>(v);
    const std::uint32_t be = bits >> 23 & 0xff;
    const std::uint64_t m = (bits & 0x7fffff) | 0x800000;
    const int e = static_cast<int>(be) - 150;  // |v| = m * 2^e, 2^(e+23) <= |v| < 2^(e+24)
    const int x0 = ((e + 23) * 78913) >> 18;
    // Zero, subnormals, Inf and NaN fall out below: their k or shift is out of range.
    const int x = x0 + (std::fabs(v) >= powers_of_ten[static_cast<std::size_t>(x0 + 1 - lowest_power)] ? 1 : 0);
    const int k = 6 - x;
    if (static_cast<unsigned>(k) >= pow5_64.size()) return false;
    std::uint64_t n = 0;
    // |v| * 10^k = m * 5^k * 2^-sh: m * 5^k fits 64 bits up to k = 17.
    const int sh = -(e + k);
    if (__builtin_mul_overflow(m, pow5_64[static_cast<std::size_t>(k)], &n) || static_cast<unsigned>(sh) > 63)
        return false;
    // Rounded to nearest, ties to the even quotient, by adding half less one and the quotient's last
    // bit (nothing when sh = 0); a sum past 64 bits wraps to a q below 10^6.
    const std::uint64_t rounds = sh != 0 ? 1 : 0;
    const std::uint64_t q = (n + (((std::uint64_t{1} << sh) >> 1) - rounds) + ((n >> sh) & rounds)) >> sh;
    if (q - 1000000 >= 9000000) return false;

    // The digits from q * 2^52 / 10^6 in fixed point: the first from the integer part, then two
    // at a time from the fraction times 100. The constant is rounded up by less than one, an error
    // below 10^7 units of 2^-52 that the six digits (steps of 2^52 / 10^6) never see.
    constexpr int fb = 52;
    constexpr std::uint64_t mask = (std::uint64_t{1} << fb) - 1;
    std::uint64_t t = q * ((std::uint64_t{1} << fb) / 1000000 + 1);
    out[0] = ' ';
    out[1] = bits >> 31 != 0 ? '-' : ' ';
    out[2] = static_cast<char>('0' + (t >> fb));
    out[3] = '.';
    // Unrolled by hand: -O2 keeps the loop, at a third of the cost of its body.
    const auto pair = [&](char* at) {
        t = (t & mask) * 100;
        std::memcpy(at, &digit_pairs[2 * (t >> fb)], 2);
    };
    pair(out + 4);
    pair(out + 6);
    pair(out + 8);
    std::memcpy(out + 10, &e14_6_exponents[static_cast<std::size_t>(4 * (x + 11))], 4);
    return true;
}

}  // namespace

bool fast_e14_6(char* out, float v) { return e14_6_fast(out, v); }

char* put_e14_6(char* out, float v) {
    if (!e14_6_fast(out, v)) [[unlikely]]
        put_e14_6_general(out, v);
    return out + 14;
}

char* put_e14_6_cells(char* out, const float* v, std::size_t n) {
    for (const float* end = v + n; v < end; ++v) {
        if (!e14_6_fast(out, *v)) [[unlikely]]
            put_e14_6_general(out, *v);
        out[14] = ',';
        out += 15;
    }
    return out;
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

}  // namespace txt
