#include "tables/csv_table.h"

#include <cmath>
#include <cstring>
#include <string>

#include "tables/table_cells.h"

namespace {

// A row holds at most 999 columns of two cells each after its first cell; a longer one is
// not a table of the converter, and is not kept in memory cell by cell.
constexpr std::size_t max_cells = 1 + 2 * 999;

// A long row goes on in a further line after 99 cells (spectrum tables) or 999 values (main
// frequency tables).
bool is_break(std::size_t cells) { return cells == 99 || cells == 999; }

// A row joined over the lines it spans, its cells read as numbers on the way.
struct table_row {
    struct line_start {
        std::size_t number;      // of the line
        std::size_t first_cell;  // index of its first cell in the row
    };
    std::vector<std::string_view> cells;
    std::vector<double> values;  // of the cells; NaN where there is none
    static constexpr std::size_t none = static_cast<std::size_t>(-1);
    std::size_t text_cell = none;  // the first cell that is not a number
    std::vector<line_start> lines;

    void clear() {
        cells.clear();
        values.clear();
        lines.clear();
        text_cell = none;
    }
    // Adds the cells of a line, at most up to `room` in all; returns how many it has.
    std::size_t add(std::size_t number, std::string_view line, std::size_t room);
    // The line of cell i and its place in that line, 1-based, as a spreadsheet shows them.
    std::pair<std::size_t, std::size_t> where(std::size_t i) const {
        std::size_t k = 0;
        while (k + 1 < lines.size() && lines[k + 1].first_cell <= i) ++k;
        return {lines[k].number, i - lines[k].first_cell + 1};
    }
};

// The bulk of the work: a plain number that ends where its cell ends is the cell; anything else
// is looked at closer.
std::size_t table_row::add(std::size_t number, std::string_view line, std::size_t room) {
    lines.push_back({number, cells.size()});
    std::size_t n = 0;
    const char* p = line.data();
    const char* const end = p + line.size();
    for (; p < end; ++n) {
        const char* q = p;
        while (q < end && *q == ' ') ++q;
        double v = 0;
        const char* cell_end = q;
        cell_number kind = cell_number::value;
        if (!plain_number(cell_end, end, v) || cell_end == end || *cell_end != ',') {
            const void* comma = std::memchr(p, ',', static_cast<std::size_t>(end - p));
            cell_end = comma != nullptr ? static_cast<const char*>(comma) : end;
            kind = read_number({p, static_cast<std::size_t>(cell_end - p)}, v);
        }
        if (cells.size() < room) {
            if (kind == cell_number::not_number && text_cell == none) text_cell = cells.size();
            cells.emplace_back(p, static_cast<std::size_t>(cell_end - p));
            values.push_back(v);
        }
        p = cell_end == end ? end : cell_end + 1;
    }
    return n;
}

struct peak_mark {
    double abs = -1;
    std::size_t row = 0;
    std::string_view cell, at;
};

enum class got { row, end, bad };

struct table_reader {
    line_cursor cur;
    csv_table& t;
    std::size_t expected = 0;  // cells of every row: those of the identification rows
    table_row row;
    std::vector<peak_mark> peaks;

    table_reader(std::string_view bytes, csv_table& table) : cur(bytes), t(table) {}

    bool stop(std::size_t line, const std::string& why) {
        t.stop_line = line;
        t.note = "line " + std::to_string(line) + ": " + why;
        return false;
    }
    bool ended_in(const char* part) { return stop(cur.number + 1, std::string("the table ends in its ") + part); }

    bool header();
    bool ident_rows();
    bool label_rows(bool& first_is_data);
    void data_rows(bool first_is_data);
    got read_row();
    void keep_row();
    void keep_peaks();
};

bool table_reader::header() {
    std::string_view line, kind;
    if (!cur.next(line)) return stop(1, "the file is empty");
    // A transfer function of an element code up to 60 has no kind line.
    if (!line.starts_with("TITLE:")) {
        kind = line;
        if (!cur.next(line)) return ended_in("header");
    }
    if (!line.starts_with("TITLE:")) return stop(cur.number, "expected the TITLE: line");
    t.kind_line = kind;
    t.title_line = line;
    if (!cur.next(line)) return ended_in("header");
    if (!line.starts_with("FACTER=")) return stop(cur.number, "expected the FACTER= line");
    t.factor_line = line;
    if (!cur.next(line)) return ended_in("header");
    if (!is_empty_line(line)) return stop(cur.number, "expected an empty line");
    return true;
}

// The identification rows up to the empty line after them. A row starts with a blank cell; a
// line that starts with a filled one goes on with the row before it. False when there is nothing
// more to read: a table of no columns ends after its header.
bool table_reader::ident_rows() {
    struct ident_row {
        std::size_t line;
        std::vector<std::string_view> cells;
    };
    std::vector<ident_row> rows;
    std::string_view line, cell;
    while (true) {
        if (!cur.next(line)) return rows.empty() ? false : ended_in("identification rows");
        if (is_empty_line(line)) {
            if (rows.empty()) return stop(cur.number, "expected the identification rows");
            break;
        }
        std::string_view rest = line;
        next_cell(rest, cell);
        if (trim_cell(cell).empty())
            rows.push_back({cur.number, {}});
        else if (rows.empty())
            return stop(cur.number, "expected the identification rows");
        std::vector<std::string_view>& cells = rows.back().cells;
        for (rest = line; next_cell(rest, cell);) {
            if (cells.size() == max_cells)
                return stop(cur.number, "more than " + std::to_string(max_cells) + " cells in a row");
            cells.push_back(cell);
        }
    }

    expected = rows.front().cells.size();
    if (expected < 2) return stop(rows.front().line, "identification row without columns");
    for (const ident_row& r : rows)
        if (r.cells.size() != expected)
            return stop(r.line, "identification row has " + std::to_string(r.cells.size()) + " cells, expected " +
                                    std::to_string(expected));

    // Columns by the first row: a blank cell belongs to the filled one after it (the pairs of
    // the frequency tables carry their tag over the second cell).
    std::vector<std::size_t> ident_of(expected);
    std::size_t open = 1;
    for (std::size_t p = 1; p < expected; ++p) {
        if (p + 1 < expected && trim_cell(rows.front().cells[p]).empty()) continue;
        for (; open <= p; ++open) ident_of[open] = t.idents.size();
        t.idents.emplace_back();
    }
    for (const ident_row& r : rows)
        for (std::size_t p = 1; p < expected; ++p) {
            const std::string_view c = trim_cell(r.cells[p]);
            if (c.empty()) continue;
            const std::size_t eq = c.find('=');
            const std::string_view tag = eq == std::string_view::npos ? std::string_view() : trim_cell(c.substr(0, eq));
            const std::string_view value = eq == std::string_view::npos ? c : trim_cell(c.substr(eq + 1));
            t.idents[ident_of[p]].fields.emplace_back(tag, value);
        }
    t.series.resize(expected - 1);
    for (std::size_t p = 1; p < expected; ++p) t.series[p - 1].ident = ident_of[p];
    return true;
}

// The next row, its continuation lines joined, holding exactly the expected cells.
got table_reader::read_row() {
    row.clear();
    std::string_view line;
    if (!cur.next(line)) return got::end;
    // Empty lines may end the table, not part it.
    if (is_empty_line(line)) {
        const std::size_t empty = cur.number;
        for (std::string_view more; cur.next(more);)
            if (!is_empty_line(more)) {
                stop(empty, "empty line among the rows");
                return got::bad;
            }
        return got::end;
    }
    std::size_t counted = row.add(cur.number, line, expected);
    const std::size_t step = counted - 1;
    bool goes_on = is_break(step);
    // A continuation line may be all blank cells (the unit row of real and imaginary parts).
    while (counted < expected && goes_on && cur.terminated && cur.next(line)) {
        const std::size_t n = row.add(cur.number, line, expected);
        counted += n;
        goes_on = n == step;
    }
    const std::size_t last = row.lines.back().number;
    if (counted != expected) {
        stop(last, "row has " + std::to_string(counted) + " cells, expected " + std::to_string(expected));
        return got::bad;
    }
    // The last line of a cut file: its last number may be cut as well.
    if (!cur.terminated && !line.ends_with(',')) {
        stop(last, "the row is cut short");
        return got::bad;
    }
    return got::row;
}

// The two label rows, when the table has them; first_is_data tells that the row read instead
// is the first data row.
bool table_reader::label_rows(bool& first_is_data) {
    const got g = read_row();
    if (g != got::row) return false;
    first_is_data = row.text_cell != 0;
    if (first_is_data) return true;
    t.axis_label = trim_cell(row.cells[0]);
    for (std::size_t j = 1; j < expected; ++j) t.series[j - 1].label = trim_cell(row.cells[j]);
    const std::size_t label_line = row.lines.front().number;
    switch (read_row()) {
        case got::end: return ended_in("label rows");
        case got::bad: return false;
        case got::row: break;
    }
    if (row.text_cell != 0)
        return stop(row.lines.front().number, "expected the unit row after the label row of line " +
                                                  std::to_string(label_line));
    t.axis_unit = trim_cell(row.cells[0]);
    for (std::size_t j = 1; j < expected; ++j) t.series[j - 1].unit = trim_cell(row.cells[j]);
    t.label_rows = true;
    return true;
}

void table_reader::keep_row() {
    const std::size_t r = t.abscissa.size();
    if (r == 0) {
        // Room for as many more rows of this length as the bytes left can hold.
        const std::string_view last = row.cells.back();
        const auto row_bytes = static_cast<std::size_t>(last.data() + last.size() - row.cells.front().data()) + 2;
        const std::size_t rows = 1 + cur.rest.size() / row_bytes;
        t.abscissa.reserve(rows);
        for (table_series& s : t.series) s.values.reserve(rows);
    }
    t.abscissa.push_back(row.values[0]);
    for (std::size_t j = 0; j + 1 < expected; ++j) {
        table_series& s = t.series[j];
        const double v = row.values[j + 1];
        s.values.push_back(v);
        if (std::isnan(v)) {
            ++s.no_value_cells;
            continue;
        }
        peak_mark& p = peaks[j];
        if (std::fabs(v) > p.abs) p = {std::fabs(v), r, row.cells[j + 1], row.cells[0]};
    }
}

void table_reader::data_rows(bool first_is_data) {
    peaks.assign(expected - 1, {});
    for (bool have = first_is_data;; have = false) {
        if (!have && read_row() != got::row) break;
        if (row.text_cell != table_row::none) {
            const auto [line, cell] = row.where(row.text_cell);
            stop(line, "cell " + std::to_string(cell) + " is not a number");
            break;
        }
        keep_row();
    }
    keep_peaks();
}

void table_reader::keep_peaks() {
    for (std::size_t j = 0; j < peaks.size(); ++j) {
        const peak_mark& p = peaks[j];
        if (p.abs < 0) continue;
        table_series& s = t.series[j];
        s.peak_row = p.row;
        s.peak_text = trim_cell(p.cell);
        s.peak_at_text = trim_cell(p.at);
    }
}

}  // namespace

csv_table read_csv_table(std::string_view bytes) {
    csv_table t;
    // A spreadsheet may put a byte-order mark in front.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    table_reader r(bytes, t);
    bool first_is_data = false;
    if (r.header() && r.ident_rows() && r.label_rows(first_is_data)) r.data_rows(first_is_data);
    return t;
}
