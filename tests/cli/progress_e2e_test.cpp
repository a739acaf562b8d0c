// The progress line of a long request: on a terminal only, and gone when the request ends.
#include <gtest/gtest.h>

#include <regex>

#include "e2e/analysis_fixture.h"
#include "cli/pty_run.h"

namespace {

using namespace std::chrono_literals;

// A first request with enough work (spectra of long histories) that it is still running when the
// program is stopped on its console line; stopped for longer than the meter waits.
struct long_request {
    e2e::temp_dir dir;
    long_request() {
        e2e::write_file(dir / "case1.inp", e2e::conversion_block(20, 300));
        e2e::write_results(dir / "model.TP18", rfw::layout::dp, 20, 20000);
    }
    cli_test::pty_result run(bool err_to_pipe) {
        return cli_test::run_on_pty(dir.path(), {"case1.inp", "model.TP18"}, err_to_pipe, "ACCELE WAVE\n", 1300ms);
    }
};

TEST(Progress, OnATerminalRewrittenInPlaceAndErased) {
    long_request l;
    const cli_test::pty_result r = l.run(false);
    EXPECT_EQ(r.status, 0);
    const std::size_t first = r.tty.find('\r'), last = r.tty.rfind('\r');
    ASSERT_NE(first, std::string::npos) << r.tty;
    // Between the request's console line and the next one: only progress lines and their erasure
    // (the spectra count appears once the items are gathered).
    const std::string meter = r.tty.substr(first, last + 1 - first);
    EXPECT_TRUE(std::regex_match(meter, std::regex("(\ritems +[0-9]+ of +20,(  spectra +[0-9]+ of +40,)?  rows +[0-9]+ *)+"
                                                   "\r +\r")))
        << meter;
    EXPECT_TRUE(r.tty.substr(0, first).ends_with("ACCELE WAVE\n"));
    EXPECT_TRUE(r.tty.substr(last + 1).starts_with("            2 VELOCI WAVE\n"));

    // The console without the meter is the console of the same run with standard error in a pipe.
    long_request again;
    const cli_test::pty_result p = again.run(true);
    EXPECT_EQ(p.status, 0);
    EXPECT_EQ(p.err, "");
    EXPECT_EQ(p.tty.find('\r'), std::string::npos);
    EXPECT_EQ(r.tty.substr(0, first) + r.tty.substr(last + 1), p.tty);
    EXPECT_EQ(e2e::files_of(l.dir.path()), e2e::files_of(again.dir.path()));
}

}  // namespace
