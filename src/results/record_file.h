// A result file seen as a sequence of framed records: a 32-bit little-endian length L,
// L bytes of body, L again. The file is mapped read-only; bodies are views into it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class record_file {
public:
    record_file() = default;
    record_file(const record_file&) = delete;
    record_file& operator=(const record_file&) = delete;
    ~record_file();

    // Opens and maps `name`; a pipe or socket (a decompressor's output) is read whole instead.
    // Returns 0, the errno (a folder gives EISDIR), or not_a_file for a device.
    int open(const std::string& name);
    static constexpr int not_a_file = -2;
    // Reads records from bytes held in memory (tests, fuzzing); the bytes must outlive the reader.
    void open_bytes(std::string_view bytes);
    void close();
    bool is_open() const { return open_; }

    // Reads the next record into `body`. 0: read; -1: end of file (no byte where a record
    // should start); 1: read failure (length or body cut short, negative length, closing
    // length different from the opening one). A failed read leaves the position unchanged.
    int read(std::string_view& body);
    // Steps back over the record last read by `read`. Returns 0, or 1 when there is none.
    int backspace();
    void rewind();

    // The whole file, for raw byte scans.
    std::string_view bytes() const { return data_; }
    std::size_t position() const { return pos_; }

private:
    int read_stream(int fd);

    std::string_view data_;
    std::string read_;  // the bytes of a stream
    void* map_ = nullptr;
    std::size_t map_len_ = 0;
    std::size_t pos_ = 0;
    std::size_t last_start_ = 0;
    bool has_last_ = false;
    bool open_ = false;
};

// Why `open` failed, for a message.
std::string open_failure_text(int status);

// Little-endian field access inside a record body (the caller checks the body length).
std::int32_t get_i32(std::string_view body, std::size_t off);
float get_f32(std::string_view body, std::size_t off);
double get_f64(std::string_view body, std::size_t off);
