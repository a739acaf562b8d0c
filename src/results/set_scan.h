// How the item search walks the data sets of a result file: the record layout of the flavour,
// the header and size record of each set, the rule that matches a set to an output item, and the
// walk from the first record that every lookup must agree with.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

// How the result files of a run are laid out.
struct set_layout {
    bool dp = true;          // double-precision header and size record (K4, QEN)
    bool long_wave = false;  // WAVE size records read in their 40-byte form
    bool kvad = false;
    bool tesk = false;
    bool operator==(const set_layout&) const = default;
};

// The layout of flavour `flag`; `long_wave` when a layout probe of the run's files found the long form.
set_layout layout_of(std::string_view flag, bool long_wave);

// Header and size record of one data set, as read.
struct set_head {
    std::string_view name;
    int nc1 = 0, nc2 = 0, nc3 = 0, nc4 = 0, nc5 = 0, nc6 = 0;
    float dmp4 = 0;
    int nsize = 0;
    double dt = 0;
    bool long_size = false;
    int n2 = 1, n3 = 0, ifstp = 0;
    std::size_t values = 0;  // file offset of the record after the size record
};

// The name and the fields nc1 ... nc6 of a header record body of at least 28 bytes.
void read_head_fields(std::string_view body, set_head& h);

// What a set is looked up by: kind, direction code, model, node and second number.
struct set_key {
    int nc1 = 0;
    long long ndir = 0;
    int nc4 = 0, nc5 = 0, nc6 = 0;
    bool operator==(const set_key&) const = default;
};

// The key of a set, with the direction rules of the flavour applied.
set_key key_of(const set_layout& lay, const set_head& h);
// Is set `h` the one asked for by key `k` and damping `damp`? Equal keys, and for a SPEC set the damping.
bool matches(const set_layout& lay, const set_head& h, const set_key& k, double damp);

enum class scan_end { found, none_data, not_exist, failed };

struct scan_result {
    scan_end end = scan_end::none_data;
    int status = 0;      // read status of a failed walk
    set_head h;          // the set taken
    std::size_t at = 0;  // file offset where a walk that took no set stopped
};

// Walks the sets of the framed records in `bytes` from the first record, in file order, until
// `take` accepts one (found), the file ends between sets (none_data) or inside a header or size
// record (not_exist), or a record cannot be read (failed). `other`, when given, sees every record
// the walk passes over as no set header, with the file offset of its length word.
scan_result walk_sets(std::string_view bytes, const set_layout& lay, const std::function<bool(const set_head&)>& take,
                      const std::function<void(std::string_view, std::size_t)>& other = {});

// The walk that takes the first set that matches key `k` and damping `damp`.
scan_result find_set_scan(std::string_view bytes, const set_layout& lay, const set_key& k, double damp);
