#include "text/fields.h"

#include <cmath>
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

}  // namespace

void put_i(std::string& out, long long v, int w) {
    char buf[32];
    int len = std::snprintf(buf, sizeof buf, "%lld", v);
    fit(out, std::string_view(buf, static_cast<std::size_t>(len)), w);
}

void put_f(std::string& out, double v, int w, int d) {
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

void put_e(std::string& out, double v, int w, int d) {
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
