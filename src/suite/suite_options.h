// The command line of a suite: csvconv --suite SUITE.csv [-j N] [--force] [--task K] [--gather]
// [--count] [--units U] [--period T]... [--target SPEC (--t1 T | --period-range A B)]
// [--rule ec8|asce7-16] [--motion REQUEST]
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "suite/code_check.h"
#include "suite/run_measures.h"
#include "suite/target_spectrum.h"

struct suite_options {
    std::string suite;        // the suite file
    std::size_t jobs = 0;     // conversions at a time; 0: the machine's cores
    bool force = false;       // convert every run again
    std::size_t task = 0;     // convert run K only (1-based); 0: every run, then gather
    bool gather_only = false;
    bool count = false;
    measure_options measures;
    // The code check: a target (its text empty without one), the period range (from --t1 or
    // given), the rule (--rule, else the target's own code) and the motion request (0: the
    // input-motion tables).
    target_spectrum target;
    double range_lo = 0, range_hi = 0;
    code_rule rule = code_rule::none;
    int motion = 0;
    std::string program;      // the converter each run executes (the cli gives its own binary)
};

// The options after --suite (args[at] is --suite); an error text when they are wrong.
std::string read_suite_options(const std::vector<std::string>& args, std::size_t at, suite_options& o);
