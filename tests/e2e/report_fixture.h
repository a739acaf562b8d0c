// Runs of the built binary for --report: an analysis converted in a folder, then reported.
#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "e2e/run_binary.h"
#include "result_writer.h"
#include "text/fields.h"

namespace report_test {

// One request of the input data file: kind, items (node, direction), kop, and extra cards.
struct request_card {
    int iout = 1;
    std::vector<std::pair<int, int>> items;
    int kop = 0;
    std::string cards;  // FPAC / ERES / FACT cards, each ending in a line feed
};

inline std::string input_file(const std::vector<request_card>& requests) {
    std::string s = "report test analysis\n";
    for (const request_card& r : requests) {
        s += "CONT\n" + txt::fi(r.iout, 8) + txt::fi(static_cast<long long>(r.items.size()), 8) + txt::fi(r.kop, 8) +
             "\nTITLE\nREQUEST OF KIND " + std::to_string(r.iout) + " <&>\n" + r.cards + "OUTD\n";
        for (const auto& [node, dir] : r.items)
            s += std::string(8, ' ') + txt::fi(node, 8) + txt::fi(0, 8) + txt::fi(dir, 8) + txt::fi(1, 8) + "\n";
    }
    return s + "END\n";
}

// Histories of kind 1 for nodes first..first+count-1 in X: value(node, t) for `steps` steps of dt.
inline void add_waves(rfw::file_builder& fb, int first, int count, int steps, double dt,
                      const std::function<float(int, double)>& value) {
    for (int node = first; node < first + count; ++node) {
        std::vector<float> v(static_cast<std::size_t>(steps));
        for (int i = 0; i < steps; ++i) v[static_cast<std::size_t>(i)] = value(node, i * dt);
        rfw::header h;
        h.nc1 = 1;
        h.nc2 = 1;
        h.nc4 = 1;
        h.nc5 = node;
        fb.set(rfw::wave(h, dt, v));
    }
}

inline float storey(int node, double t) {
    return static_cast<float>(100 * std::sin(2.1 * t * (1 + node % 7)) * std::exp(-0.05 * t) + node % 3);
}

// A folder with STEM.inp and model.TP18; convert() runs the converter, report() --report.
struct converted_run {
    e2e::temp_dir dir;
    std::string stem;
    converted_run(const std::vector<request_card>& requests, const rfw::file_builder& results,
                  std::string stem_ = "case1")
        : stem(std::move(stem_)) {
        e2e::write_file(dir / (stem + ".inp"), input_file(requests));
        results.save((dir / "model.TP18").string());
    }
    // Quoted, an answer may hold blanks.
    e2e::run_result convert() { return e2e::run_csvconv(dir.path(), {}, "'" + stem + ".inp'\nmodel.TP18\n"); }
    e2e::run_result report() { return report(stem); }
    e2e::run_result report(const std::string& s) { return e2e::run_csvconv(dir.path(), {"--report", s}, ""); }
    std::string file(const std::string& name) const { return e2e::read_file(dir / name); }
};

// The example analysis (examples/case1.inp and the result files its writer makes) in `dir`/`folder`
// as STEM.inp, converted from `dir`; the conversion's status.
inline int convert_example(const std::filesystem::path& dir, const std::string& stem = "case1",
                           const std::string& folder = "") {
    const std::filesystem::path examples = std::filesystem::path(CSVCONV_SOURCE_DIR) / "examples";
    const std::filesystem::path there = dir / folder;
    std::filesystem::create_directories(there);
    std::filesystem::copy_file(examples / "case1.inp", there / (stem + ".inp"));
    if (e2e::run_program(MKEXAMPLE_BIN, there, {(examples / "elcentro1940_NS_chopra_g.txt").string(), "model"}, "").status != 0)
        return -1;
    if (!folder.empty())
        return e2e::run_csvconv(dir, {folder + "/" + stem + ".inp", folder + "/model.TP18"}, "").status;
    // Quoted, an answer may hold blanks.
    return e2e::run_csvconv(dir, {}, "'" + stem + ".inp'\nmodel.TP18\n").status;
}

// The part of a page that shows table `name`.
inline std::string section_of(const std::string& page, const std::string& name) {
    const std::size_t from = page.find("<section class=\"table\" id=\"" + name + "\"");
    if (from == std::string::npos) return "";
    return page.substr(from, page.find("</section>", from) - from);
}

// The values of every `attribute="..."` of a page.
inline std::vector<std::string> attribute_values(const std::string& page, const std::string& attribute) {
    std::vector<std::string> v;
    const std::string key = " " + attribute + "=\"";
    for (std::size_t at = page.find(key); at != std::string::npos; at = page.find(key, at + 1)) {
        const std::size_t from = at + key.size();
        v.push_back(page.substr(from, page.find('"', from) - from));
    }
    return v;
}

// The in-page links of a page whose target is no id of it.
inline std::vector<std::string> dead_links(const std::string& page) {
    const std::vector<std::string> ids = attribute_values(page, "id");
    std::vector<std::string> dead;
    for (const std::string& href : attribute_values(page, "href"))
        if (href.starts_with("#") && std::find(ids.begin(), ids.end(), href.substr(1)) == ids.end()) dead.push_back(href);
    return dead;
}

inline std::size_t count_of(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace report_test
