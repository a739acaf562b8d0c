// The table reader on every table kind and layout the converter writes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "e2e/analysis_fixture.h"
#include "tables/csv_table.h"
#include "tables/table_texts.h"

namespace {

using table_texts::lines_of;

// Strips spaces only, not tabs, from both ends; an empty or all-space view gives "". Example: "
// ab " has b = 2 and last non-space 3, so substr(2, 2) gives "ab".
std::string trimmed(std::string_view s) {
    const std::size_t b = s.find_first_not_of(' ');
    return b == std::string_view::npos ? "" : std::string(s.substr(b, s.find_last_not_of(' ') - b + 1));
}

// The cells of a table as they stand, found by a rule of their own: the identification rows are
// the lines between the first two empty lines, the label and data rows the lines after them.
// Each part is joined into one text (a continuation line starts directly with the next cell) and
// cut after every comma.
struct flat_table {
    // Cells in reading order: ident holds the identification rows, body the label, unit and data
    // rows. Row boundaries are not kept, so callers find them by counting cells of the row width.
    std::vector<std::string> ident, body;
};

// Joins lines [from, to) with no separator, so a continuation line's first cell runs straight on
// from the previous line's text. Only text before a comma becomes a cell, so a row ending in a
// comma gives no empty cell after it. Example: lines "a,b," and "c," join to "a,b,c," and give
// {"a", "b", "c"}.
std::vector<std::string> cells_of(const std::vector<std::string>& lines, std::size_t from, std::size_t to) {
    std::string all;
    for (std::size_t i = from; i < to; ++i) all += lines[i];
    std::vector<std::string> cells;
    // b is where the current cell starts and c the comma that ends it; the next cell starts just
    // past that comma.
    for (std::size_t b = 0, c; (c = all.find(',', b)) != std::string::npos; b = c + 1) cells.push_back(all.substr(b, c - b));
    return cells;
}

flat_table flatten(const std::string& text) {
    const std::vector<std::string> lines = lines_of(text);
    // e1 is the index of the first empty line and e2 of the next one after it.
    std::size_t e1 = 0;
    while (!lines[e1].empty()) ++e1;
    std::size_t e2 = e1 + 1;
    while (!lines[e2].empty()) ++e2;
    return {cells_of(lines, e1 + 1, e2), cells_of(lines, e2 + 1, lines.size())};
}

// One expected table shape: cols identification columns of per_column series each, rows data rows,
// whether a kind line precedes the title, whether label and unit rows exist, the axis label and
// unit, and the identification tags in order.
struct layout_case {
    const char* name;
    std::function<std::string()> table;
    std::size_t cols, per_column, rows;
    bool kind_line, label_rows;
    const char *axis_label, *axis_unit;
    // Label and unit of the first and the second cell of the first column (the same cell twice
    // when a column has one).
    const char *label0, *unit0, *label1, *unit1;
    std::vector<std::string> tags;
};

// The tag list most cases expect; SPEC tables add a DUMP row and code 45 has no NONB row.
const std::vector<std::string> point_tags = {"NOND", "NONB", "DIR.", "NMDL"};

// Captures its arguments by value, so the text is built only when the case runs, each build going
// through table_run's temp file.
std::function<std::string()> main_of(const char* nameh, int iout, int kop, int cols, int rows) {
    return [=] { return table_texts::main_table(nameh, iout, kop, cols, rows); };
}
std::function<std::string()> spectrum_of(bool eres, int kind, int cols) {
    return [=] { return table_texts::spectrum_table(eres, kind, cols); };
}

// Reads the table and checks every part of it against the cells of the text.
void expect_read_whole(const layout_case& c) {
    SCOPED_TRACE(c.name);
    const std::string text = c.table();
    const csv_table t = read_csv_table(text);
    // A complete read leaves note empty and stop_line at 0.
    EXPECT_EQ(t.note, "");
    EXPECT_EQ(t.stop_line, 0u);

    const std::vector<std::string> lines = lines_of(text);
    const std::size_t h = c.kind_line ? 1 : 0;
    EXPECT_EQ(t.kind_line, c.kind_line ? lines[0] : "");
    EXPECT_EQ(t.title_line, lines[h]);
    EXPECT_EQ(t.factor_line, lines[h + 1]);

    const flat_table f = flatten(text);
    // Each row holds one abscissa cell and then one cell per series. Example: FOUR kop 1 with 3
    // columns has 6 series, so width is 7.
    const std::size_t series = c.cols * c.per_column, width = series + 1;
    ASSERT_EQ(t.series.size(), series);
    ASSERT_EQ(t.idents.size(), c.cols);
    ASSERT_EQ(f.ident.size() % width, 0u);
    const std::size_t id_rows = f.ident.size() / width;
    for (std::size_t i = 0; i < c.cols; ++i) {
        ASSERT_EQ(t.idents[i].fields.size(), id_rows) << "column " << i;
        for (std::size_t k = 0; k < id_rows; ++k) {
            // The tag sits over the last cell of a column.
            const std::string cell = trimmed(f.ident[k * width + (i + 1) * c.per_column]);
            const std::size_t eq = cell.find('=');
            // The tag is what stands left of the first '=' and the value what stands right of it,
            // both trimmed.
            EXPECT_EQ(t.idents[i].fields[k].first, trimmed(cell.substr(0, eq)));
            EXPECT_EQ(t.idents[i].fields[k].second, trimmed(cell.substr(eq + 1)));
        }
    }
    std::vector<std::string> tags;
    for (const auto& [tag, value] : t.idents[0].fields) tags.push_back(tag);
    EXPECT_EQ(tags, c.tags);
    // Node numbers are written as 101 + j for column j, so the last of cols columns is 100 + cols.
    EXPECT_EQ(t.idents[0].fields[0].second, "101");
    EXPECT_EQ(t.idents.back().fields[0].second, std::to_string(100 + c.cols));
    // Series s belongs to column s / per_column. Example: with per_column 2, series 5 belongs to
    // column 2.
    for (std::size_t s = 0; s < series; ++s) EXPECT_EQ(t.series[s].ident, s / c.per_column);

    EXPECT_EQ(t.label_rows, c.label_rows);
    // A label row and a unit row each fill width cells at the start of the body.
    const std::size_t skip = c.label_rows ? 2 * width : 0;
    EXPECT_EQ(t.axis_label, c.axis_label);
    EXPECT_EQ(t.axis_unit, c.axis_unit);
    EXPECT_EQ(t.series[0].label, c.label0);
    EXPECT_EQ(t.series[0].unit, c.unit0);
    // per_column - 1 is the first column's last series, the same series as index 0 when a column
    // has one.
    EXPECT_EQ(t.series[c.per_column - 1].label, c.label1);
    EXPECT_EQ(t.series[c.per_column - 1].unit, c.unit1);
    if (c.label_rows)
        for (std::size_t s = 0; s < series; ++s) {
            // Cell 0 of each label row holds the axis entry, so series s is at s + 1, and in the
            // unit row at width + s + 1.
            EXPECT_EQ(t.series[s].label, trimmed(f.body[s + 1]));
            EXPECT_EQ(t.series[s].unit, trimmed(f.body[width + s + 1]));
        }

    ASSERT_EQ((f.body.size() - skip) % width, 0u);
    const std::size_t rows = (f.body.size() - skip) / width;
    EXPECT_EQ(rows, c.rows);
    ASSERT_EQ(t.abscissa.size(), rows);
    // cell(r, 0) is row r's abscissa and cell(r, s + 1) its value for series s.
    auto cell = [&](std::size_t r, std::size_t s) -> const std::string& { return f.body[skip + r * width + s]; };
    for (std::size_t s = 0; s < series; ++s) {
        const table_series& ts = t.series[s];
        ASSERT_EQ(ts.values.size(), rows);
        std::size_t peak = 0;
        for (std::size_t r = 0; r < rows; ++r) {
            const double v = std::stod(cell(r, s + 1));
            EXPECT_EQ(ts.values[r], v) << "series " << s << " row " << r;
            // A strict comparison keeps the earliest row when two values have the same magnitude.
            // These cells are all finite, which is why no_value_cells must be 0.
            if (std::fabs(v) > std::fabs(std::stod(cell(peak, s + 1)))) peak = r;
        }
        EXPECT_EQ(ts.no_value_cells, 0u);
        // A table with no rows has no peak, as in the case of one point whose table has 0 rows.
        if (rows == 0) continue;
        EXPECT_EQ(ts.peak_row, peak) << "series " << s;
        // peak_text keeps the cell as written, trimmed, and peak_at_text the abscissa cell of the
        // same row.
        EXPECT_EQ(ts.peak_text, trimmed(cell(peak, s + 1)));
        EXPECT_EQ(ts.peak_at_text, trimmed(cell(peak, 0)));
    }
    for (std::size_t r = 0; r < rows; ++r) EXPECT_EQ(t.abscissa[r], std::stod(cell(r, 0))) << "row " << r;
}

TEST(CsvTable, ReadsEveryLayoutTheWritersWrite) {
    // The tag order of SPEC tables, with a DUMP row at the end.
    const std::vector<std::string> spec_tags = {"NOND", "NONB", "DIR.", "NMDL", "DUMP"};
    // Fields in order: name, table builder, cols, per_column, expected rows, kind line, label
    // rows, axis label and unit, label and unit of series 0 and of the first column's last series,
    // tags.
    const layout_case cases[] = {
        {"WAVE", main_of("WAVE", 1, 0, 3, 40), 3, 1, 40, true, true, "TIME", "(S)", "ACCELE", "(L/T**2)", "ACCELE",
         "(L/T**2)", point_tags},
        {"SPEC", main_of("SPEC", 11, 0, 3, 40), 3, 1, 40, true, true, "FREQUENCY", "(Hz)", "ACCELE", "(L/T**2)",
         "ACCELE", "(L/T**2)", spec_tags},
        {"FOUR kop 0", main_of("FOUR", 21, 0, 3, 40), 3, 1, 40, true, true, "FREQUENCY", "(Hz)", "AMPL-X", "",
         "AMPL-X", "", point_tags},
        {"FOUR kop 1", main_of("FOUR", 21, 1, 3, 40), 3, 2, 40, true, true, "FREQUENCY", "(Hz)", "AMPL-X", "",
         "PHASE-X", "(DEG.)", point_tags},
        {"FOUR kop 2", main_of("FOUR", 21, 2, 3, 40), 3, 2, 40, true, true, "FREQUENCY", "(Hz)", "REAL-X", "",
         "IMAG-X", "", point_tags},
        {"AMPL kop 0", main_of("AMPL", 31, 0, 3, 40), 3, 1, 39, true, true, "FREQUENCY", "(Hz)", "AMPL-X", "",
         "AMPL-X", "", point_tags},
        {"AMPL kop 1", main_of("AMPL", 31, 1, 3, 40), 3, 2, 39, true, true, "FREQUENCY", "(Hz)", "AMPL-X", "",
         "PHASE-X", "(DEG.)", point_tags},
        {"AMPL kop 2", main_of("AMPL", 31, 2, 3, 40), 3, 2, 39, true, true, "FREQUENCY", "(Hz)", "REAL-X", "",
         "IMAG-X", "", point_tags},
        // Paired identification rows, no label rows, amplitude and phase.
        {"AMPL kop 5", main_of("AMPL", 31, 5, 3, 40), 3, 2, 39, true, false, "", "", "", "", "", "", point_tags},
        // No kind line, no NONB row.
        {"AMPL code 45", main_of("AMPL", 45, 0, 3, 40), 3, 1, 39, false, true, "FREQUENCY", "(Hz)", "AMPL-X", "",
         "AMPL-X", "", {"NOND", "DIR.", "NMDL"}},
        {"AMPL of one point", main_of("AMPL", 31, 1, 3, 1), 3, 2, 0, true, true, "FREQUENCY", "(Hz)", "AMPL-X", "",
         "PHASE-X", "(DEG.)", point_tags},
        // 1200 values a row: data rows (and the unit row of kop 2) go on after 999.
        {"AMPL kop 1, 600 columns", main_of("AMPL", 31, 1, 600, 6), 600, 2, 5, true, true, "FREQUENCY", "(Hz)",
         "AMPL-X", "", "PHASE-X", "(DEG.)", point_tags},
        {"FOUR kop 2, 600 columns", main_of("FOUR", 21, 2, 600, 6), 600, 2, 6, true, true, "FREQUENCY", "(Hz)",
         "REAL-X", "", "IMAG-X", "", point_tags},
        {"fpac 1", spectrum_of(false, 1, 3), 3, 1, 33, true, true, "FREQUENCY", "(Hz)", "AMPL-X", "(L/T)", "AMPL-X",
         "(L/T)", point_tags},
        {"fpac 2", spectrum_of(false, 2, 3), 3, 1, 33, true, true, "FREQUENCY", "(Hz)", "POWER-X", "(L/T)**2",
         "POWER-X", "(L/T)**2", point_tags},
        {"fpac 3", spectrum_of(false, 3, 3), 3, 1, 64, true, true, "LAG TIME", "(T)", "AUTOR-X", "", "AUTOR-X", "",
         point_tags},
        {"eres 1", spectrum_of(true, 1, 3), 3, 1, 12, true, true, "PERIOD", "(T)", "SA-X", "(L/T**2)", "SA-X",
         "(L/T**2)", point_tags},
        {"eres 2", spectrum_of(true, 2, 3), 3, 1, 12, true, true, "PERIOD", "(T)", "SV-X", "(L/T)", "SV-X", "(L/T)",
         point_tags},
        {"eres 3", spectrum_of(true, 3, 3), 3, 1, 12, true, true, "PERIOD", "(T)", "SD-X", "(L)", "SD-X", "(L)",
         point_tags},
        {"eres 4", spectrum_of(true, 4, 3), 3, 1, 12, true, true, "PERIOD", "(T)", "PSV-X", "(L/T)", "PSV-X", "(L/T)",
         point_tags},
        {"eres 5", spectrum_of(true, 5, 3), 3, 1, 12, true, true, "PERIOD", "(T)", "PSD-X", "(L)", "PSD-X", "(L)",
         point_tags},
        // Every row, identification and label rows too, goes on after 99 cells.
        {"fpac 1, 150 columns", spectrum_of(false, 1, 150), 150, 1, 33, true, true, "FREQUENCY", "(Hz)", "AMPL-X",
         "(L/T)", "AMPL-X", "(L/T)", point_tags},
        {"eres 1, 250 columns", spectrum_of(true, 1, 250), 250, 1, 12, true, true, "PERIOD", "(T)", "SA-X",
         "(L/T**2)", "SA-X", "(L/T**2)", point_tags},
    };
    for (const layout_case& c : cases) expect_read_whole(c);
}

// The three tables of a real run of the converter, read back whole.
TEST(CsvTable, ReadsTheTablesOfARun) {
    e2e::temp_dir d;
    e2e::write_file(d / "case1.inp", e2e::conversion_block(3, 20));
    e2e::write_results(d / "model.TP18", rfw::layout::dp, 3, 256);
    // The converter must exit with status 0 before its output files are read.
    ASSERT_EQ(e2e::run_csvconv(d.path(), {"case1.inp", "model.TP18"}, "").status, 0);
    const struct {
        const char* file;
        std::size_t rows;
        const char* axis;
    } tables[] = {{"case1_001.csv", 256, "TIME"}, {"case1_001_fpac1.csv", 129, "FREQUENCY"}, {"case1_001_eres1.csv", 20, "PERIOD"}};
    for (const auto& f : tables) {
        SCOPED_TRACE(f.file);
        const csv_table t = read_csv_table(e2e::read_file(d / f.file));
        EXPECT_EQ(t.note, "");
        EXPECT_EQ(t.axis_label, f.axis);
        // Every table of the run carries the same title line.
        EXPECT_EQ(t.title_line, "TITLE:STOREY ACCELERATIONS");
        EXPECT_EQ(t.abscissa.size(), f.rows);
        ASSERT_EQ(t.series.size(), 3u);
        for (const table_series& s : t.series) {
            EXPECT_EQ(s.values.size(), f.rows);
            // Each series must have a peak, so each holds at least one cell with a value.
            EXPECT_FALSE(s.peak_text.empty());
            EXPECT_FALSE(s.peak_at_text.empty());
        }
    }
}

// Cells without a value (a field overflow, NaN, Infinity) are kept as NaN and never the peak.
TEST(CsvTable, CellsWithoutValueAreNeverThePeak) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // Column 101 holds 1, NaN, -5, Infinity, 5 and column 102 holds no cell with a value.
    table_run run("K4", "WAVE", 1);
    run.add({101, 0, 1, 1}, {1.0f, nan, -5.0f, inf, 5.0f});
    run.add({102, 0, 1, 1}, {nan, -inf, nan, nan, nan});
    // nsize2 sets five rows, matching the five values of each column.
    run.g.nsize2 = 5;
    run.g.dt = 0.01;
    run.g.n2 = 1;
    const std::string text = run.text();
    // Row 1 must actually show NaN and -Infinity side by side, otherwise the read below would not
    // test such cells.
    ASSERT_NE(text.find("           NaN,     -Infinity,"), std::string::npos) << text;
    const csv_table t = read_csv_table(text);
    EXPECT_EQ(t.note, "");
    ASSERT_EQ(t.series.size(), 2u);
    const table_series &a = t.series[0], &b = t.series[1];
    EXPECT_TRUE(std::isnan(a.values[1]));
    EXPECT_TRUE(std::isnan(a.values[3]));
    EXPECT_EQ(a.no_value_cells, 2u);
    // |-5| equals |5|, and row 2 comes before row 4, so row 2 stays the peak.
    EXPECT_EQ(a.peak_row, 2u);
    EXPECT_EQ(a.peak_text, "-5.000000E+00");
    // With dt 0.01 the abscissa of row 2 is written as 0.03000.
    EXPECT_EQ(a.peak_at_text, "0.03000");
    // All five cells of column 102 lack a value, so it has no peak and both peak texts stay empty.
    EXPECT_EQ(b.no_value_cells, 5u);
    EXPECT_EQ(b.peak_text, "");
    EXPECT_EQ(b.peak_at_text, "");
}

}  // namespace
