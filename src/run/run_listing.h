// The list file of an earlier run, read back: what each request asked for and what it found.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct listed_request {
    int number = 0;             // from the main table's name (STEM_NNN.csv), else its place in the list
    std::string main_table;     // the names of the OUTPUT FILE NAME line as written (empty when unused)
    std::string fpac_table;
    std::string eres_table;
    std::string type_line;      // the TYPE OF DATA line, trimmed
    int iout = 0;
    std::string kind_label;     // "ACCELE WAVE", "INPUT MOTION" ...
    int items = 0;              // NUMBER OF DATA; its item lines when that field overflowed
    int kop = 0;
    std::string title;
    std::string factor;         // as written, trimmed ("1.0000")
    std::string fpac_line;      // the FPAC line, trimmed (empty without one)
    std::vector<std::string> eres_lines;  // the ERES line and its NDEV line, trimmed
    bool log_periods = false;   // NDEV = LOG: the period set of the _eres table is logarithmic
    std::vector<std::string> found;       // item lines of items found, trimmed
    std::vector<std::string> not_found;   // " NONE DATA" and "DATA IS NOT EXIST" lines, trimmed
    std::vector<std::string> messages;    // any other line of the request (band width, missing file ...)
    bool file_missing = false;  // its result file did not exist ("( IOUT=   51, TP19 NOT EXIST )")
    bool stopped = false;       // the last request of a run that ended with a numbered error: its tables are not whole
};

struct run_listing {
    std::vector<listed_request> requests;
    bool normal_end = false;              // the run ended with " Normal End"
    std::vector<std::string> end_lines;   // the numbered error message and its added line, trimmed
};

// The run ended with a numbered error (its last request stopped there), or read nothing because
// the result files of all its requests were missing (the conversion's status is then 1).
inline bool run_failed(const run_listing& run) {
    if (!run.end_lines.empty()) return true;
    if (run.requests.empty()) return false;
    for (const listed_request& r : run.requests)
        if (!r.file_missing) return false;
    return true;
}

// A table's name without the folder the run was started from: the tables stand beside the list file.
std::string_view table_file_name(std::string_view listed);

// Reads the bytes of a list file. Lines it does not know are kept as messages; never fails.
run_listing read_run_listing(std::string_view bytes);
