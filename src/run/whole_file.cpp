/*
 * Reads a file into memory and reports which step, open, read or close, failed and with what
 * errno. replacing_file writes into a temporary file named after the target plus the process id
 * and ".tmp". Only finish renames it over the target, and only when every write, the flush and the
 * close succeeded. A temporary file that was not renamed is removed by the destructor, so the old
 * target is left as it was.
 */
#include "run/whole_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

whole_file_status read_whole_file(const std::string& name, std::string& bytes) {
    bytes.clear();
    errno = 0;
    std::FILE* f = std::fopen(name.c_str(), "rbe");
    if (f == nullptr) return {file_step::open, errno};
    // Room for a regular file's bytes at once; a folder's or a device's size says nothing.
    struct stat st;
    if (::fstat(::fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buf[1 << 16];
    errno = 0;
    // It reads 64 KiB at a time until fread returns 0; ferror then tells a read error from the end
    // of the file.
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
    if (std::ferror(f)) {
        // errno is saved before fclose can change it.
        const int e = errno;
        std::fclose(f);
        return {file_step::read, e};
    }
    errno = 0;
    if (std::fclose(f) != 0) return {file_step::close, errno};
    return {};
}

int error_number(const whole_file_status& s) {
    // A failed step whose errno was left at 0 still yields a nonzero number, EIO.
    return s.failed == file_step::none ? 0 : s.error != 0 ? s.error : EIO;
}

replacing_file::replacing_file(std::filesystem::path target) : target_(std::move(target)) {
    tmp_ = target_;
    tmp_ += '.';
    // The process id keeps two processes that write the same target from sharing one temporary
    // file.
    tmp_ += std::to_string(::getpid());
    tmp_ += ".tmp";
    errno = 0;
    f_ = std::fopen(tmp_.c_str(), "wbe");
    if (f_ == nullptr) err_ = errno != 0 ? errno : EIO;
}

replacing_file::~replacing_file() {
    if (f_ != nullptr) std::fclose(f_);
    if (!done_) std::remove(tmp_.c_str());
}

void replacing_file::put(std::string& text) {
    // After the first failure, text is still emptied but no longer written.
    if (err_ == 0 && std::fwrite(text.data(), 1, text.size(), f_) != text.size()) err_ = errno != 0 ? errno : EIO;
    text.clear();
}

int replacing_file::finish() {
    if (err_ == 0 && std::fflush(f_) != 0) err_ = errno != 0 ? errno : EIO;
    if (f_ != nullptr && std::fclose(f_) != 0 && err_ == 0) err_ = errno != 0 ? errno : EIO;
    f_ = nullptr;
    // When any earlier step failed, the rename is skipped and the temporary file stays until the
    // destructor removes it.
    if (err_ == 0 && std::rename(tmp_.c_str(), target_.c_str()) != 0) err_ = errno != 0 ? errno : EIO;
    done_ = err_ == 0;
    return err_;
}
