// SUITE_report.html: the verdict, the spectra against the target, the peaks of every request
// across runs, and the runs.
#pragma once

#include <string>
#include <vector>

#include "suite/code_check.h"

// One row of the runs table.
struct page_run {
    std::string label, group, status;
    std::vector<std::string> measures;  // cells under suite_page::measure_names
    std::string report;                 // link to the run's own report page; empty when it has none
};

// One column of a request's table across the runs: its peaks and their statistics.
struct page_column {
    std::string name;            // its identity, e.g. "NOND 101 DIR X"
    std::vector<double> peaks;   // |peak| of each run that holds it
    double mean = 0, p16 = 0, p84 = 0;
    double design = 0;           // NaN without a rule
};

struct page_request {
    std::string title;           // e.g. "request 2: storey drift"
    std::string unit;            // of its peaks; may be empty
    std::vector<page_column> columns;
};

struct suite_page {
    std::string suite_name;      // the suite file's name, for the title
    std::string target_text;
    bool checked = false;        // a target was given: verdict and spectra
    check_input check;
    check_result result;
    std::vector<std::string> record_names;
    std::vector<std::string> measure_names;
    std::vector<page_run> runs;
    std::vector<page_request> requests;
};

// The whole page.
void put_suite_page(std::string& out, const suite_page& page);
