/*
 * Draws the progress line without slowing the conversion. Only every 16th report reads the clock.
 * No line appears until one second after begin, and then at most one every 100 ms. Each line
 * starts with a carriage return and is padded to cover the previous one; end blanks it out.
 */
#include "cli/terminal_meter.h"

#include <unistd.h>

#include <cerrno>

#include "text/fields.h"

void terminal_meter::begin() {
    next_ = now_() + delay;
    reports_ = 0;
    drawn_ = 0;
}

void terminal_meter::show(const progress_counts& c) {
    // Only the 16th, 32nd, 48th … calls reach the clock; the others return at once.
    if (++reports_ % reports_per_reading != 0) return;
    const clock::time_point t = now_();
    if (t < next_) return;
    next_ = t + interval;
    std::string s = line(c);
    const std::size_t len = s.size();
    // Blanks over what is left of a longer line before.
    if (len < drawn_) s.append(drawn_ - len, ' ');
    // With a 40-character line drawn before and a 35-character one now, 5 blanks are added and
    // drawn_ becomes 35.
    put('\r' + s);
    drawn_ = len;
}

void terminal_meter::end() {
    // The second carriage return leaves the cursor at the start of the blanked line, so the next
    // output starts there.
    if (drawn_ > 0) put('\r' + std::string(drawn_, ' ') + '\r');
    drawn_ = 0;
}

std::string terminal_meter::line(const progress_counts& c) {
    std::string s = "items ";
    txt::put_i(s, c.items, 3);
    s += " of ";
    txt::put_i(s, c.items_all, 3);
    if (c.spectra_all > 0) {
        s += ",  spectra ";
        txt::put_i(s, c.spectra, 4);
        s += " of ";
        txt::put_i(s, c.spectra_all, 4);
    }
    s += ",  rows ";
    txt::put_i(s, c.rows, 10);
    return s;
}

void terminal_meter::put(const std::string& s) {
    // A terminal that takes no more output is not worth stopping the conversion for.
    for (std::size_t at = 0; at < s.size();) {
        const ssize_t k = ::write(fd_, s.data() + at, s.size() - at);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return;
        at += static_cast<std::size_t>(k);
    }
}
