// Statistics of a sample, in double precision. NaN where a statistic is not defined (an empty
// sample; a standard deviation of fewer than two values).
#pragma once

#include <vector>

double sample_mean(const std::vector<double>& v);
// Sample standard deviation, divided by n - 1.
double sample_sd(const std::vector<double>& v);
// The middle value of a sorted sample; the mean of the two middle ones for an even count.
double sorted_median(const std::vector<double>& sorted);
// The p-th quantile (0 <= p <= 1) of a sorted sample, linear between order statistics: at
// rank (n - 1) p counted from 0 (the common spreadsheet PERCENTILE.INC convention).
double sorted_quantile(const std::vector<double>& sorted, double p);
