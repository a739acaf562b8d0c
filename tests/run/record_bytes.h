// Framed result-file records built in memory for tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace rb {

inline std::string le32(std::int32_t v) {
    std::string s(4, '\0');
    std::memcpy(s.data(), &v, 4);
    return s;
}

inline std::string rec(std::string_view body) {
    const std::string l = le32(static_cast<std::int32_t>(body.size()));
    return l + std::string(body) + l;
}

// A double-precision header record of a data set.
inline std::string head(const char* name) { return rec(std::string(name, 4) + std::string(32, '\x01')); }
inline std::string body(std::size_t n) { return rec(std::string(n, '\x02')); }

// A WAVE set whose size record has `size_len` bytes.
inline std::string wave(std::size_t size_len) { return head("WAVE") + body(size_len) + body(40); }
// A set of four records (SPEC, FOUR, AMPL in the double-precision layout).
inline std::string four_set(const char* name) { return head(name) + body(12) + body(40) + body(40); }
inline std::string maxr() { return head("MAXR") + body(16); }

}  // namespace rb
