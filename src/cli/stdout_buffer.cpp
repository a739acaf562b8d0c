/*
 * Collects output in a fixed 64 KiB array and writes it to the descriptor with write(). The array
 * is emptied when it fills, after a newline when the descriptor is a terminal, on sync, and when
 * the buffer is destroyed. The first failed write's errno stays in err_. From then on each drain
 * discards what is buffered instead of writing it, so later output is lost without further errors.
 */
#include "cli/stdout_buffer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

stdout_buffer::stdout_buffer(int fd) : fd_(fd), by_line_(::isatty(fd) == 1) { setp(buf_, buf_ + sizeof buf_); }

stdout_buffer::~stdout_buffer() { drain(); }

// Writes what is buffered; after a failure the rest is dropped, as the C library does.
void stdout_buffer::drain() {
    const char* p = pbase();
    while (p < pptr() && err_ == 0) {
        // A short write moves p on and loops; only EINTR is retried after a failure.
        const ssize_t n = ::write(fd_, p, static_cast<std::size_t>(pptr() - p));
        if (n >= 0)
            p += n;
        else if (errno != EINTR)
            err_ = errno != 0 ? errno : EIO;
    }
    // Resetting the put area even after a failure is what drops the unwritten bytes.
    setp(buf_, buf_ + sizeof buf_);
}

stdout_buffer::int_type stdout_buffer::overflow(int_type c) {
    if (pptr() == epptr()) drain();
    // An eof character is a bare flush request: the buffer is drained when full, nothing is
    // stored, and not_eof reports success.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    if (by_line_ && c == '\n') drain();
    return c;
}

std::streamsize stdout_buffer::xsputn(const char* s, std::streamsize n) {
    for (std::streamsize done = 0; done < n;) {
        if (pptr() == epptr()) drain();
        const auto k = std::min<std::streamsize>(n - done, epptr() - pptr());
        std::memcpy(pptr(), s + done, static_cast<std::size_t>(k));
        pbump(static_cast<int>(k));
        done += k;
    }
    // On a terminal, one newline anywhere in the chunk drains the whole buffer, text after that
    // newline included.
    if (by_line_ && std::memchr(s, '\n', static_cast<std::size_t>(n)) != nullptr) drain();
    return n;
}

int stdout_buffer::sync() {
    drain();
    return err_ == 0 ? 0 : -1;
}
