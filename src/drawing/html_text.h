// The page's markup, HTML and SVG alike: elements, and text from the run's files made safe to stand in them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// Appends `s` with &, <, >, " and ' as entities and control bytes as '?'.
void put_html(std::string& out, std::string_view s);
// Appends the start of an element: <tag, the numeric attributes as name="value", then `rest`
// (further attributes and the closing > or />, as the caller writes them).
void put_tag(std::string& out, const char* tag, std::initializer_list<std::pair<const char*, long>> at = {},
             const char* rest = "");
// Appends a table cell <tag>s</tag> with `s` made safe.
void put_cell(std::string& out, std::string_view s, const char* tag = "td");
// Appends the decimal digits of `v`.
void put_int(std::string& out, long long v);
// Appends `s` as a relative link target: bytes other than letters, digits and -._~ percent-encoded.
void put_href(std::string& out, std::string_view s);
