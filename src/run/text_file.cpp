/*
 * Writes the list file and the CSV tables one line at a time through one owned FILE handle,
 * keeping the first write error so that every later call returns it. A file is opened with
 * open_write, may then get blank_and_rewind, takes write_line calls, and ends with close_keep or
 * close_delete. blank_and_rewind sets a pending flag, and the next write_line rewinds before
 * writing, so that line starts at the file's first byte.
 */
#include "run/text_file.h"

#include <cerrno>
#include <cstdio>

text_file::~text_file() { close_keep(); }

int text_file::open_write(const std::string& name) {
    close_keep();
    errno = 0;
    std::FILE* f = std::fopen(name.c_str(), "w");
    // fopen may leave errno at 0; 1 then stands for a failure with no known cause.
    if (f == nullptr) return errno != 0 ? errno : 1;
    f_ = f;
    name_ = name;
    err_ = 0;
    truncate_pending_ = false;
    return 0;
}

int text_file::blank_and_rewind() {
    int st = write_line("");
    if (st != 0) return st;
    // A failed flush is stored in err_, so every later write returns it too.
    if (std::fflush(f_) != 0) return err_ = errno != 0 ? errno : 1;
    truncate_pending_ = true;
    return 0;
}

int text_file::flush_pending() {
    truncate_pending_ = false;
    // No truncation: any line covers the blank line's byte, and a truncated file is flushed whole on close.
    std::rewind(f_);
    return 0;
}

int text_file::write_line(std::string_view s) {
    if (f_ == nullptr) return err_ = EBADF;
    // After a failed write, nothing more is written and each call returns the same error.
    if (err_ != 0) return err_;
    // flush_pending always returns 0, so this only rewinds, once, before the first line after
    // blank_and_rewind.
    if (truncate_pending_ && flush_pending() != 0) return err_;
    errno = 0;
    if (std::fwrite(s.data(), 1, s.size(), f_) != s.size() || std::fputc('\n', f_) == EOF)
        err_ = errno != 0 ? errno : 1;
    return err_;
}

int text_file::close_keep() {
    if (f_ == nullptr) return 0;
    errno = 0;
    // An earlier write error takes precedence; a flush or close failure is reported only when
    // there was none.
    int st = err_;
    if (std::fflush(f_) != 0 && st == 0) st = errno != 0 ? errno : 1;
    if (std::fclose(f_) != 0 && st == 0) st = errno != 0 ? errno : 1;
    f_ = nullptr;
    truncate_pending_ = false;
    return st;
}

int text_file::close_delete() {
    if (f_ == nullptr) return 0;
    // Any error from the close, and any stored write error, are ignored; only a failed remove is
    // reported.
    std::fclose(f_);
    f_ = nullptr;
    truncate_pending_ = false;
    errno = 0;
    if (std::remove(name_.c_str()) != 0) return errno != 0 ? errno : 1;
    return 0;
}
