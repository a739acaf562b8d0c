/*
 * Drives the file-name dialogue filnam_set_csv against real files in a temporary folder. Each
 * dialogue object feeds the answers through the run state's console input, captures the console
 * output and keeps the run state. Tests can then inspect the stems, the existence flags ltp18,
 * ltp19 and lu07, the return code, and which warning boxes were shown. Flavour options go in
 * through the args vector of the same run state.
 */
#include <gtest/gtest.h>

#include "e2e/console_texts.h"
#include "e2e/run_binary.h"
#include "run/stages.h"

namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Runs the dialogue in `dir` (answers are prefixed with the folder) and keeps the console.
struct dialogue {
    com_val_csv com;
    std::ostringstream out;
    std::istringstream in;
    int rc = 0;

    // Each answer is wrapped in single quotes with the folder put in front, so blanks, commas or
    // slashes in the temporary path do not end the value early.
    dialogue(const e2e::temp_dir& dir, std::vector<std::string> args, const std::vector<std::string>& answers) {
        std::string text;
        for (const std::string& a : answers) {
            text += '\'';
            text += (dir / a).string();
            text += "'\n";
        }
        in.str(text);
        com.con_in = &in;
        com.con_out = &out;
        com.args = std::move(args);
        rc = filnam_set_csv(com);
    }
};

TEST(Dialogue, ExistenceFlagsPerFlavour) {
    struct fcase {
        std::vector<std::string> args;
        std::vector<std::string> files;
        std::string answer;
        bool ltp18, ltp19, lu07;
    };
    // For TESK the 19 file is the answer itself, so model.FB counts and model.FB.TP19 does not.
    // The KVAD answer model_x has no suffix, so model_x_TP18 is found and model_TP18 is not. A
    // flag stays false when the flavour does not use that file, as model.U07 shows under LURO.
    const fcase cases[] = {
        {{}, {"model.TP18", "model.TP19", "model.U07"}, "model.TP18", true, true, true},
        {{}, {"model.U07"}, "model.TP18", false, false, true},
        {{"-qen"}, {"job.TP19"}, "job.d", false, true, false},
        {{"-KVAD"}, {"model_x_TP18", "model_TP18"}, "model_x", true, false, false},
        {{"-LURO"}, {"model_TP19", "model.U07"}, "model_TP19", false, true, false},
        {{"-VORLE"}, {"model_TA18", "model_TP19"}, "model_TA18", true, false, false},
        {{"-TESK"}, {"model.FB", "model.TP18", "model.FB.TP19"}, "model.FB", false, true, false},
    };
    for (const fcase& c : cases) {
        e2e::temp_dir dir;
        e2e::write_file(dir / "case1.inp", "");
        for (const std::string& f : c.files) e2e::write_file(dir / f, "");
        dialogue d(dir, c.args, {"case1.inp", c.answer});
        EXPECT_EQ(d.rc, 0);
        EXPECT_EQ(d.com.ltp18, c.ltp18) << c.answer;
        EXPECT_EQ(d.com.ltp19, c.ltp19) << c.answer;
        EXPECT_EQ(d.com.lu07, c.lu07) << c.answer;
        EXPECT_FALSE(has(d.out.str(), "ERROR...")) << d.out.str();
    }
}

TEST(Dialogue, StemsAndNamesKept) {
    e2e::temp_dir dir;
    std::filesystem::create_directory(dir / "run.d");
    e2e::write_file(dir / "run.d/case1", "");
    dialogue d(dir, {}, {"run.d/case1", "model.TP18"});
    // Both input names equal the answer here because it has no .inp to drop, while the result stem
    // loses .TP18.
    EXPECT_EQ(d.com.sinpom_name0, (dir / "run.d/case1").string());
    EXPECT_EQ(d.com.sinpom_name, (dir / "run.d/case1").string());
    EXPECT_EQ(d.com.rslt_name, (dir / "model").string());
    // Missing result files: the box, but the run goes on.
    EXPECT_EQ(d.rc, 0);
    // The input file exists, so only the result box is shown.
    EXPECT_FALSE(has(d.out.str(), input_box));
    EXPECT_TRUE(has(d.out.str(), result_box));
}

// A folder bearing the result file's name sets the flag just as a file would.
TEST(Dialogue, FolderCountsAsExisting) {
    e2e::temp_dir dir;
    e2e::write_file(dir / "case1.inp", "");
    std::filesystem::create_directory(dir / "model.TP18");
    dialogue d(dir, {}, {"case1.inp", "model.TP18"});
    EXPECT_TRUE(d.com.ltp18);
}

// The input box is shown, yet the stem is still kept and the result files are still checked.
TEST(Dialogue, MissingInputFileGoesOn) {
    e2e::temp_dir dir;
    e2e::write_file(dir / "model.TP19", "");
    dialogue d(dir, {}, {"case1.inp", "model.TP19"});
    EXPECT_EQ(d.rc, 0);
    EXPECT_TRUE(has(d.out.str(), input_box));
    EXPECT_FALSE(has(d.out.str(), result_box));
    EXPECT_EQ(d.com.sinpom_name, (dir / "case1").string());
    EXPECT_TRUE(d.com.ltp19);
}

TEST(Dialogue, EndOfInputAtSecondPromptUsesTheFirstAnswer) {
    e2e::temp_dir dir;
    e2e::write_file(dir / "case1.inp", "");
    {
        // With the answers exhausted at the second prompt, rc is -1 and the result stem comes from
        // the first answer, so case1.TP18 beside the input is the file checked.
        dialogue d(dir, {}, {"case1.inp"});
        EXPECT_EQ(d.rc, -1);
        EXPECT_EQ(d.com.rslt_name, (dir / "case1").string());
        EXPECT_TRUE(has(d.out.str(), result_box));
    }
    // Once case1.TP18 exists, the same short dialogue finds it and shows no result box.
    e2e::write_file(dir / "case1.TP18", "");
    {
        dialogue d(dir, {}, {"case1.inp"});
        EXPECT_EQ(d.rc, -1);
        EXPECT_TRUE(d.com.ltp18);
        EXPECT_FALSE(has(d.out.str(), result_box));
    }
}

// Two different flavour options stop before any prompt or banner. Only the stop message and usage
// reach the console, and rc is non-zero.
TEST(Dialogue, SecondOptionStopsBeforeTheBanner) {
    e2e::temp_dir dir;
    dialogue d(dir, {"-KVAD", "-k4"}, {"case1.inp", "model.TP18"});
    EXPECT_NE(d.rc, 0);
    EXPECT_EQ(d.out.str(),
              " ***  OPTION ERROR -> STOP ***\n USAGE : exe [-K4 -KVAD -LURO -QEN -TESK -VORLE]\n");
}

}  // namespace
