#include "tables/table_cells.h"

#include <charconv>
#include <cmath>
#include <limits>

bool line_cursor::next(std::string_view& line) {
    if (rest.empty()) return false;
    const void* lf = std::memchr(rest.data(), '\n', rest.size());
    const std::size_t n = lf != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lf) - rest.data())
                                        : rest.size();
    line = rest.substr(0, n);
    terminated = lf != nullptr;
    rest.remove_prefix(terminated ? n + 1 : n);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number;
    return true;
}

std::string_view trim_cell(std::string_view cell) {
    const std::size_t b = cell.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    return cell.substr(b, cell.find_last_not_of(" \t") - b + 1);
}

bool is_empty_line(std::string_view line) { return line.find_first_not_of(" ,\t") == std::string_view::npos; }

namespace {

// A sign and digits to the end: the exponent of three digits that the number field writes
// without its letter E.
bool bare_exponent(const char* p, const char* end) {
    if (end - p < 2 || (*p != '+' && *p != '-')) return false;
    for (++p; p < end; ++p)
        if (*p < '0' || *p > '9') return false;
    return true;
}

}  // namespace

cell_number read_number(std::string_view cell, double& v) {
    v = std::numeric_limits<double>::quiet_NaN();
    const std::string_view s = trim_cell(cell);
    if (s.empty()) return cell_number::not_number;
    if (s.find_first_not_of('*') == std::string_view::npos) return cell_number::no_value;
    const char* b = s.data();
    const char* const end = b + s.size();
    // from_chars takes no plus sign; a spreadsheet may write one.
    if (*b == '+' && end - b > 1 && b[1] != '+' && b[1] != '-') ++b;
    double x = 0;
    auto r = std::from_chars(b, end, x);
    if (r.ptr == b) return cell_number::not_number;
    if (r.ptr != end) {
        if (!bare_exponent(r.ptr, end)) return cell_number::not_number;
        // The same number with its letter put back, read again so that it rounds as one number.
        char buf[64];
        const auto mantissa = static_cast<std::size_t>(r.ptr - b);
        const auto exponent = static_cast<std::size_t>(end - r.ptr);
        if (mantissa + exponent + 1 > sizeof buf) return cell_number::not_number;
        std::memcpy(buf, b, mantissa);
        buf[mantissa] = 'E';
        std::memcpy(buf + mantissa + 1, r.ptr, exponent);
        const char* const buf_end = buf + mantissa + exponent + 1;
        r = std::from_chars(buf, buf_end, x);
        if (r.ptr != buf_end) return cell_number::not_number;
    }
    // Beyond what a double holds, NaN and Infinity: a number, but none to draw.
    if (r.ec == std::errc::result_out_of_range || !std::isfinite(x)) return cell_number::no_value;
    v = x;
    return cell_number::value;
}
