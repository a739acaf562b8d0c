/*
 * Turns a file, a pipe or caller-held bytes into a single byte view, data_, which read walks
 * through with pos_. A regular file is mapped read-only. A pipe or socket is read whole into
 * read_. open_bytes uses the caller's bytes directly. read checks both length words before it
 * hands out a view into data_, and it remembers the record's start so that backspace can step back
 * once. close unmaps and resets every field, and open and open_bytes both call it first.
 */
#include "results/record_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

record_file::~record_file() { close(); }

int record_file::open(const std::string& name) {
    // Closing first releases any earlier mapping or stream buffer before data_ is pointed at new
    // bytes.
    close();
    int fd = ::open(name.c_str(), O_RDONLY);
    // A zero errno is turned into 1, so a failed open never returns the success value 0.
    if (fd < 0) return errno != 0 ? errno : 1;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int e = errno;
        ::close(fd);
        return e != 0 ? e : 1;
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        return EISDIR;
    }
    // A pipe or socket cannot be mapped, so its bytes are read into read_ until end of stream.
    if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) {
        int e = read_stream(fd);
        ::close(fd);
        if (e != 0) return e;
        // data_ views read_, so read_ stays untouched until close.
        data_ = read_;
        open_ = true;
        rewind();
        return 0;
    }
    if (!S_ISREG(st.st_mode)) {
        // A terminal or /dev/zero would never end, and a disk device is no result file.
        ::close(fd);
        return not_a_file;
    }
    std::size_t len = static_cast<std::size_t>(st.st_size);
    // A file of zero length is left unmapped: data_ stays empty, the file counts as open, and the
    // first read returns -1.
    if (len > 0) {
        void* p = ::mmap(nullptr, len, PROT_READ, MAP_PRIVATE, fd, 0);
        if (p == MAP_FAILED) {
            int e = errno;
            ::close(fd);
            return e != 0 ? e : 1;
        }
        map_ = p;
        map_len_ = len;
        data_ = std::string_view(static_cast<const char*>(p), len);
    }
    ::close(fd);
    open_ = true;
    rewind();
    return 0;
}

int record_file::read_stream(int fd) {
    read_.clear();
    char buf[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) return 0;
        if (n < 0) {
            // A read interrupted by a signal is retried rather than reported.
            if (errno == EINTR) continue;
            return errno != 0 ? errno : 1;
        }
        read_.append(buf, static_cast<std::size_t>(n));
    }
}

void record_file::open_bytes(std::string_view bytes) {
    close();
    data_ = bytes;
    open_ = true;
    rewind();
}

void record_file::close() {
    if (map_ != nullptr) ::munmap(map_, map_len_);
    map_ = nullptr;
    map_len_ = 0;
    data_ = {};
    // Assigning a fresh string, instead of calling clear, gives up the stream buffer's storage.
    read_ = std::string();
    open_ = false;
    rewind();
}

void record_file::rewind() {
    pos_ = 0;
    has_last_ = false;
}

int record_file::read(std::string_view& body) {
    std::size_t avail = data_.size() - pos_;
    if (avail == 0) return -1;
    // One to three bytes left is a cut length word, so it is a failure (1) rather than end of
    // file.
    if (avail < 4) return 1;
    std::int32_t len = get_i32(data_, pos_);
    if (len < 0) return 1;
    std::size_t l = static_cast<std::size_t>(len);
    // Each subtraction is checked before the next one, so nothing underflows. With 20 bytes left
    // and a length of 10, 16 >= 10 and 6 >= 4, so the read succeeds and pos_ advances by 18.
    if (avail - 4 < l || avail - 4 - l < 4) return 1;
    if (get_i32(data_, pos_ + 4 + l) != len) return 1;
    body = data_.substr(pos_ + 4, l);
    last_start_ = pos_;
    has_last_ = true;
    pos_ += l + 8;
    return 0;
}

int record_file::backspace() {
    // Only one step back is possible: backspace clears has_last_, so a second call returns 1 until
    // the next read.
    if (!has_last_) return 1;
    pos_ = last_start_;
    has_last_ = false;
    return 0;
}

std::string open_failure_text(int status) {
    // not_a_file is not an errno value, so it gets its own text.
    return status == record_file::not_a_file ? "a device, not a file or a pipe" : std::strerror(status);
}

std::int32_t get_i32(std::string_view body, std::size_t off) {
    std::uint32_t u;
    std::memcpy(&u, body.data() + off, 4);
    std::int32_t v;
    std::memcpy(&v, &u, 4);
    return v;
}

float get_f32(std::string_view body, std::size_t off) {
    float v;
    std::memcpy(&v, body.data() + off, 4);
    return v;
}

double get_f64(std::string_view body, std::size_t off) {
    double v;
    std::memcpy(&v, body.data() + off, 8);
    return v;
}
