// The threads one process may use for a task, as whoever started it allows: a suite running
// conversions side by side gives each its share of the cores, so that they do not crowd them.
#pragma once

#include <string>
#include <vector>

// The environment variable that holds the budget: a whole number from 1.
inline constexpr const char* thread_budget_variable = "CSVCONV_THREADS";

// Threads this process may use for one task: the budget of its environment, read once; a large
// number when none (or no valid one) is set.
int thread_budget();

// The budget in `text` (the variable's value, or null when unset); `none` when it is not a whole
// number from 1.
int parse_thread_budget(const char* text, int none);

// `env` (NAME=VALUE entries) with the budget set to `threads`, any earlier budget replaced by
// the smaller of the two.
std::vector<std::string> with_thread_budget(const std::vector<std::string>& env, int threads);
