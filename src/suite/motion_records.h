// The ground motions of a suite's runs as the code check takes them: the columns of each run's
// input-motion tables (or of one request's acceleration table), in g, and the records they make
// under a rule.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "suite/code_check.h"
#include "suite/run_place.h"
#include "suite/suite_file.h"

// g = 9.80665 m/s^2 in U/s^2 for the length unit U (m, cm, mm, ft, in); NaN for another name.
double gravity_in(std::string_view unit);

struct motion_component {
    std::size_t run = 0;         // index into the suite's runs
    int request = 0;
    std::string nond, dir, nmdl;
    double dt = 0;               // s
    std::vector<double> a;       // g
};

struct suite_motions {
    std::vector<motion_component> components;  // runs in suite order, then requests and columns in table order
    std::vector<std::string> notes;            // what was left out, and why
};

// The motions of the runs that are ok. `motion`: the request to take (0: every input-motion
// table, IOUT 9); `g`: gravity in the tables' unit. A column holding a cell without a value, or
// a table not evenly stepped in time, is left out with a note.
suite_motions read_motions(const std::vector<suite_run>& runs, const std::vector<run_status>& status,
                           const std::filesystem::path& suite_folder, int motion, double g);

struct check_records {
    std::vector<std::string> names;             // "LABEL NOND 1 X", or a pair's "LABEL NOND 1 XY"
    std::vector<std::vector<double>> spectra;   // at each period, g
    std::vector<double> pga;                    // g
    std::vector<std::string> notes;
};

// The records the rule checks, with their 5 % spectra at `periods`: every horizontal component
// (DIR X or Y) alone, or under ASCE 7-16 the X and Y components of a node (and model) of a run, from
// whichever of its tables, as one pair and its RotD100 spectrum (a component without its partner is
// left out with a note).
check_records record_spectra(const suite_motions& m, const std::vector<suite_run>& runs, code_rule rule,
                             const std::vector<double>& periods);
