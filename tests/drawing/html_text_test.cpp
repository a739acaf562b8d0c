// Text from files in the page: markup characters and control bytes made harmless.
#include <gtest/gtest.h>

#include "drawing/html_text.h"

namespace {

// One case: raw text, its expected escaped HTML, and its expected percent-encoded link.
struct text_case {
    std::string in, html, href;
};

// Prints the expected link, which makes each case's name readable in test output.
void PrintTo(const text_case& c, std::ostream* os) { *os << c.href; }

class HtmlText : public ::testing::TestWithParam<text_case> {};

TEST_P(HtmlText, EscapedAndLinked) {
    std::string html, href;
    put_html(html, GetParam().in);
    put_href(href, GetParam().in);
    EXPECT_EQ(html, GetParam().html);
    EXPECT_EQ(href, GetParam().href);
}

// NUL, ESC and DEL become '?' in HTML while tab stays. In the link every one of them, as well as
// space, '/' and the UTF-8 bytes, is percent-encoded, while '.' and '_' pass through.
INSTANTIATE_TEST_SUITE_P(
    Cases, HtmlText,
    ::testing::Values(text_case{"case1_001.csv", "case1_001.csv", "case1_001.csv"},
                      text_case{"A<B>&\"C\"'", "A&lt;B&gt;&amp;&quot;C&quot;&#39;", "A%3CB%3E%26%22C%22%27"},
                      text_case{"</script><script>x()", "&lt;/script&gt;&lt;script&gt;x()", "%3C%2Fscript%3E%3Cscript%3Ex%28%29"},
                      text_case{std::string("a\0b\x1b\x7f\tc", 7), "a?b??\tc", "a%00b%1B%7F%09c"},
                      text_case{"run d/\xc3\xa9.csv", "run d/\xc3\xa9.csv", "run%20d%2F%C3%A9.csv"}));

// The one element writer of the page's tables and charts.
TEST(HtmlText, Elements) {
    std::string out;
    // Attributes come out as name="value" in the order given and the tail is appended verbatim.
    // put_cell escapes its text and defaults to a td element.
    put_tag(out, "rect", {{"width", 632}, {"y", -5}}, " class=\"f\"/>");
    put_tag(out, "path", {}, " d=\"M");
    put_cell(out, "a<b", "th");
    put_cell(out, "");
    EXPECT_EQ(out, "<rect width=\"632\" y=\"-5\" class=\"f\"/><path d=\"M<th>a&lt;b</th><td></td>");
}

}  // namespace
