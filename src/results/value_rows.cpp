#include "results/value_rows.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "text/fields.h"

namespace {

constexpr int max_groups = 999;
// Below this many values a table is formatted faster than threads start.
constexpr long long threaded_values = 100000;

struct blocks {
    const value_rows& r;
    int rows_per_block;
    int count;

    blocks(const value_rows& rows, rows_plan p)
        : r(rows),
          rows_per_block(std::max(1, p.block_values / std::max(1, rows.per_row))),
          count((std::max(0, rows.last - rows.first + 1) + rows_per_block - 1) / rows_per_block) {}

    // Block b as text, its rows joined by line feeds (the last one left to write_line). The values
    // are fetched for the whole block first: the columns are read in runs of rows, not one value
    // of each column per row.
    void format(int b, std::string& out, std::vector<float>& values) const {
        const int i0 = r.first + b * rows_per_block;
        const int n = std::min(rows_per_block, r.last - i0 + 1);
        values.resize(static_cast<std::size_t>(n) * static_cast<std::size_t>(r.per_row));
        r.fill(i0, n, values.data());
        out.clear();
        // A row's values are written in place: each takes 15 characters, and a line feed goes after
        // every 999 of them but the last.
        const std::size_t row_chars = static_cast<std::size_t>(r.per_row) * 15 + static_cast<std::size_t>(std::max(0, r.per_row - 1) / max_groups);
        const float* v = values.data();
        for (int k = 0; k < n; ++k) {
            if (k > 0) out += '\n';
            out += r.axis(i0 + k);
            const std::size_t at = out.size();
            out.resize(at + row_chars);
            char* p = out.data() + at;
            for (int g = 0; g < r.per_row; ++g) {
                if (g > 0 && g % max_groups == 0) *p++ = '\n';
                p = txt::put_e(p, *v++, 14, 6);
                *p++ = ',';
            }
        }
    }
};

void write_in_caller(text_file& out, const blocks& bl) {
    std::string text;
    std::vector<float> values;
    for (int b = 0; b < bl.count; ++b) {
        bl.format(b, text, values);
        out.write_line(text);
    }
}

// Worker threads take blocks in turn; the caller writes them in order. A block is formatted at most
// `window` blocks ahead of the one being written, so the text held stays small.
void write_threaded(text_file& out, const blocks& bl, int threads) {
    const int window = 2 * threads;
    std::vector<std::string> slot(static_cast<std::size_t>(window));
    std::vector<char> ready(static_cast<std::size_t>(bl.count));
    std::mutex mu;
    std::condition_variable cv;
    int next = 0, written = 0;

    auto work = [&] {
        std::vector<float> values;
        std::unique_lock lock(mu);
        for (;;) {
            cv.wait(lock, [&] { return next >= bl.count || next < written + window; });
            if (next >= bl.count) return;
            const int b = next++;
            lock.unlock();
            // Block b - window, the slot's previous text, is written already.
            bl.format(b, slot[static_cast<std::size_t>(b % window)], values);
            lock.lock();
            ready[static_cast<std::size_t>(b)] = 1;
            cv.notify_all();
        }
    };
    std::vector<std::thread> pool;
    try {
        for (int k = 0; k < threads; ++k) pool.emplace_back(work);
    } catch (const std::system_error&) {
        // Fewer threads do the same work; none at all leaves it to the caller.
        if (pool.empty()) {
            write_in_caller(out, bl);
            return;
        }
    }
    for (int b = 0; b < bl.count; ++b) {
        {
            std::unique_lock lock(mu);
            cv.wait(lock, [&] { return ready[static_cast<std::size_t>(b)] != 0; });
        }
        out.write_line(slot[static_cast<std::size_t>(b % window)]);
        {
            std::lock_guard lock(mu);
            ++written;
        }
        cv.notify_all();
    }
    for (std::thread& th : pool) th.join();
}

}  // namespace

rows_plan plan_for(const value_rows& r) {
    rows_plan p;
    const long long values = static_cast<long long>(std::max(0, r.last - r.first + 1)) * r.per_row;
    if (values >= threaded_values && std::thread::hardware_concurrency() >= 2) p.threads = 2;
    return p;
}

void write_value_rows(text_file& out, const value_rows& r, rows_plan p) {
    const blocks bl(r, p);
    if (p.threads < 1 || bl.count < 2)
        write_in_caller(out, bl);
    else
        write_threaded(out, bl, p.threads);
}
