// The frame of the page and the run at a glance, from its list file.
#pragma once

#include <string>
#include <string_view>

#include "run/run_listing.h"

// Document head with the page's own style; `stem_name` is the stem without its folder.
void put_page_head(std::string& out, std::string_view stem_name);
// Per request its number, kind, title, factor, items found and not found, spectrum settings,
// messages and tables; then how the run ended.
void put_run_summary(std::string& out, std::string_view stem_name, const run_listing& run);
