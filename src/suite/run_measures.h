// The intensity measures of each run's input motions in SUITE_runs.csv, asked for with --units
// and --period: those of --measures, one set of columns per input-motion column.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "spectra/history_measures.h"
#include "suite/run_place.h"
#include "suite/suite_file.h"

inline bool measures_wanted(const measure_options& o) { return !o.unit.empty() || !o.periods.empty(); }

struct measure_columns {
    // "R1 1-X pga [g]": the request, node and direction of the input-motion column, then the
    // measure; the columns in the order they first appear over the runs.
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> cells;  // per run, one per header name (empty for a run not ok)
};

// Nothing when no measures are asked for.
measure_columns measure_runs(const std::vector<suite_run>& runs, const std::vector<run_status>& status,
                             const std::filesystem::path& suite_folder, const measure_options& o);
