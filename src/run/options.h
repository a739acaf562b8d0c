// The flavour option of the command line.
#pragma once

#include <string_view>

#include "run/com_val_csv.h"

// The flavour an argument names ("-K4" or "-k4" ... "-VORLE" or "-vorle"), or an empty view.
// The argument is cut to 10 characters and compared without its trailing blanks.
std::string_view flavour_of_option(std::string_view arg);

// Walks com.args: sets com.flag, writes the option messages to the console. Returns 0, or 1
// when an option follows one that already chose a flavour other than K4 (the run stops).
int read_options(com_val_csv& com);
