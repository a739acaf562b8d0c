// Cells of the suite's own CSV files: the suite file read, the gathered tables written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The cells of one line, blanks around unquoted cells removed; false when a quoted cell is
// not closed. A quoted cell keeps its blanks and takes "" for a quote.
bool split_csv_line(std::string_view line, std::vector<std::string>& cells);

// Appends a cell as written: quoted when it holds a comma, a quote, a line break or blanks at its ends.
void put_cell(std::string& out, std::string_view text);

// Appends a number in the shortest form that reads back as the same double; nothing for NaN.
void put_number(std::string& out, double v);
