// The lines of the input data file, read one at a time as cards or data lines.
#pragma once

#include <string>
#include <string_view>

class card_lines {
public:
    explicit card_lines(std::string_view text) : text_(text) {}

    // Next line without its line end (LF, or CR LF); false at the end of the text.
    bool next(std::string_view& line);
    // Next line that is not a comment (# in column 1); false at the end of the text.
    bool next_uncommented(std::string_view& line);
    // Steps back over the last line returned, so that the next read returns it again.
    void back() { pos_ = last_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t last_ = 0;
};

// The keyword of a card: columns 1-8 with a-z upper-cased and trailing blanks dropped.
std::string keyword(std::string_view line);
