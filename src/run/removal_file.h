// Unit 11: an earlier output opened for reading only so that it can be closed with delete.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class removal_file {
public:
    removal_file() = default;
    removal_file(const removal_file&) = delete;
    removal_file& operator=(const removal_file&) = delete;
    ~removal_file() { close_keep(); }

    // Opens `name` for reading. Returns 0 or the errno (a folder gives EISDIR and stays closed).
    int open_read(const std::string& name);
    // Closes; a unit that is not open succeeds. Returns 0 or the errno.
    int close_keep();
    // Closes and removes the file; a unit that is not open succeeds. Returns 0 or the errno.
    int close_delete();

    bool is_open() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    std::string name_;
};

// Earlier outputs of a run with input stem `stem`, numbered in the order they are removed: for
// NNN = 001 to 999, stem_NNN.csv, then for J = 1 to 5 stem_NNN_fpacJ.csv and stem_NNN_eresJ.csv.
inline constexpr int earlier_output_count = 999 * 11;
std::string earlier_output_name(std::string_view stem, int index);
// The numbers of the earlier outputs that the stem's folder lists, ascending, from one reading of
// the folder; false when the folder cannot be read.
bool listed_earlier_outputs(const std::string& stem, std::vector<int>& found);
