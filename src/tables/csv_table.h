// A table the converter wrote (main, _fpac or _eres), read back for drawing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One identification column: the tag/value pairs of its rows, as they stand in the CSV
// (tags without "=", values trimmed), e.g. {"NOND","101"}, {"NONB","0"}, {"DIR.","X"}, {"NMDL","FEM"}.
struct table_ident {
    std::vector<std::pair<std::string, std::string>> fields;
};

// One data cell per row: a line of a chart.
struct table_series {
    std::string label;       // its cell of label row 1, trimmed ("ACCELE", "AMPL-X", "PHASE-X", "SA-X" ...)
    std::string unit;        // its cell of label row 2, trimmed (may be empty)
    std::size_t ident = 0;   // index into csv_table::idents (the two cells of a pair share one)
    std::vector<double> values;  // one per row read; NaN where a cell holds no value (below)
    std::size_t peak_row = 0;    // first row of the largest absolute value
    std::string peak_text;       // that cell as it stands in the file, trimmed
    std::string peak_at_text;    // the first cell of that row as it stands, trimmed
    // Cells of a field overflow (asterisks), NaN, Infinity or beyond the range of a double: NaN
    // in values, never the peak. A series of nothing else has no peak (peak texts empty).
    std::size_t no_value_cells = 0;
};

struct csv_table {
    std::string kind_line;    // header line 1, e.g. "TIME HISTORY --- ACCELERATION, IOUT=NC1=  1"
    std::string title_line;   // "TITLE:..."
    std::string factor_line;  // "FACTER=   1.000"
    std::string axis_label;   // first cell of label row 1, trimmed: TIME, FREQUENCY, PERIOD, LAG TIME
    std::string axis_unit;    // first cell of label row 2, trimmed: (S), (Hz), (T)
    // True when the two label rows were read. A frequency table of kop other than 0-2 has none:
    // its pairs of cells are amplitude and phase, and labels and units stay empty.
    bool label_rows = false;
    std::vector<double> abscissa;  // first cell of each data row read (NaN as above)
    std::vector<table_ident> idents;
    std::vector<table_series> series;  // in the order of the cells of a data row
    // Where reading stopped early (1-based line number; 0 when the table was read whole) and why.
    std::size_t stop_line = 0;
    std::string note;
};

// Reads the bytes of one table. Never fails outright: what could be read is kept, and a damaged
// or edited table sets stop_line and note. Continued rows (past 99 or 999 cells) are joined.
csv_table read_csv_table(std::string_view bytes);
