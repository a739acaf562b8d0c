// Standard output as the program writes it: buffered like the C library's (by line on a terminal),
// keeping the first write error with its errno, which the C library's stream does not tell.
#pragma once

#include <streambuf>

class stdout_buffer : public std::streambuf {
public:
    explicit stdout_buffer(int fd);
    ~stdout_buffer() override;
    stdout_buffer(const stdout_buffer&) = delete;
    stdout_buffer& operator=(const stdout_buffer&) = delete;

    // The errno of the first failed write, 0 when none.
    int error() const { return err_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    void drain();

    int fd_;
    bool by_line_;
    int err_ = 0;
    char buf_[1 << 16];
};
