// The progress line of a request on a terminal: drawn once the request has run for about a second,
// rewritten in place with a carriage return, erased when the request ends.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "run/progress.h"

class terminal_meter : public progress_meter {
public:
    using clock = std::chrono::steady_clock;
    using clock_fn = clock::time_point (*)();

    // Draws on file descriptor `fd`; `now` reads the clock (tests set their own).
    explicit terminal_meter(int fd, clock_fn now = clock::now) : fd_(fd), now_(now) {}

    void begin() override;
    void show(const progress_counts& c) override;
    void end() override;

    // The line shown for the counts.
    static std::string line(const progress_counts& c);

    // Quiet time before the first line, and least time between two lines.
    static constexpr clock::duration delay = std::chrono::seconds(1);
    static constexpr clock::duration interval = std::chrono::milliseconds(100);
    // The clock is read at every this many reports only: reports come per row of some tables.
    static constexpr unsigned reports_per_reading = 16;

private:
    void put(const std::string& s);

    int fd_;
    clock_fn now_;
    clock::time_point next_{};
    unsigned reports_ = 0;
    std::size_t drawn_ = 0;  // characters of the line now on the terminal
};
