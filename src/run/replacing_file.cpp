/*
 * Writes go to a temporary NAME.PID.tmp beside the target, keeping the first errno. finish
 * flushes, closes and renames over the target only if nothing failed, and the destructor deletes
 * the temporary whenever finish did not succeed.
 */
#include "run/replacing_file.h"

#include <unistd.h>

#include <cerrno>

namespace {

int last_error() { return errno != 0 ? errno : EIO; }

}  // namespace

replacing_file::replacing_file(std::filesystem::path target) : target_(std::move(target)) {
    // NAME.PID.tmp: two processes replacing one file never write into each other's.
    tmp_ = target_;
    tmp_ += '.';
    tmp_ += std::to_string(::getpid());
    tmp_ += ".tmp";
    errno = 0;
    f_ = std::fopen(tmp_.c_str(), "wb");
    if (f_ == nullptr) err_ = last_error();
}

replacing_file::~replacing_file() {
    if (f_ != nullptr) std::fclose(f_);
    if (!done_) std::remove(tmp_.c_str());
}

void replacing_file::put(std::string& text) {
    // Once err_ is set, later writes are skipped, which also keeps fwrite off a null f_ after a
    // failed open.
    if (err_ == 0 && std::fwrite(text.data(), 1, text.size(), f_) != text.size()) err_ = last_error();
    text.clear();
}

int replacing_file::finish() {
    if (err_ == 0 && std::fflush(f_) != 0) err_ = last_error();
    if (f_ != nullptr && std::fclose(f_) != 0 && err_ == 0) err_ = last_error();
    f_ = nullptr;
    if (err_ == 0 && std::rename(tmp_.c_str(), target_.c_str()) != 0) err_ = last_error();
    done_ = err_ == 0;
    return err_;
}
