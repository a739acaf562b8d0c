// Unit 11: an earlier output opened for reading only so that it can be closed with delete.
#pragma once

#include <string>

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
