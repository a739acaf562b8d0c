// A small suite page with every part: a failing verdict, spectra, a request's peaks, runs.
#pragma once

#include <cmath>

#include "suite/suite_page.h"

namespace suite_page_test {

// Three records against a flat target of 1 g over 0.1-2 s; the mean dips to 0.8 at 0.5 s.
inline suite_page small_page() {
    suite_page p;
    p.suite_name = "tower <A>.csv";
    p.target_text = "file:uhs.txt";
    p.checked = true;
    p.check.rule = code_rule::none;
    p.check.period = {0.1, 0.2, 0.5, 1.0, 2.0};
    p.check.target = {1, 1, 1, 1, 1};
    p.check.record = {{1.1, 1.0, 0.7, 1.0, 1.2}, {1.0, 1.0, 0.8, 1.1, 1.0}, {1.2, 1.0, 0.9, 0.9, 1.1}};
    p.check.lo = 0.2;
    p.check.hi = 1.0;
    p.result = check_suite(p.check);
    p.record_names = {"r1", "r2", "r3"};
    p.measure_names = {"pga [g]"};
    p.runs = {{"r1", "MCE", "ok", {"3.1e-01"}, "run 1/case1_report.html"},
              {"r2", "MCE", "failed 1234", {""}, ""},
              {"r<3>", "MCE", "ok", {"2.9e-01"}, "r3/case1_report.html"}};
    page_request q;
    q.title = "request 2: storey drift";
    q.unit = "(M)";
    q.columns = {{"NOND 101", {0.01, 0.01, 0.01}, 0.01, 0.009, 0.011, NAN},
                 {"NOND 102", {0.02, 0.03, 0.025}, 0.025, 0.02, 0.03, NAN}};
    p.requests = {q};
    return p;
}

}  // namespace suite_page_test
