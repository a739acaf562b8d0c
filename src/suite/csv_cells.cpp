/*
 * Reads the cells of one CSV line and appends cells and numbers to an output string. put_cell
 * quotes text and doubles its quotes in the form split_csv_line takes apart, and put_number leaves
 * a NaN cell empty.
 */
#include "suite/csv_cells.h"

#include <charconv>
#include <cmath>

namespace {

std::string_view trim_blanks(std::string_view s) {
    const std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    // An all-blank cell trims to an empty view.
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

}  // namespace

bool split_csv_line(std::string_view line, std::vector<std::string>& cells) {
    cells.clear();
    std::size_t at = 0;
    while (true) {
        std::string cell;
        std::size_t next = line.find(',', at);
        // With no comma left the cell runs to the end of the line; an empty line gives one empty
        // cell, and "a," gives a and an empty cell.
        std::string_view raw = line.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at);
        const std::string_view t = trim_blanks(raw);
        if (t.starts_with('"')) {
            // A quoted cell: up to its closing quote, then blanks to the next comma.
            std::size_t q = line.find('"', at) + 1;
            while (true) {
                const std::size_t close = line.find('"', q);
                if (close == std::string_view::npos) return false;
                cell.append(line.substr(q, close - q));
                q = close + 1;
                // A doubled quote stands for one: "a""b" reads as a"b.
                if (q < line.size() && line[q] == '"') {
                    cell += '"';
                    ++q;
                    continue;
                }
                break;
            }
            next = line.find(',', q);
            // Text between the closing quote and the comma stays with the cell, as spreadsheets read it.
            cell.append(trim_blanks(line.substr(q, next == std::string_view::npos ? std::string_view::npos : next - q)));
        } else {
            cell = t;
        }
        cells.push_back(std::move(cell));
        if (next == std::string_view::npos) return true;
        at = next + 1;
    }
}

void put_cell(std::string& out, std::string_view text) {
    const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                       (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.back() == ' ' ||
                                          text.back() == '\t'));
    if (!quote) {
        out.append(text);
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void put_number(std::string& out, double v) {
    if (std::isnan(v)) return;
    char buf[32];
    // Without a format to_chars writes the shortest form that reads back the same; 32 characters
    // hold any double.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}
