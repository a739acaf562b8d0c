// The checkers the pages must pass: the Nu HTML Checker on Java, and axe-core's accessibility
// rules in headless Chromium.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/browser_picture.h"
#include "e2e/run_binary.h"

namespace web_checks {

namespace fs = std::filesystem;

inline const char* const java = "/usr/bin/java";
inline const std::string browser = browser_test::browser;

// A checker where .ci/run installs it (npm packages under /opt/csvconv-web-checks), unless the
// variable `env` names another place.
inline fs::path web_check(const char* env, const char* file) {
    const char* there = std::getenv(env);
    return there != nullptr && *there != '\0' ? fs::path(there) : fs::path("/opt/csvconv-web-checks/node_modules") / file;
}

// What axe-core finds on `page`, as "AXE:[...]:AXE" ("AXE:[]:AXE" for nothing); empty when the
// rules did not run.
inline std::string axe_violations(const fs::path& page, const fs::path& axe) {
    // A copy of the page that runs the rules once it is loaded and writes what they found into itself.
    std::string text = e2e::read_file(page);
    const std::size_t end = text.rfind("</body>");
    if (end == std::string::npos) return {};
    text.insert(end, "<script src=\"file://" + axe.string() +
                         "\"></script><script>axe.run(document).then(r => { const p = document.createElement('pre');"
                         " p.textContent = 'AXE:' + JSON.stringify(r.violations.map(v => [v.id, v.nodes.length,"
                         " v.nodes[0].target.join(' ')])) + ':AXE'; document.body.appendChild(p); });</script>");
    const fs::path copy = page.parent_path() / "axe.html";
    e2e::write_file(copy, text);
    const e2e::run_result r = e2e::run_program(
        browser, page.parent_path(),
        {"--headless", "--no-sandbox", "--disable-gpu", "--allow-file-access-from-files", "--virtual-time-budget=60000",
         "--user-data-dir=" + (page.parent_path() / "profile").string(), "--dump-dom", "file://" + copy.string()},
        "");
    const std::size_t found = r.out.rfind("AXE:");
    if (found == std::string::npos) return {};
    return r.out.substr(found, r.out.find(":AXE", found) + 4 - found);
}

}  // namespace web_checks
