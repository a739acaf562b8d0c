#include "suite/run_measures.h"

#include <map>

#include "run/run_listing.h"
#include "run/whole_file.h"
#include "tables/csv_table.h"
#include "tables/history_kind.h"

namespace fs = std::filesystem;

namespace {

// The input motion of the analysis: the tables of kind 9.
constexpr int input_motion = 9;

std::string column_prefix(int request, const csv_table& t, const table_series& s) {
    std::string nond, dir;
    for (const auto& [tag, value] : t.idents[s.ident].fields) {
        if (tag == "NOND") nond = value;
        if (tag == "DIR.") dir = value;
    }
    std::string p = "R" + std::to_string(request);
    ((((p += ' ') += nond) += '-') += dir) += ' ';
    return p;
}

}  // namespace

measure_columns measure_runs(const std::vector<suite_run>& runs, const std::vector<run_status>& status,
                             const fs::path& suite_folder, const measure_options& o) {
    measure_columns m;
    if (!measures_wanted(o)) return m;
    const std::vector<std::string> names = measure_names(o);
    std::map<std::string, std::size_t> column_of;
    // Per run, the cells of each column it has.
    std::vector<std::map<std::size_t, std::vector<std::string>>> found(runs.size());
    std::string list, table;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        if (status[k].state != run_state::ok) continue;
        const run_place p = place_of(runs[k], suite_folder);
        if (error_number(read_whole_file(p.list, list)) != 0) continue;
        for (const listed_request& r : read_run_listing(list).requests) {
            if (r.iout != input_motion || r.main_table.empty()) continue;
            const fs::path name = p.list.parent_path() / fs::path(r.main_table).filename();
            if (error_number(read_whole_file(name, table)) != 0) continue;
            const csv_table t = read_csv_table(table);
            if (t.stop_line != 0) continue;
            for (const table_series& s : t.series) {
                const std::string prefix = column_prefix(r.number, t, s);
                const auto [at, fresh] = column_of.emplace(prefix, column_of.size());
                if (fresh)
                    for (const std::string& n : names) m.header.push_back(prefix + n);
                const bool acceleration = is_acceleration_history(t.kind_line, s.unit);
                found[k][at->second] = measure_cells(measure_history(t.abscissa, s.values, acceleration, o));
            }
        }
    }
    const std::vector<std::string> blank(names.size());
    m.cells.resize(runs.size());
    for (std::size_t k = 0; k < runs.size(); ++k)
        for (std::size_t c = 0; c < column_of.size(); ++c) {
            const auto it = found[k].find(c);
            const std::vector<std::string>& cells = it != found[k].end() ? it->second : blank;
            m.cells[k].insert(m.cells[k].end(), cells.begin(), cells.end());
        }
    return m;
}
