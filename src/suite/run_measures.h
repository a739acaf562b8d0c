// The measures of each run's input motions in SUITE_runs.csv, asked for with --units/--period.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "suite/run_place.h"
#include "suite/suite_file.h"

struct measure_request {
    std::string units;           // --units
    std::vector<double> periods; // --period, in the order given
    bool wanted() const { return !units.empty() || !periods.empty(); }
};

struct measure_columns {
    std::vector<std::string> header;              // the names of the added columns
    std::vector<std::vector<std::string>> cells;  // per run, one per header name (empty cells for a run not ok)
};

// Why the measures asked for cannot be given (an unknown unit, say); empty when they can.
std::string measure_request_error(const measure_request& q);

// Empty when none are asked for.
measure_columns measure_runs(const std::vector<suite_run>& runs, const std::vector<run_status>& status,
                             const std::filesystem::path& suite_folder, const measure_request& q);
