// SUITE_compliance.csv, SUITE_verdict.csv and the verdict in words. Numbers as the suite's other
// tables write them: the shortest form that reads back as the same double, empty where undefined.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "suite/code_check.h"

// Per period: the target, 0.9 times it, the mean, mean/target, whether the period is in the range,
// then each record's spectrum under its name.
std::string compliance_table(const check_input& in, const check_result& r, const std::vector<std::string>& record_names);

// `check,value,limit,period,result` and a row per check.
std::string verdict_table(const check_result& r);

// The same verdict for a reader: what was checked against what, and the outcome.
void write_verdict_words(std::ostream& out, const check_input& in, const check_result& r, const std::string& target_text);

// A figure for a reader: 4 significant digits.
std::string short_number(double v);

// "ec8", "asce7-16" or "none".
const char* rule_name(code_rule rule);
