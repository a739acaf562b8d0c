// Suites of the example analysis under its record at several scales, each run asking for the
// input motion in X and Y (the Y at half strength) and the storey accelerations: suites whose
// records are exact multiples of one record.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/run_binary.h"
#include "text/fields.h"

namespace motion_suite {

namespace fs = std::filesystem;

inline std::string item(int node, int dir, int model) {
    return std::string(8, ' ') + txt::fi(node, 8) + txt::fi(0, 8) + txt::fi(dir, 8) + txt::fi(model, 8) + "\n";
}

inline std::string input_data() {
    return "CONT\n" + txt::fi(9, 8) + txt::fi(2, 8) + txt::fi(0, 8) + "\nTITLE\nINPUT MOTION (GAL)\nOUTD\n" +
           item(1, 1, 0) + item(1, 2, 0) + "CONT\n" + txt::fi(1, 8) + txt::fi(3, 8) + txt::fi(0, 8) +
           "\nTITLE\nSTOREY ACCELERATIONS\nOUTD\n" + item(101, 1, 1) + item(102, 1, 1) + item(103, 1, 1) + "END\n";
}

// Runs r1, r2, ... in runs/rK under the record times scales[K-1], listed in `suite_name`.
inline void make(const fs::path& dir, const std::vector<double>& scales, const std::string& suite_name = "suite.csv") {
    const fs::path record = fs::path(CSVCONV_SOURCE_DIR) / "examples/elcentro1940_NS_chopra_g.txt";
    std::string suite = "label,folder,input,result\n";
    for (std::size_t k = 0; k < scales.size(); ++k) {
        const std::string label = "r" + std::to_string(k + 1);
        const fs::path run = dir / "runs" / label;
        if (!fs::exists(run / "model.TP18")) {
            fs::create_directories(run);
            e2e::write_file(run / "case.inp", input_data());
            e2e::run_program(MKEXAMPLE_BIN, run, {record.string(), "model", std::to_string(scales[k])}, "");
        }
        suite += label + ",runs/" + label + ",case.inp,model.TP18\n";
    }
    e2e::write_file(dir / suite_name, suite);
}

// The rows of a CSV text, cut at commas (none of these cells is quoted).
inline std::vector<std::vector<std::string>> rows_of(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : e2e::lines_of(text)) {
        std::vector<std::string> cells(1);
        for (char c : line) {
            if (c == ',')
                cells.emplace_back();
            else
                cells.back().push_back(c);
        }
        rows.push_back(cells);
    }
    return rows;
}

}  // namespace motion_suite
