// Helpers of the spectral tests: data files, temporary output files, a request to work on.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run/com_val_csv.h"

namespace spectra_test {

// Values of a data file under tests/spectra/data, one per line, '#' lines skipped.
inline std::vector<double> read_record(const std::string& name) {
    std::ifstream in(std::string(CSVCONV_SOURCE_DIR) + "/tests/spectra/data/" + name);
    std::vector<double> v;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') v.push_back(std::stod(line));
    return v;
}

inline std::string read_text(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A temporary folder removed with the object.
struct temp_dir {
    std::filesystem::path path;
    temp_dir() {
        char tmpl[] = "/tmp/spectra_test_XXXXXX";
        path = ::mkdtemp(tmpl);
    }
    ~temp_dir() { std::filesystem::remove_all(path); }
    std::string file(const char* name) const { return (path / name).string(); }
};

// A run state with one request and its list file and both spectrum files open in `dir`.
struct one_request {
    temp_dir dir;
    com_val_csv com;
    one_request() {
        com.req.resize(1);
        com.lst.open_write(dir.file("case.lst"));
        com.csv102.open_write(dir.file("fpac.csv"));
        com.csv103.open_write(dir.file("eres.csv"));
    }
    output_request& r() { return com.r(1); }
    std::string lst() { com.lst.close_keep(); return read_text(dir.file("case.lst")); }
    std::string fpac() { com.csv102.close_keep(); return read_text(dir.file("fpac.csv")); }
    std::string eres() { com.csv103.close_keep(); return read_text(dir.file("eres.csv")); }
};

}  // namespace spectra_test
