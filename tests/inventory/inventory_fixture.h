// Result files held in memory, surveyed and judged as the inventory does.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/set_reach.h"
#include "result_writer.h"

// One surveyed file: its bytes, their survey, the context the reach rules read, and the requests
// made from it.
struct listed_file {
    std::string bytes;
    file_survey survey;
    reach_context c;
    std::vector<set_request> q;
};

// `bytes` as a file of unit `unit` under flavour `flag`.
inline std::unique_ptr<listed_file> list_file(std::string bytes, std::string_view flag, int unit,
                                              bool long_wave = false) {
    // Held behind a pointer because c.survey points at survey in the same object and would dangle
    // if the struct were copied or moved.
    auto f = std::make_unique<listed_file>();
    f->bytes = std::move(bytes);
    f->c.flag = flag;
    f->c.unit = unit;
    f->c.lay = layout_of(flag, long_wave);
    // The survey fills c.index, and requests_for reads c.survey, so these steps must run in this
    // order.
    f->survey = survey_file(f->bytes, f->c.lay, f->c.index);
    f->c.survey = &f->survey;
    f->q = requests_for(f->c);
    return f;
}

inline rfw::header head(std::string name, int kind, int dir, int model, int node, int second = 0, double dmp = 0) {
    rfw::header h;
    h.name = std::move(name);
    h.nc1 = kind;
    h.nc2 = dir;
    h.nc4 = model;
    h.nc5 = node;
    h.nc6 = second;
    h.dmp = dmp;
    return h;
}

inline rfw::layout layout_for(std::string_view flag) {
    // K4 and QEN files are built double precision; every other flag gives single precision.
    return flag == "K4" || flag == "QEN" ? rfw::layout::dp : rfw::layout::sp;
}
