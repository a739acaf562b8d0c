#include "inventory/file_survey.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "results/record_file.h"

namespace {

// The value records of a set in file order: WAVE 1; SPEC 2; FOUR, AMPL 2, or 3 with the frequencies first.
int value_records(const set_layout& lay, std::string_view name) {
    if (name == "WAVE") return 1;
    if (name == "SPEC") return 2;
    return lay.dp ? 2 : 3;
}

float value(std::string_view rec, int i) { return get_f32(rec, 4 * static_cast<std::size_t>(i)); }

// Files from this size on have their values read on two threads.
constexpr std::size_t two_threads_from = 8u << 20;

// The largest magnitude over rows handed in blocks, and its first row. Magnitudes are compared by
// the bits of their absolute values, which order as the values do, in integer lanes; a NaN counts as 0.
class peak_finder {
public:
    static constexpr int block = 1024;

    // Rows row0 .. row0 + n - 1 (n <= block), the single-precision bits of their magnitudes bits(k).
    template <class Bits>
    void add(int n, int row0, Bits&& bits) {
        auto magnitude = [&bits](int k) {
            const std::int32_t x = bits(k) & 0x7fffffff;
            return x > 0x7f800000 ? 0 : x;
        };
        std::int32_t top = 0;
        for (int k = 0; k < n; ++k) top = std::max(top, magnitude(k));
        if (row_ >= 0 && top <= best_) return;
        int k = 0;
        while (magnitude(k) != top) ++k;
        best_ = top;
        row_ = row0 + k;
    }
    int row() const { return row_; }
    float peak() const { return std::bit_cast<float>(best_); }

private:
    std::int32_t best_ = 0;
    int row_ = -1;
};

std::int32_t bits_at(const char* p, int i) {
    std::int32_t v;
    std::memcpy(&v, p + 4 * static_cast<std::size_t>(i), 4);
    return v;
}

// Peak of the values of record `rec` from row `first` on.
peak_finder peak_of_values(std::string_view rec, int first, int n) {
    peak_finder p;
    for (int r = first; r < n; r += peak_finder::block) {
        const char* v = rec.data() + 4 * static_cast<std::size_t>(r);
        // The next block's lines are on their way while this one is scanned.
        for (int k = 0; k < 4 * peak_finder::block; k += 64) __builtin_prefetch(v + 4 * peak_finder::block + k);
        p.add(std::min(peak_finder::block, n - r), r, [v](int k) { return bits_at(v, k); });
    }
    return p;
}

// Peak of the amplitudes of real parts `re` and imaginary parts `im` from row `first` on, computed
// in single precision as the frequency tables compute them.
peak_finder peak_of_amplitudes(std::string_view re, std::string_view im, int first, int n) {
    peak_finder p;
    for (int r = first; r < n; r += peak_finder::block) {
        const char* a = re.data() + 4 * static_cast<std::size_t>(r);
        const char* b = im.data() + 4 * static_cast<std::size_t>(r);
        p.add(std::min(peak_finder::block, n - r), r, [a, b](int k) {
            const float x = std::bit_cast<float>(bits_at(a, k)), y = std::bit_cast<float>(bits_at(b, k));
            return std::bit_cast<std::int32_t>(sqrtf(x * x + y * y));
        });
    }
    return p;
}

// Reads the value records of `s` from `bytes` and finds its peak; marks it broken when they do not hold
// nsize values each. Returns the offset of the first bad record, or 0.
std::size_t read_values(std::string_view bytes, const set_layout& lay, listed_set& s) {
    const set_head& h = s.h;
    record_file f;
    f.open_bytes(bytes.substr(h.values));
    std::string_view rec[3];
    const int count = value_records(lay, h.name);
    for (int i = 0; i < count; ++i) {
        std::size_t start = f.position();
        if (h.nsize < 0 || f.read(rec[i]) != 0 || rec[i].size() != 4 * static_cast<std::size_t>(h.nsize)) {
            s.broken = true;
            return h.values + start;
        }
    }
    const int n = h.nsize;
    if (h.name == "WAVE" || h.name == "SPEC") {
        peak_finder p = peak_of_values(rec[h.name == "WAVE" ? 0 : 1], 0, n);
        s.peak = p.peak();
        if (p.row() < 0) return 0;
        s.at = h.name == "WAVE" ? static_cast<double>(static_cast<long long>(h.n2) - h.ifstp + p.row()) * h.dt
                                : value(rec[0], p.row());
    } else {
        // A transfer function's table leaves out the first point.
        const int re = count - 2;
        peak_finder p = peak_of_amplitudes(rec[re], rec[re + 1], h.name == "AMPL" ? 1 : 0, n);
        s.peak = p.peak();
        if (p.row() < 0) return 0;
        s.at = lay.dp ? p.row() * h.dt : value(rec[0], p.row());
    }
    return 0;
}

}  // namespace

file_survey survey_file(std::string_view bytes, const set_layout& lay, set_index& index) {
    file_survey fs;
    std::vector<listed_set> maxr;
    index = set_index{};
    index.build(bytes, lay, [&](std::string_view body, std::size_t start) {
        if (body.substr(0, 4) != "MAXR") return;
        listed_set& s = maxr.emplace_back();
        s.maxr = true;
        s.h.name = body.substr(0, 4);
        s.h.values = start + 8 + body.size();
        if (body.size() >= 28) read_head_fields(body, s.h);
    });
    // The sets and the MAXR sets, each in file order, merged by where they lie.
    fs.sets.reserve(index.sets().size() + maxr.size());
    auto m = maxr.begin();
    for (const set_head& h : index.sets()) {
        for (; m != maxr.end() && m->h.values < h.values; ++m) fs.sets.push_back(*m);
        fs.sets.push_back({h});
    }
    fs.sets.insert(fs.sets.end(), m, maxr.end());
    const scan_result& end = index.end();
    // The values of a large file are read on two threads, each taking the sets of one half of it.
    std::vector<std::size_t> bad(fs.sets.size());
    auto read = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            if (!fs.sets[i].maxr) bad[i] = read_values(bytes, lay, fs.sets[i]);
    };
    std::size_t half = fs.sets.size();
    if (bytes.size() >= two_threads_from) {
        auto mid = std::lower_bound(fs.sets.begin(), fs.sets.end(), bytes.size() / 2,
                                    [](const listed_set& l, std::size_t v) { return l.h.values < v; });
        half = static_cast<std::size_t>(mid - fs.sets.begin());
    }
    {
        std::jthread other;
        if (half < fs.sets.size()) other = std::jthread(read, half, fs.sets.size());
        read(0, half);
    }
    auto first = std::find_if(bad.begin(), bad.end(), [](std::size_t b) { return b != 0; });
    if (first != bad.end()) {
        fs.first_broken = static_cast<std::size_t>(first - bad.begin()) + 1;
        fs.broken_at = *first;
        fs.broken = static_cast<std::size_t>(std::count_if(first, bad.end(), [](std::size_t b) { return b != 0; }));
    }
    fs.stopped = end.end != scan_end::none_data;
    if (fs.stopped) fs.stop = end.at;
    fs.whole = !fs.stopped && fs.broken == 0;
    return fs;
}
