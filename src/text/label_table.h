// Fixed name tables of the driver, 1-based.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Entry i of table t; a blank text when i lies outside the table.
template <std::size_t N>
constexpr std::string_view label_at(const std::array<std::string_view, N>& t, int i) {
    return i >= 1 && static_cast<std::size_t>(i) <= N ? t[static_cast<std::size_t>(i - 1)] : std::string_view();
}
