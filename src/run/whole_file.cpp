#include "run/whole_file.h"

#include <unistd.h>

#include <cerrno>

namespace {

int last_error() { return errno != 0 ? errno : EIO; }

}  // namespace

int read_whole(const std::filesystem::path& p, std::string& bytes) {
    errno = 0;
    std::FILE* f = std::fopen(p.c_str(), "rb");
    if (f == nullptr) return last_error();
    bytes.clear();
    if (std::fseek(f, 0, SEEK_END) == 0) {
        const long size = std::ftell(f);
        if (size > 0) bytes.reserve(static_cast<std::size_t>(size));
        std::rewind(f);
    }
    char buf[1 << 16];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
    const int st = std::ferror(f) ? last_error() : 0;
    std::fclose(f);
    return st;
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
