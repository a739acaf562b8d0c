// Where the files of a run lie, and what they tell of it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "suite/suite_file.h"

struct run_place {
    std::filesystem::path folder;   // the suite file's folder joined with the run's folder
    std::filesystem::path input;    // the input data file
    std::filesystem::path list;     // STEM.lst, beside which the tables stand
    std::filesystem::path console;  // STEM_console.txt
    std::vector<std::filesystem::path> results;  // the result files the flavour reads
};

run_place place_of(const suite_run& run, const std::filesystem::path& suite_folder);

// The console text while the conversion runs; renamed to `console` when it has ended.
std::filesystem::path console_part(const run_place& p);

// The list file is there, not older than the input data file and any result file.
bool list_is_current(const run_place& p);
// Some result file of the flavour is there.
bool has_result_file(const run_place& p);
// Nothing left to do: a current list file that ends normally, and the console text of that
// conversion (renamed into place after it).
bool is_converted(const run_place& p);

enum class run_state { ok, failed, no_result_file, not_converted };

struct run_status {
    run_state state = run_state::not_converted;
    int error = 0;  // the numbered error of a failed run
};

// As SUITE_runs.csv writes it: ok, failed NNNN, no result file, not converted.
std::string status_text(const run_status& s);
