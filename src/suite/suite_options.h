// The command line of a suite: csvconv --suite SUITE.csv [-j N] [--force] [--task K] [--gather]
// [--count] [--units U] [--period T]...
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "suite/run_measures.h"

struct suite_options {
    std::string suite;        // the suite file
    std::size_t jobs = 0;     // conversions at a time; 0: the machine's cores
    bool force = false;       // convert every run again
    std::size_t task = 0;     // convert run K only (1-based); 0: every run, then gather
    bool gather_only = false;
    bool count = false;
    measure_request measures;
    std::string program;      // the converter each run executes (the cli gives its own binary)
};

// The options after --suite (args[at] is --suite); an error text when they are wrong.
std::string read_suite_options(const std::vector<std::string>& args, std::size_t at, suite_options& o);
