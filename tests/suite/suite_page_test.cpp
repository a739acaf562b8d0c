/*
 * Renders the fixture page with put_suite_page and checks the HTML only by searching for
 * substrings. The checks cover the order of the verdict and the sections, the number of chart
 * elements of each class, the report links and the escaping of text. The last test clears checked
 * and shows the spectra part is then left out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "suite/suite_page.h"
#include "suite/suite_page_fixture.h"

namespace {

using suite_page_test::small_page;

// After each match the search resumes one character on, so overlapping matches count: "aa" occurs
// twice in "aaa".
std::size_t count_of(const std::string& s, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
}

TEST(SuitePage, VerdictFirstThenSpectraPeaksAndRuns) {
    std::string out;
    put_suite_page(out, small_page());
    // A find result is npos when the text is absent, so each EXPECT_LT also fails on a missing
    // section.
    const std::size_t verdict = out.find("the suite <span class=\"fail\">fails</span>");
    ASSERT_NE(verdict, std::string::npos);
    EXPECT_LT(verdict, out.find("<svg width=\"720\""));
    // One 720-wide chart for the spectra and one per request; the fixture has a single request.
    EXPECT_EQ(count_of(out, "<svg width=\"720\""), 2u);  // the spectra, one request
    EXPECT_LT(out.find("<h2>Spectra"), out.find("<h2>Peaks"));
    EXPECT_LT(out.find("<h2>Peaks"), out.find("<h2>Runs"));
    // The fixture's mean at 0.5 s is (0.7 + 0.8 + 0.9)/3 = 0.8 against a target of 1. Within the
    // 0.2 to 1.0 s range the other means are 1.0, so 0.8 at 0.5 s is the smallest.
    EXPECT_NE(out.find("<td>range_ratio</td><td class=\"num\">0.8</td><td class=\"num\">0.9</td>"
                       "<td class=\"num\">0.5</td><td class=\"fail\">fail</td>"),
              std::string::npos);
    EXPECT_NE(out.find("smallest 0.8 at 0.5 s"), std::string::npos);
}

TEST(SuitePage, SpectraChartDrawsEveryLayer) {
    std::string out;
    put_suite_page(out, small_page());
    // One path per record, plus one sample path in the key.
    EXPECT_EQ(count_of(out, "<path class=\"rec\" d=\"M"), 3u + 1u);  // and the key
    for (const char* cls : {"tgt", "lim", "mean"}) EXPECT_GE(count_of(out, std::string("<path class=\"") + cls + "\" d=\"M"), 1u) << cls;
    EXPECT_EQ(count_of(out, "class=\"rng\""), 2u);  // the shaded range and its key
    EXPECT_EQ(count_of(out, "class=\"mk\"/>"), 1u);
}

// Runs on the same pixel are one dot; every column gets its dots, band and mean.
TEST(SuitePage, PeaksChartHasADotPerDistinctRunPeak) {
    std::string out;
    put_suite_page(out, small_page());
    // Column 1's three peaks are all 0.01 and share a pixel, so they draw one dot. Column 2's
    // peaks 0.02, 0.03 and 0.025 draw three.
    EXPECT_EQ(count_of(out, "class=\"dot\""), 1u + 3u + 1u);  // column 1, column 2, the key
    EXPECT_EQ(count_of(out, "<path class=\"band\" d=\"M"), 1u);
    EXPECT_NE(out.find("|peak| (M)"), std::string::npos);
}

TEST(SuitePage, RunsLinkTheirReportsAndTextIsEscaped) {
    std::string out;
    put_suite_page(out, small_page());
    // The space in the report path is percent-encoded in the link.
    EXPECT_NE(out.find("<a href=\"run%201/case1_report.html\">report</a>"), std::string::npos);
    EXPECT_NE(out.find("<td class=\"fail\">failed 1234</td>"), std::string::npos);
    // Angle brackets are escaped both in table cells and in the title taken from the suite name.
    EXPECT_NE(out.find("<td>r&lt;3&gt;</td>"), std::string::npos);
    EXPECT_NE(out.find("<title>Suite tower &lt;A&gt;.csv</title>"), std::string::npos);
    EXPECT_EQ(out.find("<A>"), std::string::npos);
}

// Without a target the page has no verdict and no spectra.
TEST(SuitePage, WithoutTargetOnlyPeaksAndRuns) {
    suite_page p = small_page();
    // Clearing checked removes the spectra, leaving only the request's chart.
    p.checked = false;
    std::string out;
    put_suite_page(out, p);
    EXPECT_EQ(out.find("<h2>Spectra"), std::string::npos);
    EXPECT_EQ(count_of(out, "<svg width=\"720\""), 1u);
}

}  // namespace
