// The code check of a gathered suite: its target made ready before any run is converted, then
// the records' spectra against it and the verdict.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "suite/code_check.h"
#include "suite/run_place.h"
#include "suite/suite_file.h"
#include "suite/suite_options.h"

// Reads a file target's points, and checks that the target serves the rule and covers the
// range. An empty text, or why the check cannot be made.
std::string prepare_target(suite_options& o);

struct suite_check {
    check_input input;
    check_result result;
    std::vector<std::string> record_names;
};

// The check of the runs that are ok: the verdict in words on `out`, what was left out on `err`.
// Status 0 when the suite passes, else 1.
int check_runs(const suite_options& o, const std::vector<suite_run>& runs, const std::vector<run_status>& status,
               const std::filesystem::path& suite_folder, suite_check& c, std::ostream& out, std::ostream& err);
