/*
 * Walks the text one line at a time with a cursor, remembering where the last line began so back()
 * can return it again; keyword reads a card's first eight columns.
 */
#include "control/card_lines.h"

bool card_lines::next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    last_ = pos_;
    std::size_t e = text_.find('\n', pos_);
    if (e == std::string_view::npos) e = text_.size();
    line = text_.substr(pos_, e - pos_);
    // Past a last line without a line feed, pos_ becomes size+1, which the check above still
    // treats as the end.
    pos_ = e + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
}

bool card_lines::next_uncommented(std::string_view& line) {
    while (next(line))
        if (line.empty() || line[0] != '#') return true;
    return false;
}

std::string keyword(std::string_view line) {
    std::string k(line.substr(0, 8));
    for (char& c : k)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    std::size_t e = k.find_last_not_of(' ');
    k.resize(e == std::string::npos ? 0 : e + 1);
    return k;
}
