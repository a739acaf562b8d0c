#pragma once

#include <string_view>

#include "run/com_val_csv.h"

// Fills com.req and com.cont from the text of the input data file (CONT ... END cards).
// Returns 0, or 1 after the message of a malformed block (1011 duplicate card, 1012 no OUTD).
int read_requests(std::string_view text, com_val_csv& com);

// Does an item of kind `iout` keep the second number / the damping its OUTD line gives? The reader
// clears those the kind does not use.
bool kind_keeps_nonb(std::string_view flag, int iout);
bool kind_keeps_dump(int iout);
