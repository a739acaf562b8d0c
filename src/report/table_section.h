// A table's part of the page: its heading, a note where reading stopped, its charts and legends.
#pragma once

#include <string>
#include <string_view>

#include "tables/csv_table.h"

// `file_name`: the table's name beside the page (for the link); `log_x`: abscissa drawn logarithmic.
void put_table_section(std::string& out, std::string_view file_name, const csv_table& t, bool log_x);

// A table the list file names but that is not there (or cannot be opened).
void put_missing_table(std::string& out, std::string_view file_name, std::string_view why);
