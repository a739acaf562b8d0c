#include "report/report_mode.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

// The page goes to a temporary file beside it, renamed over the old page when whole.
class page_file {
public:
    explicit page_file(fs::path page) : page_(std::move(page)) {
        tmp_ = page_;
        tmp_ += '.';
        tmp_ += std::to_string(::getpid());
        tmp_ += ".tmp";
        errno = 0;
        f_ = std::fopen(tmp_.c_str(), "wb");
        if (f_ == nullptr) err_ = errno != 0 ? errno : EIO;
    }
    page_file(const page_file&) = delete;
    page_file& operator=(const page_file&) = delete;
    ~page_file() {
        if (f_ != nullptr) std::fclose(f_);
        if (!done_) std::remove(tmp_.c_str());
    }
    // Writes out what `text` holds and empties it.
    void put(std::string& text) {
        if (err_ == 0 && std::fwrite(text.data(), 1, text.size(), f_) != text.size()) err_ = errno != 0 ? errno : EIO;
        text.clear();
    }
    // 0 when the page stands complete under its name, else the errno of the failure.
    int finish() {
        if (err_ == 0 && std::fflush(f_) != 0) err_ = errno != 0 ? errno : EIO;
        if (f_ != nullptr && std::fclose(f_) != 0 && err_ == 0) err_ = errno != 0 ? errno : EIO;
        f_ = nullptr;
        if (err_ == 0 && std::rename(tmp_.c_str(), page_.c_str()) != 0) err_ = errno != 0 ? errno : EIO;
        done_ = err_ == 0;
        return err_;
    }
    int error() const { return err_; }

private:
    fs::path page_, tmp_;
    std::FILE* f_ = nullptr;
    int err_ = 0;
    bool done_ = false;
};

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
    if (const int st = read_whole(list, bytes); st != 0) {
        err << "csvconv: cannot read the list file " << list.string() << ": " << std::strerror(st) << '\n';
        return 1;
    }
    const run_listing run = read_run_listing(bytes);

    const fs::path page = fs::path(std::string(stem) + "_report.html");
    page_file out(page);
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
            const int st = read_whole(folder / name, bytes);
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
