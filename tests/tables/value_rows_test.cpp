// The data rows formatted in blocks on threads must read exactly as written row by row.
#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tables/table_frame.h"
#include "text/fields.h"

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace {

// The plain way: one row at a time through row_builder.
void row_by_row(table_frame& t, const value_rows& r) {
    // One row's values; fill is asked for one row at a time.
    std::vector<float> v(static_cast<std::size_t>(r.per_row));
    // first and last are both included.
    for (int i = r.first; i <= r.last; ++i) {
        r.fill(i, 1, v.data());
        row_builder b(t, r.axis(i));
        // Each value with its comma is one group of the row.
        for (float x : v) b.group(txt::fe(x, 14, 6) + ",");
        b.end();
    }
}

// Sample values of every sort: ordinary magnitudes, zeros, denormals, huge, infinite and NaN.
float any_value(std::mt19937_64& rng) {
    using fl = std::numeric_limits<float>;
    // Eight choices, with the default covering two of them, so scaled ordinary values come up in a
    // quarter of the draws.
    switch (rng() % 8) {
        case 0: return std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
        // Below 0x800000 the exponent bits are all zero, so the result is a denormal or zero.
        case 1: return std::bit_cast<float>(static_cast<std::uint32_t>(rng() % 0x800000));  // denormal
        case 2: return rng() % 2 ? fl::infinity() : -fl::infinity();
        case 3: return fl::quiet_NaN();
        case 4: return 0.0f;
        case 5: return fl::max() / static_cast<float>(1 + rng() % 4);
        // Integers from -1e6 to 999999 scaled by powers of two from 2^-30 to 2^9.
        default: return std::ldexp(static_cast<float>(rng() % 2000000) - 1e6f, static_cast<int>(rng() % 40) - 30);
    }
}

struct table_kind {
    const char* flag;
    const char* nameh;
    int iout, kop;
};

// One request of a table kind and its columns, in memory.
struct request {
    com_val_csv com;
    gathered g;

    request(const table_kind& k, int rows) {
        com.flag = k.flag;
        com.req.resize(1);
        com.r(1).iout = k.iout;
        com.r(1).kop = k.kop;
        g.nameh = k.nameh;
        g.nsize2 = rows;
        g.dt = 0.5;
        g.ph1.assign(static_cast<std::size_t>(rows), 0.125f);
    }
    void add(std::vector<float> b, std::vector<float> c) {
        const int j = ++com.r(1).nps;
        // Item j has node number j and direction 1.
        com.item(j, 1) = output_item{j, 0, 1, 1, 0.0};
        g.nwt.push_back(j);
        g.b.push_back(std::move(b));
        g.c.push_back(std::move(c));
    }
};

// What `write` puts in the request's CSV file.
std::string written(request& run, const std::function<void(table_frame&)>& write) {
    static int serial = 0;
    // The process id and a serial give each call a file of its own, so calls in this and other
    // test processes do not share a path.
    auto path = std::filesystem::temp_directory_path() /
                ("value_rows_" + std::to_string(::getpid()) + "_" + std::to_string(++serial) + ".csv");
    // On failure the message text stands in place of the rows and fails the comparison.
    if (run.com.csv101.open_write(path.string()) != 0) return "cannot open " + path.string();
    table_frame t(run.com, 1, run.g);
    write(t);
    // The file is closed before it is read back.
    run.com.csv101.close_keep();
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    std::filesystem::remove(path);
    return ss.str();
}

// The converter runs with denormal results flushed to zero; the formatting threads must as well.
struct flush_to_zero {
#if defined(__SSE__)
    // The mode is saved before the constructor switches it on and put back by the destructor, so
    // later tests see the mode they had.
    unsigned saved = _MM_GET_FLUSH_ZERO_MODE();
    flush_to_zero() { _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON); }
    ~flush_to_zero() { _MM_SET_FLUSH_ZERO_MODE(saved); }
#endif
};

TEST(ValueRows, BlocksOnThreadsReadAsRowByRow) {
    // Held for the whole test, so every write below runs in this mode.
    const flush_to_zero ftz;
    const table_kind kinds[] = {{"K4", "WAVE", 1, 0},   {"K4", "SPEC", 11, 0},   {"K4", "FOUR", 21, 0},
                                {"K4", "FOUR", 21, 1},  {"KVAD", "FOUR", 21, 2}, {"K4", "AMPL", 31, 1},
                                {"K4", "AMPL", 31, 2}};
    std::mt19937_64 rng(97);
    for (int round = 0; round < 40; ++round) {
        const table_kind& k = kinds[static_cast<std::size_t>(round) % std::size(kinds)];
        // The first seven rounds have 0, 1 or 2 rows to cover empty and tiny tables, and later
        // rounds up to 89.
        const int rows = round < 7 ? round % 3 : static_cast<int>(rng() % 90);
        // Every fourth round has 999 columns, the others 1 to 700.
        const int cols = round % 4 == 0 ? 999 : 1 + static_cast<int>(rng() % 700);
        request run(k, rows);
        // Every fifth round draws fact from any_value, so it can be zero, huge, infinite or NaN.
        run.com.r(1).fact = round % 5 == 0 ? any_value(rng) : 0.5f;
        for (int j = 1; j <= cols; ++j) {
            // Some columns are shorter than the table, down to empty.
            const auto len = static_cast<std::size_t>(rng() % 6 == 0 ? rng() % static_cast<unsigned>(rows + 1) : rows);
            std::vector<float> b(len), c(len);
            for (std::size_t i = 0; i < len; ++i) {
                b[i] = any_value(rng);
                c[i] = any_value(rng);
            }
            run.add(std::move(b), std::move(c));
        }
        auto rows_of = [](const table_frame& t) {
            if (t.g.nameh == "WAVE") return wave_rows(t);
            if (t.g.nameh == "SPEC") return spec_rows(t);
            return freq_rows(t);
        };
        // The reference text, written row by row.
        const std::string want = written(run, [&](table_frame& t) { row_by_row(t, rows_of(t)); });
        // One huge block on one thread, a random block size on two threads, and blocks of one
        // value on two threads.
        const rows_plan plans[] = {{1 << 18, 1}, {1 + static_cast<int>(rng() % 3000), 2}, {1, 2}};
        for (const rows_plan& p : plans) {
            SCOPED_TRACE(testing::Message() << k.nameh << " kop " << k.kop << ", " << rows << " rows x " << cols
                                            << ", blocks of " << p.block_values << " values, threads " << p.threads);
            // Each plan must give the reference text byte for byte.
            EXPECT_EQ(written(run, [&](table_frame& t) { write_value_rows(t.com.csv101, rows_of(t), p); }), want);
        }
    }
}

// A two-by-two table of complex values: each cell keeps its row and column, parts side by side.
TEST(ValueRows, CellsKeepTheirRowAndColumn) {
    request run({"K4", "FOUR", 21, 2}, 2);
    run.add({1.0f, 2.0f}, {-1.0f, -2.0f});
    run.add({3.0f, 4.0f}, {-3.0f, -4.0f});
    const std::string rows = written(run, [](table_frame& t) { write_value_rows(t.com.csv101, freq_rows(t), {1, 2}); });
    // Each row is the abscissa, then column 1's real and imaginary parts, then column 2's; with dt
    // 0.5 the two rows stand at 0 and 0.5.
    EXPECT_EQ(rows,
              "      0.000000,  1.000000E+00, -1.000000E+00,  3.000000E+00, -3.000000E+00,\n"
              "      0.500000,  2.000000E+00, -2.000000E+00,  4.000000E+00, -4.000000E+00,\n");
}

}  // namespace
