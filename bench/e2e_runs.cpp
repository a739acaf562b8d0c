// End-to-end runs of the converter on large result files, timed as whole processes.
//
//   csvconv_e2e WORK_DIR [CONVERTER [CASE]]  (CONVERTER: another build of the converter to time, or "-"
//                                             for this one; CASE: run1 inventory report measures run2 run3
//                                             wide, to run that case alone)
//
// Run 1: 999 time-history items over 4,000 sets of 8,000 samples, against a plain program that reads
//        the result file with 1 MiB read(2) calls and writes files of the sizes the converter wrote
//        with 1 MiB write(2) calls.
// Run 2: 100 acceleration items of the same file with the default response spectra and a power spectrum.
// Run 3: 999 items of which 10 are found, over histories of 200,000 samples: peak resident memory.
// Inventory: --inventory of run 1's result file, against a plain read of that file.
// Report: --report of run 1's outputs, against a plain read of its tables that parses every number.
// Wide: 400 histories of 40,000 samples in one request (tables several times the input), against
//        the same plain program as run 1's.
// Measures: --measures of run 1's acceleration table, against the same plain read plus the response
//        kernel alone over its columns and the spectrum-intensity periods.
// Prints "FIGURE name value" and "RATIO name value" lines. WORK_DIR (new or empty) is removed at the end.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "child_run.h"
#include "tables/csv_table.h"
#include "result_writer.h"
#include "spectra/resp_spectrum.h"
#include "spectra/spectrum_intensity.h"
#include "text/fields.h"

namespace {

namespace fs = std::filesystem;

std::string converter = CSVCONV_BIN;

// The converter run in `dir` with the two console answers.
child_run convert(const fs::path& dir, const std::string& inp, const std::string& result) {
    const fs::path answers = dir / "answers.txt", console = dir / "console.txt";
    std::ofstream(answers) << inp << "\n" << result << "\n";
    return in_child([&] {
        int fi = ::open(answers.c_str(), O_RDONLY);
        int fo = ::open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fi < 0 || fo < 0 || ::dup2(fi, 0) < 0 || ::dup2(fo, 1) < 0 || ::chdir(dir.c_str()) != 0) return 127;
        ::execl(converter.c_str(), converter.c_str(), static_cast<char*>(nullptr));
        return 127;
    });
}

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool normal_end(const fs::path& dir) {
    return read_text(dir / "console.txt").find(" NORMAL END (CSV-CONV)") != std::string::npos;
}

// Sizes of the outputs of input stem `stem` (list file and tables).
std::vector<std::uintmax_t> output_sizes(const fs::path& dir, const std::string& stem) {
    std::vector<std::uintmax_t> n;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        if (name.rfind(stem + "_", 0) == 0 || name == stem + ".lst") n.push_back(e.file_size());
    }
    return n;
}

double megabytes(const std::vector<std::uintmax_t>& sizes) {
    std::uintmax_t n = 0;
    for (std::uintmax_t s : sizes) n += s;
    return static_cast<double>(n) / 1048576.0;
}

void remove_outputs(const fs::path& dir, const std::string& stem) {
    std::vector<fs::path> gone;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        if (name.rfind(stem + "_", 0) == 0 || name == stem + ".lst" || name.rfind("plain", 0) == 0)
            gone.push_back(e.path());
    }
    for (const auto& p : gone) fs::remove(p);
}

// Reproducible sample values of assorted magnitudes, like stored responses.
class samples {
public:
    float next(int decade) {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        double u = static_cast<double>(s_ >> 11) / 9007199254740992.0;
        static constexpr double scale[] = {1e-4, 1e-2, 1.0, 3e1, 1e3};
        return static_cast<float>((2 * u - 1) * scale[decade % 5]);
    }

private:
    std::uint64_t s_ = 0x9e3779b97f4a7c15ull;
};

struct set_id {
    int kind, dir, node;
};

// A K4 unit-18 file of WAVE sets with long size records, written set by set to keep this process small.
bool write_result_file(const fs::path& p, const std::vector<set_id>& sets, int nsize) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    samples gen;
    std::vector<float> v(static_cast<std::size_t>(nsize));
    int k = 0;
    for (const set_id& s : sets) {
        for (float& x : v) x = gen.next(k);
        rfw::data_set d = rfw::wave({"WAVE", s.kind, s.dir, 0, 1, s.node, 0, 0}, 0.01, v);
        d.s.ifstp = 1;
        rfw::file_builder fb(rfw::layout::dp, rfw::size_form::long40);
        fb.set(d);
        out.write(fb.bytes().data(), static_cast<std::streamsize>(fb.bytes().size()));
        ++k;
    }
    return static_cast<bool>(out);
}

struct item_line {
    int node, dir;
};

// An input data file with one request of kind 1; `cards` go between the title and the items.
void write_input(const fs::path& p, const std::string& title, const std::string& cards,
                 const std::vector<item_line>& items) {
    std::string s = "Benchmark request\nCONT\n";
    txt::put_i(s, 1, 8);
    txt::put_i(s, static_cast<long long>(items.size()), 8);
    txt::put_i(s, 0, 8);
    s += "\nTITLE\n" + title + "\n" + cards + "OUTD\n";
    for (const item_line& it : items) {
        s += "        ";
        for (int v : {it.node, 0, it.dir, 1}) txt::put_i(s, v, 8);
        s += "\n";
    }
    s += "END\n";
    std::ofstream(p) << s;
}

// The plain program: reads the result file with 1 MiB read(2) calls and writes files of `sizes` bytes of
// table text, plain0.csv, plain1.csv, ..., with 1 MiB write(2) calls.
int plain_io(const fs::path& result, const fs::path& dir, const std::vector<std::uintmax_t>& sizes) {
    int fd = ::open(result.c_str(), O_RDONLY);
    if (fd < 0) return 1;
    std::vector<char> buf(1 << 20);
    std::uint64_t sum = 0;
    for (ssize_t n; (n = ::read(fd, buf.data(), buf.size())) > 0;)
        for (ssize_t i = 0; i < n; i += 64) sum += static_cast<unsigned char>(buf[static_cast<std::size_t>(i)]);
    ::close(fd);
    const std::string_view cell = "  1.234567E+01,";
    for (std::size_t i = 0; i < buf.size(); ++i) buf[i] = cell[i % cell.size()];
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        const fs::path p = dir / ("plain" + std::to_string(k) + ".csv");
        fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) return 1;
        for (std::uintmax_t left = sizes[k]; left > 0;) {
            const ssize_t n = ::write(fd, buf.data(), static_cast<std::size_t>(std::min<std::uintmax_t>(left, buf.size())));
            if (n <= 0) return 1;
            left -= static_cast<std::uintmax_t>(n);
        }
        if (::close(fd) != 0) return 1;
    }
    return sum != 1 ? 0 : 1;
}

void figure(const char* kind, const char* name, double v) {
    std::cout << kind << ' ' << name << ' ' << txt::rtrim(txt::ltrim(txt::ff(v, 16, 3))) << "\n";
}

constexpr int repeats = 3;

// The converter on request `stem`.inp against the plain program writing files of the sizes it wrote,
// best of `repeats` each; prints wall and processor times and the ratio of the wall times as `ratio`.
bool against_io(const fs::path& dir, const std::string& stem, const std::string& result, const char* ratio) {
    child_run best{1e300, 1e300}, best_plain{1e300, 1e300};
    const auto keep_best = [](child_run& b, const child_run& c) {
        b.seconds = std::min(b.seconds, c.seconds);
        b.cpu_seconds = std::min(b.cpu_seconds, c.cpu_seconds);
    };
    std::vector<std::uintmax_t> sizes;
    for (int k = 0; k < repeats; ++k) {
        remove_outputs(dir, stem);
        child_run c = convert(dir, stem + ".inp", result);
        if (!c.ok || !normal_end(dir)) return false;
        keep_best(best, c);
        sizes = output_sizes(dir, stem);
        remove_outputs(dir, stem);
        child_run p = in_child([&] { return plain_io(dir / result, dir, sizes); });
        if (!p.ok) return false;
        keep_best(best_plain, p);
    }
    remove_outputs(dir, stem);
    figure("FIGURE", (stem + "_seconds").c_str(), best.seconds);
    figure("FIGURE", (stem + "_cpu_seconds").c_str(), best.cpu_seconds);
    figure("FIGURE", (stem + "_plain_io_seconds").c_str(), best_plain.seconds);
    figure("FIGURE", (stem + "_plain_io_cpu_seconds").c_str(), best_plain.cpu_seconds);
    figure("FIGURE", (stem + "_output_mb").c_str(), megabytes(sizes));
    figure("RATIO", ratio, best.seconds / best_plain.seconds);
    return true;
}

bool run1(const fs::path& dir) {
    write_input(dir / "run1.inp", "RUN 1 999 ITEMS", "", [] {
        std::vector<item_line> items;
        // A permutation of the nodes; every 25th item names a node the file does not hold.
        for (int i = 1; i <= 999; ++i) items.push_back({i % 25 == 0 ? 5000 + i : i * 7919 % 1000 + 1, 1 + i % 2});
        return items;
    }());
    return against_io(dir, "run1", "model.TP18", "search_vs_io");
}

// 400 histories of 40,000 samples, all in one request: 64 MB in, some 240 MB of tables out.
bool wide(const fs::path& dir) {
    std::vector<set_id> sets;
    std::vector<item_line> items;
    for (int node = 1; node <= 400; ++node) {
        sets.push_back({1, 1, node});
        items.push_back({node, 1});
    }
    if (!write_result_file(dir / "wide.TP18", sets, 40000)) return false;
    write_input(dir / "wide.inp", "WIDE 400 HISTORIES", "", items);
    const bool ok = against_io(dir, "wide", "wide.TP18", "output_vs_io");
    fs::remove(dir / "wide.TP18");
    return ok;
}

bool inventory(const fs::path& dir) {
    const fs::path listing = dir / "inventory.txt";
    double best = 1e300, best_plain = 1e300;
    for (int k = 0; k < repeats; ++k) {
        child_run c = in_child([&] {
            int fo = ::open(listing.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fo < 0 || ::dup2(fo, 1) < 0 || ::chdir(dir.c_str()) != 0) return 127;
            ::execl(converter.c_str(), converter.c_str(), "--inventory", "model.TP18", static_cast<char*>(nullptr));
            return 127;
        });
        if (!c.ok) return false;
        best = std::min(best, c.seconds);
        child_run p = in_child([&] { return plain_io(dir / "model.TP18", dir, {}); });
        if (!p.ok) return false;
        best_plain = std::min(best_plain, p.seconds);
    }
    fs::remove(listing);
    figure("FIGURE", "inventory_seconds", best);
    figure("FIGURE", "inventory_plain_read_seconds", best_plain);
    figure("RATIO", "inventory_vs_io", best / best_plain);
    return true;
}

// The plain reader of tables: every file read once and every number cell parsed.
int plain_parse(const std::vector<fs::path>& tables) {
    double sum = 0;
    std::vector<char> buf;
    for (const fs::path& p : tables) {
        std::FILE* f = std::fopen(p.c_str(), "rb");
        if (f == nullptr) return 1;
        std::fseek(f, 0, SEEK_END);
        buf.resize(static_cast<std::size_t>(std::ftell(f)));
        std::rewind(f);
        const bool ok = std::fread(buf.data(), 1, buf.size(), f) == buf.size();
        std::fclose(f);
        if (!ok) return 1;
        const char* c = buf.data();
        const char* const end = c + buf.size();
        while (c < end) {
            while (c < end && (*c == ' ' || *c == ',' || *c == '\n')) ++c;
            double v = 0;
            auto r = std::from_chars(c, end, v);
            if (r.ec == std::errc()) {
                sum += v;
                c = r.ptr;
            } else {
                while (c < end && *c != ',' && *c != '\n') ++c;  // a text cell
            }
        }
    }
    return sum == 0.5 ? 1 : 0;
}

bool report(const fs::path& dir) {
    remove_outputs(dir, "run1");
    if (child_run c = convert(dir, "run1.inp", "model.TP18"); !c.ok || !normal_end(dir)) return false;
    std::vector<fs::path> tables;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("run1_", 0) == 0) tables.push_back(e.path());
    double best = 1e300, best_plain = 1e300;
    for (int k = 0; k < repeats; ++k) {
        child_run c = in_child([&] {
            int fo = ::open("/dev/null", O_WRONLY);
            if (fo < 0 || ::dup2(fo, 1) < 0 || ::chdir(dir.c_str()) != 0) return 127;
            ::execl(converter.c_str(), converter.c_str(), "--report", "run1", static_cast<char*>(nullptr));
            return 127;
        });
        if (!c.ok) return false;
        best = std::min(best, c.seconds);
        child_run p = in_child([&] { return plain_parse(tables); });
        if (!p.ok) return false;
        best_plain = std::min(best_plain, p.seconds);
    }
    const double page_mb = static_cast<double>(fs::file_size(dir / "run1_report.html")) / 1048576.0;
    fs::remove(dir / "run1_report.html");
    remove_outputs(dir, "run1");
    figure("FIGURE", "report_seconds", best);
    figure("FIGURE", "report_plain_parse_seconds", best_plain);
    figure("FIGURE", "report_page_mb", page_mb);
    figure("RATIO", "report_vs_read", best / best_plain);
    return true;
}

// The parts the measures cannot do without: the table read and parsed, and the oscillator of every
// spectrum-intensity period run over every column.
bool measures(const fs::path& dir) {
    remove_outputs(dir, "run1");
    if (child_run c = convert(dir, "run1.inp", "model.TP18"); !c.ok || !normal_end(dir)) return false;
    const fs::path table = dir / "run1_001.csv";
    const csv_table t = read_csv_table(read_text(table));
    if (t.series.empty() || t.abscissa.size() < 2) return false;
    const double dt = t.abscissa[1] - t.abscissa[0];
    std::vector<double> w;
    for (double T : intensity_periods()) w.push_back(6.283185307179586 / T);
    double best = 1e300, best_parts = 1e300, cpu = 1e300, cpu_parts = 1e300;
    for (int k = 0; k < repeats; ++k) {
        child_run c = in_child([&] {
            int fo = ::open("/dev/null", O_WRONLY);
            if (fo < 0 || ::dup2(fo, 1) < 0 || ::chdir(dir.c_str()) != 0) return 127;
            ::execl(converter.c_str(), converter.c_str(), "--measures", "run1", "--units", "m", static_cast<char*>(nullptr));
            return 127;
        });
        if (!c.ok) return false;
        best = std::min(best, c.seconds);
        child_run p = in_child([&] {
            if (plain_parse({table}) != 0) return 1;
            double sum = 0;
            for (const table_series& s : t.series)
                for (const resp_peaks& pk : resp_spectrum(0.05, dt, w, static_cast<int>(s.values.size()) - 1, s.values.data()))
                    sum += pk.zd;
            return sum == 0.5 ? 1 : 0;
        });
        if (!p.ok) return false;
        best_parts = std::min(best_parts, p.seconds);
        cpu = std::min(cpu, c.cpu_seconds);
        cpu_parts = std::min(cpu_parts, p.cpu_seconds);
    }
    fs::remove(dir / "run1_measures.csv");
    remove_outputs(dir, "run1");
    figure("FIGURE", "measures_seconds", best);
    figure("FIGURE", "measures_parts_seconds", best_parts);
    figure("FIGURE", "measures_cpu_seconds", cpu);
    figure("FIGURE", "measures_parts_cpu_seconds", cpu_parts);
    figure("RATIO", "measures_vs_parts", best / best_parts);
    return true;
}

bool run2(const fs::path& dir, int nsize) {
    std::vector<item_line> items;
    for (int i = 1; i <= 100; ++i) items.push_back({10 * i, 1});
    std::string fpac = "FPAC\n";
    txt::put_i(fpac, 2, 8);
    txt::put_f(fpac, 0.4, 16, 1);
    txt::put_i(fpac, 0, 8);
    // Acceleration response spectra with every other setting left blank: 300 default periods.
    write_input(dir / "run2.inp", "RUN 2 SPECTRA", fpac + "\nERES\n       1\n", items);
    remove_outputs(dir, "run2");
    child_run c = convert(dir, "run2.inp", "model.TP18");
    if (!c.ok || !normal_end(dir)) return false;
    remove_outputs(dir, "run2");
    const double periods = 300;
    figure("FIGURE", "run2_seconds", c.seconds);
    figure("FIGURE", "run2_oscillator_steps_per_s", periods * nsize * static_cast<double>(items.size()) / c.seconds);
    return true;
}

bool run3(const fs::path& dir) {
    const int nsize = 200000;
    std::vector<set_id> sets;
    for (int node = 1; node <= 20; ++node)
        for (int d = 1; d <= 2; ++d) sets.push_back({1, d, node});
    if (!write_result_file(dir / "long.TP18", sets, nsize)) return false;
    std::vector<item_line> items;
    for (int i = 1; i <= 999; ++i) items.push_back({i % 99 == 0 ? i / 99 * 2 : 10000 + i, 1});
    write_input(dir / "run3.inp", "RUN 3 SPARSE", "", items);
    remove_outputs(dir, "run3");
    child_run c = convert(dir, "run3.inp", "long.TP18");
    if (!c.ok || !normal_end(dir)) return false;
    remove_outputs(dir, "run3");
    figure("FIGURE", "run3_seconds", c.seconds);
    figure("RATIO", "rss_sparse_mb", c.maxrss_mb);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::cerr << "usage: csvconv_e2e WORK_DIR [CONVERTER [CASE]]\n";
        return 2;
    }
    const fs::path dir = fs::absolute(argv[1]);
    if (argc >= 3 && std::string(argv[2]) != "-") converter = fs::absolute(argv[2]).string();
    const std::string only = argc == 4 ? argv[3] : "";
    auto wanted = [&](const char* name) { return only.empty() || only == name; };
    // The folder is removed at the end, so it must be the bench's own.
    std::error_code ec;
    if (fs::exists(dir) && !fs::is_empty(dir, ec)) {
        std::cerr << "csvconv_e2e: " << dir.string() << " is not empty\n";
        return 2;
    }
    fs::create_directories(dir);

    const int nsize = 8000;
    std::vector<set_id> sets;
    for (int node = 1; node <= 1000; ++node)
        for (int kind = 1; kind <= 2; ++kind)
            for (int d = 1; d <= 2; ++d) sets.push_back({kind, d, node});
    const bool on_model = wanted("run1") || wanted("inventory") || wanted("report") || wanted("measures") || wanted("run2");
    bool ok = !on_model || write_result_file(dir / "model.TP18", sets, nsize);
    // Inventory, report and measures need run 1's input and outputs.
    if (only == "inventory" || only == "report" || only == "measures") ok = ok && run1(dir);
    ok = ok && (!wanted("run1") || run1(dir));
    ok = ok && (!wanted("inventory") || inventory(dir));
    ok = ok && (!wanted("report") || report(dir));
    ok = ok && (!wanted("measures") || measures(dir));
    ok = ok && (!wanted("run2") || run2(dir, nsize));
    fs::remove(dir / "model.TP18");
    ok = ok && (!wanted("run3") || run3(dir));
    ok = ok && (!wanted("wide") || wide(dir));
    fs::remove_all(dir);
    if (!ok) std::cerr << "csvconv_e2e: a run failed\n";
    return ok ? 0 : 1;
}
