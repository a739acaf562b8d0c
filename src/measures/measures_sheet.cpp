#include "measures/measures_sheet.h"

#include "tables/history_kind.h"
#include "tables/plain_csv.h"

namespace {

constexpr std::string_view ident_tags[] = {"NOND", "NONB", "DIR.", "NMDL"};

void put_row(std::string& out, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out += ',';
        put_csv_cell(out, cells[i]);
    }
    out += '\n';
}

}  // namespace

void put_sheet_header(std::string& out, const measure_options& o) {
    std::vector<std::string> cells = {"request", "table", "column", "nond", "nonb", "dir", "nmdl", "quantity"};
    for (std::string& name : measure_names(o)) cells.push_back(std::move(name));
    put_row(out, cells);
}

left_out_cells put_table_rows(std::string& out, int request, std::string_view table_name, const csv_table& t,
                              const measure_options& o) {
    left_out_cells left;
    const std::string quantity = history_quantity(t.kind_line);
    if (quantity.empty()) return left;
    for (std::size_t j = 0; j < t.series.size(); ++j) {
        const table_series& s = t.series[j];
        std::vector<std::string> cells = {std::to_string(request), std::string(table_name), std::to_string(j + 1)};
        for (std::string_view tag : ident_tags) {
            std::string value;
            if (s.ident < t.idents.size())
                for (const auto& f : t.idents[s.ident].fields)
                    if (f.first == tag) value = f.second;
            cells.push_back(std::move(value));
        }
        cells.push_back(quantity);
        const history_measures m =
            measure_history(t.abscissa, s.values, is_acceleration_history(t.kind_line, s.unit), o);
        for (std::string& c : measure_cells(m)) cells.push_back(std::move(c));
        put_row(out, cells);
        if (m.left_out > 0) {
            left.cells += m.left_out;
            left.columns.push_back(j + 1);
        }
    }
    return left;
}
