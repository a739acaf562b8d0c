#include "run/removal_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

// Holds at most one read-only descriptor. open_read closes any earlier one first and refuses
// folders with EISDIR. close_keep releases the descriptor, and close_delete unlinks the remembered
// name after closing, returning only the unlink's status.
int removal_file::open_read(const std::string& name) {
    close_keep();
    int fd = ::open(name.c_str(), O_RDONLY);
    if (fd < 0) return errno != 0 ? errno : 1;
    struct stat st {};
    int e = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
    if (e != 0) {
        ::close(fd);
        return e;
    }
    fd_ = fd;
    name_ = name;
    return 0;
}

int removal_file::close_keep() {
    if (fd_ < 0) return 0;
    int st = ::close(fd_) == 0 ? 0 : errno;
    fd_ = -1;
    return st;
}

int removal_file::close_delete() {
    if (fd_ < 0) return 0;
    ::close(fd_);
    fd_ = -1;
    if (::unlink(name_.c_str()) != 0) return errno != 0 ? errno : 1;
    return 0;
}
