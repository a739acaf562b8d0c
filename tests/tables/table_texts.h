// Tables as the converter's own writers write them, for the tests of the table reader.
#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "tables/table_run.h"
#include "spectra/spectra.h"
#include "spectra/spectra_test_util.h"

namespace table_texts {

// Column j of a request: a wave with one spike of its own, negative in every other column.
inline std::vector<float> wave_column(int j, int rows) {
    std::vector<float> v(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) v[static_cast<std::size_t>(i)] = static_cast<float>(j + 1) * std::sin(0.37f * i + j);
    if (rows > 0) v[static_cast<std::size_t>((7 * j + 3) % rows)] = (j % 2 != 0 ? -1.0f : 1.0f) * (100.0f + j);
    return v;
}

// A main table (WAVE, SPEC, FOUR or AMPL) of `cols` columns and `rows` points, flavour K4.
inline std::string main_table(const char* nameh, int iout, int kop, int cols, int rows) {
    const std::string_view name = nameh;
    table_run t("K4", nameh, iout, kop);
    for (int j = 0; j < cols; ++j) {
        const int ndrc = name == "AMPL" ? 11 + 10 * (j % 3) : 1 + j % 3;
        std::vector<float> b = wave_column(j, rows), c = wave_column(j + 1, rows);
        // A response spectrum takes its frequencies from the first values of its first column.
        if (name == "SPEC")
            for (int i = 0; i < rows; ++i) b[static_cast<std::size_t>(i)] = 0.1f * static_cast<float>(i + 1);
        t.add({101 + j, 0, ndrc, 1, 0.05}, b, c);
    }
    t.g.nsize2 = rows;
    t.g.dt = 0.01;
    t.g.n2 = 1;
    return t.text();
}

// A request of `cols` acceleration histories of 64 samples with the given spectrum kind:
// `icale` 1-5 for an _eres table, else `icalf` 1-3 for an _fpac table.
inline std::string spectrum_table(bool eres, int kind, int cols) {
    spectra_test::one_request q;
    output_request& r = q.r();
    r.iout = 1;
    std::vector<std::vector<float>> b;
    std::vector<int> nwt;
    std::vector<std::string> ffs;
    for (int j = 0; j < cols; ++j) {
        q.com.item(j + 1, 1) = {101 + j, 0, 1 + j % 3, 1, 0.0};
        nwt.push_back(j + 1);
        ffs.push_back("FEM");
        b.push_back(wave_column(j, 64));
    }
    if (eres) {
        r.icale = kind;
        r.npnt = 12;
        r.damp = 0.05;
        r.tsts = 0.02;
        r.tend = 2.0;
        for_eres(q.com, b, nwt, ffs, 0.01, 1, r.fact, 64);
        return q.eres();
    }
    r.icalf = kind;
    r.band = 0;
    for_fpac(q.com, b, nwt, ffs, 0.01, 1, r.fact, 64);
    return q.fpac();
}

// The lines of a text, without their line feeds.
inline std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> v;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        v.emplace_back(text.substr(0, lf));
        text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
    }
    return v;
}

inline std::string join_lines(const std::vector<std::string>& lines, std::string_view end = "\n") {
    std::string s;
    for (const std::string& l : lines) (s += l) += end;
    return s;
}

}  // namespace table_texts
