// Conversions of a suite's runs, each in a child process of its own, N at a time.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "suite/run_place.h"
#include "suite/suite_file.h"

struct conversion_job {
    const suite_run* run = nullptr;
    run_place place;
    std::size_t index = 0;  // of the run in the suite
};

// How a conversion ended: its exit status, or the signal that stopped it.
struct conversion_end {
    int status = -1;  // 0 to 2 as the conversion returns; -1 when stopped by a signal
    int signal = 0;
    bool busy = false;     // another process converts this run now: nothing was done
    bool no_start = false; // the program could not be started
    int console_lost = 0;  // errno of a console text that could not be renamed into place
};

// Called as each run ends, with its index in the list of jobs; one call at a time.
using run_ended = std::function<void(std::size_t, const conversion_end&)>;
// Work on run r of the suite once no conversion of it is left to wait for; calls for different
// runs may overlap.
using run_follow_up = std::function<void(std::size_t r)>;

// Runs `program FLAVOUR INPUT RESULT` for each job with the run's folder as working directory,
// standard input empty and standard output and error into STEM_console.txt (written to
// STEM_console.txt.part, renamed when the conversion has ended). With `follow`, also follows up
// each of the suite's first `runs` runs: as soon as its conversion has ended, at once when it has
// none, and last when another process held it. At most `jobs` conversions and follow-ups at a
// time. Returns how each conversion ended, in the order of `todo`.
std::vector<conversion_end> convert_runs(const std::vector<conversion_job>& todo, std::size_t jobs,
                                         const std::string& program, const run_ended& ended,
                                         std::size_t runs = 0, const run_follow_up& follow = {});
