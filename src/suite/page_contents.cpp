/*
 * Builds the page model of a gathered suite in two passes that share the `where` map. The first
 * pass lists each run with its label, group, status text, measure cells and, when one exists, a
 * link to its report. It also makes one chart for each group and request of the main-table
 * statistics (those with an empty table name), with columns in the order of `stats`. The second
 * pass walks the gathered peaks and adds each one to the column whose group, request and column
 * key it matches.
 */
#include "suite/page_contents.h"

#include <cmath>
#include <map>

namespace fs = std::filesystem;

namespace {

// The kind, followed by each non-empty qualifier under its tag, in a fixed order; kind "X" with
// only dir "Y" gives "X DIR Y".
std::string column_name(const column_id& id) {
    std::string s = id.kind;
    for (const auto& [tag, value] : {std::pair{" NOND ", &id.nond}, std::pair{" NONB ", &id.nonb},
                                     std::pair{" DIR ", &id.dir}, std::pair{" NMDL ", &id.nmdl}})
        if (!value->empty()) s.append(tag).append(*value);
    return s;
}

// The separator byte keeps group, request and key apart in one map key; with an empty key the
// result names a whole chart.
std::string bucket_key(const std::string& group, int request, const std::string& key) {
    return group + '\x1e' + std::to_string(request) + '\x1e' + key;
}

}  // namespace

suite_page page_contents(const std::vector<suite_run>& runs, const suite_gather& g, const std::vector<peak_stats>& stats,
                         const measure_columns& measures, const fs::path& suite_folder, code_rule rule) {
    suite_page p;
    p.measure_names = measures.header;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        page_run r{runs[k].label, runs[k].group, status_text(g.status[k]), {}, {}};
        // The cells are empty when no measures were asked for, and r.measures then stays empty.
        if (k < measures.cells.size()) r.measures = measures.cells[k];
        const run_place place = place_of(runs[k], suite_folder);
        fs::path report = place.list;
        // STEM.lst becomes STEM, then STEM_report.html, in the list file's folder.
        report.replace_extension();
        report += "_report.html";
        std::error_code ec;
        // A failing exists() counts as absent; the link is relative to the suite folder, with
        // forward slashes.
        if (fs::exists(report, ec)) r.report = fs::relative(report, suite_folder, ec).generic_string();
        p.runs.push_back(std::move(r));
    }
    // The main tables' columns, a chart per group and request, in the order of the statistics.
    std::map<std::string, std::pair<std::size_t, std::size_t>> where;  // column -> request, column
    std::map<std::string, std::size_t> chart_of;                       // group and request -> request
    for (const peak_stats& s : stats) {
        // Only main tables are charted; a non-empty table name means some other table.
        if (!s.table.empty()) continue;
        const std::string chart = bucket_key(s.group, s.request, "");
        // A chart already seen keeps its index; a new one gets the next free index, which the push
        // below fills.
        auto [at, made] = chart_of.emplace(chart, p.requests.size());
        if (made) {
            page_request q;
            q.title = (s.group.empty() ? "" : "group " + s.group + ", ") + "request " + std::to_string(s.request) +
                      ": peaks of each column";
            p.requests.push_back(std::move(q));
        }
        // The reference is taken only after any push_back, so it points into the vector as it now
        // stands.
        page_request& q = p.requests[at->second];
        where[bucket_key(s.group, s.request, s.id.key)] = {at->second, q.columns.size()};
        // Peaks start empty and are filled by the loop below; design_value takes the count, mean
        // and maximum under the chosen rule.
        q.columns.push_back({column_name(s.id), {}, s.mean, s.p16, s.p84, design_value(rule, s.n, s.mean, s.max)});
    }
    for (const table_peak& pk : g.peaks) {
        // NaN peaks and peaks of other tables are passed over; pk.run must index `runs`, since the
        // group comes from there.
        if (!pk.table.empty() || std::isnan(pk.value)) continue;
        const auto it = where.find(bucket_key(runs[pk.run].group, pk.request, pk.id.key));
        // Stored as magnitudes; a peak with no matching column from the statistics is dropped.
        if (it != where.end()) p.requests[it->second.first].columns[it->second.second].peaks.push_back(std::fabs(pk.value));
    }
    return p;
}
