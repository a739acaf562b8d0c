/*
 * Collects the intensity measures shown under acceleration charts and writes them as an HTML
 * table. read_sheet_measures takes them from the measures sheet, while add_table_measures computes
 * them from a table. Both fill the same map, keyed by table name and 1-based column, with cells in
 * the order of `names`. put_chart_measures then writes one row, in the line's colour, for each
 * chart line found in that map.
 */
#include "report/chart_measures.h"

#include <charconv>

#include "drawing/html_text.h"
#include "report/svg_chart.h"
#include "tables/history_kind.h"
#include "tables/plain_csv.h"

namespace {

constexpr std::string_view shown[] = {"pga", "pgv", "pgd", "arias", "d5_75", "d5_95", "cav", "housner_si", "tm"};

// The header cell `name` or `name [unit]`.
bool names(std::string_view cell, std::string_view name) {
    // For example, with the name "pga", the cells "pga" and "pga [g]" match, while "pgav" and
    // "pga[g]" do not.
    return cell == name || (cell.starts_with(name) && cell.substr(name.size()).starts_with(" ["));
}

}  // namespace

sheet_measures read_sheet_measures(std::string_view bytes) {
    sheet_measures m;
    const std::vector<std::vector<std::string>> rows = read_plain_csv(bytes);
    if (rows.empty()) return m;
    const std::vector<std::string>& head = rows[0];
    std::size_t table = head.size(), column = head.size();
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < head.size(); ++i) {
        if (head[i] == "table") table = i;
        if (head[i] == "column") column = i;
        for (std::string_view s : shown)
            if (names(head[i], s)) {
                at.push_back(i);
                m.names.push_back(head[i]);
            }
    }
    // A sheet lacking a table or column header, or any shown measure, gives an empty result, names
    // included.
    if (table == head.size() || column == head.size() || at.empty()) return {};
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string>& row = rows[r];
        // Rows whose length differs from the header's are skipped, so every index in `at` and the
        // table and column indices are in range.
        if (row.size() != head.size()) continue;
        bool measured = false;  // an acceleration: the other histories have none of these
        for (std::size_t i : at) measured = measured || !row[i].empty();
        if (!measured) continue;
        std::size_t j = 0;
        // The column must be a whole unsigned number filling the cell; "3" is kept, while "3a" or
        // an empty cell skips the row.
        const auto [end, ec] = std::from_chars(row[column].data(), row[column].data() + row[column].size(), j);
        if (ec != std::errc() || end != row[column].data() + row[column].size()) continue;
        std::vector<std::string>& cells = m.cells[{row[table], j}];
        // A later row for the same table and column replaces the earlier cells.
        cells.clear();
        for (std::size_t i : at) cells.push_back(row[i]);
    }
    return m;
}

void add_table_measures(sheet_measures& m, std::string_view file_name, const csv_table& t, const measure_options& o) {
    const std::vector<std::string> all = measure_names(o);
    std::vector<std::size_t> at;
    // `names` is rebuilt from the computed measure names, while map entries of other tables stay.
    m.names.clear();
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::string_view s : shown)
            if (names(all[i], s)) {
                at.push_back(i);
                m.names.push_back(all[i]);
            }
    for (std::size_t j = 0; j < t.series.size(); ++j) {
        // Only acceleration columns are measured; the others get no entry.
        if (!is_acceleration_history(t.kind_line, t.series[j].unit)) continue;
        const std::vector<std::string> row = measure_cells(measure_history(t.abscissa, t.series[j].values, true, o));
        std::vector<std::string>& cells = m.cells[{std::string(file_name), j + 1}];
        cells.clear();
        for (std::size_t i : at) cells.push_back(row[i]);
    }
}

void put_chart_measures(std::string& out, const sheet_measures& m, std::string_view file_name, const planned_chart& c) {
    std::vector<const std::vector<std::string>*> rows(c.lines.size(), nullptr);
    bool any = false;
    for (std::size_t k = 0; k < c.lines.size(); ++k) {
        if (c.lines[k].first == no_series) continue;
        // Chart lines hold 0-based series indices and the map holds 1-based columns, hence the +1.
        // A line holding only a second series is skipped.
        const auto it = m.cells.find({std::string(file_name), c.lines[k].first + 1});
        if (it == m.cells.end()) continue;
        rows[k] = &it->second;
        any = true;
    }
    if (!any) return;
    out += "<table class=\"legend\"><tr><th></th><th>column</th>";
    for (const std::string& name : m.names) put_cell(out, name, "th");
    out += "</tr>";
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (rows[k] == nullptr) continue;
        out += "<tr><td><svg width=\"24\" height=\"10\"><path d=\"M0,5h24\" stroke=\"";
        out += line_colour(k);
        out += "\" stroke-width=\"3\"/></svg></td>";
        put_cell(out, std::to_string(c.lines[k].first + 1));
        for (const std::string& cell : *rows[k]) put_cell(out, cell);
        out += "</tr>";
    }
    out += "</table>";
}
