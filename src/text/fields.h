// Fixed-width fields of the classic edit descriptors (Iw, Fw.d, 1PEw.d, Aw).
// Every put_* appends exactly w characters; a value that does not fit becomes w asterisks.
#pragma once

#include <string>
#include <string_view>

namespace txt {

// Iw: integer right-justified in w characters.
void put_i(std::string& out, long long v, int w);
// Fw.d: fixed point, d decimals; the zero before the point is dropped when only that makes it fit.
void put_f(std::string& out, double v, int w, int d);
// 1PEw.d: one digit before the point, d after, exponent E+dd / E-dd, or +ddd / -ddd from 100 on.
void put_e(std::string& out, double v, int w, int d);
// The same field written to out[0, w); returns out + w.
char* put_e(char* out, double v, int w, int d);
// put_e(out, v, 14, 6) of a single-precision value: the value cells of the tables.
char* put_e14_6(char* out, float v);
// n such cells, each followed by a comma; returns the end.
char* put_e14_6_cells(char* out, const float* v, std::size_t n);
// The same two fields through the C library's conversion: the slow path of put_f and put_e.
void put_f_printf(std::string& out, double v, int w, int d);
void put_e_printf(std::string& out, double v, int w, int d);
// Text right-justified in w characters (cut to its last w characters when longer).
void put_right(std::string& out, std::string_view s, int w);
// Text left-justified in w characters (cut to its first w characters when longer).
void put_left(std::string& out, std::string_view s, int w);
// Fortran Aw output of a character value: shorter values get leading blanks, longer ones keep their first w characters.
void put_a(std::string& out, std::string_view s, int w);

// Convenience forms returning the field.
std::string fi(long long v, int w);
std::string ff(double v, int w, int d);
std::string fe(double v, int w, int d);

// Text without trailing blanks.
std::string_view rtrim(std::string_view s);
// Text without leading blanks.
std::string_view ltrim(std::string_view s);
// Text blank-padded or cut to exactly w characters.
std::string fixed(std::string_view s, std::size_t w);

}  // namespace txt
