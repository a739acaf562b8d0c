#include "report/chart_plan.h"

#include <string_view>

namespace {

bool second_of_pair(const table_series& s) {
    const std::string_view l = s.label;
    return l.substr(0, 6) == "PHASE-" || l.substr(0, 5) == "IMAG-";
}

}  // namespace

std::vector<planned_chart> plan_charts(const csv_table& t) {
    std::vector<planned_line> lines;
    bool paired = false;
    for (std::size_t i = 0; i < t.series.size(); ++i) {
        // The second cell of a pair shares the identification of the first; a table without
        // label rows (a kop other than 0-2) shows it by that alone.
        const bool shares = !lines.empty() && lines.back().first != no_series && lines.back().second == no_series &&
                            t.series[lines.back().first].ident == t.series[i].ident;
        if (!shares && !second_of_pair(t.series[i])) {
            lines.push_back({i, no_series});
            continue;
        }
        paired = true;
        // The partner is the latest line of the same identification still alone.
        auto alone_of_same = [&](const planned_line& l) {
            return l.first != no_series && l.second == no_series && t.series[l.first].ident == t.series[i].ident;
        };
        std::size_t k = lines.size();
        while (k > 0 && !alone_of_same(lines[k - 1])) --k;
        if (k > 0) lines[k - 1].second = i;
        else lines.push_back({no_series, i});  // a phase without its amplitude still shows
    }
    std::vector<planned_chart> charts;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k % lines_per_chart == 0) charts.push_back({paired, {}});
        charts.back().lines.push_back(lines[k]);
    }
    return charts;
}
