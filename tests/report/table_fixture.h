// Tables built by hand, as the table reader gives them, for the page's own tests.
#pragma once

#include <cmath>
#include <string>

#include "tables/csv_table.h"

namespace report_test {

// `columns` lines over `rows` abscissa values from x0 in steps of dx; with `pairs` every column
// is followed by its PHASE- partner of the same identification.
inline csv_table hand_table(std::size_t columns, std::size_t rows, double x0 = 0, double dx = 0.01, bool pairs = false) {
    csv_table t;
    t.kind_line = "TIME HISTORY --- ACCELERATION, IOUT=NC1=  1";
    t.title_line = "TITLE:HAND <MADE>";
    t.factor_line = "FACTER=   1.000";
    t.axis_label = "TIME";
    t.axis_unit = "(S)";
    t.label_rows = true;
    for (std::size_t i = 0; i < rows; ++i) t.abscissa.push_back(x0 + static_cast<double>(i) * dx);
    for (std::size_t c = 0; c < columns; ++c) {
        t.idents.push_back({{{"NOND", std::to_string(101 + c)}, {"NONB", "0"}, {"DIR.", "X"}, {"NMDL", "FEM"}}});
        for (int part = 0; part < (pairs ? 2 : 1); ++part) {
            table_series s;
            s.label = part == 0 ? (pairs ? "AMPL-X" : "ACCELE") : "PHASE-X";
            s.unit = part == 0 ? "(L/T**2)" : "(DEG.)";
            s.ident = c;
            for (std::size_t i = 0; i < rows; ++i)
                s.values.push_back(std::sin(0.1 * static_cast<double>(i * (c + 1))) * static_cast<double>(c + 1 + part));
            s.peak_row = 0;
            s.peak_text = "9.99" + std::to_string(c) + (part == 0 ? "E+01" : "E+02");
            s.peak_at_text = "0.12" + std::to_string(c);
            t.series.push_back(std::move(s));
        }
    }
    return t;
}

}  // namespace report_test
