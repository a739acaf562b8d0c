// A table's part of the page: its heading, a note where reading stopped, its charts and legends.
#pragma once

#include <string>
#include <string_view>

#include "tables/csv_table.h"

struct table_axes {
    bool log_x = false;          // abscissa drawn logarithmic (its values of 0 and below left out)
    bool log_amplitude = false;  // the first panel of each chart (amplitudes, powers) too
};

// `file_name`: the table's name beside the page (for the link and the section's id). Returns what
// of the table could not be drawn (where reading stopped, no rows or no abscissa to draw), empty
// when it was drawn whole.
std::string put_table_section(std::string& out, std::string_view file_name, const csv_table& t, table_axes axes);

// A table the list file names but that is not there (or cannot be opened).
void put_missing_table(std::string& out, std::string_view file_name, std::string_view why);
