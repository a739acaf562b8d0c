/*
 * Writes the suite's tables as CSV text, with one line per run, peak, statistics column or
 * spectrum point. A short-lived row object appends cells to the output with commas between them
 * and ends its line when it is destroyed, so each table line is built by one statement or one
 * scope. header() writes the fixed header line, with the six column-identity names between the
 * lead and trailing names.
 */
#include "suite/suite_tables.h"

#include <string_view>

#include "suite/csv_cells.h"

namespace {

// One line of a table, cell by cell; the line feed when it goes.
class row {
public:
    explicit row(std::string& out) : out_(out) {}
    row(const row&) = delete;
    row& operator=(const row&) = delete;
    // The line feed comes from the destructor: a temporary row(out) ends its line at the end of
    // its full expression, and a named row at the end of its scope. Copying is deleted so that no
    // line ends twice.
    ~row() { out_ += '\n'; }
    row& operator<<(std::string_view cell) {
        next();
        put_cell(out_, cell);
        return *this;
    }
    row& operator<<(double v) {
        next();
        put_number(out_, v);
        return *this;
    }
    row& operator<<(std::size_t n) { return *this << std::string_view(std::to_string(n)); }
    row& operator<<(int n) { return *this << std::string_view(std::to_string(n)); }
    // A column identity spreads over six cells, in the same order as the
    // kind,nond,nonb,dir,nmdl,damp part of header().
    row& operator<<(const column_id& id) { return *this << id.kind << id.nond << id.nonb << id.dir << id.nmdl << id.damp; }

private:
    void next() {
        // Only the first cell of a line goes without a leading comma.
        if (!first_) out_ += ',';
        first_ = false;
    }
    std::string& out_;
    bool first_ = true;
};

// A header of the lead cells, the column's identification, then the rest.
std::string header(std::string_view lead, std::string_view rest) {
    std::string h(lead);
    h.append(",kind,nond,nonb,dir,nmdl,damp,");
    h.append(rest);
    return h += '\n';
}

}  // namespace

std::string runs_table(const std::vector<suite_run>& runs, const std::vector<run_status>& status,
                       const measure_columns& measures) {
    std::string out;
    {
        // The braces destroy the header row, and so end its line, before the first run row starts.
        row h(out);
        h << "label" << "group" << "im" << "folder" << "status";
        for (const std::string& m : measures.header) h << m;
    }
    for (std::size_t k = 0; k < runs.size(); ++k) {
        row r(out);
        r << runs[k].label << runs[k].group << runs[k].im << runs[k].folder << status_text(status[k]);
        // A run without a row of measures still gets its five own cells but no measure cells, so
        // its line is shorter than the header.
        if (k < measures.cells.size())
            for (const std::string& c : measures.cells[k]) r << c;
    }
    return out;
}

std::string peaks_table(const std::vector<suite_run>& runs, const std::vector<table_peak>& peaks) {
    std::string out = header("group,label,im,request,table", "peak,at");
    for (const table_peak& p : peaks) {
        const suite_run& r = runs[p.run];
        row(out) << r.group << r.label << r.im << p.request << p.table << p.id << p.peak << p.at;
    }
    return out;
}

std::string stats_table(const std::vector<peak_stats>& stats, code_rule rule) {
    std::string out =
        header("group,request,table", "n,mean,median,sd,min,max,max_label,ln_median,beta,p16,p84,design_value");
    for (const peak_stats& s : stats)
        row(out) << s.group << s.request << s.table << s.id << s.n << s.mean << s.median << s.sd << s.min << s.max
                 << s.max_label << s.ln_median << s.beta << s.p16 << s.p84 << design_value(rule, s.n, s.mean, s.max);
    return out;
}

std::string spectra_table(const std::vector<spectrum_stats>& stats) {
    std::string out = header("group,request,table", "abscissa,n,mean,median,p16,p84,note");
    for (const spectrum_stats& s : stats) {
        // A note row leaves the six number cells empty and puts the note last. A bucket with a
        // note has no points, so this is its only line.
        if (!s.note.empty())
            row(out) << s.group << s.request << s.table << s.id << "" << "" << "" << "" << "" << "" << s.note;
        for (const spectrum_point& p : s.points)
            row(out) << s.group << s.request << s.table << s.id << p.abscissa << p.n << p.mean << p.median << p.p16
                     << p.p84 << "";
    }
    return out;
}
