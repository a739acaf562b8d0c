// --measures: intensity measures of every time history of an earlier run, in STEM_measures.csv.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "spectra/history_measures.h"

// The whole command line, "--measures" at `at`: reads STEM, --units and --period and runs the
// mode; 2 with a message for a command line it cannot take.
int measures_command(const std::vector<std::string>& args, std::size_t at, std::ostream& err);

// Writes STEM_measures.csv from STEM.lst and the tables it names; returns the exit status.
int measures_mode(std::string_view stem, const measure_options& o, std::ostream& err);
