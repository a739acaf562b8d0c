// The quick-look page of an earlier run.
#pragma once

#include <iosfwd>
#include <string_view>

// Writes STEM_report.html from STEM.lst and the tables it names; returns the exit status.
int report_mode(std::string_view stem, std::ostream& err);
