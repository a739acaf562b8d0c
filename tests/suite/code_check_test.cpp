/*
 * Tests check_suite on suites whose records are scalar multiples of one recorded motion, so mean
 * spectra, ratios and scale factors have closed forms. known_suite builds the input: the target is
 * the record's own 5 % PSA spectrum times k, raised at 0.3 s and 3 s. Each record is the motion
 * scaled by a factor c, with its PGA taken as the PSA at period 0. row looks up a verdict row by
 * name. The remaining tests cover check_periods, design_value and the two CSV writers
 * verdict_table and compliance_table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "spectra/record_spectra.h"
#include "spectra/spectra_test_util.h"
#include "suite/check_tables.h"
#include "suite/code_check.h"

namespace {

constexpr double gal_per_g = 981.0;

// A recorded motion in g.
std::vector<double> record_g() {
    // The record file is in gal and is converted to g.
    std::vector<double> a = spectra_test::read_record("whittier1987_carson_catskill_090_gal.txt");
    for (double& v : a) v /= gal_per_g;
    return a;
}

std::vector<double> times(std::vector<double> a, double c) {
    for (double& v : a) v *= c;
    return a;
}

// Period 0 is included so that its PSA can serve as the PGA.
const std::vector<double> periods{0.0, 0.05, 0.1, 0.2, 0.3, 0.5, 0.8, 1.0, 1.5, 2.0, 3.0};

// A suite of records that are multiples c of one record, against that record's own spectrum
// times k, except at 0.3 s (in the range 0.2-1.5 s: target 1.1 k) and at 3 s (outside it: 2 k).
// Every mean/target is then mean(c)/k, at 0.3 s the smallest in range: mean(c)/(1.1 k).
check_input known_suite(code_rule rule, const std::vector<double>& c, double k) {
    const std::vector<double> a = record_g(), s0 = psa_spectrum(a, 0.02, periods, 0.05);
    check_input in;
    in.rule = rule;
    in.period = periods;
    for (std::size_t j = 0; j < periods.size(); ++j)
        in.target.push_back(s0[j] * k * (periods[j] == 0.3 ? 1.1 : periods[j] == 3.0 ? 2.0 : 1.0));
    for (double f : c) {
        const std::vector<double> r = times(a, f);
        in.record.push_back(psa_spectrum(r, 0.02, periods, 0.05));
        // PSA scales linearly with the record, so each record's spectrum is c times the base.
        in.pga.push_back(in.record.back()[0]);
    }
    // The PGA limit is the target at period 0, i.e. the base PGA times k.
    in.pga_limit = in.target[0];
    in.lo = 0.2;
    in.hi = 1.5;
    return in;
}

const check_row& row(const check_result& r, const std::string& check) {
    for (const check_row& x : r.rows)
        if (x.check == check) return x;
    // Absent rows return a static placeholder with NaN values and check "missing", so the
    // reference stays valid and a lookup failure shows up in the test output.
    static const check_row missing{"missing", NAN, NAN, NAN, ""};
    return missing;
}

TEST(CodeCheck, MeanRatioRangeAndScaleFactorOfMultiplesOfOneRecord) {
    const std::vector<double> c{0.6, 0.9, 1.1, 1.4};  // mean 1.0
    const check_result r = check_suite(known_suite(code_rule::none, c, 1.0));
    const check_input in = known_suite(code_rule::none, c, 1.0);
    for (std::size_t j = 0; j < periods.size(); ++j) {
        // The mean of c is 1, so the mean spectrum equals the base spectrum, i.e. record 0 divided
        // by its factor 0.6.
        EXPECT_NEAR(r.mean[j], in.record[0][j] / 0.6, 1e-12 * r.mean[j]) << "T " << periods[j];
        EXPECT_EQ(r.in_range[j], periods[j] >= 0.2 && periods[j] <= 1.5) << "T " << periods[j];
    }
    // At 0.05 s the ratio is mean / target = 1 / k = 1; at 3 s the doubled target gives 0.5.
    EXPECT_NEAR(r.ratio[1], 1.0, 1e-12);
    EXPECT_NEAR(r.ratio[10], 0.5, 1e-12);
    const check_row& ratio = row(r, "range_ratio");
    EXPECT_NEAR(ratio.value, 1 / 1.1, 1e-12);
    EXPECT_EQ(ratio.period, 0.3);
    EXPECT_EQ(ratio.result, "pass");
    // The factor that lifts the smallest ratio, 1 / 1.1, to the 0.9 limit is 0.9 * 1.1 = 0.99.
    EXPECT_NEAR(row(r, "scale_factor").value, 0.9 * 1.1, 1e-12);
    EXPECT_EQ(row(r, "records").result, "info");
    // Without a rule, no mean_pga row is produced.
    EXPECT_EQ(row(r, "mean_pga").check, "missing");
    EXPECT_TRUE(r.pass);
}

struct verdict_case {
    std::string name;
    code_rule rule;
    std::vector<double> c;
    // pga_share multiplies the PGA limit.
    double k, pga_share;                // ag*S as a share of the target's zero-period value
    std::vector<std::string> results;  // records, [mean_pga,] range_ratio, scale_factor, suite
    double factor;
};

// mean(c) = 1 throughout: the range passes while 1/(1.1 k) >= 0.9, the PGA while 1 >= k*pga_share.
TEST(CodeCheck, SuitesThatPassAndFail) {
    const std::vector<double> three{0.9, 1.0, 1.1}, eleven(11, 1.0), ten(10, 1.0);
    // The expected factor is the larger of the spectrum factor 0.99 k and the PGA factor k *
    // pga_share. For ec8_passes this is max(0.9702, 0.98) = 0.98. EC8 fails with two records and
    // ASCE 7-16 with ten, and ASCE 7-16 has no mean_pga row.
    const std::vector<verdict_case> cases = {
        {"ec8_passes", code_rule::ec8, three, 0.98, 1.0, {"pass", "pass", "pass", "info", "pass"}, 0.98},
        // Both short; the PGA needs the larger factor, 1.02 against 0.99*1.02.
        {"ec8_fails_both", code_rule::ec8, three, 1.02, 1.0, {"pass", "fail", "fail", "info", "fail"}, 1.02},
        {"ec8_spectrum_binds", code_rule::ec8, three, 1.02, 0.5, {"pass", "pass", "fail", "info", "fail"}, 0.99 * 1.02},
        {"ec8_too_few", code_rule::ec8, {1.0, 1.0}, 0.5, 1.0, {"fail", "pass", "pass", "info", "fail"}, 0.5},
        {"asce7_eleven", code_rule::asce7_16, eleven, 1.0, 1.0, {"pass", "pass", "info", "pass"}, 0.99},
        {"asce7_ten", code_rule::asce7_16, ten, 1.0, 1.0, {"fail", "pass", "info", "fail"}, 0.99},
        {"asce7_low", code_rule::asce7_16, eleven, 1.2, 1.0, {"pass", "fail", "info", "fail"}, 0.99 * 1.2},
        {"no_rule_low", code_rule::none, {1.0}, 1.2, 1.0, {"info", "fail", "info", "fail"}, 0.99 * 1.2},
    };
    for (const verdict_case& c : cases) {
        check_input in = known_suite(c.rule, c.c, c.k);
        in.pga_limit *= c.pga_share;
        const check_result r = check_suite(in);
        std::vector<std::string> results;
        for (const check_row& x : r.rows) results.push_back(x.result);
        EXPECT_EQ(results, c.results) << c.name;
        EXPECT_NEAR(row(r, "scale_factor").value, c.factor, 1e-9) << c.name;
        // The overall pass must agree with the last row, the suite verdict.
        EXPECT_EQ(r.pass, c.results.back() == "pass") << c.name;
    }
}

// A range between two periods of a file target has nothing to check, which is no pass.
TEST(CodeCheck, RangeWithoutAPeriodFails) {
    check_input in = known_suite(code_rule::none, {1.0}, 0.5);
    // None of the grid periods lies between 2.2 s and 2.8 s.
    in.lo = 2.2;
    in.hi = 2.8;
    const check_result r = check_suite(in);
    EXPECT_TRUE(std::isnan(row(r, "range_ratio").value));
    EXPECT_EQ(row(r, "range_ratio").result, "fail");
    EXPECT_TRUE(std::isnan(row(r, "scale_factor").value));
    EXPECT_FALSE(r.pass);
}

TEST(CodeCheck, NoRecordsFail) {
    // An empty list of factors gives a suite with no records.
    check_input in = known_suite(code_rule::ec8, {}, 1.0);
    const check_result r = check_suite(in);
    EXPECT_EQ(row(r, "records").value, 0);
    EXPECT_EQ(row(r, "suite").result, "fail");
}

TEST(CheckPeriods, GridHoldsTheRangeEndsAndCorners) {
    const target_spectrum ts = ec8_target(1, 'C', 0.25);
    const std::vector<double> t = check_periods(ts, 0.17, 1.7);
    EXPECT_GE(t.size(), 301u);
    EXPECT_DOUBLE_EQ(t.front(), 0.01);
    EXPECT_NEAR(t.back(), 10.0, 1e-12);
    // The grid must contain the range ends 0.17 s and 1.7 s and the periods 0.2, 0.6 and 2.0 s. It
    // must also be strictly increasing.
    for (double p : {0.17, 1.7, 0.2, 0.6, 2.0}) EXPECT_NE(std::find(t.begin(), t.end(), p), t.end()) << p;
    for (std::size_t k = 1; k < t.size(); ++k) EXPECT_LT(t[k - 1], t[k]);
    // A long first-mode period widens the grid to the range.
    const std::vector<double> wide = check_periods(ts, 1.2, 12.0);
    EXPECT_NE(std::find(wide.begin(), wide.end(), 12.0), wide.end());
    // The grid reaches the 12 s range end but goes no further past it than 12.1 s.
    EXPECT_LT(wide.back(), 12.1);
}

struct design_case {
    code_rule rule;
    std::size_t runs;
    double expected;  // of mean 5 and largest 9
};

TEST(DesignValue, Ec8TakesTheLargestBelowSevenRuns) {
    // EC8 takes the largest value below 7 runs and the mean from 7 on, while ASCE 7-16 takes the
    // mean at 6 and at 11 runs. No rule, or zero runs, gives NaN.
    const std::vector<design_case> cases = {{code_rule::ec8, 6, 9},      {code_rule::ec8, 7, 5},
                                            {code_rule::ec8, 1, 9},      {code_rule::asce7_16, 6, 5},
                                            {code_rule::asce7_16, 11, 5}, {code_rule::none, 7, NAN},
                                            {code_rule::ec8, 0, NAN}};
    for (const design_case& c : cases) {
        const double v = design_value(c.rule, c.runs, 5.0, 9.0);
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(v)) << rule_name(c.rule) << " " << c.runs;
        else
            EXPECT_EQ(v, c.expected) << rule_name(c.rule) << " " << c.runs;
    }
}

TEST(CheckTables, VerdictRowsForScripts) {
    // With k = 1.02, the range ratio 1 / (1.1 * 1.02) falls below 0.9 and fails, and the PGA
    // factor 1.02 exceeds the spectrum factor 0.99 * 1.02.
    const check_result r = check_suite(known_suite(code_rule::ec8, {0.9, 1.0, 1.1}, 1.02));
    std::istringstream in(verdict_table(r));
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "check,value,limit,period,result");
    EXPECT_EQ(lines[1], "records,3,3,,pass");
    EXPECT_EQ(lines[2].substr(0, 9), "mean_pga,");
    EXPECT_EQ(lines[3].substr(0, 12), "range_ratio,");
    // The limit is 0.9, and the ratio is reached at 0.3 s.
    EXPECT_EQ(lines[3].substr(lines[3].size() - 13), ",0.9,0.3,fail");
    EXPECT_NEAR(std::stod(lines[3].substr(12)), 1 / (1.1 * 1.02), 1e-12);
    // The PGA binds: its factor, at period 0.
    EXPECT_EQ(lines[4].substr(0, 13), "scale_factor,");
    EXPECT_NEAR(std::stod(lines[4].substr(13)), 1.02, 1e-12);
    EXPECT_EQ(lines[4].substr(lines[4].size() - 8), ",,0,info") << lines[4];
    EXPECT_EQ(lines[5], "suite,,,,fail");
}

TEST(CheckTables, ComplianceHasARowPerPeriodAndAColumnPerRecord) {
    const check_input in = known_suite(code_rule::none, {0.5, 1.5}, 1.0);
    const check_result r = check_suite(in);
    // A label containing a comma is quoted, with its unit inside the quotes.
    std::istringstream text(compliance_table(in, r, {"r1 NOND 1 X", "r,2"}));
    std::vector<std::string> lines;
    for (std::string l; std::getline(text, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), periods.size() + 1);
    EXPECT_EQ(lines[0], "period [s],target [g],limit [g],mean [g],ratio,in_range,r1 NOND 1 X [g],\"r,2 [g]\"");
    EXPECT_EQ(lines[4].substr(0, 4), "0.2,");
    EXPECT_NE(lines[4].find(",yes,"), std::string::npos) << lines[4];
    EXPECT_NE(lines[10].find(",no,"), std::string::npos) << lines[10];
}

}  // namespace
