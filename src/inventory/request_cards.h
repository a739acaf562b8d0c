// The --cards conversion block: requests that fetch every reachable set of the files listed.
#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

#include "inventory/set_reach.h"

struct surveyed_file {
    std::string_view name;
    const reach_context* c = nullptr;
    const std::vector<set_request>* requests = nullptr;  // one per set of the survey
};

// Comment lines naming the sets left out, then one request per kind, data-set name and row count
// (and step) in order of first appearance, at most 999 items each, and END.
void write_cards(std::ostream& out, std::string_view flag, const std::vector<surveyed_file>& files);
