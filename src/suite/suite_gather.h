// What the gather takes from the runs of a suite: each run's status, the peak of every column of
// its tables, and its spectrum tables whole. Plain data for the suite's own tables and for any
// later check of the suite.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "suite/run_place.h"
#include "suite/suite_file.h"

// A column of a table, by what it is rather than where it stands.
struct column_id {
    std::string kind;  // its label ("ACCELE", "SA-X", "AMPL-X", "PHASE-X" ...); "#1", "#2" in a pair without labels
    std::string nond, nonb, dir, nmdl;
    std::string damp;  // DUMP of a stored response spectrum, else empty
    // Every identification field, tag and value: columns that differ in any are different columns.
    std::string key;
};

// One column of one table of one run.
struct table_peak {
    std::size_t run = 0;   // index into the suite's runs
    int request = 0;
    std::string table;     // "", "_fpacK" or "_eresK"
    column_id id;
    std::string peak;      // the cell of the largest magnitude as written; empty when the column holds no value
    std::string at;        // the first cell of its row (time, frequency, period or lag) as written
    double value = 0;      // the peak's value (NaN when none)
};

// A table over periods or frequencies (_eres, _fpac over frequency, stored spectra, Fourier
// transforms, transfer functions) of one run.
struct run_spectrum {
    std::size_t run = 0;
    int request = 0;
    std::string table;
    std::vector<double> abscissa;
    std::vector<column_id> ids;
    std::vector<std::vector<double>> values;  // per column, one per abscissa point (NaN where none)
};

struct suite_gather {
    std::vector<run_status> status;   // per run
    std::vector<table_peak> peaks;    // runs in suite order, then requests, tables and columns in list order
    std::vector<run_spectrum> spectra;
    std::vector<std::string> notes;   // tables that could not be read whole, each "LABEL: NAME: why"
};

// What one run gives the gather: its status and, when it is ok, its peaks and spectra (and notes
// on its tables). One table is in memory at a time besides the spectra kept.
struct run_gather {
    run_status status;
    suite_gather taken;  // its peaks, spectra and notes; `status` of it unused
};
// Run k of the suite, read from its list file and tables.
run_gather gather_run(const suite_run& run, std::size_t k, const std::filesystem::path& suite_folder);
// The runs' parts joined in suite order (moved out of `each`).
suite_gather join_runs(std::vector<run_gather>& each);

// The status of a run from its files.
run_status status_of(const run_place& p);
