/*
 * Refuses any request for --units or --period as not available, and measure_runs gives no columns,
 * so SUITE_runs.csv gains none.
 */
#include "suite/run_measures.h"

std::string measure_request_error(const measure_request& q) {
    return q.wanted() ? "the measures of --units and --period are not available in this build" : std::string();
}

measure_columns measure_runs(const std::vector<suite_run>&, const std::vector<run_status>&,
                             const std::filesystem::path&, const measure_request&) {
    return {};
}
