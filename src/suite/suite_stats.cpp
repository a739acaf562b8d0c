/*
 * Groups each finite peak and each spectrum curve of the gathered runs into buckets keyed by
 * group, request, table and column, then reduces each bucket to statistics. Both public functions
 * build a buckets object from the runs and feed it items in gathering order, so each bucket's
 * number equals its place in the stats vector. They fill the stats and then reorder them with
 * order(), which puts groups in order of their first run and keeps keys inside a group in order of
 * first appearance. Peak buckets get moments, extremes and a lognormal fit. Spectrum buckets get a
 * mean, median and percentiles at each abscissa, unless their runs' abscissas disagree.
 */
#include "suite/suite_stats.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "suite/sample_stats.h"

namespace {

constexpr double undefined = std::numeric_limits<double>::quiet_NaN();

// Members of the same (group, request, table, column), in buckets ordered by the group's first
// run, then by the first appearance of the key.
class buckets {
public:
    // Gives each run the rank of its group, which is the number of distinct groups seen before
    // that group first appeared: groups a, b, a give ranks 0, 1, 0, since emplace keeps the first
    // rank of a repeated group.
    explicit buckets(const std::vector<suite_run>& runs) {
        std::map<std::string, std::size_t> rank;
        for (const suite_run& r : runs) group_rank_.push_back(rank.emplace(r.group, rank.size()).first->second);
    }
    // The bucket of an item of run `run`; `fresh` when this call made it.
    std::size_t of(std::size_t run, int request, const std::string& table, const column_id& id,
                   const std::vector<suite_run>& runs, bool& fresh) {
        // A control character joins the four parts so that keys built from different parts cannot
        // run together. The group, not the run, enters the key, so the same column from several
        // runs of one group lands in one bucket.
        const std::string key = runs[run].group + '\x1e' + std::to_string(request) + '\x1e' + table + '\x1e' + id.key;
        // A new key gets the next bucket number, ranks_.size(), so buckets are numbered 0, 1, 2 in
        // order of first appearance, matching the order in which callers append to their stats
        // vectors.
        const auto [at, made] = index_.emplace(key, ranks_.size());
        fresh = made;
        if (made) ranks_.push_back(group_rank_[run]);
        return at->second;
    }
    // The buckets in output order.
    std::vector<std::size_t> order() const {
        std::vector<std::size_t> o(ranks_.size());
        for (std::size_t i = 0; i < o.size(); ++i) o[i] = i;
        // The sort is stable, so first-appearance order survives within a group: buckets made as
        // (b,x), (a,y), (b,z) with ranks 1, 0, 1 come out as 1, 0, 2.
        std::stable_sort(o.begin(), o.end(), [&](std::size_t a, std::size_t b) { return ranks_[a] < ranks_[b]; });
        return o;
    }

private:
    std::vector<std::size_t> group_rank_;  // per run
    std::map<std::string, std::size_t> index_;
    std::vector<std::size_t> ranks_;       // per bucket
};

void put_lognormal(peak_stats& s, const std::vector<double>& abs_peaks) {
    std::vector<double> logs;
    for (double a : abs_peaks) {
        // The test !(a > 0) also catches NaN. One zero or negative magnitude leaves the log
        // undefined, so all four lognormal values become NaN rather than giving a partial fit.
        if (!(a > 0)) {
            s.ln_median = s.beta = s.p16 = s.p84 = undefined;
            return;
        }
        logs.push_back(std::log(a));
    }
    // The lognormal median is the geometric mean: for peaks 1 and 4 the logs 0 and 1.386 average
    // 0.693, and exp gives 2.
    s.ln_median = std::exp(sample_mean(logs));
    s.beta = sample_sd(logs);
    // p16 and p84 lie one log standard deviation either side of the median, so whatever beta is,
    // NaN included, carries into both.
    s.p16 = s.ln_median * std::exp(-s.beta);
    s.p84 = s.ln_median * std::exp(s.beta);
}

}  // namespace

std::vector<peak_stats> peak_statistics(const std::vector<suite_run>& runs, const suite_gather& g) {
    buckets b(runs);
    std::vector<peak_stats> stats;
    std::vector<std::vector<const table_peak*>> members;
    for (const table_peak& p : g.peaks) {
        // NaN peaks are dropped before bucketing, so a run lacking a value adds nothing and n
        // counts only runs that hold a number.
        if (std::isnan(p.value)) continue;
        bool fresh = false;
        const std::size_t k = b.of(p.run, p.request, p.table, p.id, runs, fresh);
        // A fresh bucket's index k equals stats.size() before this push, which keeps stats and
        // members aligned with bucket numbers.
        if (fresh) {
            peak_stats& s = stats.emplace_back();
            s.group = runs[p.run].group;
            s.request = p.request;
            s.table = p.table;
            s.id = p.id;
            members.emplace_back();
        }
        members[k].push_back(&p);
    }
    for (std::size_t k = 0; k < stats.size(); ++k) {
        peak_stats& s = stats[k];
        std::vector<double> a;
        const table_peak* top = nullptr;
        for (const table_peak* p : members[k]) {
            a.push_back(std::fabs(p->value));
            // The strict > keeps the earliest member on a tie, and members come in gathering
            // order, which decides the run named in max_label. Each bucket got a member when it
            // was made, so top is set and a is not empty below.
            if (top == nullptr || a.back() > std::fabs(top->value)) top = p;
        }
        s.n = a.size();
        s.mean = sample_mean(a);
        s.sd = sample_sd(a);
        s.max = std::fabs(top->value);
        s.max_label = runs[top->run].label;
        put_lognormal(s, a);
        // Mean, sd and the lognormal fit do not depend on order; median and min need the sorted
        // magnitudes.
        std::sort(a.begin(), a.end());
        s.median = sorted_median(a);
        s.min = a.front();
    }
    std::vector<peak_stats> ordered;
    // Each bucket index appears once in order(), so every stats entry is moved out exactly once.
    for (std::size_t k : b.order()) ordered.push_back(std::move(stats[k]));
    return ordered;
}

std::vector<spectrum_stats> spectrum_statistics(const std::vector<suite_run>& runs, const suite_gather& g) {
    buckets b(runs);
    std::vector<spectrum_stats> stats;
    // Per bucket: the curves (spectrum, column) of its runs.
    std::vector<std::vector<std::pair<const run_spectrum*, std::size_t>>> members;
    for (const run_spectrum& sp : g.spectra)
        for (std::size_t c = 0; c < sp.ids.size(); ++c) {
            bool fresh = false;
            const std::size_t k = b.of(sp.run, sp.request, sp.table, sp.ids[c], runs, fresh);
            if (fresh) {
                spectrum_stats& s = stats.emplace_back();
                s.group = runs[sp.run].group;
                s.request = sp.request;
                s.table = sp.table;
                s.id = sp.ids[c];
                members.emplace_back();
            }
            members[k].emplace_back(&sp, c);
        }
    for (std::size_t k = 0; k < stats.size(); ++k) {
        spectrum_stats& s = stats[k];
        const run_spectrum& first = *members[k].front().first;
        // Abscissas must match exactly, in length and element by element, with NaN taken as equal
        // to NaN. The first member that differs names the run in the note.
        const auto differs = std::find_if(members[k].begin(), members[k].end(), [&](const auto& m) {
            return !std::equal(m.first->abscissa.begin(), m.first->abscissa.end(), first.abscissa.begin(),
                               first.abscissa.end(), [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); });
        });
        if (differs != members[k].end()) {
            s.note = "abscissa of run " + runs[differs->first->run].label + " differs from that of run " +
                     runs[first.run].label + ": not combined";
            // A mismatched bucket keeps its note and has no points, but it still takes its place
            // in the output order.
            continue;
        }
        std::vector<double> v;
        // At each abscissa only curves with a value count, so n at a point may be below the bucket
        // size: 3 runs with one NaN at 0.5 s give n = 2 there.
        for (std::size_t i = 0; i < first.abscissa.size(); ++i) {
            v.clear();
            for (const auto& [sp, c] : members[k])
                if (!std::isnan(sp->values[c][i])) v.push_back(sp->values[c][i]);
            spectrum_point pt;
            pt.abscissa = first.abscissa[i];
            pt.n = v.size();
            pt.mean = sample_mean(v);
            std::sort(v.begin(), v.end());
            pt.median = sorted_median(v);
            pt.p16 = sorted_quantile(v, 0.16);
            pt.p84 = sorted_quantile(v, 0.84);
            s.points.push_back(pt);
        }
    }
    std::vector<spectrum_stats> ordered;
    for (std::size_t k : b.order()) ordered.push_back(std::move(stats[k]));
    return ordered;
}
