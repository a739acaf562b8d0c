// One walk over a result file: its data sets in file order, each with the largest value it holds,
// and where reading stopped when the file is not whole.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "results/set_index.h"

struct listed_set {
    set_head h;           // a MAXR set: its name and header fields, `values` the record after its header
    bool maxr = false;
    bool broken = false;  // a value record is missing, cut or of another length than nsize
    float peak = 0;       // largest absolute value (FOUR, AMPL: amplitude) over the rows a table shows
    double at = 0;        // its abscissa: time, stored abscissa or frequency
};

struct file_survey {
    std::vector<listed_set> sets;  // in file order, up to where reading stopped
    bool whole = true;             // every record read, every set's values whole
    bool stopped = false;          // reading stopped before the end of the file
    std::size_t stop = 0;          // when stopped: file offset where reading stopped
    std::size_t broken = 0;        // sets marked broken
    std::size_t first_broken = 0;  // when broken: ordinal (from 1) of the first
    std::size_t broken_at = 0;     // when broken: offset of the first bad value record of the first
};

// Walks `bytes` under `lay` once, building `index` as the item search does and listing MAXR sets
// too, then reads the values of each set once, one set at a time.
file_survey survey_file(std::string_view bytes, const set_layout& lay, set_index& index);
