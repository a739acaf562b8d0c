#pragma once

#include <string_view>

#include "run/com_val_csv.h"

// Fills com.req and com.cont from the text of the input data file (CONT ... END cards).
// Returns 0, or 1 after the message of a malformed block (1011 duplicate card, 1012 no OUTD).
int read_requests(std::string_view text, com_val_csv& com);
