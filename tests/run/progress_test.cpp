// What the stages report to a progress meter over whole runs.
#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <cstdlib>
#include <sstream>

#include "e2e/analysis_fixture.h"
#include "convert/csv_conv_main.h"

namespace {

// Keeps the counts each request last reported.
struct recording_meter : progress_meter {
    std::vector<progress_counts> last;  // one per request
    int begun = 0, ended = 0;
    void begin() override {
        ++begun;
        last.emplace_back();
    }
    void show(const progress_counts& c) override {
        EXPECT_EQ(begun, ended + 1) << "counts outside a request";
        last.back() = c;
    }
    void end() override { ++ended; }
};

// Data rows of a table: lines whose first cell is a number.
long long data_rows(const std::filesystem::path& p) {
    long long n = 0;
    for (const std::string& l : e2e::lines_of(e2e::read_file(p))) {
        const std::string cell(txt::ltrim(txt::rtrim(l.substr(0, l.find(',')))));
        char* end = nullptr;
        std::strtod(cell.c_str(), &end);
        n += !cell.empty() && *end == '\0';
    }
    return n;
}

TEST(ProgressCounts, EveryItemSpectrumColumnAndRowIsCounted) {
    // The run flushes denormals for the rest of the process; the tests after this one do not.
    const unsigned saved = _mm_getcsr();
    // 5,000 periods: the response spectra are computed in two blocks of periods.
    for (int npnt : {300, 5000}) {
        e2e::temp_dir d;
        e2e::write_file(d / "case1.inp", e2e::conversion_block(3, npnt));
        e2e::write_results(d / "model.TP18", rfw::layout::dp, 3, 1500);
        com_val_csv com;
        std::istringstream in;
        std::ostringstream out;
        com.con_in = &in;
        com.con_out = &out;
        com.answers = {(d / "case1.inp").string(), (d / "model.TP18").string()};
        recording_meter m;
        com.prog.meter = &m;
        ASSERT_EQ(csv_conv_main(com), 0) << out.str();

        ASSERT_EQ(m.begun, 2);
        EXPECT_EQ(m.ended, 2);
        const progress_counts& a = m.last[0];
        EXPECT_EQ(a.items, 3);
        EXPECT_EQ(a.items_all, 3);
        EXPECT_EQ(a.spectra_all, 6);
        EXPECT_EQ(a.spectra, 6) << npnt;
        EXPECT_EQ(a.rows, data_rows(d / "case1_001.csv") + data_rows(d / "case1_001_fpac1.csv") +
                              data_rows(d / "case1_001_eres1.csv"));
        EXPECT_EQ(data_rows(d / "case1_001_eres1.csv"), npnt);
        // The second request finds nothing: its items are counted, nothing else.
        const progress_counts& b = m.last[1];
        EXPECT_EQ(b.items, 1);
        EXPECT_EQ(b.items_all, 1);
        EXPECT_EQ(b.spectra_all, 0);
        EXPECT_EQ(b.rows, 0);
    }
    _mm_setcsr(saved);
}

}  // namespace
