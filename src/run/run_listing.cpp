/*
 * Parses a list file's text back into a run_listing. Each "OUTPUT FILE NAME :" line opens a new
 * request, and the following lines, recognised by their fixed leading text, fill that request
 * until the next such line. Error lines and their added lines are gathered as end lines, and a "
 * Normal End" line marks the run complete. When end lines exist, the last request is marked
 * stopped, and item totals the type line could not give are counted from the item lines.
 */
#include "run/run_listing.h"

#include <charconv>

#include "text/fields.h"

namespace {

std::string_view trim(std::string_view s) { return txt::rtrim(txt::ltrim(s)); }

// from_chars stops at the first non-digit and leaves v unchanged on failure, so "12a" gives 12
// while "abc" or an overflowing number gives 0.
int number_in(std::string_view s) {
    s = trim(s);
    int v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// The text after `key` up to `stop` (or the end when stop is empty or absent).
std::string_view field_after(std::string_view line, std::string_view key, std::string_view stop = {}) {
    // Only the first occurrence of key counts; when stop is absent, find returns npos and substr
    // keeps the rest whole.
    std::size_t at = line.find(key);
    if (at == std::string_view::npos) return {};
    std::string_view rest = line.substr(at + key.size());
    if (!stop.empty()) rest = rest.substr(0, rest.find(stop));
    return rest;
}

// "STEM_NNN.csv" gives NNN; anything else 0.
int number_of_table(std::string_view name) {
    // The '_' must sit just before the three digits: "run_007.csv" has size 11, with '_' at index
    // 3 and digits "007", giving 7, whereas "r_001_fpac1.csv" gives 0.
    if (!name.ends_with(".csv") || name.size() < 8 || name[name.size() - 8] != '_') return 0;
    std::string_view digits = name.substr(name.size() - 7, 3);
    for (char c : digits)
        if (c < '0' || c > '9') return 0;
    return number_in(digits);
}

// Takes BASE + tag + one digit + ".csv" (a spectrum table's name) off the front of `rest`.
bool take_table(std::string_view& rest, std::string_view base, std::string_view tag, std::string& name) {
    // n covers base, tag, one digit and ".csv": base "r_001" with tag "_fpac" gives n = 5 + 5 + 5
    // = 15, matching "r_001_fpac3.csv", whose digit is at index 10.
    const std::size_t n = base.size() + tag.size() + 5;
    if (rest.size() < n || !rest.starts_with(base) || rest.substr(base.size(), tag.size()) != tag ||
        rest[n - 5] < '0' || rest[n - 5] > '9' || rest.substr(n - 4, 4) != ".csv")
        return false;
    name = std::string(rest.substr(0, n));
    rest.remove_prefix(n);
    return true;
}

// "MAIN ; FPAC ; ERES" with the blanks at its end gone. A stem may hold " ; " itself, so the split
// is where what follows the main name is its own spectrum tables' names (STEM_NNN_fpacK.csv,
// STEM_NNN_eresK.csv) or nothing; an edited line that fits no split is cut at every ';'.
void read_file_names(listed_request& r, std::string_view names) {
    // Each " ; " is tried in turn, left to right, as the end of the main name; the first that
    // leaves only this stem's own table names, or nothing, wins.
    for (std::size_t at = names.find(" ; "); at != std::string_view::npos; at = names.find(" ; ", at + 1)) {
        const std::string_view main = names.substr(0, at);
        if (!main.ends_with(".csv")) continue;
        const std::string_view base = main.substr(0, main.size() - 4);
        std::string_view rest = names.substr(at + 3);
        listed_request named;
        take_table(rest, base, "_fpac", named.fpac_table);
        // The second separator is required even without an fpac table, and " ;" without its blank
        // is accepted because trailing blanks were trimmed from the line.
        if (!rest.starts_with(" ;")) continue;
        rest.remove_prefix(rest.starts_with(" ; ") ? 3 : 2);
        take_table(rest, base, "_eres", named.eres_table);
        if (!rest.empty()) continue;
        r.main_table = std::string(main);
        r.fpac_table = std::move(named.fpac_table);
        r.eres_table = std::move(named.eres_table);
        return;
    }
    // In the fallback each of up to three ';'-separated parts is trimmed. With fewer parts, the
    // later names are left unset, and text after a third ';' is dropped.
    std::string* slot[] = {&r.main_table, &r.fpac_table, &r.eres_table};
    for (std::string* s : slot) {
        std::size_t semi = names.find(';');
        *s = std::string(trim(names.substr(0, semi)));
        if (semi == std::string_view::npos) break;
        names.remove_prefix(semi + 1);
    }
}

// "  TYPE OF DATA :  9 (INPUT MOTION),  NUMBER OF DATA =  1,  KOP =  0"
void read_type_line(listed_request& r, std::string_view line) {
    r.type_line = std::string(trim(line));
    std::string_view rest = field_after(line, "TYPE OF DATA :");
    std::size_t open = rest.find(" (");
    std::size_t close = rest.rfind("),  NUMBER OF DATA =");
    // Without either mark, iout, kind_label, items and kop are not set here. rfind lets a ')'
    // inside the label stay part of it.
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return;
    r.iout = number_in(rest.substr(0, open));
    r.kind_label = std::string(txt::rtrim(rest.substr(open + 2, close - open - 2)));
    // From 100 items on the field overflows to asterisks: the item lines are counted instead.
    const std::string_view items = trim(field_after(rest, "NUMBER OF DATA =", ","));
    // "NUMBER OF DATA =  1," gives 1; "***" gives -1, which is later replaced by the count of item
    // lines.
    r.items = !items.empty() && items.find_first_not_of("0123456789") == std::string_view::npos ? number_in(items) : -1;
    r.kop = number_in(field_after(rest, "KOP ="));
}

}  // namespace

std::string_view table_file_name(std::string_view listed) {
    // Drops any folder part: "out/r_001.csv" gives "r_001.csv".
    const std::size_t slash = listed.rfind('/');
    return slash == std::string_view::npos ? listed : listed.substr(slash + 1);
}

run_listing read_run_listing(std::string_view bytes) {
    run_listing run;
    listed_request* cur = nullptr;
    bool after_error = false;
    // Lines are split on '\n', and a last line without one is still read.
    while (!bytes.empty()) {
        std::size_t nl = bytes.find('\n');
        std::string_view line = bytes.substr(0, nl);
        bytes.remove_prefix(nl == std::string_view::npos ? bytes.size() : nl + 1);
        // A CRLF line loses its '\r' before the trailing blanks are trimmed.
        if (line.ends_with("\r")) line.remove_suffix(1);
        line = txt::rtrim(line);
        const std::string_view text = txt::ltrim(line);
        // Only the line directly after an error line can be its added line. after_error is cleared
        // before blank lines are skipped, so a blank line between them breaks the pair.
        const bool added_line = after_error && text.starts_with("***");
        after_error = false;
        if (text.empty()) continue;

        if (line.starts_with("  **** ERROR NO.") || added_line) {
            run.end_lines.emplace_back(text);
            // An added line does not arm after_error again, so a second "***" line after it falls
            // to the other branches.
            after_error = !added_line;
        } else if (line == " Normal End") {
            run.normal_end = true;
        } else if (line.starts_with("OUTPUT FILE NAME :")) {
            cur = &run.requests.emplace_back();
            const std::string_view names = line.substr(18);
            // The names start after the 18-character label, with one blank dropped.
            read_file_names(*cur, names.starts_with(' ') ? names.substr(1) : names);
            cur->number = number_of_table(cur->main_table);
            // A main name that is not STEM_NNN.csv is numbered by its position among the requests,
            // counting from 1.
            if (cur->number == 0) cur->number = static_cast<int>(run.requests.size());
        } else if (cur == nullptr) {
            continue;  // page header and identification block
        } else if (line.starts_with("  TYPE OF DATA :")) {
            read_type_line(*cur, line);
        } else if (line.starts_with("  TITLE  :")) {
            std::string_view t = line.substr(10);
            // One blank after the label is dropped; any further leading blanks stay in the title.
            cur->title = std::string(t.starts_with(" ") ? t.substr(1) : t);
        } else if (line.starts_with("  FACTOR =")) {
            cur->factor = std::string(trim(line.substr(10)));
        } else if (line.starts_with("  FPAC   :")) {
            cur->fpac_line = std::string(text);
        } else if (line.starts_with("  ERES   :") || (!cur->eres_lines.empty() && text.starts_with("NDEV ="))) {
            cur->eres_lines.emplace_back(text);
            if (text.starts_with("NDEV =")) cur->log_periods = trim(field_after(text, "NDEV =", ",")) == "LOG";
        } else if (line.starts_with("  OUTD   :")) {
            continue;
        } else if (line.starts_with("    ( NODE=")) {
            (line.ends_with(" NONE DATA") ? cur->not_found : cur->found).emplace_back(text);
        } else if (line.starts_with("  *** COUT=")) {
            // COUT lines count as items not found, like NODE lines ending in " NONE DATA".
            cur->not_found.emplace_back(text);
        } else {
            // An "( IOUT= ... NOT EXIST )" line sets file_missing and is still kept among the
            // messages.
            if (line.starts_with("    ( IOUT=") && line.ends_with(" NOT EXIST )")) cur->file_missing = true;
            cur->messages.emplace_back(text);
        }
    }
    // Only requests whose type line gave no readable count get the count of their item lines.
    for (listed_request& r : run.requests)
        if (r.items < 0) r.items = static_cast<int>(r.found.size() + r.not_found.size());
    // End lines are taken as ending the last request listed, which is therefore marked stopped.
    if (!run.end_lines.empty() && !run.requests.empty()) run.requests.back().stopped = true;
    return run;
}
