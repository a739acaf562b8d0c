#include "report/report_mode.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>

#include "drawing/page_frame.h"
#include "report/run_summary.h"
#include "report/table_section.h"
#include "run/run_listing.h"
#include "run/whole_file.h"
#include "spectra/history_measures.h"
#include "tables/csv_table.h"

namespace {

namespace fs = std::filesystem;

// Spectra are drawn over a logarithmic abscissa: stored response spectra (main tables of kinds
// 11-13), the _eres table of a logarithmic period set, Fourier and power spectra (main tables of
// kinds 21-23, _fpac tables over frequency). Amplitudes and powers of Fourier and power spectra on
// a logarithmic scale too. Transfer functions keep linear axes: their peaks are read off as
// frequencies in hertz.
table_axes axes_of(const listed_request& r, const std::string* slot, const csv_table& t) {
    const bool spectrum = t.kind_line.starts_with("FOURIER SPECTRA") || t.kind_line.starts_with("POWER SPECTRA");
    table_axes a;
    a.log_amplitude = spectrum && (t.series.empty() || !t.series.front().label.starts_with("REAL-"));
    if (slot == &r.eres_table) a.log_x = r.log_periods;
    else if (slot == &r.fpac_table) a.log_x = t.axis_label == "FREQUENCY";
    else a.log_x = spectrum || t.kind_line.starts_with("RESPONSE SPECTRA");
    return a;
}

}  // namespace

int report_mode(std::string_view stem, std::ostream& err, std::string_view units) {
    const fs::path stem_path{std::string(stem)};
    const fs::path list = fs::path(std::string(stem) + ".lst");
    const fs::path folder = stem_path.parent_path();
    const std::string stem_name = stem_path.filename().string();
    std::string bytes;
    if (const int st = error_number(read_whole_file(list.string(), bytes)); st != 0) {
        err << "csvconv: cannot read the list file " << list.string() << ": " << std::strerror(st) << '\n';
        return 1;
    }
    const run_listing run = read_run_listing(bytes);

    const fs::path page = fs::path(std::string(stem) + "_report.html");
    replacing_file out(page);
    if (out.error() != 0) {
        err << "csvconv: cannot write " << page.string() << ": " << std::strerror(out.error()) << '\n';
        return 1;
    }
    // The intensity measures of the time histories: computed in the tables' unit, or as --measures
    // wrote them.
    sheet_measures measures;
    const measure_options in_unit{std::string(units), metres_of_unit(units), {}};
    if (units.empty() && error_number(read_whole_file(std::string(stem) + "_measures.csv", bytes)) == 0)
        measures = read_sheet_measures(bytes);
    std::string text;
    put_page_head(text, stem_name);
    put_run_summary(text, stem_name, run);
    out.put(text);
    // One table at a time: a large run's tables are never all in memory together.
    for (const listed_request& r : run.requests) {
        for (const std::string* slot : {&r.main_table, &r.fpac_table, &r.eres_table}) {
            if (slot->empty()) continue;
            const std::string name(table_file_name(*slot));
            std::string problem;
            if (r.stopped) {
                problem = "not complete: its request stopped at the error that ended the run";
                put_missing_table(text, name, problem);
            } else if (r.found.empty()) {
                // Its tables were deleted or left empty: nothing wrong with them.
                put_missing_table(text, name, "none of the request's items was found");
            } else if (const int st = error_number(read_whole_file((folder / name).string(), bytes)); st != 0) {
                problem = st == ENOENT ? "no such table (not written, or removed)" : std::strerror(st);
                put_missing_table(text, name, problem);
            } else {
                const csv_table t = read_csv_table(bytes);
                if (!units.empty() && slot == &r.main_table) add_table_measures(measures, name, t, in_unit);
                problem = put_table_section(text, name, t, axes_of(r, slot, t), slot == &r.main_table ? &measures : nullptr);
            }
            if (!problem.empty()) err << "csvconv: " << (folder / name).string() << ": " << problem << '\n';
            out.put(text);
        }
    }
    put_page_end(text);
    out.put(text);
    if (const int st = out.finish(); st != 0) {
        err << "csvconv: cannot write " << page.string() << ": " << std::strerror(st) << '\n';
        return 1;
    }
    return 0;
}
