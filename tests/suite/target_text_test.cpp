/*
 * Checks parse_target on its three forms, "ec8:", "asce7:" and "file:", and read_target_points on
 * a two-column file of period and Sa. Both report failure through an error string that stays empty
 * on success. The failure tests only search that string for an expected fragment, so messages may
 * say more. ec8 values the text does not give, such as s and tc, are filled in from the type and
 * ground.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "suite/target_text.h"

namespace {

TEST(TargetText, CodeShapesTakeTheirStandardValues) {
    std::string error;
    // Keys may come in any order. Type 2 with ground D fills in s = 1.8 and tc = 0.3.
    const target_spectrum e = parse_target("ec8:ground=D,ag=0.35,type=2", error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(e.kind, target_kind::ec8);
    EXPECT_EQ(e.type, 2);
    EXPECT_EQ(e.ground, 'D');
    EXPECT_DOUBLE_EQ(e.ag, 0.35);
    EXPECT_DOUBLE_EQ(e.s, 1.8);
    EXPECT_DOUBLE_EQ(e.tc, 0.3);

    const target_spectrum a = parse_target("asce7:sms=1.5,sm1=0.9,tl=8", error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(a.kind, target_kind::asce7);
    EXPECT_DOUBLE_EQ(a.sm1, 0.9);
    // The text field keeps the input exactly as given.
    EXPECT_EQ(a.text, "asce7:sms=1.5,sm1=0.9,tl=8");

    const target_spectrum f = parse_target("file:spectra/site uhs.txt", error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(f.kind, target_kind::file);
    // Everything after "file:" is the path, spaces included.
    EXPECT_EQ(f.path, "spectra/site uhs.txt");
}

struct bad_text {
    std::string text, error;
};

TEST(TargetText, MalformedTextsSayWhatIsWrong) {
    // Prefixes are case-sensitive: "EC8" gets the same message as an empty text. ag = 0, 300 and
    // nan all fall outside 1e-6 to 100. For sms = 1.5 and sm1 = 0.9, TS = 0.9/1.5 = 0.6, so tl =
    // 0.5 is refused. An empty item between commas is reported as the key ''.
    const std::vector<bad_text> cases = {
        {"", "expected file:PATH"},
        {"file:", "expected file:PATH"},
        {"ec8", "expected file:PATH"},
        {"EC8:type=1,ground=A,ag=0.3", "expected file:PATH"},
        {"ec8:type=3,ground=A,ag=0.3", "type must be 1 or 2"},
        {"ec8:type=1,ground=F,ag=0.3", "ground must be"},
        {"ec8:type=1,ground=AB,ag=0.3", "ground must be"},
        {"ec8:type=1,ground=A", "'ag' missing"},
        {"ec8:type=1,ground=A,ag=0.3,ag=0.4", "'ag' given twice"},
        {"ec8:type=1,ground=A,ag=0", "ag must be a number from 1e-6 to 100"},
        {"ec8:type=1,ground=A,ag=0.3g", "ag must be a number from 1e-6 to 100"},
        {"ec8:type=1,ground=A,ag=nan", "ag must be a number from 1e-6 to 100"},
        {"ec8:type=1,ground=A,ag=300", "ag must be a number from 1e-6 to 100"},
        {"ec8:type=1,ground=A,ag=0.3,q=3", "unknown key 'q'"},
        {"ec8:type=1,ground=A,ag", "'ag' is not KEY=VALUE"},
        {"ec8:type=1,,ground=A,ag=0.3", "'' is not KEY=VALUE"},
        {"asce7:sms=1.5,sm1=0.9", "'tl' missing"},
        {"asce7:sms=-1.5,sm1=0.9,tl=8", "must be numbers from 1e-6 to 100"},
        {"asce7:sms=1.5,sm1=0.9,tl=1e9", "must be numbers from 1e-6 to 100"},
        {"asce7:sms=1.5,sm1=0.9,tl=0.5", "tl must be longer than TS"},
    };
    // A fresh error string per case keeps an earlier message from passing a later check.
    for (const bad_text& c : cases) {
        std::string error;
        parse_target(c.text, error);
        EXPECT_NE(error.find(c.error), std::string::npos) << "'" << c.text << "' gave '" << error << "'";
    }
}

TEST(TargetText, FilePointsWithCommentsCommasAndLineEnds) {
    target_spectrum ts;
    std::string error;
    // Accepted here: '#' comment lines, CR LF, blank lines, leading spaces, tab, space or comma
    // between the two numbers, and an explicit '+' with an exponent.
    read_target_points("# site UHS, 2475 years\r\n0 0.4\r\n\n  0.1\t0.9 \r\n0.5, 1.0\n1,+6.0e-1\n  # end\n2 3e-1", ts,
                       error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(ts.period, (std::vector<double>{0, 0.1, 0.5, 1, 2}));
    EXPECT_EQ(ts.sa, (std::vector<double>{0.4, 0.9, 1.0, 0.6, 0.3}));
}

TEST(TargetText, FaultsOfAFileNameTheirLine) {
    const std::vector<bad_text> cases = {
        {"", "no points"},
        {"# nothing\n\n", "no points"},
        {"period sa\n0.1 0.5\n", "line 1: not two numbers"},
        {"0.1 0.5\n0.2\n", "line 2: not two numbers"},
        {"0.1 0.5\n0.2 0.6 0.7\n", "line 2: not two numbers"},
        {"0.1 0.5\n0.2 0.6x\n", "line 2: not two numbers"},
        {"0.1 0.5\n0.1 0.6\n", "line 2: periods must rise"},
        {"0.2 0.5\n# c\n0.1 0.6\n", "line 3: periods must rise"},
        {"-0.1 0.5\n", "line 1: a period must be 0 or above and Sa above 0"},
        {"0.1 0\n", "line 1: a period must be 0 or above and Sa above 0"},
        {"0.1 inf\n", "line 1: not two numbers"},
    };
    for (const bad_text& c : cases) {
        target_spectrum ts;
        std::string error;
        read_target_points(c.text, ts, error);
        EXPECT_NE(error.find(c.error), std::string::npos) << "'" << c.text << "' gave '" << error << "'";
    }
}

}  // namespace
