/*
 * Builds the top of the report page by appending HTML to the caller's string. put_page_head opens
 * the page, and put_run_summary then writes a heading, a link to the list file, the request count,
 * and a table with one row per request. Each row's last cell links to the table sections further
 * down the page by the table's file name, written with put_href just as the section ids are. A
 * closing paragraph states how the run ended. Only one ending case applies, and they are checked
 * in a set order, with end lines taking precedence.
 */
#include "report/run_summary.h"

#include "drawing/html_text.h"
#include "drawing/page_frame.h"

namespace {

void put_lines(std::string& out, const std::vector<std::string>& lines, const char* cls) {
    for (const std::string& l : lines) {
        out += "<div class=\"";
        out += cls;
        out += "\">";
        put_html(out, l);
        out += "</div>";
    }
}

void put_table_link(std::string& out, const std::string& listed) {
    // A request without this kind of table gets no link, so its cell holds only the tables it has.
    if (listed.empty()) return;
    const std::string_view name = table_file_name(listed);
    out += "<div><a href=\"#";
    put_href(out, name);
    out += "\">";
    put_html(out, name);
    out += "</a></div>";
}

void put_request_row(std::string& out, const listed_request& r) {
    out += "<tr><td>";
    put_int(out, r.number);
    out += "</td><td>";
    put_int(out, r.iout);
    out += ' ';
    put_html(out, r.kind_label);
    out += "</td>";
    put_cell(out, r.title);
    put_cell(out, r.factor);
    out += "<td>";
    // Found items of all items, e.g. "3 of 5", followed by ", KOP n" only when kop is not 0.
    put_int(out, static_cast<long long>(r.found.size()));
    out += " of ";
    put_int(out, r.items);
    if (r.kop != 0) {
        out += ", KOP ";
        put_int(out, r.kop);
    }
    out += "</td><td class=\"lines\">";
    // The fpac line comes first, then every eres line; all are marked "set", while not-found
    // lines, messages and the stop note are marked "note".
    std::vector<std::string> settings;
    if (!r.fpac_line.empty()) settings.push_back(r.fpac_line);
    settings.insert(settings.end(), r.eres_lines.begin(), r.eres_lines.end());
    put_lines(out, settings, "set");
    put_lines(out, r.not_found, "note");
    put_lines(out, r.messages, "note");
    if (r.stopped) put_lines(out, {"stopped by the error at the end of the run"}, "note");
    out += "</td><td>";
    for (const std::string* n : {&r.main_table, &r.fpac_table, &r.eres_table}) put_table_link(out, *n);
    out += "</td></tr>\n";
}

}  // namespace

void put_page_head(std::string& out, std::string_view stem_name) {
    put_page_open(out, "Report of " + std::string(stem_name));
}

void put_run_summary(std::string& out, std::string_view stem_name, const run_listing& run) {
    const std::string list = std::string(stem_name) + ".lst";
    out += "<h1>Report of ";
    put_html(out, stem_name);
    out += "</h1>\n<p>From the list file <a href=\"";
    put_href(out, list);
    out += "\">";
    put_html(out, list);
    out += "</a>: ";
    put_int(out, static_cast<long long>(run.requests.size()));
    // A count of 1 gives "1 request."; a count of 0 gives "0 requests." and leaves out the table.
    out += run.requests.size() == 1 ? " request.</p>\n" : " requests.</p>\n";
    if (!run.requests.empty()) {
        // A header row of its own, repeated on each printed page.
        out += "<table class=\"run\"><thead><tr><th>No.</th><th>kind</th><th>title</th><th>factor</th>"
               "<th>items found</th><th>settings and messages</th><th>tables</th></tr></thead><tbody>\n";
        for (const listed_request& r : run.requests) put_request_row(out, r);
        out += "</tbody></table>\n";
    }
    out += "<p>End of the run: ";
    // End lines win over every other case. When there are requests, the failure is put on the last
    // request listed, e.g. "failed, request 4 stopped".
    if (!run.end_lines.empty()) {
        out += "<span class=\"note\">failed";
        if (!run.requests.empty()) {
            out += ", request ";
            put_int(out, run.requests.back().number);
            out += " stopped";
        }
        out += "</span></p><div class=\"lines note\">";
        put_lines(out, run.end_lines, "note");
        out += "</div>\n";
    } else if (run_failed(run)) {
        out += "<span class=\"note\">failed, nothing was read: the result files of its requests do not exist"
               "</span></p>\n";
    } else if (run.normal_end) {
        out += "<span class=\"ok\">Normal End</span></p>\n";
    } else {
        // The list has no end lines, the run did not fail, and no normal end was read.
        out += "<span class=\"note\">the list file has no end line (the run did not finish)</span></p>\n";
    }
}
