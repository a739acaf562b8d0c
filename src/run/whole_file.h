// Files read or written whole: a file read into memory, with the step that failed when it could
// not be, and a page or sheet that replaces an earlier one only once it is complete.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

enum class file_step { none, open, read, close };

struct whole_file_status {
    file_step failed = file_step::none;
    int error = 0;  // errno of the failed step; 0 when the library left none
};

// Reads file `name` into `bytes` (emptied first).
whole_file_status read_whole_file(const std::string& name, std::string& bytes);

// The errno of a failed read (EIO where the library left none); 0 for a file read whole.
int error_number(const whole_file_status& s);

// Written to a temporary file beside it, renamed over the old file when whole; removed when
// not finished.
class replacing_file {
public:
    explicit replacing_file(std::filesystem::path target);
    replacing_file(const replacing_file&) = delete;
    replacing_file& operator=(const replacing_file&) = delete;
    ~replacing_file();
    // Writes out what `text` holds and empties it.
    void put(std::string& text);
    // 0 when the file stands complete under its name, else the errno of the failure.
    int finish();
    int error() const { return err_; }

private:
    std::filesystem::path target_, tmp_;
    std::FILE* f_ = nullptr;
    int err_ = 0;
    bool done_ = false;
};
