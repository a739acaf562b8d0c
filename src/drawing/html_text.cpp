/*
 * Appends pieces of markup to a growing string: put_html and put_href make text safe, put_int
 * writes numbers, and put_tag and put_cell build elements out of them.
 */
#include "drawing/html_text.h"

#include <charconv>

void put_html(std::string& out, std::string_view s) {
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default:
                // Tab is kept, and bytes from 0x80 up pass through unchanged, so UTF-8 text stays
                // intact.
                out += (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f ? '?' : c;
        }
    }
}

void put_int(std::string& out, long long v) {
    char b[24];
    // 24 bytes hold the longest long long, which is 20 characters with its sign; to_chars writes
    // no terminator, so only the bytes up to ptr are appended.
    out.append(b, std::to_chars(b, b + sizeof b, v).ptr);
}

void put_href(std::string& out, std::string_view s) {
    static constexpr char hex[] = "0123456789ABCDEF";
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out += ch;
        } else {
            out += '%';
            // The high nibble comes first, then the low one, so a space (0x20) becomes %20.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
}

void put_tag(std::string& out, const char* tag, std::initializer_list<std::pair<const char*, long>> at,
             const char* rest) {
    out += '<';
    out += tag;
    for (const auto& [k, v] : at) {
        out += ' ';
        out += k;
        out += "=\"";
        // Attribute values are integers, so they need no escaping; `rest` is written raw.
        put_int(out, v);
        out += '"';
    }
    out += rest;
}

void put_cell(std::string& out, std::string_view s, const char* tag) {
    put_tag(out, tag, {}, ">");
    put_html(out, s);
    out += "</";
    out += tag;
    out += '>';
}
