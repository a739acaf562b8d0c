/*
 * build walks the file once with a take that never accepts, so sets_ ends up holding every set the
 * walk reaches. Each set's key is then placed in an open-addressed table. slots_ holds the first
 * set for each key, and next_ chains the later sets that a SPEC damping mismatch could lead a
 * lookup to. find follows that chain with matches. If nothing matches, it returns the walk's end,
 * just as a full scan would.
 */
#include "results/set_index.h"

namespace {

std::size_t hash_of(const set_key& k) {
    std::uint64_t h = 0;
    for (long long v : {static_cast<long long>(k.nc1), k.ndir, static_cast<long long>(k.nc4),
                        static_cast<long long>(k.nc5), static_cast<long long>(k.nc6)})
        h = (h ^ static_cast<std::uint64_t>(v)) * 0x9e3779b97f4a7c15ull;
    // The final xor-shift mixes high bits into the low bits that the mask keeps.
    return static_cast<std::size_t>(h ^ (h >> 29));
}

}  // namespace

std::size_t set_index::slot_of(const set_key& k) const {
    const std::size_t mask = slots_.size() - 1;
    // Linear probing always ends, because the table has at least twice as many slots as there are
    // sets.
    for (std::size_t s = hash_of(k) & mask;; s = (s + 1) & mask)
        if (slots_[s].first == none || slots_[s].key == k) return s;
}

void set_index::build(std::string_view bytes, const set_layout& lay,
                      const std::function<void(std::string_view, std::size_t)>& other) {
    // A repeat call with the same bytes (address and length) and the same layout keeps the earlier
    // walk.
    if (built_ && bytes.data() == data_ && bytes.size() == size_ && lay == lay_) return;
    data_ = bytes.data();
    size_ = bytes.size();
    lay_ = lay;
    built_ = true;
    sets_.clear();
    end_ = walk_sets(
        bytes, lay,
        [this](const set_head& h) {
            sets_.push_back(h);
            return false;
        },
        other);

    // The size is a power of two, so masking works. With 20 sets it grows 16 -> 32 -> 64.
    std::size_t n = 16;
    while (n < 2 * sets_.size()) n *= 2;
    slots_.assign(n, slot{});
    next_.assign(sets_.size(), none);
    std::vector<std::uint32_t> last(n, none);
    for (std::uint32_t i = 0; i < sets_.size(); ++i) {
        set_key k = key_of(lay, sets_[i]);
        std::size_t s = slot_of(k);
        if (slots_[s].first == none) {
            slots_[s] = {k, i};
            last[s] = i;
        } else if (sets_[last[s]].name == "SPEC") {
            // Only a SPEC set can be passed over for its damping; the sets after any other one never match.
            next_[last[s]] = i;
            last[s] = i;
        }
    }
}

scan_result set_index::find(const set_key& k, double damp) const {
    for (std::uint32_t i = slots_[slot_of(k)].first; i != none; i = next_[i])
        if (matches(lay_, sets_[i], k, damp)) return {scan_end::found, 0, sets_[i]};
    return end_;
}
