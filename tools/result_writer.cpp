/*
 * Turns result-file pieces into little-endian bytes: the put helpers encode numbers, the body
 * functions lay out header, size and value records, and frame wraps a body in two length words.
 * The data-set makers set the name and take nsize from the values. file_builder appends framed
 * records to one byte string in call order, and save writes that string out whole.
 */
#include "result_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace rfw {

namespace {

// Writes the lowest byte first, so the output does not depend on host byte order.
void put_u32(std::string& out, std::uint32_t u) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((u >> (8 * i)) & 0xffu);
}

// Under sp every set gets the 24-byte form; under dp only a set named WAVE gets the builder's
// form, and all others the 12-byte one.
size_form form_for(layout l, size_form wave_form, const data_set& d) {
    if (l == layout::sp) return size_form::sp24;
    return d.h.name == "WAVE" ? wave_form : size_form::short12;
}

// dt carries the frequency step df and nsize the count of re. freq becomes a value record only
// under sp, so a dp set has two value records and an sp set three.
data_set complex_set(layout l, header h, double df, std::vector<float> freq, std::vector<float> re,
                     std::vector<float> im) {
    data_set d;
    d.h = std::move(h);
    d.s.nsize = static_cast<std::int32_t>(re.size());
    d.s.dt = df;
    if (l == layout::sp) d.values.push_back(std::move(freq));
    d.values.push_back(std::move(re));
    d.values.push_back(std::move(im));
    return d;
}

}  // namespace

// Copies the bits into an unsigned word so a negative value keeps its pattern, -1 giving ff ff ff
// ff.
void put_i32(std::string& out, std::int32_t v) {
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    put_u32(out, u);
}

void put_f32(std::string& out, float v) {
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    put_u32(out, u);
}

// Low word then high word, so all eight bytes come out least significant first.
void put_f64(std::string& out, double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, 8);
    put_u32(out, static_cast<std::uint32_t>(u & 0xffffffffu));
    put_u32(out, static_cast<std::uint32_t>(u >> 32));
}

std::string header_body(const header& h, layout l) {
    std::string b = h.name.substr(0, 4);
    b.resize(4, ' ');
    for (std::int32_t v : {h.nc1, h.nc2, h.nc3, h.nc4, h.nc5, h.nc6}) put_i32(b, v);
    if (l == layout::dp)
        put_f64(b, h.dmp);
    else
        put_f32(b, static_cast<float>(h.dmp));
    return b;
}

// short12 stops after nsize and a double dt; ymn28 adds the four ymn floats; long40 also adds n2,
// n3 and ifstp. sp24 stores dt as a float before ymn.
std::string size_body(const size_rec& s, size_form f) {
    std::string b;
    put_i32(b, s.nsize);
    if (f == size_form::sp24) {
        put_f32(b, static_cast<float>(s.dt));
    } else {
        put_f64(b, s.dt);
        if (f == size_form::short12) return b;
    }
    for (float y : s.ymn) put_f32(b, y);
    if (f == size_form::long40)
        for (std::int32_t v : {s.n2, s.n3, s.ifstp}) put_i32(b, v);
    return b;
}

// No count is written; the length comes only from the framing.
std::string values_body(const std::vector<float>& v) {
    std::string b;
    b.reserve(4 * v.size());
    for (float x : v) put_f32(b, x);
    return b;
}

std::string frame_as(std::string_view body, std::int32_t open_len, std::int32_t close_len) {
    std::string r;
    r.reserve(body.size() + 8);
    put_i32(r, open_len);
    r.append(body);
    put_i32(r, close_len);
    return r;
}

std::string frame(std::string_view body) {
    auto len = static_cast<std::int32_t>(body.size());
    return frame_as(body, len, len);
}

// Any name in h is replaced, so form_for sees WAVE.
data_set wave(header h, double dt, std::vector<float> v) {
    data_set d;
    d.h = std::move(h);
    d.h.name = "WAVE";
    d.s.nsize = static_cast<std::int32_t>(v.size());
    d.s.dt = dt;
    d.values.push_back(std::move(v));
    return d;
}

// dt stays at its default of 0 and nsize follows freq; the length of ord is not checked against
// it.
data_set spec(header h, std::vector<float> freq, std::vector<float> ord) {
    data_set d;
    d.h = std::move(h);
    d.h.name = "SPEC";
    d.s.nsize = static_cast<std::int32_t>(freq.size());
    d.values.push_back(std::move(freq));
    d.values.push_back(std::move(ord));
    return d;
}

data_set four(layout l, header h, double df, std::vector<float> freq, std::vector<float> re, std::vector<float> im) {
    h.name = "FOUR";
    return complex_set(l, std::move(h), df, std::move(freq), std::move(re), std::move(im));
}

data_set ampl(layout l, header h, double df, std::vector<float> freq, std::vector<float> re, std::vector<float> im) {
    h.name = "AMPL";
    return complex_set(l, std::move(h), df, std::move(freq), std::move(re), std::move(im));
}

file_builder& file_builder::set(const data_set& d) { return set(d, form_for(layout_, wave_form_, d)); }

// Header, size record, then each value vector as its own framed record, in that order.
file_builder& file_builder::set(const data_set& d, size_form f) {
    record(header_body(d.h, layout_));
    record(size_body(d.s, f));
    for (const auto& v : d.values) record(values_body(v));
    return *this;
}

// Renames a copy, so the caller's header is untouched.
file_builder& file_builder::maxr(const header& h, std::string_view second) {
    header m = h;
    m.name = "MAXR";
    record(header_body(m, layout_));
    return record(second);
}

file_builder& file_builder::record(std::string_view body) {
    bytes_ += frame(body);
    return *this;
}

file_builder& file_builder::raw(std::string_view bytes) {
    bytes_.append(bytes);
    return *this;
}

int file_builder::save(const std::string& path) const {
    // Cleared so that a failed open that sets no errno is reported as 1, not an old value.
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return errno != 0 ? errno : 1;
    bool ok = std::fwrite(bytes_.data(), 1, bytes_.size(), f) == bytes_.size();
    // Taken before fclose can change errno. A close error is reported only when the write itself
    // succeeded.
    int e = errno;
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        e = errno;
    }
    return ok ? 0 : (e != 0 ? e : 1);
}

}  // namespace rfw
