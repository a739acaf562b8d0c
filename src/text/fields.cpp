/*
 * Writes fixed-width fields of the classic edit descriptors into a string, each call adding
 * exactly w characters, or none when w is not positive. Numeric fields try NaN and infinities
 * first, then the exact integer forms of exact_decimal, then the C library's conversion, and all
 * end in fit or fit_built, where text that is too long becomes asterisks. Text fields pad or cut
 * instead.
 */
#include "text/fields.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "text/exact_decimal.h"

namespace txt {

namespace {

void stars(std::string& out, int w) { out.append(static_cast<std::size_t>(w > 0 ? w : 0), '*'); }

}  // namespace

void fit(std::string& out, std::string_view s, int w) {
    if (static_cast<int>(s.size()) > w) {
        stars(out, w);
        return;
    }
    out.append(static_cast<std::size_t>(w) - s.size(), ' ');
    out.append(s);
}

void fit_built(std::string& out, const char* buf, char* p, const char* end, int w) {
    // Text that is too long, or a buf shorter than w with no room for the blanks, goes through
    // fit; otherwise the blanks are written backwards into buf in front of p.
    if (end - p > w || end - buf < w) {
        fit(out, std::string_view(p, static_cast<std::size_t>(end - p)), w);
        return;
    }
    while (end - p < w) *--p = ' ';
    out.append(p, static_cast<std::size_t>(w));
}

bool put_special(std::string& out, double v, int w) {
    if (std::isnan(v)) {
        fit(out, "NaN", w);
        return true;
    }
    if (!std::isinf(v)) return false;
    fit(out, v > 0 ? "Infinity" : "-Infinity", w);
    return true;
}

void put_i(std::string& out, long long v, int w) {
    char buf[24];
    char* end = buf + sizeof buf;
    char* p = end;
    // Negating in unsigned arithmetic keeps the most negative value defined: 0 - 2^63 wraps to
    // 2^63.
    std::uint64_t u = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    // A do-while, so that zero still writes one digit "0".
    do p = digits(p, u, 1);
    while (u != 0);
    if (v < 0) *--p = '-';
    fit_built(out, buf, p, end, w);
}

void put_f(std::string& out, double v, int w, int d) {
    // fast_f returns false when its integer arithmetic cannot hold the value; only then does
    // snprintf run.
    if (!put_special(out, v, w) && !fast_f(out, v, w, d)) put_f_printf(out, v, w, d);
}

void put_e(std::string& out, double v, int w, int d) {
    if (w <= 0) return;
    const std::size_t n = out.size();
    // The string grows first, so the char* form can write the w characters in place.
    out.resize(n + static_cast<std::size_t>(w));
    put_e(out.data() + n, v, w, d);
}

char* put_e(char* out, double v, int w, int d) {
    if (w <= 0) return out;
    if (!fast_e(out, v, w, d)) {
        std::string s;
        put_e_printf(s, v, w, d);
        // put_e_printf always leaves exactly w characters in s (the field or w asterisks), so the
        // copy fills out[0, w).
        std::copy_n(s.data(), w, out);
    }
    return out + w;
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
    // Like put_right for short text, but long text keeps its first w characters.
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
    // An all-blank or empty text gives an empty view.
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
