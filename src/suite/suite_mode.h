// A suite of runs: converted here N at a time or one array task at a time, then gathered.
#pragma once

#include <iosfwd>

#include "suite/suite_options.h"

// Returns the exit status: 0 when every run is ok; 1 when some run is not, or an output could not
// be written; 2 when the suite file is refused (nothing is run).
int suite_mode(const suite_options& o, std::ostream& out, std::ostream& err);
