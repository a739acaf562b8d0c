// Fixed name tables, 1-based, and the one accessor that reads them.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

using label_table = std::span<const std::string_view>;

// Entry i of table t; a blank text when i lies outside the table.
constexpr std::string_view label(label_table t, int i) {
    return i >= 1 && static_cast<std::size_t>(i) <= t.size() ? t[static_cast<std::size_t>(i - 1)] : std::string_view();
}
