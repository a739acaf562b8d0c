// The texts of the gathered tables: SUITE_runs.csv, SUITE_peaks.csv, SUITE_stats.csv and
// SUITE_spectra.csv. Numbers the suite computes are written in the shortest form that reads back
// as the same double; peaks and their abscissas as the tables write them; an empty cell where a
// value is not defined.
#pragma once

#include <string>
#include <vector>

#include "suite/code_check.h"
#include "suite/run_measures.h"
#include "suite/suite_gather.h"
#include "suite/suite_stats.h"

std::string runs_table(const std::vector<suite_run>& runs, const std::vector<run_status>& status,
                       const measure_columns& measures);
std::string peaks_table(const std::vector<suite_run>& runs, const std::vector<table_peak>& peaks);
// With design_value last: the design value of each column under `rule` (empty without one).
std::string stats_table(const std::vector<peak_stats>& stats, code_rule rule);
std::string spectra_table(const std::vector<spectrum_stats>& stats);
