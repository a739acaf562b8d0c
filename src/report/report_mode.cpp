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
#include "tables/csv_table.h"

namespace {

namespace fs = std::filesystem;

// The _eres table of a logarithmic period set, and Fourier and power spectra (main FOUR tables
// and _fpac tables over frequency), are drawn over a logarithmic abscissa. Transfer functions
// keep a linear one: their peaks are read off as frequencies in hertz.
bool log_abscissa(const listed_request& r, const std::string* slot, const csv_table& t) {
    if (slot == &r.eres_table) return r.log_periods;
    if (slot == &r.fpac_table) return t.axis_label == "FREQUENCY";
    return t.kind_line.rfind("FOURIER SPECTRA", 0) == 0;
}

}  // namespace

int report_mode(std::string_view stem, std::ostream& err) {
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
    // Replaced only when whole: a reader never takes a half-written page for the finished one.
    replacing_file out(page);
    if (out.error() != 0) {
        err << "csvconv: cannot write " << page.string() << ": " << std::strerror(out.error()) << '\n';
        return 1;
    }
    std::string text;
    put_page_head(text, stem_name);
    put_run_summary(text, stem_name, run);
    out.put(text);
    // One table at a time: a large run's tables are never all in memory together.
    for (const listed_request& r : run.requests) {
        for (const std::string* slot : {&r.main_table, &r.fpac_table, &r.eres_table}) {
            if (slot->empty()) continue;
            // The tables stand beside the list file, whatever folder the run was started from.
            const std::string name = fs::path(*slot).filename().string();
            const int st = error_number(read_whole_file((folder / name).string(), bytes));
            if (st != 0) {
                put_missing_table(text, name, st == ENOENT ? "no such table (not written, or removed)" : std::strerror(st));
            } else {
                const csv_table t = read_csv_table(bytes);
                put_table_section(text, name, t, log_abscissa(r, slot, t));
            }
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
