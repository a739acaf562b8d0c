// Under each acceleration chart, the intensity measures of its lines: as --measures wrote them in
// STEM_measures.csv, or computed as the page is written.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "report/chart_plan.h"
#include "tables/csv_table.h"
#include "spectra/history_measures.h"

struct sheet_measures {
    std::vector<std::string> names;  // the header cells of the measures shown, units included
    // Their cells by table name and column (1-based), as the sheet has them.
    std::map<std::pair<std::string, std::size_t>, std::vector<std::string>> cells;
};

// The measures shown (PGA, PGV, PGD, Arias, D5-75, D5-95, CAV, spectrum intensity, mean period) of
// every acceleration row of a sheet; empty for a sheet of no such row or no such header.
sheet_measures read_sheet_measures(std::string_view bytes);

// The same measures computed from the acceleration columns of table `t` (file `file_name`).
void add_table_measures(sheet_measures& m, std::string_view file_name, const csv_table& t, const measure_options& o);

// A table of the measures of the chart's lines of table `file_name`; nothing when it has none.
void put_chart_measures(std::string& out, const sheet_measures& m, std::string_view file_name, const planned_chart& c);
