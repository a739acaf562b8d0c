/*
 * Writes and reads plain CSV. put_csv_cell copies a cell as it is unless it holds a comma, quote
 * or line break, and then quotes it. read_plain_csv walks the bytes once with a quoted flag,
 * gathering cells into rows.
 */
#include "tables/plain_csv.h"

void put_csv_cell(std::string& out, std::string_view cell) {
    if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += cell;
        return;
    }
    out += '"';
    for (char c : cell) {
        // Each quote is doubled, so a"b is written as "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

std::vector<std::vector<std::string>> read_plain_csv(std::string_view bytes) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    auto end_row = [&] {
        row.push_back(std::move(cell));
        cell.clear();
        rows.push_back(std::move(row));
        row.clear();
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (quoted) {
            if (c != '"') {
                cell += c;
            } else if (i + 1 < bytes.size() && bytes[i + 1] == '"') {
                cell += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(std::move(cell));
            cell.clear();
        } else if (c == '\n') {
            end_row();
        } else if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            continue;
        } else {
            cell += c;
        }
    }
    // A text ending in a line feed adds no empty row, and an empty text gives no rows; "\n" alone
    // gives one row with one empty cell.
    if (!cell.empty() || !row.empty()) end_row();
    return rows;
}
