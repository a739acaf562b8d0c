// The --inventory listing of one result file.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string_view>
#include <vector>

#include "inventory/set_reach.h"

// Writes the "# FILE" line, the header line and one line per set of the survey of `c`, with the
// request line of each set from `requests` (one per set, in file order).
void write_listing(std::ostream& out, std::string_view name, std::size_t bytes, const reach_context& c,
                   const std::vector<set_request>& requests);
