#include "run/whole_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

whole_file_status read_whole_file(const std::string& name, std::string& bytes) {
    bytes.clear();
    errno = 0;
    std::FILE* f = std::fopen(name.c_str(), "rb");
    if (f == nullptr) return {file_step::open, errno};
    // Room for a regular file's bytes at once; a folder's or a device's size says nothing.
    struct stat st;
    if (::fstat(::fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buf[1 << 16];
    errno = 0;
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
    if (std::ferror(f)) {
        const int e = errno;
        std::fclose(f);
        return {file_step::read, e};
    }
    errno = 0;
    if (std::fclose(f) != 0) return {file_step::close, errno};
    return {};
}
