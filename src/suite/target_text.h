// The text of --target and the two-column file it may name.
#pragma once

#include <string>
#include <string_view>

#include "suite/target_spectrum.h"

// `file:PATH`, `ec8:type=1|2,ground=A..E,ag=G` or `asce7:sms=X,sm1=Y,tl=Z` (keys in any order,
// each once). A file target comes back with its path only. On a malformed text, `error` says what
// is wrong and the result is not to be used.
target_spectrum parse_target(std::string_view text, std::string& error);

// The points of a target file into ts.period and ts.sa: a period (s) and Sa (g) a line, separated
// by blanks or a comma; blank lines and lines starting with '#' skipped. Periods 0 or above and
// rising, Sa above 0. On a fault, `error` names the line and ts is not to be used.
void read_target_points(std::string_view bytes, target_spectrum& ts, std::string& error);
