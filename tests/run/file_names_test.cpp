/*
 * Checks the name functions that turn dialogue answers into file stems and result file names.
 * input_stem drops an input extension, and result_stem drops the result suffix that the chosen
 * flavour uses. result_file_names builds the three result names, with flags saying which of them
 * the flavour uses. Each test walks a table and reports the input that failed.
 */
#include "run/file_names.h"

#include <gtest/gtest.h>

namespace {

TEST(FileNames, InputStem) {
    // Only a trailing .inp is removed. Other dots, folder parts and names without the extension
    // pass unchanged, and a bare .inp gives an empty stem.
    const std::pair<std::string, std::string> cases[] = {
        {"case1.inp", "case1"},
        {"case1", "case1"},
        {"dir/case1.v2.inp", "dir/case1.v2"},
        {"run.d/case1", "run.d/case1"},
        {"../case1", "../case1"},
        {"./case1", "./case1"},
        {".inp", ""},
    };
    for (const auto& [answer, stem] : cases) EXPECT_EQ(input_stem(answer), stem) << answer;
}

TEST(FileNames, ResultStemPerFlavour) {
    struct rcase {
        std::string flag, answer, stem;
    };
    // K4 and QEN cut at the last dot of the last name part. KVAD and LURO cut at a _TP18 or _TP19
    // suffix, along with anything after it. VORLE cuts at _TA18 or _TA19, and TESK keeps the
    // answer whole. A suffix inside a folder part is left alone.
    const rcase cases[] = {
        {"K4", "model.TP18", "model"},
        {"K4", "job.d", "job"},
        {"K4", "model", "model"},
        {"K4", "run.d/model", "run.d/model"},
        {"K4", ".TP18", ""},
        {"QEN", "dir/.U07", "dir/"},
        {"QEN", "dir/model.U07", "dir/model"},
        {"KVAD", "model_TP19", "model"},
        {"KVAD", "model_x", "model_x"},
        {"KVAD", "model_TP18.bak", "model"},
        {"KVAD", "model_TA18", "model_TA18"},
        {"KVAD", "model.TP18", "model.TP18"},
        {"KVAD", "_TP18", ""},
        {"VORLE", "_TA19", ""},
        {"KVAD", "a_TP18/model", "a_TP18/model"},
        {"LURO", "m_1_TP18", "m_1"},
        {"VORLE", "model_TA19", "model"},
        {"VORLE", "model_TP19", "model_TP19"},
        {"TESK", "model.FB", "model.FB"},
        {"TESK", "model_TP18", "model_TP18"},
    };
    for (const rcase& c : cases) EXPECT_EQ(result_stem(c.flag, c.answer), c.stem) << c.flag << " " << c.answer;
}

TEST(FileNames, NamesAreCutTo256) {
    std::string longname(300, 'a');
    // Both stems are cut to name_width characters, whatever extension or flavour applies.
    EXPECT_EQ(input_stem(longname + ".inp").size(), name_width);
    EXPECT_EQ(result_stem("TESK", longname).size(), name_width);
}

TEST(FileNames, ResultFilesPerFlavour) {
    struct ncase {
        std::string flag, n18, n19;
        bool use18, use19, use07;
    };
    // The dot flavours give m.TP18 and m.TP19. KVAD and LURO give m_TP18 and m_TP19, and VORLE
    // gives m_TA18 and m_TA19. TESK reads its 19 file under the bare stem and uses no 18 file.
    // Every flavour names m.U07, but only K4 and QEN use it.
    const ncase cases[] = {
        {"K4", "m.TP18", "m.TP19", true, true, true},
        {"QEN", "m.TP18", "m.TP19", true, true, true},
        {"KVAD", "m_TP18", "m_TP19", true, true, false},
        {"LURO", "m_TP18", "m_TP19", true, true, false},
        {"VORLE", "m_TA18", "m_TA19", true, true, false},
        {"TESK", "m.TP18", "m", false, true, false},
    };
    for (const ncase& c : cases) {
        result_names r = result_file_names(c.flag, "m");
        EXPECT_EQ(r.n18, c.n18) << c.flag;
        EXPECT_EQ(r.n19, c.n19) << c.flag;
        EXPECT_EQ(r.n07, "m.U07") << c.flag;
        EXPECT_EQ(r.use18, c.use18) << c.flag;
        EXPECT_EQ(r.use19, c.use19) << c.flag;
        EXPECT_EQ(r.use07, c.use07) << c.flag;
    }
}

}  // namespace
