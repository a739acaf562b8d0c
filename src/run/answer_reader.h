// One free-format answer of the console dialogue.
#pragma once

#include <istream>
#include <string>
#include <string_view>

// What one input line yields.
struct answer_line {
    enum kind_t { none, null_value, value } kind = none;  // none: blanks only, read the next line
    std::string text;                                     // the value when kind == value
};

// Longest answer kept.
inline constexpr std::size_t answer_width = 264;

// Leading blanks are skipped; '...' or "..." is taken whole (a doubled quote stands for one,
// a missing closing quote ends the value at the end of the line); otherwise the value ends at
// the first blank, comma or slash. A leading comma or slash is a null value.
answer_line parse_answer_line(std::string_view line);

// Reads lines until one yields a value or a null value. A value replaces `buf` (cut to
// answer_width, trailing blanks dropped as in a blank-padded field); a null value leaves it.
// Returns 0, -1 at end of input (buf unchanged), or a positive status on a read error.
int read_answer(std::istream& in, std::string& buf);

// A value as the answer buffer keeps it: cut to answer_width, trailing blanks dropped. A name given
// on the command line is such a value, taken whole (the shell has already split the words).
std::string kept_answer(std::string_view value);
