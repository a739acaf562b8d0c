// What SUITE_report.html shows of a gathered suite: its runs, and the peaks of every main table's
// columns across the runs of each group.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "suite/code_check.h"
#include "suite/run_measures.h"
#include "suite/suite_gather.h"
#include "suite/suite_page.h"
#include "suite/suite_stats.h"

// Everything but the check. A run's report is linked when STEM_report.html stands beside its list file.
suite_page page_contents(const std::vector<suite_run>& runs, const suite_gather& g, const std::vector<peak_stats>& stats,
                         const measure_columns& measures, const std::filesystem::path& suite_folder, code_rule rule);
