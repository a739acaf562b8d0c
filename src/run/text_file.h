// A text file written line by line (list file, CSV tables). Owns its FILE handle.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

class text_file {
public:
    text_file() = default;
    text_file(const text_file&) = delete;
    text_file& operator=(const text_file&) = delete;
    ~text_file();

    // Opens `name` for writing from its start (created when missing). Returns 0 or the errno.
    // An open file is closed (kept) first.
    int open_write(const std::string& name);
    // After open_write: leaves one empty line in the file and rewinds, so that the
    // first line written replaces it, and a file nobody writes keeps just that line.
    int blank_and_rewind();
    // Appends one line and its line feed. Returns 0 or the errno of the first failed write.
    int write_line(std::string_view s);
    // Closes and keeps the file; returns 0 or the errno of a failed write or close. Closing a
    // file that is not open succeeds.
    int close_keep();
    // Closes and removes the file; returns 0 or the errno.
    int close_delete();

    bool is_open() const { return f_ != nullptr; }
    const std::string& name() const { return name_; }
    // First write error met so far (0 when none).
    int error() const { return err_; }

private:
    int flush_pending();

    std::FILE* f_ = nullptr;
    std::string name_;
    int err_ = 0;
    bool truncate_pending_ = false;
};
