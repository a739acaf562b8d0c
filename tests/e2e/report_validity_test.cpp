// The report's pages pass the Nu HTML Checker (their inline SVG too): the example's, one whose stem
// holds a blank, &, # and ;, and one of a run started from another folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "e2e/report_fixture.h"

namespace {

namespace fs = std::filesystem;

const char* const java = "/usr/bin/java";

// Where .ci/run installs the checker, unless CSVCONV_VNU_JAR names another place.
fs::path checker() {
    const char* env = std::getenv("CSVCONV_VNU_JAR");
    return env != nullptr && *env != '\0' ? fs::path(env) : fs::path("/opt/csvconv-vnu/node_modules/vnu-jar/build/dist/vnu.jar");
}

TEST(ReportValidity, PagesPassTheNuChecker) {
    const fs::path jar = checker();
    if (!fs::exists(java) || !fs::exists(jar))
        GTEST_SKIP() << "no " << java << " or no " << jar.string()
                     << " (apt-get install default-jre-headless; npm install --prefix /opt/csvconv-vnu vnu-jar)";
    e2e::temp_dir dir;
    struct run {
        std::string folder, stem;
    };
    std::vector<std::string> pages;
    for (const run& r : {run{"example", "case1"}, run{"odd", "x&y #1;2"}, run{"from", "case1"}}) {
        const fs::path top = dir / r.folder;
        const bool elsewhere = r.folder == "from";
        ASSERT_EQ(report_test::convert_example(top, r.stem, elsewhere ? "run.d" : ""), 0) << r.folder;
        const std::string stem = (elsewhere ? "run.d/" : "") + r.stem;
        ASSERT_EQ(e2e::run_csvconv(top, {"--report", stem}, "").status, 0) << r.folder;
        pages.push_back((top / (stem + "_report.html")).string());
    }
    std::vector<std::string> args = {"-jar", jar.string(), "--also-check-svg"};
    args.insert(args.end(), pages.begin(), pages.end());
    const e2e::run_result v = e2e::run_program(java, dir.path(), args, "");
    EXPECT_EQ(v.status, 0) << v.out << v.err;
    EXPECT_EQ(v.err, "");
}

}  // namespace
