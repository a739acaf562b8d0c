#include "run/whole_file.h"

#include <unistd.h>

#include <cerrno>

int read_whole_file(const std::filesystem::path& p, std::string& bytes) {
    errno = 0;
    std::FILE* f = std::fopen(p.c_str(), "rb");
    if (f == nullptr) return errno != 0 ? errno : EIO;
    bytes.clear();
    if (std::fseek(f, 0, SEEK_END) == 0) {
        const long size = std::ftell(f);
        if (size > 0) bytes.reserve(static_cast<std::size_t>(size));
        std::rewind(f);
    }
    char buf[1 << 16];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
    const int st = std::ferror(f) ? (errno != 0 ? errno : EIO) : 0;
    std::fclose(f);
    return st;
}

replacing_file::replacing_file(std::filesystem::path target) : target_(std::move(target)) {
    tmp_ = target_;
    tmp_ += '.';
    tmp_ += std::to_string(::getpid());
    tmp_ += ".tmp";
    errno = 0;
    f_ = std::fopen(tmp_.c_str(), "wb");
    if (f_ == nullptr) err_ = errno != 0 ? errno : EIO;
}

replacing_file::~replacing_file() {
    if (f_ != nullptr) std::fclose(f_);
    if (!done_) std::remove(tmp_.c_str());
}

void replacing_file::put(std::string& text) {
    if (err_ == 0 && std::fwrite(text.data(), 1, text.size(), f_) != text.size()) err_ = errno != 0 ? errno : EIO;
    text.clear();
}

int replacing_file::finish() {
    if (err_ == 0 && std::fflush(f_) != 0) err_ = errno != 0 ? errno : EIO;
    if (f_ != nullptr && std::fclose(f_) != 0 && err_ == 0) err_ = errno != 0 ? errno : EIO;
    f_ = nullptr;
    if (err_ == 0 && std::rename(tmp_.c_str(), target_.c_str()) != 0) err_ = errno != 0 ? errno : EIO;
    done_ = err_ == 0;
    return err_;
}
