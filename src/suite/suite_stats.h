// Statistics across the runs of each group: of the peaks of every column, and of every spectrum
// point by point.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "suite/suite_gather.h"

// The peaks of one column (group, request, table, column) over the runs that hold it. Of |peak|:
// mean, median, sample standard deviation (n - 1), min, max and the label of the run of the max
// (the first in suite order on a tie); the lognormal pair median exp(mean ln|peak|) and beta, the
// sample standard deviation of ln|peak|, with p16 = median exp(-beta), p84 = median exp(beta).
// NaN where not defined: sd and beta of one run; the lognormal four when a peak is 0.
struct peak_stats {
    std::string group;
    int request = 0;
    std::string table;
    column_id id;
    std::size_t n = 0;
    double mean = 0, median = 0, sd = 0, min = 0, max = 0;
    std::string max_label;
    double ln_median = 0, beta = 0, p16 = 0, p84 = 0;
};

// Groups in the order they first appear in the suite file; in a group, the columns in the order
// they first appear over its runs.
std::vector<peak_stats> peak_statistics(const std::vector<suite_run>& runs, const suite_gather& g);

// A spectrum's column across the runs of a group, point by point: n (runs with a value there),
// mean, median and the 16th and 84th percentiles (sorted_quantile). Runs whose abscissas differ
// are not combined: no points, and a note says which runs differ.
struct spectrum_point {
    double abscissa = 0;
    std::size_t n = 0;
    double mean = 0, median = 0, p16 = 0, p84 = 0;
};

struct spectrum_stats {
    std::string group;
    int request = 0;
    std::string table;
    column_id id;
    std::vector<spectrum_point> points;
    std::string note;
};

std::vector<spectrum_stats> spectrum_statistics(const std::vector<suite_run>& runs, const suite_gather& g);
