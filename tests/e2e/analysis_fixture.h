// Small analyses on disk for runs of the built binary.
#pragma once

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "e2e/run_binary.h"
#include "result_writer.h"
#include "text/fields.h"

namespace e2e {

// A folder with an input data file without conversion block and one result file.
struct blockless_analysis {
    temp_dir dir;
    blockless_analysis() {
        write_file(dir / "case1.inp", "TITLE demo analysis\nEND\n");
        write_file(dir / "model.TP18", "");
    }
    run_result run(std::vector<std::string> args, const std::string& answers) {
        return run_csvconv(dir.path(), std::move(args), answers);
    }
};

// The accelerations of `items` nodes (101, 102, ...) in X, with FPAC and ERES cards.
inline std::string conversion_block(int items, int npnt) {
    std::string s = "CONT\n" + txt::fi(1, 8) + txt::fi(items, 8) + txt::fi(0, 8) +
                    "\nTITLE\nSTOREY ACCELERATIONS\nFPAC\n" + txt::fi(1, 8) + "             0.4" + txt::fi(0, 8) +
                    "\nERES\n" + txt::fi(1, 8) + txt::fi(npnt, 8) + txt::fi(0, 8) + "            0.05" +
                    "            0.02             5.0" + txt::fi(0, 8) + "\nOUTD\n";
    for (int i = 0; i < items; ++i)
        s += std::string(8, ' ') + txt::fi(101 + i, 8) + txt::fi(0, 8) + txt::fi(1, 8) + txt::fi(1, 8) + "\n";
    // A second request: velocities, which the files do not hold.
    s += "CONT\n" + txt::fi(2, 8) + txt::fi(1, 8) + txt::fi(0, 8) + "\nOUTD\n" + std::string(8, ' ') + txt::fi(101, 8) +
         txt::fi(0, 8) + txt::fi(1, 8) + txt::fi(1, 8) + "\nEND\n";
    return s;
}

// A result file of `items` acceleration histories of `steps` samples each.
inline void write_results(const std::filesystem::path& p, rfw::layout l, int items, int steps) {
    rfw::file_builder fb(l);
    for (int i = 0; i < items; ++i) {
        std::vector<float> v(static_cast<std::size_t>(steps));
        for (int k = 0; k < steps; ++k) v[static_cast<std::size_t>(k)] = static_cast<float>(std::sin(0.05 * k * (i + 1)));
        rfw::header h;
        h.nc1 = 1;
        h.nc2 = 1;
        h.nc4 = 1;
        h.nc5 = 101 + i;
        fb.set(rfw::wave(h, 0.01, v));
    }
    fb.save(p.string());
}

// Every file under `dir`, by its path inside it, with its bytes.
inline std::map<std::string, std::string> files_of(const std::filesystem::path& dir) {
    std::map<std::string, std::string> m;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (e.is_regular_file()) m[std::filesystem::relative(e.path(), dir).string()] = e2e::read_file(e.path());
    return m;
}

}  // namespace e2e
