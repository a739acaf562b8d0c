/*
 * Parses a suite file line by line. The first line that is not blank is the header; it maps each
 * cell position to a known column, and every later line is read into a suite_run through that map.
 * Labels must be unique, and so must the folder and input stem of each run. The first fault ends
 * the reading and yields a suite_file that carries only the error.
 */
#include "suite/suite_file.h"

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>

#include "run/file_names.h"
#include "run/options.h"
#include "suite/csv_cells.h"

namespace {

// The first four columns are the required ones; `columns` is their count.
enum column { label, folder, input, result, flavour, group, im, columns };

constexpr std::array<std::string_view, columns> column_names = {"label", "folder", "input", "result",
                                                                  "flavour", "group", "im"};
constexpr int required_columns = 4;

// Only ASCII letters are lowered, since column and flavour names are ASCII.
std::string lower(std::string_view s) {
    std::string l(s);
    for (char& c : l)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return l;
}

bool all_empty(const std::vector<std::string>& cells) {
    for (const std::string& c : cells)
        if (!c.empty()) return false;
    return true;
}

std::string in_quotes(std::string_view s) {
    std::string q(1, '"');
    q.append(s);
    return q += '"';
}

// The column of each cell of the header; an error text when the header is refused.
std::string read_header(const std::vector<std::string>& cells, std::vector<int>& column_of) {
    std::array<bool, columns> seen{};
    for (const std::string& c : cells) {
        const std::string name = lower(c);
        int k = 0;
        while (k < columns && column_names[static_cast<std::size_t>(k)] != name) ++k;
        if (k == columns)
            return "unknown column " + in_quotes(c) + " (the columns are label, folder, input, result, flavour, group, im)";
        if (seen[static_cast<std::size_t>(k)]) return "column " + in_quotes(name) + " given twice";
        seen[static_cast<std::size_t>(k)] = true;
        column_of.push_back(k);
    }
    // Checked after the whole header, so an unknown or repeated column is reported before a
    // missing one.
    for (int k = 0; k < required_columns; ++k)
        if (!seen[static_cast<std::size_t>(k)])
            return "no column " + in_quotes(column_names[static_cast<std::size_t>(k)]) +
                   " (label, folder, input and result are needed)";
    return {};
}

// A leading '+' is skipped, since from_chars refuses it; the whole text must be read and finite,
// so "+2" gives 2 and "1.5x" is refused.
bool read_im(std::string_view text, double& v) {
    const char* b = text.data();
    const char* e = b + text.size();
    if (b != e && *b == '+') ++b;
    const auto r = std::from_chars(b, e, v);
    return r.ec == std::errc() && r.ptr == e && std::isfinite(v);
}

// A run's cells into `run`; an error text when one is refused.
std::string read_run(const std::vector<std::string>& cells, const std::vector<int>& column_of, suite_run& run) {
    for (std::size_t i = 0; i < column_of.size(); ++i) {
        const std::string& c = cells[i];
        const int k = column_of[i];
        // Required cells are checked here, before the switch, so each case below handles only a
        // non-empty required value.
        if (k < required_columns && c.empty()) return "empty " + std::string(column_names[static_cast<std::size_t>(k)]);
        switch (k) {
            case label: run.label = c; break;
            case folder: run.folder = c; break;
            case input:
            case result:
                // The conversion would take a name that begins with '-' for an option.
                if (c.starts_with('-'))
                    return std::string(column_names[static_cast<std::size_t>(k)]) + " " + in_quotes(c) +
                           " begins with '-'";
                (k == input ? run.input : run.result) = c;
                break;
            case flavour:
                if (!c.empty()) {
                    // Taken with or without its dash and in any case: "kvad" is looked up as
                    // "-kvad".
                    const std::string_view f = flavour_of_option(lower(c.starts_with('-') ? c : "-" + c));
                    if (f.empty()) return "unknown flavour " + in_quotes(c) + " (K4, KVAD, LURO, QEN, TESK or VORLE)";
                    run.flavour = f;
                }
                break;
            case group: run.group = c; break;
            case im:
                if (!c.empty() && !read_im(c, run.im_value)) return "im " + in_quotes(c) + " is not a number";
                // The text is kept as written even when empty; im_value then stays 0.
                run.im = c;
                break;
        }
    }
    return {};
}

suite_file refused(std::size_t line, const std::string& why) {
    suite_file s;
    s.error = "line " + std::to_string(line) + ": " + why;
    return s;
}

}  // namespace

suite_file read_suite_file(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    suite_file s;
    std::vector<int> column_of;
    std::map<std::string, std::size_t> line_of_label, line_of_stem;
    std::vector<std::string> cells;
    std::size_t number = 0;
    while (!bytes.empty()) {
        const std::size_t nl = bytes.find('\n');
        std::string_view line = bytes.substr(0, nl);
        // A last line without a newline takes the rest of the bytes.
        bytes.remove_prefix(nl == std::string_view::npos ? bytes.size() : nl + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Blank lines are counted too, so the numbers in errors match the lines of the file.
        ++number;
        if (!split_csv_line(line, cells)) return refused(number, "a quoted cell is not closed");
        if (all_empty(cells)) continue;
        // The first line that is not blank becomes the header.
        if (column_of.empty()) {
            if (std::string why = read_header(cells, column_of); !why.empty()) return refused(number, why);
            continue;
        }
        // Empty cells after the last column are what a spreadsheet leaves; others are a fault.
        while (cells.size() > column_of.size() && cells.back().empty()) cells.pop_back();
        // With a five-column header, "a,b,c,d,e,," is trimmed to five cells, while "a,b,c,d" is
        // refused.
        if (cells.size() != column_of.size())
            return refused(number, std::to_string(cells.size()) + " cells, expected " +
                                       std::to_string(column_of.size()) + " (as many as the header has)");
        suite_run run;
        // Kept so that later messages can name the line of the run.
        run.line = number;
        if (std::string why = read_run(cells, column_of, run); !why.empty()) return refused(number, why);
        // The first line with a label keeps it, and the error names that line.
        if (auto [at, fresh] = line_of_label.emplace(run.label, number); !fresh)
            return refused(number, "label " + in_quotes(run.label) + " already on line " + std::to_string(at->second));
        // Two runs of one folder and one input stem would write the same list file and tables.
        const std::string place =
            (std::filesystem::path(run.folder) / input_stem(run.input)).lexically_normal().string();
        if (auto [at, fresh] = line_of_stem.emplace(place, number); !fresh)
            return refused(number, "writes the same files as the run on line " + std::to_string(at->second) + " (" +
                                       place + ".lst)");
        s.runs.push_back(std::move(run));
    }
    if (column_of.empty()) return refused(number == 0 ? 1 : number, "the suite file is empty");
    // A header alone is refused at its last line.
    if (s.runs.empty()) return refused(number, "no runs under the header");
    return s;
}
