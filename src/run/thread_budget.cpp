/*
 * Reads this process's thread budget from its environment and builds a child's environment that
 * carries a budget no larger than the one already in it.
 */
#include "run/thread_budget.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>

int parse_thread_budget(const char* text, int none) {
    if (text == nullptr) return none;
    const char* end = text + std::strlen(text);
    int n = 0;
    const auto [p, ec] = std::from_chars(text, end, n);
    // Only the whole string counts: "4" gives 4, while "4x", "", "0", "-2" and a number too big
    // for an int give none.
    return ec == std::errc{} && p == end && p != text && n >= 1 ? n : none;
}

int thread_budget() {
    // It is read on the first call only; later changes to the environment are not seen.
    static const int budget = parse_thread_budget(std::getenv(thread_budget_variable), INT_MAX);
    return budget;
}

std::vector<std::string> with_thread_budget(const std::vector<std::string>& env, int threads) {
    const std::string prefix = std::string(thread_budget_variable) + "=";
    std::vector<std::string> out;
    for (const std::string& e : env) {
        if (!e.starts_with(prefix)) {
            out.push_back(e);
            continue;
        }
        // An entry whose value is not valid parses as threads and leaves it as it is.
        threads = std::min(threads, parse_thread_budget(e.c_str() + prefix.size(), threads));
    }
    out.push_back(prefix + std::to_string(std::max(1, threads)));
    return out;
}
