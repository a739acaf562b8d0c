// The walk of the inventory: peaks and their abscissae as the tables show them, and where a
// broken file stops.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "inventory/inventory_fixture.h"

namespace {

struct peak_case {
    const char* what;
    const char* flag;
    rfw::data_set set;
    rfw::size_form form;
    float peak;
    double at;
};

TEST(FileSurvey, PeakAndItsAbscissa) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    rfw::data_set stepped = rfw::wave(head("WAVE", 1, 1, 1, 101), 0.01, {1, -3, 2});
    stepped.s.n2 = 5;
    stepped.s.ifstp = 2;
    const rfw::layout dp = rfw::layout::dp, sp = rfw::layout::sp;
    const peak_case cases[] = {
        {"time from the step numbers", "K4", stepped, rfw::size_form::long40, 3, (5 - 2 + 1) * 0.01},
        {"short size record: the first value at step 1", "K4", stepped, rfw::size_form::short12, 3, 2 * 0.01},
        {"NaN never wins", "KVAD", rfw::wave(head("WAVE", 1, 1, 1, 101), 0.5, {nan, -2, 1}), rfw::size_form::sp24,
         2, 1.0},
        {"stored abscissa", "K4", rfw::spec(head("SPEC", 11, 1, 1, 101), {0.1f, 0.2f, 0.3f}, {5, -1, -7}),
         rfw::size_form::short12, 7, static_cast<double>(0.3f)},
        {"amplitude at the step", "K4", rfw::four(dp, head("FOUR", 21, 1, 1, 101), 0.5, {}, {3, 0, 0}, {4, 1, 0}),
         rfw::size_form::short12, 5, 0},
        {"transfer function leaves out its first point", "K4",
         rfw::ampl(dp, head("AMPL", 31, 1, 1, 101), 0.5, {}, {10, 3, 0}, {0, 4, 0}), rfw::size_form::short12, 5,
         0.5},
        {"stored frequencies", "LURO",
         rfw::ampl(sp, head("AMPL", 31, 1, 1, 101), 0, {1, 2, 3}, {10, 0, 6}, {0, 1, 8}), rfw::size_form::sp24, 10,
         3},
    };
    for (const peak_case& c : cases) {
        SCOPED_TRACE(c.what);
        rfw::file_builder b(layout_for(c.flag));
        b.set(c.set, c.form);
        set_index ix;
        file_survey s = survey_file(b.bytes(), layout_of(c.flag, c.form == rfw::size_form::long40), ix);
        ASSERT_EQ(s.sets.size(), 1u);
        EXPECT_TRUE(s.whole);
        EXPECT_FALSE(s.sets[0].broken);
        EXPECT_EQ(s.sets[0].peak, c.peak);
        EXPECT_EQ(s.sets[0].at, c.at);
    }
}

struct break_case {
    const char* what;
    std::string tail;     // bytes after two whole sets and a MAXR set
    std::size_t listed;   // sets listed
    bool last_broken;
    bool stopped;         // the walk stopped, rather than a set's values being short
    std::size_t stop;     // offset from the start of the tail: where the walk stopped, or the broken set's values
};

TEST(FileSurvey, BrokenFileListsTheSetsBeforeTheBreak) {
    rfw::file_builder whole(rfw::layout::dp);
    whole.set(rfw::wave(head("WAVE", 1, 1, 1, 101), 0.01, {1, 2}));
    whole.maxr(head("MAXR", 1, 1, 1, 101));
    whole.set(rfw::wave(head("WAVE", 1, 2, 1, 101), 0.01, {1, 2}));
    rfw::file_builder next(rfw::layout::dp);
    next.set(rfw::wave(head("WAVE", 1, 3, 1, 101), 0.01, {1, 2}));
    const std::string set3 = next.bytes();
    const std::size_t head_and_size = set3.size() - (8 + 8);
    const std::string lying = rfw::frame_as("abcd", 4, 5);
    const break_case cases[] = {
        {"value record cut", set3.substr(0, set3.size() - 3), 4, true, true, head_and_size},
        {"value record missing at the end", set3.substr(0, head_and_size), 4, true, false, head_and_size},
        {"size record cut", set3.substr(0, 36 + 8 + 5), 3, false, true, 36 + 8},
        {"lying length", lying, 3, false, true, 0},
        {"garbage", std::string("\xff\xff\xff\x7f garbage", 12), 3, false, true, 0},
    };
    for (const break_case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = whole.bytes() + c.tail;
        set_index ix;
        file_survey s = survey_file(bytes, layout_of("K4", false), ix);
        EXPECT_FALSE(s.whole);
        EXPECT_EQ(s.stopped, c.stopped);
        EXPECT_EQ(c.stopped ? s.stop : s.broken_at, whole.bytes().size() + c.stop);
        ASSERT_EQ(s.sets.size(), c.listed);
        EXPECT_TRUE(s.sets[1].maxr);
        EXPECT_EQ(s.sets.back().broken, c.last_broken);
    }
}

// A file large enough to be read on two threads: every set keeps its own peak, the broken sets are
// counted and the first is named, wherever they lie; the walk itself goes to the end.
TEST(FileSurvey, LargeFileReadOnTwoThreads) {
    const int sets = 320, n = 8000;
    rfw::file_builder b(rfw::layout::dp);
    std::vector<std::size_t> starts;
    for (int k = 0; k < sets; ++k) {
        std::vector<float> v(n, 1.0f);
        v[static_cast<std::size_t>(k * 7 % n)] = -static_cast<float>(k + 2);
        rfw::data_set d = rfw::wave(head("WAVE", 1, 1, 1, k + 1), 0.01, v);
        if (k == 200 || k == 250) d.s.nsize = n + 1;  // lies about its length
        starts.push_back(b.bytes().size());
        b.set(d);
    }
    ASSERT_GT(b.bytes().size(), 9u << 20);
    set_index ix;
    file_survey s = survey_file(b.bytes(), layout_of("K4", false), ix);
    ASSERT_EQ(s.sets.size(), static_cast<std::size_t>(sets));
    for (int k = 0; k < sets; ++k) {
        const listed_set& l = s.sets[static_cast<std::size_t>(k)];
        EXPECT_EQ(l.broken, k == 200 || k == 250) << k;
        if (l.broken) continue;
        EXPECT_EQ(l.peak, static_cast<float>(k + 2)) << k;
        EXPECT_EQ(l.at, (k * 7 % n + 1) * 0.01) << k;
    }
    EXPECT_FALSE(s.whole);
    EXPECT_FALSE(s.stopped);
    EXPECT_EQ(s.broken, 2u);
    EXPECT_EQ(s.first_broken, 201u);
    EXPECT_EQ(s.broken_at, starts[200] + (36 + 8) + (12 + 8));  // its value record
}

}  // namespace
