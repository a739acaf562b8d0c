// The integer-arithmetic fields must print the exact decimal value rounded to nearest, ties to even,
// as the C library's conversion does; the reference here is std::to_chars, which shares no code with
// the fields or with their C-library fallback.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "text/exact_decimal.h"
#include "text/fields.h"

namespace {

struct shape {
    char kind;  // 'F' or 'E'
    int w, d;
};

// The field shapes the tables, list lines and headers use.
const shape shapes[] = {{'E', 14, 6}, {'E', 16, 7}, {'F', 14, 5}, {'F', 14, 6}, {'F', 8, 4},
                        {'F', 8, 3},  {'F', 5, 3},  {'F', 4, 2},  {'F', 3, 1},  {'F', 4, 1}};

// w asterisks when t is longer than w, else t right-justified.
std::string fitted(const std::string& t, int w) {
    const auto uw = static_cast<std::size_t>(w);
    return t.size() > uw ? std::string(uw, '*') : std::string(uw - t.size(), ' ') + t;
}

// The field of v built from std::to_chars: Fw.d sheds the zero before the point when only that makes
// it fit; 1PEw.d writes E+dd, or +ddd from exponent 100 on.
std::string reference(shape s, double v) {
    if (std::isnan(v)) return fitted("NaN", s.w);
    if (std::isinf(v)) return fitted(v > 0 ? "Infinity" : "-Infinity", s.w);
    char buf[400];
    const auto form = s.kind == 'F' ? std::chars_format::fixed : std::chars_format::scientific;
    std::string t(buf, std::to_chars(buf, buf + sizeof buf, v, form, s.d).ptr);
    if (s.kind == 'F') {
        const std::size_t z = t[0] == '-' ? 1 : 0;
        if (static_cast<int>(t.size()) == s.w + 1 && t.compare(z, 2, "0.") == 0) t.erase(z, 1);
        return fitted(t, s.w);
    }
    const std::size_t e = t.find('e');
    const int x = std::stoi(t.substr(e + 1));
    const int ax = x < 0 ? -x : x;
    std::string exponent = std::to_string(ax);
    exponent.insert(0, ax <= 99 ? 2 - exponent.size() : 0, '0');
    t.replace(e, std::string::npos, std::string(ax <= 99 ? "E" : "") + (x < 0 ? '-' : '+') + exponent);
    return fitted(t, s.w);
}

// The field writer, its fast path where it takes it, and its C-library fallback, each against the reference.
class agreement {
public:
    explicit agreement(shape s) : s_(s) {}

    void check(double v) {
        const std::string want = reference(s_, v);
        std::string got, fast, slow;
        bool took_fast = false;
        if (s_.kind == 'F') {
            txt::put_f(got, v, s_.w, s_.d);
            took_fast = std::isfinite(v) && txt::fast_f(fast, v, s_.w, s_.d);
            txt::put_f_printf(slow, v, s_.w, s_.d);
        } else {
            txt::put_e(got, v, s_.w, s_.d);
            fast.assign(static_cast<std::size_t>(s_.w), '#');
            took_fast = txt::fast_e(fast.data(), v, s_.w, s_.d);
            txt::put_e_printf(slow, v, s_.w, s_.d);
        }
        fail_unless(got == want, "", got, want, v);
        fail_unless(!took_fast || fast == want, " (fast path)", fast, want, v);
        fail_unless(slow == want, " (C library)", slow, want, v);
    }
    // v and its two neighbours on each side.
    void check_around(double v) {
        check(v);
        double up = v, down = v;
        for (int i = 0; i < 2; ++i) {
            up = std::nextafter(up, HUGE_VAL);
            down = std::nextafter(down, -HUGE_VAL);
            check(up);
            check(down);
        }
    }

private:
    void fail_unless(bool ok, const char* path, const std::string& got, const std::string& want, double v) {
        if (ok || ++failures_ > 10) return;
        char hex[32];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(v)));
        ADD_FAILURE() << s_.kind << s_.w << '.' << s_.d << path << " of " << hex << " (" << v << "): \"" << got
                      << "\" instead of \"" << want << '"';
    }

    shape s_;
    int failures_ = 0;
};

// Values whose exact binary value lies halfway between two printable ones in the field.
void exact_ties(agreement& a, shape s, std::mt19937_64& rng) {
    std::uniform_int_distribution<int> bits(1, 45);
    if (s.kind == 'F') {
        // odd / 2^(d+1) times 10^d ends in a lone 5.
        for (int i = 0; i < 20000; ++i) {
            const std::uint64_t odd = (rng() >> bits(rng)) | 1;
            a.check_around(std::ldexp(static_cast<double>(odd), -(s.d + 1)) * (i % 2 ? -1 : 1));
        }
        return;
    }
    // (t + 1/2) * 10^j with t of d+1 digits, and (t + 1/2) / 10^k where that is a binary fraction.
    const double lo = std::pow(10.0, s.d), hi = 10 * lo;
    std::uniform_real_distribution<double> t_of(lo, hi);
    for (int i = 0; i < 3000; ++i) {
        const double odd = 2 * std::floor(t_of(rng)) + 1;
        for (int j = 1; odd * std::pow(5.0, j) < 0x1p53; ++j)
            a.check_around(odd * std::pow(5.0, j) * std::ldexp(1.0, j - 1));
        for (int k = 0; std::pow(5.0, k) <= odd; ++k) {
            const double o = std::floor(odd / std::pow(5.0, k) / 2) * 2 + 1;  // odd, o * 5^k / 2 about t
            a.check_around(std::ldexp(o, -(k + 1)));
        }
    }
}

TEST(FieldsAgreement, FastFieldsPrintAsTheLibraryConversion) {
    std::mt19937_64 rng(20240611);
    std::uniform_real_distribution<double> exp10_of(-12, 12);
    std::uniform_int_distribution<int> decade(-40, 40);
    for (const shape& s : shapes) {
        SCOPED_TRACE(std::string(1, s.kind) + std::to_string(s.w) + "." + std::to_string(s.d));
        agreement a(s);
        for (int i = 0; i < 50000; ++i) {
            // Any bit pattern; for F, whose fast path ends at 10^19, patterns of magnitude 2^-80 to 2^70.
            const std::uint64_t bits = rng();
            const std::uint64_t ranged = (bits & 0x800fffffffffffffULL) | (943 + bits % 150) << 52;
            a.check(std::bit_cast<double>(s.kind == 'E' ? bits : ranged));
            a.check(static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(rng()))));
            const double mag = std::pow(10.0, exp10_of(rng)) * (i % 2 ? -1 : 1);
            a.check(mag);
            a.check(static_cast<float>(mag));
        }
        // Decimal near-ties: the digits of the field followed by a 5.
        for (int i = 0; i < 20000; ++i) {
            std::string t = std::to_string(s.kind == 'E' ? 1 + rng() % 9 : rng() % 100000 >> rng() % 17) + ".";
            for (int k = 0; k < s.d; ++k) t += static_cast<char>('0' + rng() % 10);
            t += "5e" + std::to_string(s.kind == 'E' ? decade(rng) : 0);
            const double v = std::strtod(t.c_str(), nullptr);
            a.check_around(v);
            a.check(static_cast<float>(v));
        }
        exact_ties(a, s, rng);
        for (int e = -330; e <= 310; ++e) {
            const double p = std::strtod(("1e" + std::to_string(e)).c_str(), nullptr);
            a.check_around(p);
            a.check_around(-p);
            a.check(static_cast<float>(p));
        }
        using dl = std::numeric_limits<double>;
        using fl = std::numeric_limits<float>;
        for (double v : {0.0, dl::denorm_min(), dl::min(), dl::max(), double{fl::denorm_min()}, double{fl::min()},
                         double{fl::max()}, dl::infinity(), dl::quiet_NaN(), 0.5, 1.0, 9.5, 99.5, 0.05}) {
            a.check_around(v);
            a.check_around(-v);
        }
    }
}

// The table values are single-precision products: every sort of them, and the written-in-place form
// filling exactly its w characters.
TEST(FieldsAgreement, SinglePrecisionValuesInPlace) {
    std::mt19937_64 rng(20240612);
    std::vector<float> values;
    for (int i = 0; i < 1000000; ++i) values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(rng())));
    // Both sides of every power of ten, and ties at the seventh digit (odd multiples of 5 below 2^24).
    for (int e = -45; e <= 38; ++e) {
        float p = std::strtof(("1e" + std::to_string(e)).c_str(), nullptr);
        for (int k = 0; k < 3; ++k) {
            values.push_back(p);
            values.push_back(-p);
            p = std::nextafter(p, 0.0f);
        }
    }
    for (int i = 0; i < 20000; ++i) values.push_back(static_cast<float>((2 * (1000000 + rng() % 600000) + 1) * 5));
    // Table-like magnitudes, 1E-12 to 1E+8, densely; and ties at the seventh digit inside that range:
    // odd / 2^(k+1) in the decade whose seven digits end at 10^-k.
    for (int i = 0; i < 500000; ++i) {
        const auto exponent = static_cast<std::uint32_t>(87 + rng() % 67);  // 2^-40 .. 2^26
        const auto sign = static_cast<std::uint32_t>(rng() % 2) << 31;
        values.push_back(std::bit_cast<float>(sign | exponent << 23 | static_cast<std::uint32_t>(rng() & 0x7fffff)));
    }
    for (int k = 0; k <= 17; ++k) {
        const double low = std::pow(10.0, 6 - k) * std::ldexp(1.0, k + 1);
        for (int i = 0; i < 2000; ++i) {
            const auto odd = static_cast<std::uint64_t>(low * (1 + 9 * static_cast<double>(rng() % 1000000) / 1e6)) | 1;
            if (odd < (std::uint64_t{1} << 24)) values.push_back(std::ldexp(static_cast<float>(odd), -(k + 1)));
        }
    }
    for (const int w : {14, 13, 12, 20, 21, 9}) {
        SCOPED_TRACE(testing::Message() << "E" << w << ".6");
        int failures = 0;
        for (const float f : values) {
            const std::string want = reference({'E', w, 6}, f);
            std::string got(static_cast<std::size_t>(w) + 1, '#');
            const char* end = txt::put_e(got.data(), f, w, 6);
            if ((got != want + "#" || end != got.data() + w) && ++failures <= 10)
                ADD_FAILURE() << f << ": \"" << got << "\" instead of \"" << want << "#\"";
            // The table cell's own compiled form, and its fast path where it takes it.
            if (w == 14) {
                std::string cell(15, '#'), fast(15, '#');
                if ((txt::put_e14_6(cell.data(), f) != cell.data() + 14 || cell != want + "#") && ++failures <= 10)
                    ADD_FAILURE() << f << ": put_e14_6 gave \"" << cell << "\"";
                if (txt::fast_e14_6(fast.data(), f) && fast != want + "#" && ++failures <= 10)
                    ADD_FAILURE() << f << ": the fast path of put_e14_6 gave \"" << fast << "\"";
            }
        }
    }
}

// Ordinary values must take the fast paths: were they always declined, the fallback would hide it.
TEST(FieldsAgreement, OrdinaryValuesTakeTheFastPath) {
    std::mt19937_64 rng(20240613);
    std::uniform_real_distribution<double> exp10_of(-10, 6.9);
    for (int i = 0; i < 20000; ++i) {
        const float v = static_cast<float>(std::pow(10.0, exp10_of(rng)) * (i % 2 ? -1 : 1));
        std::string cell(14, '#');
        ASSERT_TRUE(txt::fast_e14_6(cell.data(), v)) << v;
        ASSERT_EQ(cell, reference({'E', 14, 6}, v)) << v;
        for (const shape s : shapes) {
            // F fields hold values below 10, as the axis and setting columns do.
            const double x = s.kind == 'E' ? v : std::fmod(static_cast<double>(v), 10.0);
            std::string field;
            bool took = false;
            if (s.kind == 'E') {
                field.assign(static_cast<std::size_t>(s.w), '#');
                took = txt::fast_e(field.data(), x, s.w, s.d);
            } else {
                took = txt::fast_f(field, x, s.w, s.d);
            }
            ASSERT_TRUE(took) << s.kind << s.w << '.' << s.d << " of " << x;
            ASSERT_EQ(field, reference(s, x)) << s.kind << s.w << '.' << s.d;
        }
    }
}

TEST(FieldsAgreement, IntegersAsTheirDecimalDigits) {
    std::mt19937_64 rng(7);
    std::vector<long long> values = {0, 1, -1, 9, 10, -10, 999, -999, std::numeric_limits<long long>::max(),
                                     std::numeric_limits<long long>::min()};
    for (int i = 0; i < 2000; ++i) values.push_back(static_cast<long long>(rng()) >> (rng() % 64));
    for (long long v : values) {
        const std::string digits = std::to_string(v);
        for (int w : {1, 3, 5, 12, 21}) {
            const std::size_t uw = static_cast<std::size_t>(w);
            const std::string want =
                digits.size() > uw ? std::string(uw, '*') : std::string(uw - digits.size(), ' ') + digits;
            EXPECT_EQ(txt::fi(v, w), want) << v << " in " << w;
        }
    }
}

}  // namespace
