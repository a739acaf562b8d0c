// The suite file: a header row and one run a line (label, folder, input, result, and optionally
// flavour, group and im), as written by hand or saved from a spreadsheet.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct suite_run {
    std::size_t line = 0;        // in the suite file, 1-based
    std::string label;
    std::string folder;          // relative to the suite file's folder (or absolute)
    std::string input;           // the two answers of the conversion, in that folder
    std::string result;
    std::string flavour = "K4";  // without its dash: K4, KVAD, LURO, QEN, TESK, VORLE
    std::string group;           // empty: the one group of a suite without the column
    std::string im;              // as written; empty when not given
    double im_value = 0;         // the number of `im` (0 when empty)
};

struct suite_file {
    std::vector<suite_run> runs;
    std::string error;           // "line N: why" when the file is refused; then runs is empty
};

// Reads the bytes of a suite file. Cells may be quoted ("a,b", "" for a quote) and padded with
// blanks; lines may end in CR LF; lines of empty cells are passed over. Refuses, naming the line,
// an empty file, a missing, unknown or repeated column, a line of too few or too many cells, an
// empty label, folder, input or result, an unknown flavour, an im that is not a number, a
// repeated label, and two runs that would write the same files (same folder and input stem).
suite_file read_suite_file(std::string_view bytes);

