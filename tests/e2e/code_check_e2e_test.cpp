// The code check of a suite through the binary: its options, files, words and status.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "e2e/motion_suite.h"

namespace {

namespace fs = std::filesystem;
using motion_suite::rows_of;

// The scales average exactly 1.0 and the fourth is 1.0 itself, which the compliance check relies
// on.
const std::vector<double> seven{0.5, 0.7, 0.8, 1.0, 1.2, 1.3, 1.5};  // mean 1.0

// A verdict row keeps only its first field, the check's name, and its last, the result.
struct verdict_line {
    std::string check, result;
};

// Reads the verdict CSV with rows_of, header row included.
std::vector<verdict_line> verdict(const fs::path& file) {
    std::vector<verdict_line> v;
    for (const auto& row : rows_of(e2e::read_file(file))) v.push_back({row.front(), row.back()});
    return v;
}

// The record's 5 % spectrum in the range 0.12-1.2 s lies between about 0.3 and 1.0 g (the demo's
// El Centro at scale 1): below 0.25 g throughout is a low target, 2 g a high one.
TEST(CodeCheckE2E, Ec8SuitePassesAndFailsWithStatusFilesAndWords) {
    e2e::temp_dir dir;
    motion_suite::make(dir.path(), seven);
    // Seven records with an X and a Y each make the 14 horizontal components the console reports.
    const e2e::run_result pass = e2e::run_csvconv(
        dir.path(), {"--suite", "suite.csv", "--target", "ec8:type=1,ground=A,ag=0.1", "--t1", "0.6", "--units", "cm"}, "");
    EXPECT_EQ(pass.status, 0) << pass.err;
    EXPECT_NE(pass.out.find("suite PASSES the check against ec8:type=1,ground=A,ag=0.1 under the EN 1998-1 rule"),
              std::string::npos)
        << pass.out;
    EXPECT_NE(pass.out.find("records: 14 horizontal components, at least 3: pass"), std::string::npos) << pass.out;
    // A header, four check rows and the final suite row.
    const std::vector<verdict_line> v = verdict(dir / "suite_verdict.csv");
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[0].check, "check");
    EXPECT_EQ(v[5].check, "suite");
    EXPECT_EQ(v[5].result, "pass");

    // The same suite against a far higher target must exit with status 1 and rewrite the verdict
    // file.
    const e2e::run_result fail = e2e::run_csvconv(
        dir.path(), {"--suite", "suite.csv", "--target", "ec8:type=1,ground=D,ag=0.6", "--t1", "0.6", "--units", "cm"}, "");
    EXPECT_EQ(fail.status, 1) << fail.err;
    EXPECT_NE(fail.out.find("suite FAILS"), std::string::npos);
    EXPECT_EQ(verdict(dir / "suite_verdict.csv")[5].result, "fail");
    // The mean of multiples of one record is the record at their mean scale: r4 at scale 1.0.
    const auto compliance = rows_of(e2e::read_file(dir / "suite_compliance.csv"));
    // A header and over 300 period rows. Column 3 holds the mean and column 5 says "yes" when the
    // period is in range. From column 6 on come the components, record k's X at 4+2k, so r4's X
    // and Y are columns 12 and 13.
    ASSERT_GT(compliance.size(), 301u);
    EXPECT_EQ(compliance[0][6], "r1 NOND 1 X [g]");
    EXPECT_EQ(compliance[0][7], "r1 NOND 1 Y [g]");
    std::size_t in_range = 0;
    for (std::size_t i = 1; i < compliance.size(); ++i) {
        const double mean = std::stod(compliance[i][3]), x4 = std::stod(compliance[i][12]), y4 = std::stod(compliance[i][13]);
        // Every record is a scaled copy of one record, so the suite mean equals the record at mean
        // scale 1.0, r4, averaged over its two components, to 1e-4 relative.
        EXPECT_NEAR(mean, (x4 + y4) / 2, 1e-4 * mean) << compliance[i][0];
        in_range += compliance[i][5] == "yes";
    }
    EXPECT_GT(in_range, 100u);
    EXPECT_NE(e2e::read_file(dir / "suite_report.html").find("the suite <span class=\"fail\">fails</span>"),
              std::string::npos);
}

// Under EN 1998-1 the design value is the largest |peak| of 6 runs, the mean of 7; under ASCE 7-16 the mean.
TEST(CodeCheckE2E, DesignValueAtSixAndSevenRuns) {
    e2e::temp_dir dir;
    motion_suite::make(dir.path(), seven);
    motion_suite::make(dir.path(), {0.5, 0.7, 0.8, 1.0, 1.2, 1.3}, "six.csv");
    // The statistics column the design value must equal: 10 for the mean, 14 for the maximum.
    struct design_case {
        std::string suite, rule;
        std::size_t value_of;  // the statistics column the design value must equal: 10 mean, 14 max
    };
    // Seven runs under ec8 take the mean and six take the maximum; asce7-16 takes the mean at six.
    for (const design_case& c : {design_case{"suite.csv", "ec8", 10}, design_case{"six.csv", "ec8", 14},
                                 design_case{"six.csv", "asce7-16", 10}}) {
        const e2e::run_result r = e2e::run_csvconv(dir.path(), {"--suite", c.suite, "--rule", c.rule}, "");
        ASSERT_EQ(r.status, 0) << r.err;
        // The statistics file is named from the suite's stem, so six.csv writes six_stats.csv.
        const auto stats = rows_of(e2e::read_file(dir / (fs::path(c.suite).stem().string() + "_stats.csv")));
        ASSERT_EQ(stats[0].back(), "design_value");
        ASSERT_GT(stats.size(), 3u);
        for (std::size_t i = 1; i < stats.size(); ++i)
            EXPECT_EQ(stats[i].back(), stats[i][c.value_of]) << c.suite << " " << c.rule << " row " << i;
    }
    // Without a rule there is none.
    ASSERT_EQ(e2e::run_csvconv(dir.path(), {"--suite", "six.csv", "--gather"}, "").status, 0);
    // Without a rule each row still has 21 fields, and the design value of the first data row is
    // left empty.
    for (const auto& row : rows_of(e2e::read_file(dir / "six_stats.csv"))) EXPECT_EQ(row.size(), 21u);
    EXPECT_EQ(rows_of(e2e::read_file(dir / "six_stats.csv"))[1].back(), "");
}

// Under ASCE 7-16 a record is the X and Y of a node: 7 pairs, short of 11. Each pair's RotD100
// is at least the larger of its components' spectra.
TEST(CodeCheckE2E, Asce7CountsPairsWithTheirRotD100) {
    e2e::temp_dir dir;
    motion_suite::make(dir.path(), seven);
    const e2e::run_result r = e2e::run_csvconv(
        dir.path(), {"--suite", "suite.csv", "--target", "asce7:sms=0.3,sm1=0.2,tl=8", "--t1", "0.5", "--units", "cm"}, "");
    // Seven pairs fall short of the 11 asked for, so the run exits with status 1.
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.out.find("records: 7 pairs (RotD100), at least 11: fail"), std::string::npos) << r.out;
    const auto rotd = rows_of(e2e::read_file(dir / "suite_compliance.csv"));
    // Six leading columns and then one RotD100 column per pair.
    ASSERT_EQ(rotd[0].size(), 6u + 7u);
    EXPECT_EQ(rotd[0][6], "r1 NOND 1 XY [g]");

    // The same target under ec8 gives one column per component, used below as the reference for
    // each pair.
    ASSERT_EQ(e2e::run_csvconv(dir.path(),
                               {"--suite", "suite.csv", "--target", "asce7:sms=0.3,sm1=0.2,tl=8", "--t1", "0.5",
                                "--units", "cm", "--rule", "ec8"},
                               "")
                  .status,
              0);
    const auto single = rows_of(e2e::read_file(dir / "suite_compliance.csv"));
    ASSERT_EQ(single[0].size(), 6u + 14u);
    // Pair k's components sit at columns 6+2k and 7+2k of the single-component file. The RotD100
    // must lie between the larger of them and their hypot, with 1e-12 slack for rounding.
    for (std::size_t i = 1; i < rotd.size(); ++i)
        for (std::size_t k = 0; k < 7; ++k) {
            const double pair = std::stod(rotd[i][6 + k]);
            const double x = std::stod(single[i][6 + 2 * k]), y = std::stod(single[i][7 + 2 * k]);
            EXPECT_GE(pair, std::max(x, y) * (1 - 1e-12)) << rotd[i][0] << " r" << k + 1;
            EXPECT_LE(pair, std::hypot(x, y) * (1 + 1e-12)) << rotd[i][0] << " r" << k + 1;
        }
}

// One refused command line: extra arguments and the text stderr must contain.
struct refusal {
    std::vector<std::string> args;
    std::string message;
};

// Refused before any run is converted: status 2, a message naming what is wrong, no file.
TEST(CodeCheckE2E, BadCheckOptionsAreRefused) {
    e2e::temp_dir dir;
    // One record is enough, since every case must be refused before any conversion.
    motion_suite::make(dir.path(), {1.0});
    // short.txt stops at 1.0 s, short of the 2 s end of the range; long.txt covers 0.05..3.0 s.
    e2e::write_file(dir / "short.txt", "0.1 0.5\n1.0 0.4\n");
    e2e::write_file(dir / "long.txt", "0.05 0.5\n3.0 0.4\n");
    // Each message is matched as a substring of stderr, so a case may give only part of the text.
    const std::vector<refusal> cases = {
        {{"--target", "ec8:type=1,ground=F,ag=0.3", "--t1", "1", "--units", "cm"},
         "--target ec8:type=1,ground=F,ag=0.3: ground must be one of A, B, C, D, E"},
        {{"--target", "ec8:type=1,ground=A,ag=0.3", "--t1", "1"}, "--target needs --units"},
        {{"--target", "ec8:type=1,ground=A,ag=0.3", "--units", "cm"}, "either --t1 T or --period-range A B"},
        {{"--target", "ec8:type=1,ground=A,ag=0.3", "--t1", "1", "--period-range", "0.2", "2", "--units", "cm"},
         "either --t1 T or --period-range A B"},
        {{"--target", "ec8:type=1,ground=A,ag=0.3", "--period-range", "2", "0.2", "--units", "cm"},
         "--period-range needs two periods A < B"},
        {{"--target", "ec8:type=1,ground=A,ag=0.3", "--t1", "1", "--units", "furlong"}, "unknown unit furlong"},
        {{"--target", "file:missing.txt", "--t1", "0.5", "--units", "cm"}, "cannot read missing.txt"},
        {{"--target", "file:short.txt", "--t1", "1", "--units", "cm"}, "do not cover the period range 0.2-2 s"},
        {{"--target", "file:long.txt", "--t1", "1", "--units", "cm", "--rule", "ec8"}, "lacks"},
        {{"--rule", "ec9"}, "--rule is ec8 or asce7-16"},
        {{"--t1", "1"}, "go with --target"},
        {{"--task", "1", "--rule", "ec8"}, "apply to the gather"},
    };
    for (const refusal& c : cases) {
        // Every case runs on the same suite, with its own arguments appended.
        std::vector<std::string> args = {"--suite", "suite.csv"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const e2e::run_result r = e2e::run_csvconv(dir.path(), args, "");
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // No listing for the first run and no verdict file show the refusal came before any run
        // was converted.
        EXPECT_FALSE(fs::exists(dir / "runs/r1/case.lst")) << c.message;
        EXPECT_FALSE(fs::exists(dir / "suite_verdict.csv")) << c.message;
    }
}

}  // namespace
