// The data rows of a table: a first cell, then 1PE14.6 values with their commas, 999 values to a
// line. Big tables are formatted in blocks of rows on two threads, which write the blocks in order.
#pragma once

#include <functional>
#include <string>

#include "run/progress.h"
#include "run/text_file.h"

struct value_rows {
    int first = 1, last = 0;  // rows first..last, 1-based
    int per_row = 0;          // values in each row
    // First cell of row i, its comma included.
    std::function<std::string(int i)> axis;
    // The values of rows i0 .. i0 + n - 1, row after row, to out.
    std::function<void(int i0, int n, float* out)> fill;
    // Told the rows of each block written, when set.
    progress* prog = nullptr;
};

// How the rows are cut into blocks and spread over threads.
struct rows_plan {
    int block_values = 1 << 16;  // values in a block (a block holds at least one row)
    int threads = 1;             // threads formatting and writing blocks, the caller included
};

// Two formatting threads for tables big enough to repay starting them, when there are two cores
// and the thread budget allows two.
rows_plan plan_for(const value_rows& r);

// Writes the rows to `out`, one line (or more, past 999 values) per row.
void write_value_rows(text_file& out, const value_rows& r, rows_plan p);
inline void write_value_rows(text_file& out, const value_rows& r) { write_value_rows(out, r, plan_for(r)); }
