/*
 * Runs the --measures mode. The command line is parsed into a stem and measure options, then the
 * run's list file STEM.lst is read. Each main table it names is read from the list file's folder
 * and measured into STEM_measures.csv. The sheet gets its header first, then each table's rows as
 * soon as that table is measured. A table that cannot be read is reported and skipped, while a
 * failure on the list file or the sheet ends the mode with 1.
 */
#include "measures/measures_mode.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>

#include "measures/measures_sheet.h"
#include "run/run_listing.h"
#include "run/whole_file.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* usage = "usage: csvconv --measures STEM [--units m|cm|mm|ft|in] [--period T]...";

// Status 2 is kept for a command line that cannot be taken, apart from 1 for read and write
// failures.
int usage_error(std::ostream& err, const std::string& what) {
    err << "csvconv: " << what << '\n' << usage << '\n';
    return 2;
}

// A period in seconds: a plain positive number and nothing else.
bool read_period(const std::string& text, double& T) {
    char* end = nullptr;
    // errno is cleared first because strtod sets it only on a range error, so a stale value would
    // reject a good period.
    errno = 0;
    T = std::strtod(text.c_str(), &end);
    // The empty text is tested on its own, since strtod stops at its start, which is also its end.
    // For example, "2.5" passes, while "2.5s" (trailing text), "0" and "-1" (not positive) fail.
    return !text.empty() && end == text.c_str() + text.size() && errno == 0 && std::isfinite(T) && T > 0;
}

void put_columns(std::ostream& err, const std::vector<std::size_t>& columns) {
    for (std::size_t i = 0; i < columns.size(); ++i) err << (i == 0 ? "" : ", ") << columns[i];
}

}  // namespace

int measures_command(const std::vector<std::string>& args, std::size_t at, std::ostream& err) {
    // The option must be the first argument; the loop starts at 1 so that it is not read again as
    // the stem.
    if (at != 0) return usage_error(err, "--measures comes first");
    std::string stem;
    measure_options o;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--units" || a == "--period") {
            if (i + 1 == args.size()) return usage_error(err, a + " needs a value");
            const std::string& v = args[++i];
            if (a == "--units") {
                if (!o.unit.empty()) return usage_error(err, "--units given twice");
                o.unit = v;
                o.unit_metres = metres_of_unit(v);
                // metres_of_unit gives 0 for a name it does not know, which is taken as the error.
                if (o.unit_metres == 0) return usage_error(err, "unknown unit " + v + " (m, cm, mm, ft or in)");
            } else {
                double T = 0;
                if (!read_period(v, T)) return usage_error(err, "a period is a positive number of seconds: " + v);
                // --period may repeat; the periods are kept in command-line order.
                o.periods.push_back(T);
            }
        } else if (a.starts_with('-') || !stem.empty()) {
            return usage_error(err, "unexpected " + a);
        } else {
            stem = a;
        }
    }
    if (stem.empty()) return usage_error(err, "--measures needs the STEM of a run");
    return measures_mode(stem, o, err);
}

int measures_mode(std::string_view stem_text, const measure_options& o, std::ostream& err) {
    // STEM may be the list file's own name, unless a list file of that whole name is there.
    std::string stem(stem_text);
    std::error_code ec;
    // For example, given "run.lst" where that file exists and no "run.lst.lst" does, the stem
    // becomes "run" and run.lst is read.
    if (stem.ends_with(".lst") && fs::is_regular_file(stem, ec) && !fs::exists(stem + ".lst", ec))
        stem.resize(stem.size() - 4);
    const fs::path list(stem + ".lst");
    const fs::path folder = fs::path(stem).parent_path();
    std::string bytes;
    if (const int st = error_number(read_whole_file(list.string(), bytes)); st != 0) {
        err << "csvconv: cannot read the list file " << list.string() << ": " << std::strerror(st) << '\n';
        return 1;
    }
    const run_listing run = read_run_listing(bytes);

    const fs::path sheet(stem + "_measures.csv");
    // The sheet is opened before any table is read, so a sheet that cannot be written stops the
    // mode before any measuring.
    replacing_file out(sheet);
    if (out.error() != 0) {
        err << "csvconv: cannot write " << sheet.string() << ": " << std::strerror(out.error()) << '\n';
        return 1;
    }
    std::string text;
    put_sheet_header(text, o);
    out.put(text);
    // One table at a time: a large run's tables are never all in memory together.
    for (const listed_request& r : run.requests) {
        if (r.main_table.empty()) continue;
        // The tables stand beside the list file, whatever folder the run was started from.
        const std::string name = fs::path(r.main_table).filename().string();
        // `bytes` is reused for each table. A missing table gets its own message, and any other
        // error gets strerror, but neither stops the remaining tables.
        if (const int st = error_number(read_whole_file((folder / name).string(), bytes)); st != 0) {
            err << "csvconv: " << name << ": " << (st == ENOENT ? "no such table (not written, or removed)" : std::strerror(st))
                << '\n';
            continue;
        }
        const csv_table t = read_csv_table(bytes);
        if (t.stop_line != 0) err << "csvconv: " << name << ": reading stopped at " << t.note << "; the rows before are measured\n";
        const left_out_cells left = put_table_rows(text, r.number, name, t, o);
        if (left.cells > 0) {
            err << "csvconv: " << name << ": " << left.cells << " cells without a value left out of the measures of column"
                << (left.columns.size() > 1 ? "s " : " ");
            put_columns(err, left.columns);
            err << '\n';
        }
        out.put(text);
    }
    // The status of finish decides the exit status, so a failure there returns 1 even after every
    // table was measured.
    if (const int st = out.finish(); st != 0) {
        err << "csvconv: cannot write " << sheet.string() << ": " << std::strerror(st) << '\n';
        return 1;
    }
    return 0;
}
