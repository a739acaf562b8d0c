// The report's pages pass the Nu HTML Checker (their inline SVG too) and axe-core's accessibility
// rules in headless Chromium: the example's, one whose stem holds a blank, &, # and ;, and one of
// a run started from another folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "e2e/report_fixture.h"

namespace {

namespace fs = std::filesystem;

const char* const java = "/usr/bin/java";
const char* const browser = "/usr/bin/chromium";

// A checker where .ci/run installs it (npm packages under /opt/csvconv-web-checks), unless the
// variable `env` names another place.
fs::path web_check(const char* env, const char* file) {
    const char* there = std::getenv(env);
    return there != nullptr && *there != '\0' ? fs::path(there) : fs::path("/opt/csvconv-web-checks/node_modules") / file;
}

// The three pages, reported in folders under `dir`.
std::vector<fs::path> report_pages(const fs::path& dir) {
    struct run {
        std::string folder, stem;
    };
    std::vector<fs::path> pages;
    for (const run& r : {run{"example", "case1"}, run{"odd", "x&y #1;2"}, run{"from", "case1"}}) {
        const fs::path top = dir / r.folder;
        const bool elsewhere = r.folder == "from";
        EXPECT_EQ(report_test::convert_example(top, r.stem, elsewhere ? "run.d" : ""), 0) << r.folder;
        const std::string stem = (elsewhere ? "run.d/" : "") + r.stem;
        EXPECT_EQ(e2e::run_csvconv(top, {"--report", stem}, "").status, 0) << r.folder;
        pages.push_back(top / (stem + "_report.html"));
    }
    return pages;
}

TEST(ReportValidity, PagesPassTheNuChecker) {
    const fs::path jar = web_check("CSVCONV_VNU_JAR", "vnu-jar/build/dist/vnu.jar");
    if (!fs::exists(java) || !fs::exists(jar))
        GTEST_SKIP() << "no " << java << " or no " << jar.string() << " (see the README's prerequisites)";
    e2e::temp_dir dir;
    std::vector<std::string> args = {"-jar", jar.string(), "--also-check-svg"};
    for (const fs::path& p : report_pages(dir.path())) args.push_back(p.string());
    const e2e::run_result v = e2e::run_program(java, dir.path(), args, "");
    EXPECT_EQ(v.status, 0) << v.out << v.err;
    EXPECT_EQ(v.err, "");
}

TEST(ReportValidity, PagesPassAxeCore) {
    const fs::path axe = web_check("CSVCONV_AXE_JS", "axe-core/axe.min.js");
    if (!fs::exists(browser) || !fs::exists(axe))
        GTEST_SKIP() << "no " << browser << " or no " << axe.string() << " (see the README's prerequisites)";
    e2e::temp_dir dir;
    for (const fs::path& page : report_pages(dir.path())) {
        // A copy of the page that runs the rules once it is loaded and writes what they found into itself.
        std::string text = e2e::read_file(page);
        const std::size_t end = text.rfind("</body>");
        ASSERT_NE(end, std::string::npos);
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
        ASSERT_NE(found, std::string::npos) << page.string() << ": the rules did not run\n" << r.err;
        EXPECT_EQ(r.out.substr(found, r.out.find(":AXE", found) + 4 - found), "AXE:[]:AXE") << page.string();
    }
}

}  // namespace
