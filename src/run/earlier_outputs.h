// Removal of the CSV files that an earlier run with the same input stem left behind.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "run/com_val_csv.h"

// Earlier outputs of a run with input stem `stem`, numbered in the order they are removed: for
// NNN = 001 to 999, stem_NNN.csv, then for J = 1 to 5 stem_NNN_fpacJ.csv and stem_NNN_eresJ.csv.
inline constexpr int earlier_output_count = 999 * 11;
std::string earlier_output_name(std::string_view stem, int index);

// Reading a folder costs some two fifths of a probe by name per entry, so past about 27,000 entries
// the 10,989 probes are cheaper: a folder whose entries take more than this many bytes (some 30,000
// names on ext4) is probed instead.
inline constexpr std::uintmax_t listing_limit = std::uintmax_t{1} << 20;

// The numbers of the earlier outputs that the stem's folder lists, ascending, from one reading of
// the folder; false when the folder cannot be read or is larger than `limit` bytes.
bool listed_earlier_outputs(const std::string& stem, std::vector<int>& found, std::uintmax_t limit = listing_limit);

// Removes every earlier output of `stem`: each is opened on unit 11 and closed with delete; a
// failed delete writes message 1010 and stops. The names come from one reading of the folder, or
// are all tried when the folder cannot be read or is larger than `limit`. Returns 0 or the status.
int remove_earlier_outputs(com_val_csv& com, const std::string& stem, std::uintmax_t limit = listing_limit);
