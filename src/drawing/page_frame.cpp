/*
 * Writes the start and end of a standalone HTML page into one string: put_page_open comes first,
 * then the page's own body, then put_page_end.
 */
#include "drawing/page_frame.h"

#include "drawing/html_text.h"

namespace {

// Inline style only: the page must open offline and print without anything else.
constexpr const char* shared_style = R"(<style>
body{font-family:"DejaVu Sans",Arial,sans-serif;font-size:14px;color:#222;background:#fff;margin:16px;max-width:1100px}
h1{font-size:20px}h2{font-size:16px;margin:28px 0 4px}
table{border-collapse:collapse;margin:6px 0}td,th{border:1px solid #ccc;padding:2px 6px;text-align:left;vertical-align:top}
th{background:#f2f2f2}.lines{font-family:"DejaVu Sans Mono",monospace;font-size:12px;white-space:pre-wrap}
.note{color:#a00000}.ok{color:#006000;font-weight:bold}.head{font-family:"DejaVu Sans Mono",monospace;font-size:12px}
figure{margin:8px 0 20px}svg.chart{display:block;max-width:100%;height:auto}
svg text{font-family:"DejaVu Sans",Arial,sans-serif;font-size:11px;fill:#222}
.cap{font-weight:bold}.tx{text-anchor:middle}.ty{text-anchor:end}
.g{stroke:#e0e0e0;stroke-width:1;fill:none}.f{fill:none;stroke:#555;stroke-width:1}
.l{fill:none;stroke-width:1.2;stroke-linejoin:round}
.legend td,.legend th{font-size:12px;padding:1px 6px}
@media print{body{margin:0;max-width:none}.lead,figure,tr{break-inside:avoid}h2,.head{break-after:avoid}
a{color:inherit;text-decoration:none}}
)";

}  // namespace

void put_page_open(std::string& out, std::string_view title, std::string_view extra_style) {
    out += "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>";
    // The title is escaped, so any text may be passed in.
    put_html(out, title);
    out += "</title>\n";
    // shared_style leaves its <style> element open, so a page's extra_style goes inside it and
    // must be bare CSS rules; the </style> written next closes both.
    out += shared_style;
    out += extra_style;
    out += "</style>\n</head><body><main>\n";
}

// Closes the main, body and html elements that put_page_open opened.
void put_page_end(std::string& out) { out += "</main></body></html>\n"; }
