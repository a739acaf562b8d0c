// Listing of the data sets of result files, and the request cards that fetch them.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// One line per data set of each file on `out`; returns the exit status.
int inventory_mode(std::string_view flag, const std::vector<std::string>& files, std::ostream& out,
                   std::ostream& err);
// A conversion block fetching every reachable data set on `out`; returns the exit status.
int cards_mode(std::string_view flag, const std::vector<std::string>& files, std::ostream& out,
               std::ostream& err);
