#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "suite/target_spectrum.h"

namespace {

struct point {
    double t, sa;
};

struct ec8_case {
    int type;
    char ground;
    std::vector<point> points;  // ag = 0.3 g
};

// By hand from S, TB, TC, TD of EN 1998-1 Tables 3.2 and 3.3: at 0, TB/2, TB, TC, midway between
// TC and TD, TD and 3 s.
const std::vector<ec8_case> ec8_cases = {
    {1, 'A', {{0, 0.3}, {0.075, 0.525}, {0.15, 0.75}, {0.4, 0.75}, {1.2, 0.25}, {2, 0.15}, {3, 0.06666667}}},
    {1, 'B', {{0, 0.36}, {0.075, 0.63}, {0.15, 0.9}, {0.5, 0.9}, {1.25, 0.36}, {2, 0.225}, {3, 0.1}}},
    {1, 'C', {{0, 0.345}, {0.1, 0.60375}, {0.2, 0.8625}, {0.6, 0.8625}, {1.3, 0.3980769}, {2, 0.25875}, {3, 0.115}}},
    {1, 'D', {{0, 0.405}, {0.1, 0.70875}, {0.2, 1.0125}, {0.8, 1.0125}, {1.4, 0.5785714}, {2, 0.405}, {3, 0.18}}},
    {1, 'E', {{0, 0.42}, {0.075, 0.735}, {0.15, 1.05}, {0.5, 1.05}, {1.25, 0.42}, {2, 0.2625}, {3, 0.1166667}}},
    {2, 'A', {{0, 0.3}, {0.025, 0.525}, {0.05, 0.75}, {0.25, 0.75}, {0.725, 0.2586207}, {1.2, 0.15625}, {3, 0.025}}},
    {2, 'B', {{0, 0.405}, {0.025, 0.70875}, {0.05, 1.0125}, {0.25, 1.0125}, {0.725, 0.3491379}, {1.2, 0.2109375}, {3, 0.03375}}},
    {2, 'C', {{0, 0.45}, {0.05, 0.7875}, {0.1, 1.125}, {0.25, 1.125}, {0.725, 0.387931}, {1.2, 0.234375}, {3, 0.0375}}},
    {2, 'D', {{0, 0.54}, {0.05, 0.945}, {0.1, 1.35}, {0.3, 1.35}, {0.75, 0.54}, {1.2, 0.3375}, {3, 0.054}}},
    {2, 'E', {{0, 0.48}, {0.025, 0.84}, {0.05, 1.2}, {0.25, 1.2}, {0.725, 0.4137931}, {1.2, 0.25}, {3, 0.04}}},
};

TEST(TargetSpectrum, Ec8AtCornersAndBetween) {
    for (const ec8_case& c : ec8_cases) {
        const target_spectrum ts = ec8_target(c.type, c.ground, 0.3);
        for (const point& p : c.points)
            EXPECT_NEAR(target_sa(ts, p.t), p.sa, 1e-6 * p.sa) << "type " << c.type << " ground " << c.ground
                                                                << " T " << p.t;
    }
}

struct asce7_case {
    double sms, sm1, tl;
    std::vector<point> points;
};

// By hand: T0 = 0.2 SM1/SMS, TS = SM1/SMS; at 0, T0/2, T0, TS, between TS and TL, TL and beyond.
const std::vector<asce7_case> asce7_cases = {
    {1.5, 0.9, 8, {{0, 0.6}, {0.06, 1.05}, {0.12, 1.5}, {0.6, 1.5}, {1.0, 0.9}, {8, 0.1125}, {10, 0.072}}},
    {0.75, 0.6, 12, {{0, 0.3}, {0.08, 0.525}, {0.16, 0.75}, {0.8, 0.75}, {2, 0.3}, {12, 0.05}, {16, 0.028125}}},
};

TEST(TargetSpectrum, Asce7AtCornersAndBetween) {
    for (const asce7_case& c : asce7_cases) {
        const target_spectrum ts = asce7_target(c.sms, c.sm1, c.tl);
        for (const point& p : c.points)
            EXPECT_NEAR(target_sa(ts, p.t), p.sa, 1e-12) << "SMS " << c.sms << " T " << p.t;
    }
}

// Each branch meets the next at its corner period: a wrong factor in any formula shows as a step.
TEST(TargetSpectrum, ContinuousAtEveryCorner) {
    std::vector<target_spectrum> shapes;
    for (int type : {1, 2})
        for (char g : {'A', 'B', 'C', 'D', 'E'}) shapes.push_back(ec8_target(type, g, 0.25));
    shapes.push_back(asce7_target(1.5, 0.9, 8));
    shapes.push_back(asce7_target(0.6, 0.45, 6));
    for (const target_spectrum& ts : shapes) {
        const std::vector<double> corners = corner_periods(ts);
        ASSERT_EQ(corners.size(), 3u);
        for (double c : corners)
            EXPECT_NEAR(target_sa(ts, c * (1 - 1e-9)), target_sa(ts, c * (1 + 1e-9)), 1e-7 * target_sa(ts, c))
                << ts.ground << " " << ts.sms << " T " << c;
    }
}

}  // namespace
