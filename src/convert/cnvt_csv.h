#pragma once

#include <string>

#include "run/com_val_csv.h"

// Converts every request of the table.
int cnvt_csv(com_val_csv& com);

// Kind label of a request (console progress line and TYPE OF DATA list line).
std::string kind_label(int iout, const std::string& flag);
