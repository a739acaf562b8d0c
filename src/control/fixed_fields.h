// Fixed-column numeric fields of the control cards (I8, F16.0), read left to right along one data line.
#pragma once

#include <string_view>

// Reads the fields of one data line in order. Columns past the end of the line are blanks.
// A field that cannot be read leaves its target unchanged and returns false; the caller stops there.
class fixed_fields {
public:
    explicit fixed_fields(std::string_view line) : line_(line) {}

    // Integer field of w columns: optional sign and digits, blanks ignored, all blank = 0.
    bool i(int w, int& v);
    // Real field of w columns: sign, digits with or without a decimal point (none = whole number),
    // exponent written with E or D, or as a bare sign (1.5+3); blanks ignored, all blank = 0.
    // Values beyond the target's range, infinities and NaN cannot be read.
    bool f(int w, double& v);
    bool f(int w, float& v);
    // Skips w columns.
    void skip(int w) { col_ += static_cast<std::size_t>(w); }

private:
    // The next w columns without their blanks; false when the field holds no valid number of `real` form.
    bool take(int w, bool real, std::string& out);

    std::string_view line_;
    std::size_t col_ = 0;
};
