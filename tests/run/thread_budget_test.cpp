/*
 * Checks the two helpers that set the thread budget passed to child processes. parse_thread_budget
 * accepts only a plain decimal whole number from 1 upward and otherwise returns the fallback it is
 * given. with_thread_budget copies an environment list, drops the old CSVCONV_THREADS entry and
 * appends a new one at the end. The new value is the smaller of a valid inherited budget and the
 * requested thread count.
 */
#include "run/thread_budget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ThreadBudget, OnlyAWholeNumberFromOneIsABudget) {
    struct row {
        const char* text;
        int budget;
    };
    // Rejected inputs include null, empty, zero, a sign, trailing or leading characters, a
    // fraction, and a value too large for an int; each returns the fallback -1.
    for (const row& r : std::vector<row>{{nullptr, -1}, {"", -1}, {"1", 1}, {"2", 2}, {"16", 16}, {"0", -1},
                                         {"-1", -1}, {"2x", -1}, {" 2", -1}, {"1.5", -1},
                                         {"99999999999999999999", -1}}) {
        SCOPED_TRACE(r.text != nullptr ? r.text : "(unset)");
        EXPECT_EQ(parse_thread_budget(r.text, -1), r.budget);
    }
}

TEST(ThreadBudget, TheChildrenGetTheSmallerBudgetAndTheRestOfTheEnvironment) {
    struct row {
        std::vector<std::string> env;
        int threads;
        std::vector<std::string> expected;
    };
    // Worked rows: with an inherited 4 and 2 requested, the child gets 2; with an inherited 1 and
    // 2 requested, it keeps 1. An unreadable inherited "junk" is ignored, so 3 is used. A request
    // of 0 still yields 1. CSVCONV_THREADSX is a different name, so it is kept.
    const std::vector<row> rows = {
        {{"PATH=/bin", "HOME=/root"}, 1, {"PATH=/bin", "HOME=/root", "CSVCONV_THREADS=1"}},
        {{"CSVCONV_THREADS=4", "PATH=/bin"}, 2, {"PATH=/bin", "CSVCONV_THREADS=2"}},
        {{"CSVCONV_THREADS=1", "PATH=/bin"}, 2, {"PATH=/bin", "CSVCONV_THREADS=1"}},
        {{"CSVCONV_THREADS=junk"}, 3, {"CSVCONV_THREADS=3"}},
        {{"CSVCONV_THREADSX=1"}, 0, {"CSVCONV_THREADSX=1", "CSVCONV_THREADS=1"}},
    };
    for (const row& r : rows) EXPECT_EQ(with_thread_budget(r.env, r.threads), r.expected);
}

}  // namespace
