#include "report/report_mode.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <ostream>

#include "tables/csv_table.h"
#include "report/run_listing.h"
#include "report/run_summary.h"
#include "report/table_section.h"
#include "run/whole_file.h"

namespace {

namespace fs = std::filesystem;

// The whole file in `bytes`; 0 or the errno of the failure.
int read_whole(const fs::path& p, std::string& bytes) {
    const whole_file_status r = read_whole_file(p.string(), bytes);
    return r.failed == file_step::none ? 0 : r.error != 0 ? r.error : EIO;
}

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
            const std::string name(table_file_name(*slot));
            std::string problem;
            if (r.stopped) {
                problem = "not complete: its request stopped at the error that ended the run";
                put_missing_table(text, name, problem);
            } else if (r.found.empty()) {
                // Its tables were deleted or left empty: nothing wrong with them.
                put_missing_table(text, name, "none of the request's items was found");
            } else if (const int st = read_whole(folder / name, bytes); st != 0) {
                problem = st == ENOENT ? "no such table (not written, or removed)" : std::strerror(st);
                put_missing_table(text, name, problem);
            } else {
                const csv_table t = read_csv_table(bytes);
                problem = put_table_section(text, name, t, axes_of(r, slot, t));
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
