/*
 * Builds the rows of the measures sheet. The header holds the identification columns, then the
 * measure names. Each time-history table then gives one CSV row per column: its request, table and
 * column number, the NOND/NONB/DIR./NMDL identification, its quantity and its measure cells. All
 * columns of a table are measured before any of its rows is written, spread over threads when
 * there are enough columns.
 */
#include "measures/measures_sheet.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

#include "run/thread_budget.h"
#include "tables/history_kind.h"
#include "tables/plain_csv.h"

namespace {

// The identification labels looked up in each column's ident fields, in the order of the nond,
// nonb, dir and nmdl header cells.
constexpr std::string_view ident_tags[] = {"NOND", "NONB", "DIR.", "NMDL"};

void put_row(std::string& out, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out += ',';
        put_csv_cell(out, cells[i]);
    }
    out += '\n';
}

// The measures of every column. Many columns run side by side, each on one thread: both cores stay
// busy without the waits at the end of every column that sharing one column's periods costs.
std::vector<history_measures> measure_columns(const csv_table& t, const measure_options& o) {
    std::vector<history_measures> ms(t.series.size());
    // The thread count is the lesser of the hardware count (at least 1) and thread_budget().
    const std::size_t threads =
        std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), static_cast<std::size_t>(thread_budget()));
    auto one = [&](std::size_t j, bool one_thread) {
        const table_series& s = t.series[j];
        ms[j] = measure_history(t.abscissa, s.values, is_acceleration_history(t.kind_line, s.unit), o, one_thread);
    };
    // A few columns would leave cores idle at the end: those share each column's periods instead.
    if (threads < 2 || ms.size() < 4 * threads) {
        for (std::size_t j = 0; j < ms.size(); ++j) one(j, false);
        return ms;
    }
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // Each thread claims the next column from the shared counter until the counter passes the
        // last column, so each column is measured by exactly one thread.
        for (std::size_t j; (j = next.fetch_add(1)) < ms.size();) one(j, true);
    };
    std::vector<std::thread> others;
    for (std::size_t k = 1; k < threads; ++k) {
        try {
            others.emplace_back(work);
        } catch (const std::system_error&) {
            // If a thread cannot be started, the threads already started and this one still share
            // all the columns.
            break;
        }
    }
    work();
    for (std::thread& th : others) th.join();
    return ms;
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
    const std::vector<history_measures> ms = measure_columns(t, o);
    for (std::size_t j = 0; j < t.series.size(); ++j) {
        const table_series& s = t.series[j];
        std::vector<std::string> cells = {std::to_string(request), std::string(table_name), std::to_string(j + 1)};
        for (std::string_view tag : ident_tags) {
            // A missing tag, or an ident index past t.idents, leaves the cell empty; a tag found
            // twice takes its last value.
            std::string value;
            if (s.ident < t.idents.size())
                for (const auto& f : t.idents[s.ident].fields)
                    if (f.first == tag) value = f.second;
            cells.push_back(std::move(value));
        }
        cells.push_back(quantity);
        const history_measures& m = ms[j];
        for (std::string& c : measure_cells(m)) cells.push_back(std::move(c));
        put_row(out, cells);
        if (m.left_out > 0) {
            left.cells += m.left_out;
            left.columns.push_back(j + 1);
        }
    }
    return left;
}
