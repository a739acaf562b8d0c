/*
 * 1-based lookup into a label table; outside its range it gives blank text.
 */
#include "tables/label_tables.h"

std::string_view label(label_table t, int i) {
    if (i < 1 || static_cast<std::size_t>(i) > t.size()) return {};
    return t[static_cast<std::size_t>(i - 1)];
}
