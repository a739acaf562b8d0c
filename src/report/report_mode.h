// The quick-look page of an earlier run.
#pragma once

#include <iosfwd>
#include <string_view>

// Writes STEM_report.html from STEM.lst and the tables it names; returns the exit status. With
// `units` (the tables' length unit) the acceleration charts show their measures computed afresh,
// else those of STEM_measures.csv when it is there.
int report_mode(std::string_view stem, std::ostream& err, std::string_view units = {});
