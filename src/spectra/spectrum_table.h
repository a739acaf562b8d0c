// Rows and labels shared by the _eres and _fpac tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "run/com_val_csv.h"
#include "text/label_table.h"

namespace spectra {

// Direction letter of direction code d (2 characters; blank for codes without one).
std::string_view direction_letter(int d);

// Samples 0..ns-1 of column j of b, each times fct in single precision; zeros where the column
// holds fewer samples.
std::vector<float> scaled_column(const std::vector<std::vector<float>>& b, std::size_t j, int ns, float fct);

// One table row: `first`, then the cells, at most 99 to a line; a longer row goes on in further
// lines that start directly with the next cell.
void write_row(text_file& f, std::string first, const std::vector<std::string>& cells);

// The rows after the title line: TITLE:, FACTER=, an empty line, the NOND, NONB, DIR. and NMDL
// rows and another empty line. dir[j] is the direction text of column j.
void write_ident(text_file& f, const com_val_csv& com, int n, const std::vector<int>& nwt,
                 const std::vector<std::string>& dir, const std::vector<std::string>& ffs);

}  // namespace spectra
