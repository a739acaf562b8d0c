/*
 * Parses the --target text and the points of a target file. parse_target picks the kind by its
 * prefix. An ec8 or asce7 body goes through split_pairs, which makes the pairs, and take_keys,
 * which matches them to a fixed key list. Each value is then checked and handed to the builders of
 * target_spectrum. read_target_points fills a file target's period and sa line by line. Every
 * failure is reported through the error string, which both entry points clear first.
 */
#include "suite/target_text.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace {

bool to_number(std::string_view s, double& v) {
    // A leading '+' is dropped, since from_chars does not accept one. The whole text must be used
    // and the value must be finite, so "1.5x", "inf" and "nan" all fail, and so does an empty
    // text.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}

// A parameter of a code shape: g or s, within what any site or structure could ask.
bool plausible(std::string_view s, double& v) { return to_number(s, v) && v >= 1e-6 && v <= 100; }

// 'what' then the rest of a message.
std::string quoted(std::string_view what, std::string_view rest) {
    std::string m;
    m.reserve(what.size() + rest.size() + 2);
    m += '\'';
    m += what;
    m += '\'';
    m += rest;
    return m;
}

struct key_value {
    std::string_view key, value;
};

// "k=v,k=v" into its pairs; false on a piece without '=' or a key given twice.
bool split_pairs(std::string_view s, std::vector<key_value>& out, std::string& error) {
    while (!s.empty()) {
        // Each piece runs to the next comma, so a value cannot hold a comma. A piece between two
        // commas is empty, has no '=' and fails; a single trailing comma leaves nothing more to
        // read and passes.
        const std::size_t comma = s.find(',');
        const std::string_view piece = s.substr(0, comma);
        const std::size_t eq = piece.find('=');
        if (eq == std::string_view::npos) {
            error = quoted(piece, " is not KEY=VALUE");
            return false;
        }
        // Keys are compared as given, with no trimming, so " ag" is a different key from "ag" and
        // is later refused as unknown.
        for (const key_value& kv : out)
            if (kv.key == piece.substr(0, eq)) {
                error = quoted(kv.key, " given twice");
                return false;
            }
        // The pairs are views into the caller's text, so they are valid only while that text
        // lives.
        out.push_back({piece.substr(0, eq), piece.substr(eq + 1)});
        s = comma == std::string_view::npos ? std::string_view() : s.substr(comma + 1);
    }
    return true;
}

// The value of each of `keys`, in that order; an error for a key missing or not among them.
bool take_keys(std::string_view body, const std::vector<std::string_view>& keys, std::vector<std::string_view>& values,
               std::string& error) {
    std::vector<key_value> pairs;
    if (!split_pairs(body, pairs, error)) return false;
    // values follow the order of keys, not of the text, so callers read them by fixed index in
    // whatever order the user wrote them.
    values.assign(keys.size(), {});
    std::vector<bool> seen(keys.size(), false);
    for (const key_value& kv : pairs) {
        std::size_t k = 0;
        while (k < keys.size() && keys[k] != kv.key) ++k;
        if (k == keys.size()) {
            error = "unknown key " + quoted(kv.key, "");
            return false;
        }
        values[k] = kv.value;
        seen[k] = true;
    }
    // A missing key is reported only after every key present has been found to be known.
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (!seen[k]) {
            error = quoted(keys[k], " missing");
            return false;
        }
    return true;
}

target_spectrum parse_ec8(std::string_view body, std::string& error) {
    std::vector<std::string_view> v;
    if (!take_keys(body, {"type", "ground", "ag"}, v, error)) return {};
    // The type is compared as text, so "1.0" or "01" is refused.
    if (v[0] != "1" && v[0] != "2") {
        error = "type must be 1 or 2";
        return {};
    }
    if (v[1].size() != 1 || v[1][0] < 'A' || v[1][0] > 'E') {
        error = "ground must be one of A, B, C, D, E";
        return {};
    }
    double ag = 0;
    if (!plausible(v[2], ag)) {
        error = "ag must be a number from 1e-6 to 100 (in g)";
        return {};
    }
    // '1' - '0' gives type 1; the ground letter was checked above to lie in A to E.
    return ec8_target(v[0][0] - '0', v[1][0], ag);
}

target_spectrum parse_asce7(std::string_view body, std::string& error) {
    std::vector<std::string_view> v;
    if (!take_keys(body, {"sms", "sm1", "tl"}, v, error)) return {};
    double sms = 0, sm1 = 0, tl = 0;
    if (!plausible(v[0], sms) || !plausible(v[1], sm1) || !plausible(v[2], tl)) {
        error = "sms, sm1 (g) and tl (s) must be numbers from 1e-6 to 100";
        return {};
    }
    // TL must exceed TS so that the sm1/t branch of target_sa covers some periods: sms 1.5 and sm1
    // 0.9 give TS = 0.6, so tl 0.6 is refused.
    if (tl <= sm1 / sms) {
        error = "tl must be longer than TS = sm1/sms";
        return {};
    }
    return asce7_target(sms, sm1, tl);
}

}  // namespace

target_spectrum parse_target(std::string_view text, std::string& error) {
    error.clear();
    target_spectrum ts;
    // A bare "file:" fails the size test, falls through to the last branch and gets the format
    // error. The path is kept as given and is not read here.
    if (text.starts_with("file:") && text.size() > 5) {
        ts.path = std::string(text.substr(5));
    } else if (text.starts_with("ec8:")) {
        ts = parse_ec8(text.substr(4), error);
    } else if (text.starts_with("asce7:")) {
        ts = parse_asce7(text.substr(6), error);
    } else {
        error = "expected file:PATH, ec8:type=1|2,ground=A|B|C|D|E,ag=G or asce7:sms=X,sm1=Y,tl=Z";
    }
    // The text is kept even on error. A failed ec8 or asce7 body comes back as a default target.
    ts.text = std::string(text);
    return ts;
}

void read_target_points(std::string_view bytes, target_spectrum& ts, std::string& error) {
    error.clear();
    ts.period.clear();
    ts.sa.clear();
    int line_no = 0;
    while (!bytes.empty()) {
        const std::size_t nl = bytes.find('\n');
        std::string_view line = bytes.substr(0, nl);
        // The last line needs no line feed; bytes becomes empty once no '\n' is left.
        bytes = nl == std::string_view::npos ? std::string_view() : bytes.substr(nl + 1);
        ++line_no;
        // Carriage returns count as blanks, so files with CRLF line ends read the same way.
        const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
        while (!line.empty() && blank(line.front())) line.remove_prefix(1);
        while (!line.empty() && blank(line.back())) line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        // The period ends at the first comma, blank or tab. Blanks, at most one comma and blanks
        // again are then skipped, so "0.5, 1.2", "0.5 1.2" and "0.5\t,1.2" all give two numbers.
        std::size_t cut = line.find_first_of(", \t");
        const std::string_view first = line.substr(0, cut);
        std::string_view rest = cut == std::string_view::npos ? std::string_view() : line.substr(cut);
        while (!rest.empty() && blank(rest.front())) rest.remove_prefix(1);
        if (!rest.empty() && rest.front() == ',') rest.remove_prefix(1);
        while (!rest.empty() && blank(rest.front())) rest.remove_prefix(1);
        double t = 0, sa = 0;
        const std::string where = "line " + std::to_string(line_no) + ": ";
        // The rest must be exactly one number, so a third column or a second comma fails here.
        if (!to_number(first, t) || !to_number(rest, sa)) {
            error = where + "not two numbers (period in s, Sa in g)";
            return;
        }
        // A zero period is allowed, so a file may start at T = 0, but Sa must be strictly
        // positive.
        if (t < 0 || sa <= 0) {
            error = where + "a period must be 0 or above and Sa above 0";
            return;
        }
        // Periods must rise strictly, so a repeated period is refused as well as a falling one.
        if (!ts.period.empty() && t <= ts.period.back()) {
            error = where + "periods must rise from line to line";
            return;
        }
        ts.period.push_back(t);
        ts.sa.push_back(sa);
    }
    // A file of only blank and comment lines ends with no points and gets this error.
    if (ts.period.empty()) error = "no points";
}
