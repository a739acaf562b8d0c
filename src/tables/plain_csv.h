// Plain CSV, as spreadsheets and pandas read it: cells separated by commas, a cell holding a
// comma, a double quote or a line break put in double quotes with its quotes doubled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Appends one cell, quoted where it must be.
void put_csv_cell(std::string& out, std::string_view cell);

// The rows of a text, each a list of cells unquoted; a carriage return before a line feed is
// dropped, a final line without one is kept, and a quote left open runs to the end of the text.
std::vector<std::vector<std::string>> read_plain_csv(std::string_view bytes);
