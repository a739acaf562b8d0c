// A file written to a temporary file beside it and renamed over the old file when whole, so that
// a reader never takes a half-written file for a finished one.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

class replacing_file {
public:
    explicit replacing_file(std::filesystem::path target);
    replacing_file(const replacing_file&) = delete;
    replacing_file& operator=(const replacing_file&) = delete;
    // Removes the temporary file when not finished.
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
