#include "run/whole_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

int last_error() { return errno != 0 ? errno : EIO; }

}  // namespace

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

int read_whole(const std::filesystem::path& p, std::string& bytes) {
    const whole_file_status st = read_whole_file(p.string(), bytes);
    return st.failed == file_step::none ? 0 : st.error != 0 ? st.error : EIO;
}

replaced_file::replaced_file(std::filesystem::path name) : name_(std::move(name)) {
    tmp_ = name_;
    tmp_ += '.' + std::to_string(::getpid()) + ".tmp";
    errno = 0;
    f_ = std::fopen(tmp_.c_str(), "wb");
    if (f_ == nullptr) err_ = last_error();
}

replaced_file::~replaced_file() {
    if (f_ != nullptr) std::fclose(f_);
    if (!done_) std::remove(tmp_.c_str());
}

void replaced_file::put(std::string_view text) {
    if (err_ == 0 && std::fwrite(text.data(), 1, text.size(), f_) != text.size()) err_ = last_error();
}

int replaced_file::finish() {
    if (err_ == 0 && std::fflush(f_) != 0) err_ = last_error();
    if (f_ != nullptr && std::fclose(f_) != 0 && err_ == 0) err_ = last_error();
    f_ = nullptr;
    if (err_ == 0 && std::rename(tmp_.c_str(), name_.c_str()) != 0) err_ = last_error();
    done_ = err_ == 0;
    return err_;
}
