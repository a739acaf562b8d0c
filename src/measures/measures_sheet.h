// The rows of STEM_measures.csv: one per column of every time-history table of a run.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tables/csv_table.h"
#include "spectra/history_measures.h"

// The header row: identification, then the measures' names.
void put_sheet_header(std::string& out, const measure_options& o);

// Columns of a table that had cells without a value, and how many such cells in all.
struct left_out_cells {
    std::size_t cells = 0;
    std::vector<std::size_t> columns;  // 1-based
};

// The rows of a time-history table `t` (file `table_name`) of request `request`; nothing for any
// other table.
left_out_cells put_table_rows(std::string& out, int request, std::string_view table_name, const csv_table& t,
                              const measure_options& o);
