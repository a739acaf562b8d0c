// What the WAVE, SPEC, FOUR and AMPL tables share: header block, identification rows, rows of cells.
#pragma once

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "run/com_val_csv.h"
#include "tables/gathered.h"
#include "tables/value_rows.h"

// One request's table being written to unit 101.
struct table_frame {
    com_val_csv& com;
    int n;
    gathered& g;
    int w;                         // width of the NOND / NONB numbers
    std::vector<std::string> swk;  // second-number text of each column

    table_frame(com_val_csv& com, int n, gathered& g);
    const output_request& req() const { return com.r(n); }
    int columns() const { return static_cast<int>(g.nwt.size()); }
    // Item shown in column j (1-based).
    const output_item& item(int j) const { return com.item(g.nwt[static_cast<std::size_t>(j - 1)], n); }
    void line(std::string_view s) { com.csv101.write_line(s); }
};

// Width of the NOND / NONB numbers: digit count of the largest magnitude plus one (1 when all are 0).
int number_width(const com_val_csv& com, int n, const gathered& g);

// NONB text of an item: the plain number, with L / R for models 14 / 15; blank unless the code
// is a point kind below 40 whose last digit is below 4.
std::string second_number_text(int iout, const output_item& it);

// Header line 1: prefix, title, the code, and the element name in parentheses when there is one.
std::string kind_line(std::string_view prefix, std::string_view ti0, int iout, std::string_view selm);

// Header lines 2 to 4: title, factor, empty line.
void write_title_lines(table_frame& t);

// Which identification rows a table writes.
struct id_rows {
    bool paired = false;       // two cells per column (the tag over the second)
    bool nonb_text = false;    // NONB row with the second-number text
    bool nonb_number = false;  // NONB row with the number itself
    bool dump = false;         // damping row
};

// The identification rows NOND, NONB, DIR., NMDL (and DUMP), then an empty line.
void write_id_rows(table_frame& t, id_rows r);

// One table row: a first cell, then groups of cells, each group carrying its own commas.
// After 999 groups the row goes on in a new line that starts directly with the next group.
class row_builder {
public:
    row_builder(table_frame& t, std::string_view first);
    void group(std::string_view s);
    void end();

private:
    std::string& next_group();

    table_frame& t_;
    std::string line_;
    int groups_ = 0;
};

// Value column j (1-based) of v; empty when there is none.
inline std::span<const float> value_column(const std::vector<std::vector<float>>& v, int j) {
    if (j < 1 || static_cast<std::size_t>(j) > v.size()) return {};
    return v[static_cast<std::size_t>(j - 1)];
}
// Row i (1-based) of a value column, 0 where the column is shorter.
inline float at(std::span<const float> col, int i) {
    return i >= 1 && static_cast<std::size_t>(i) <= col.size() ? col[static_cast<std::size_t>(i - 1)] : 0.0f;
}
// Rows i0 .. i0 + n - 1 (i0 >= 1) of value column j (1-based) of v, 0 where the column is shorter;
// the bounds are settled once per column, not per value. The column is vectors of floats, or the
// bytes of floats read in place (gathered::in_file), which may lie at any address.
class column_rows {
public:
    static constexpr int ahead = 4;  // columns between a prefetch and the use
    column_rows(const std::vector<std::vector<float>>& v, int j, int i0, int n) {
        const std::span<const float> col = value_column(v, j);
        set(reinterpret_cast<const char*>(col.data()), col.size(), i0, n);
    }
    column_rows(const std::vector<std::string_view>& v, int j, int i0, int n) {
        if (j >= 1 && static_cast<std::size_t>(j) <= v.size()) {
            const std::string_view col = v[static_cast<std::size_t>(j - 1)];
            set(col.data(), col.size() / 4, i0, n);
        }
    }
    float operator[](int k) const {
        float x = 0.0f;
        if (k < n_) std::memcpy(&x, p_ + 4 * static_cast<std::size_t>(k), 4);
        return x;
    }
    // Asks for the rows ahead of their use: a block reads a short run of each of many columns,
    // too many runs for the processor to foresee.
    void prefetch() const {
        for (int k = 0; k < n_; k += 16) __builtin_prefetch(p_ + 4 * static_cast<std::size_t>(k));
        if (n_ > 0) __builtin_prefetch(p_ + 4 * static_cast<std::size_t>(n_) - 1);
    }

private:
    void set(const char* values, std::size_t size, int i0, int n) {
        const auto skip = static_cast<std::size_t>(i0 - 1);
        if (size > skip) {
            p_ = values + 4 * skip;
            n_ = static_cast<int>(std::min<std::size_t>(size - skip, static_cast<std::size_t>(n)));
        }
    }
    const char* p_ = nullptr;
    int n_ = 0;
};

// The data rows of the tables built on this frame, and the tables.
value_rows wave_rows(const table_frame& t);
value_rows spec_rows(const table_frame& t);
value_rows freq_rows(const table_frame& t);
void write_wave_table(table_frame& t);
void write_spec_table(table_frame& t);
void write_freq_table(table_frame& t);
