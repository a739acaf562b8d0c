// Files read or written whole: a file's bytes in memory (with the step that failed when it could
// not be read), and a file replaced only when complete.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

enum class file_step { none, open, read, close };

struct whole_file_status {
    file_step failed = file_step::none;
    int error = 0;  // errno of the failed step; 0 when the library left none
};

// Reads file `name` into `bytes` (emptied first).
whole_file_status read_whole_file(const std::string& name, std::string& bytes);

// The whole file in `bytes`; 0 or the errno of the failure.
int read_whole(const std::filesystem::path& p, std::string& bytes);

// A file written to a temporary file beside it (NAME.PID.tmp) and renamed over NAME when whole,
// so that a reader never takes a half-written file for the finished one.
class replaced_file {
public:
    explicit replaced_file(std::filesystem::path name);
    replaced_file(const replaced_file&) = delete;
    replaced_file& operator=(const replaced_file&) = delete;
    ~replaced_file();
    void put(std::string_view text);
    // 0 when the file stands complete under its name, else the errno of the failure.
    int finish();
    int error() const { return err_; }

private:
    std::filesystem::path name_, tmp_;
    std::FILE* f_ = nullptr;
    int err_ = 0;
    bool done_ = false;
};
