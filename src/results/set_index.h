// The data sets of one result file, walked once and looked up by key, so that each item of a
// request is resolved without rescanning the file. Every lookup gives what the walk from the
// first record (find_set_scan) gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "results/set_scan.h"

class set_index {
public:
    // Walks `bytes` under `lay`, unless the same bytes (address and length) were walked under it already.
    // `other`, when given, sees what the walk passes over (as walk_sets shows it) on a fresh walk.
    void build(std::string_view bytes, const set_layout& lay,
               const std::function<void(std::string_view, std::size_t)>& other = {});
    // After build: the set a walk from the first record would take for key `k` and damping `damp`,
    // or where that walk would end.
    scan_result find(const set_key& k, double damp) const;
    // After build: the sets in file order, up to where the walk ended, and how it ended.
    const std::vector<set_head>& sets() const { return sets_; }
    const scan_result& end() const { return end_; }

private:
    static constexpr std::uint32_t none = 0xffffffffu;
    struct slot {
        set_key key;
        std::uint32_t first = none;  // first set of the key in file order
    };
    std::size_t slot_of(const set_key& k) const;

    const char* data_ = nullptr;
    std::size_t size_ = 0;
    set_layout lay_;
    bool built_ = false;
    std::vector<set_head> sets_;      // in file order, up to where the walk ended
    scan_result end_;                 // how the walk ended
    std::vector<slot> slots_;         // open addressing by key
    std::vector<std::uint32_t> next_;  // next set of the same key that a lookup may take
};
