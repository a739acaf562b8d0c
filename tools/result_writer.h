// Builds analysis result files (framed records of data sets) in memory, for tests,
// benchmarks and the example analysis. Any layout, any size-record form, and framing
// that is broken on purpose.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rfw {

// Double precision: K4 and QEN files (36-byte header). Single precision: the other flavours (32-byte header).
enum class layout { dp, sp };

// Size-record bodies: dp 12 bytes (nsize, dt), dp 28 bytes (+ ymn), dp 40 bytes (+ n2, n3, ifstp),
// sp 24 bytes (nsize, dt as float32, ymn).
enum class size_form { short12, ymn28, long40, sp24 };

struct header {
    std::string name = "WAVE";  // first 4 bytes, blank-padded or cut
    std::int32_t nc1 = 0, nc2 = 0, nc3 = 0, nc4 = 0, nc5 = 0, nc6 = 0;
    double dmp = 0;
};

struct size_rec {
    std::int32_t nsize = 0;
    double dt = 0;
    std::array<float, 4> ymn{};
    std::int32_t n2 = 1, n3 = 0, ifstp = 0;
};

// One data set: header, size record and its value records as given.
struct data_set {
    header h;
    size_rec s;
    std::vector<std::vector<float>> values;
};

// Record bodies.
std::string header_body(const header& h, layout l);
std::string size_body(const size_rec& s, size_form f);
std::string values_body(const std::vector<float>& v);

// A record as stored: length, body, length.
std::string frame(std::string_view body);
// A record with the given opening and closing length words, whatever the body holds.
std::string frame_as(std::string_view body, std::int32_t open_len, std::int32_t close_len);

// Data sets with nsize taken from the values. Under the single-precision layout FOUR and AMPL
// sets carry the frequencies first; under the double-precision one `freq` is left out.
data_set wave(header h, double dt, std::vector<float> v);
data_set spec(header h, std::vector<float> freq, std::vector<float> ord);
data_set four(layout l, header h, double df, std::vector<float> freq, std::vector<float> re, std::vector<float> im);
data_set ampl(layout l, header h, double df, std::vector<float> freq, std::vector<float> re, std::vector<float> im);

// A whole result file, appended to piece by piece.
class file_builder {
public:
    // `wave_form` is the size-record form of WAVE sets under the double-precision layout; other
    // sets get the 12-byte form there and every set the 24-byte form under the single-precision one.
    explicit file_builder(layout l, size_form wave_form = size_form::short12) : layout_(l), wave_form_(wave_form) {}

    file_builder& set(const data_set& d);
    // A set whose size record is written in the given form.
    file_builder& set(const data_set& d, size_form f);
    // A MAXR set: header and one more record.
    file_builder& maxr(const header& h, std::string_view second = std::string_view("\0\0\0\0", 4));
    file_builder& record(std::string_view body);
    file_builder& raw(std::string_view bytes);

    const std::string& bytes() const { return bytes_; }
    layout lay() const { return layout_; }
    // Writes the bytes to `path`; 0 or the errno.
    int save(const std::string& path) const;

private:
    layout layout_;
    size_form wave_form_;
    std::string bytes_;
};

// Little-endian pieces, for hand-made records.
void put_i32(std::string& out, std::int32_t v);
void put_f32(std::string& out, float v);
void put_f64(std::string& out, double v);

}  // namespace rfw
