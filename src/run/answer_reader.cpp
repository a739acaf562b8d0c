/*
 * Parses the console's free-format answers. parse_answer_line sorts one line into blank, null or
 * value, and takes the value quoted or bare. read_answer skips blank lines and stores a value
 * through kept_answer.
 */
#include "run/answer_reader.h"

#include <cerrno>

#include "text/fields.h"

namespace {

// Tabs and carriage returns (lines typed on other systems) count as blanks.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

answer_line parse_answer_line(std::string_view line) {
    answer_line a;
    std::size_t i = 0;
    while (i < line.size() && blank(line[i])) ++i;
    if (i == line.size()) return a;
    char c = line[i];
    // A leading comma or slash is a null answer, so the caller's buffer keeps its earlier content.
    if (c == ',' || c == '/') {
        a.kind = answer_line::null_value;
        return a;
    }
    a.kind = answer_line::value;
    if (c == '\'' || c == '"') {
        for (++i; i < line.size(); ++i) {
            if (line[i] == c) {
                // A doubled quote adds one quote and goes on, so 'it''s' gives it's.
                if (i + 1 < line.size() && line[i + 1] == c) {
                    ++i;
                } else {
                    break;
                }
            }
            a.text += line[i];
        }
        return a;
    }
    // A bare value stops at its first separator, so "abc,def" gives abc.
    for (; i < line.size() && !blank(line[i]) && line[i] != ',' && line[i] != '/'; ++i) a.text += line[i];
    return a;
}

int read_answer(std::istream& in, std::string& buf) {
    std::string line;
    while (std::getline(in, line)) {
        answer_line a = parse_answer_line(line);
        if (a.kind == answer_line::none) continue;
        if (a.kind == answer_line::value) buf = kept_answer(a.text);
        return 0;
    }
    // Only a stream error gives EIO; a plain end of input gives -1.
    return in.bad() ? EIO : -1;
}

// The value is cut to answer_width before trimming, so blanks that end up at the cut are dropped.
std::string kept_answer(std::string_view value) { return std::string(txt::rtrim(value.substr(0, answer_width))); }
