// The frame of a self-contained page: its head with the style every page shares, and its end.
#pragma once

#include <string>
#include <string_view>

// The document head titled `title`, the shared style followed by a page's own `extra_style`
// rules, and the opening of the body.
void put_page_open(std::string& out, std::string_view title, std::string_view extra_style = {});
void put_page_end(std::string& out);
