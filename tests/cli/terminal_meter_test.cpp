#include "cli/terminal_meter.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace {

using clock = terminal_meter::clock;

// A clock the test moves by hand.
clock::time_point fake_now;
clock::time_point read_fake() { return fake_now; }

// The meter writes into a pipe; what it wrote so far is read back without waiting.
struct piped_meter {
    int fd[2] = {-1, -1};
    bool open = ::pipe2(fd, O_NONBLOCK) == 0;
    terminal_meter meter{fd[1], read_fake};

    ~piped_meter() {
        ::close(fd[0]);
        ::close(fd[1]);
    }
    std::string drain() {
        std::string s;
        char buf[4096];
        for (ssize_t k; (k = ::read(fd[0], buf, sizeof buf)) > 0;) s.append(buf, static_cast<std::size_t>(k));
        return s;
    }
    // Enough reports for the meter to read the clock once.
    void report(const progress_counts& c) {
        for (unsigned i = 0; i < terminal_meter::reports_per_reading; ++i) meter.show(c);
    }
};

// Text after a carriage return, as the meter starts every piece it writes.
std::string after_cr(std::string s) {
    s.insert(s.begin(), '\r');
    return s;
}

progress_counts counts(int items, int all, int spectra, int spectra_all, long long rows) {
    progress_counts c;
    c.items = items;
    c.items_all = all;
    c.spectra = spectra;
    c.spectra_all = spectra_all;
    c.rows = rows;
    return c;
}

TEST(TerminalMeter, LineShowsWhatTheRequestAsks) {
    EXPECT_EQ(terminal_meter::line(counts(12, 999, 0, 0, 4096)), "items  12 of 999,  rows       4096");
    EXPECT_EQ(terminal_meter::line(counts(3, 3, 5, 6, 0)), "items   3 of   3,  spectra    5 of    6,  rows          0");
}

TEST(TerminalMeter, QuietForASecondThenRewrittenInPlaceAndErased) {
    piped_meter p;
    ASSERT_TRUE(p.open);
    fake_now = clock::time_point{} + std::chrono::hours(1);
    p.meter.begin();
    fake_now += std::chrono::milliseconds(900);
    p.report(counts(1, 2, 0, 0, 0));
    EXPECT_EQ(p.drain(), "") << "a short request shows nothing";

    fake_now += std::chrono::milliseconds(200);
    p.report(counts(2, 2, 1, 4, 0));
    const std::string first = after_cr(terminal_meter::line(counts(2, 2, 1, 4, 0)));
    EXPECT_EQ(p.drain(), first);

    fake_now += terminal_meter::interval / 2;
    p.report(counts(2, 2, 2, 4, 0));
    EXPECT_EQ(p.drain(), "") << "no redraw within the interval";

    // A shorter line covers what is left of the longer one with blanks.
    fake_now += terminal_meter::interval;
    p.report(counts(2, 2, 0, 0, 70));
    const std::string shorter = terminal_meter::line(counts(2, 2, 0, 0, 70));
    const std::size_t longer = first.size() - 1;
    EXPECT_EQ(p.drain(), after_cr(shorter + std::string(longer - shorter.size(), ' ')));

    // The blanks past the shorter line are on the terminal already.
    p.meter.end();
    EXPECT_EQ(p.drain(), after_cr(std::string(shorter.size(), ' ') + '\r'));

    // The next request starts quiet again, and a request that drew nothing erases nothing.
    p.meter.begin();
    p.report(counts(1, 1, 0, 0, 1));
    p.meter.end();
    EXPECT_EQ(p.drain(), "");
}

}  // namespace
