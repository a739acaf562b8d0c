#include "tables/value_rows.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "run/thread_budget.h"
#include "text/fields.h"

namespace {

constexpr int max_groups = 999;
// Below this many values a table is formatted faster than threads start.
constexpr long long threaded_values = 100000;

// A block's text in a buffer that only grows: reusing it costs no clearing.
struct block_text {
    std::string buf;
    std::size_t len = 0;

    // The next n characters, for the caller to fill.
    char* extend(std::size_t n) {
        if (buf.size() < len + n) buf.resize(std::max(len + n, 2 * buf.size()));
        char* p = buf.data() + len;
        len += n;
        return p;
    }
    std::string_view view() const { return {buf.data(), len}; }
};

struct blocks {
    const value_rows& r;
    int rows_per_block;
    int count;

    blocks(const value_rows& rows, rows_plan p)
        : r(rows),
          rows_per_block(std::max(1, p.block_values / std::max(1, rows.per_row))),
          count((std::max(0, rows.last - rows.first + 1) + rows_per_block - 1) / rows_per_block) {}

    int rows_in(int b) const { return std::min(rows_per_block, r.last - (r.first + b * rows_per_block) + 1); }

    // Block b as text, its rows joined by line feeds (the last one left to write_line). The values
    // are fetched for the whole block first: the columns are read in runs of rows, not one value
    // of each column per row.
    void format(int b, block_text& text, std::vector<float>& values) const {
        const int i0 = r.first + b * rows_per_block;
        const int n = rows_in(b);
        values.resize(static_cast<std::size_t>(n) * static_cast<std::size_t>(r.per_row));
        r.fill(i0, n, values.data());
        text.len = 0;
        // Each value takes 15 characters; a line feed goes after every 999 values but the last.
        const auto row_chars = static_cast<std::size_t>(r.per_row * 15 + std::max(0, r.per_row - 1) / max_groups);
        const float* v = values.data();
        for (int k = 0; k < n; ++k) {
            if (k > 0) *text.extend(1) = '\n';
            const std::string axis = r.axis(i0 + k);
            axis.copy(text.extend(axis.size()), axis.size());
            char* p = text.extend(row_chars);
            for (int g0 = 0; g0 < r.per_row; g0 += max_groups) {
                if (g0 > 0) *p++ = '\n';
                const auto m = static_cast<std::size_t>(std::min(max_groups, r.per_row - g0));
                p = txt::put_e14_6_cells(p, v, m);
                v += m;
            }
        }
    }
};

}  // namespace

rows_plan plan_for(const value_rows& r) {
    rows_plan p;
    const long long values = static_cast<long long>(std::max(0, r.last - r.first + 1)) * r.per_row;
    if (values >= threaded_values && std::thread::hardware_concurrency() >= 2 && thread_budget() >= 2) p.threads = 2;
    return p;
}

// Each thread, the caller being one, takes the next block, formats it and writes it as soon as the
// blocks before it are written: the text goes out from the cache of the core that made it, and each
// thread holds one block at a time.
void write_value_rows(text_file& out, const value_rows& r, rows_plan p) {
    const blocks bl(r, p);
    std::atomic<int> next{0};
    std::mutex mu;
    std::condition_variable cv;
    int written = 0;  // blocks written so far, guarded by mu

    auto work = [&] {
        block_text text;
        std::vector<float> values;
        for (int b; (b = next++) < bl.count;) {
            bl.format(b, text, values);
            std::unique_lock lock(mu);
            cv.wait(lock, [&] { return written == b; });
            lock.unlock();
            out.write_line(text.view());
            lock.lock();
            if (r.prog) r.prog->rows(bl.rows_in(b));
            ++written;
            cv.notify_all();
        }
    };
    std::vector<std::thread> helpers;
    try {
        for (int k = 1; k < std::min(p.threads, bl.count); ++k) helpers.emplace_back(work);
    } catch (const std::system_error&) {
        // Fewer threads do the same work.
    }
    work();
    for (std::thread& th : helpers) th.join();
}
