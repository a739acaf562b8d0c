// Text from the run's files, made safe to stand in a page.
#pragma once

#include <string>
#include <string_view>

// Appends `s` with &, <, >, " and ' as entities and control bytes as '?'.
void put_html(std::string& out, std::string_view s);
// Appends a table cell <tag>s</tag> with `s` made safe.
void put_cell(std::string& out, std::string_view s, const char* tag = "td");
// Appends the decimal digits of `v`.
void put_int(std::string& out, long long v);
// Appends `s` as a relative link target: bytes other than letters, digits and -._~ percent-encoded.
void put_href(std::string& out, std::string_view s);
