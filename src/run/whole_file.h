// Files read or written whole: a run's list file and tables read back, and a page or sheet that
// replaces an earlier one only once it is complete.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

// The whole file in `bytes`; 0 or the errno of the failure.
int read_whole_file(const std::filesystem::path& p, std::string& bytes);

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
