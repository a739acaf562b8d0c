#include <gtest/gtest.h>

#include "e2e/analysis_fixture.h"
#include "e2e/console_texts.h"
#include "e2e/read_only_folder.h"
#include "e2e/run_binary.h"

namespace {

namespace fs = std::filesystem;

std::string last_lines(const std::string& text, int n) {
    std::size_t pos = text.size();
    for (int i = 0; i <= n && pos != std::string::npos && pos > 0; ++i) pos = text.rfind('\n', pos - 1);
    return pos == std::string::npos ? text : text.substr(pos + 1);
}

using analysis = e2e::blockless_analysis;

TEST(RunE2E, SuccessfulRunConsole) {
    analysis a;
    e2e::write_file(a.dir / "case1_001.csv", "old");
    e2e::run_result r = a.run({}, "case1.inp\nmodel.TP18\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, banner + prompt1 + prompt2 + closing("K4"));
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(fs::exists(a.dir / "case1.lst"));
    EXPECT_FALSE(fs::exists(a.dir / "case1_001.csv"));
}

TEST(RunE2E, OptionErrors) {
    analysis a;
    e2e::run_result r = a.run({"-KVAD", "-k4"}, "case1.inp\nmodel.TP18\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, " ***  OPTION ERROR -> STOP ***\n" + usage);
    EXPECT_FALSE(fs::exists(a.dir / "case1.lst"));

    e2e::write_file(a.dir / "model.FB", "");
    r = a.run({"-Kvad", "-TESK"}, "case1.inp\nmodel.FB\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, " ***  OPTION ERROR -> flag=K4 ***\n" + usage + banner + prompt1 + prompt2 + closing("TESK"));
}

// Runs that stop (status 1) at the dialogue or at a file that cannot be opened: the console, and the
// list file's text or none.
TEST(RunE2E, RunsThatStop) {
    const std::string file_name = "                    *** FILE NAME = ";
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string answers;
        bool result_is_folder;  // model.TP18 a folder, case1.lst an earlier report
        std::string out, err;
        const char* list;  // the list file, nullptr when there is none
        std::string list_text;
    } cases[] = {
        // The result box is built from the first answer: case1.TP18 ... do not exist.
        {"end of input at the second prompt", {}, "case1.inp\n", false, banner + prompt1 + prompt2 + result_box, "",
         nullptr, ""},
        // The dialogue goes on past both boxes; the control reader then reports the missing file.
        {"missing files", {"-vorle"}, "  'nofile.inp'  \n\n   \nmodel.TP18\n", false,
         banner + prompt1 + input_box + prompt2 + result_box,
         "csvconv: error 1004 (OUTPUT CTRL FILE OPEN ERROR), its reason at the end of nofile.lst\n", "nofile.lst",
         "  **** ERROR NO. 1004 **** OUTPUT CTRL FILE OPEN ERROR ****\n" + file_name + "nofile.inp  IOSTAT =     2 ***\n"},
        {"list file's folder missing", {}, "'nofolder/case1.inp'\nmodel.TP18\n", false,
         banner + prompt1 + input_box + prompt2,
         "  **** ERROR NO. 1001 **** LIST FILE OPEN ERROR ****\n" + file_name + "nofolder/case1.lst  IOSTAT =     2 ***\n",
         nullptr, ""},
        {"result file that is a folder", {}, "case1.inp\nmodel.TP18\n", true, banner + prompt1 + prompt2,
         "csvconv: error 1002 (TP18 FILE OPEN ERROR), its reason at the end of case1.lst\n", "case1.lst",
         "  **** ERROR NO. 1002 **** TP18 FILE OPEN ERROR ****\n" + file_name + "model.TP18  IOSTAT =    21 ***\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        analysis a;
        if (c.result_is_folder) {
            fs::remove(a.dir / "model.TP18");
            fs::create_directory(a.dir / "model.TP18");
            e2e::write_file(a.dir / "case1.lst", "earlier report\n");
        }
        const e2e::run_result r = a.run(c.args, c.answers);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        if (c.list != nullptr)
            EXPECT_EQ(e2e::read_file(a.dir / c.list), c.list_text);
        else
            EXPECT_FALSE(fs::exists(a.dir / "case1.lst"));
    }
}

// A run stopped by a numbered error says so on standard error, once, naming the list file that holds
// the reason; the console is the same as without that line.
TEST(RunE2E, FailedRunPointsToItsListFile) {
    struct fcase {
        const char* what;
        std::string inp;         // input data file, none when empty
        std::string results;     // bytes of model.TP18
        std::vector<std::string> args;
        std::string err;
    };
    const std::string item = "OUTD\n             101       0       1       1\n";
    const std::string wave = rfw::file_builder(rfw::layout::dp).set(rfw::wave({"WAVE", 1, 1, 0, 1, 101, 0, 0}, 0.01, {1, 2, 3})).bytes();
    const fcase cases[] = {
        {"input data file missing", "", wave, {"case1.inp", "model.TP18"},
         "csvconv: error 1004 (OUTPUT CTRL FILE OPEN ERROR), its reason at the end of case1.lst\n"},
        {"result file cut", "CONT\n       1       1       0\n" + item + "END\n", wave.substr(0, wave.size() - 5),
         {"case1.inp", "model.TP18"},
         "csvconv: error 1009 (CSV FILE READ ERROR), its reason at the end of case1.lst\n"},
        {"two OUTD cards", "CONT\n       1       1       0\n" + item + item + "END\n", wave, {"run.d/case1.inp", "model.TP18"},
         "csvconv: error 1011 (OUTPUT CTRL FILE ERROR), its reason at the end of run.d/case1.lst\n"},
    };
    for (const fcase& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::temp_dir d;
        fs::create_directory(d / "run.d");
        if (!c.inp.empty()) {
            e2e::write_file(d / "case1.inp", c.inp);
            e2e::write_file(d / "run.d/case1.inp", c.inp);
        }
        e2e::write_file(d / "model.TP18", c.results);
        e2e::run_result r = e2e::run_csvconv(d.path(), c.args, "");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.err);
    }
}

TEST(RunE2E, EarlierOutputThatCannotBeRemoved) {
    if (e2e::ran_without_override()) return;
    analysis a;
    e2e::write_file(a.dir / "case1.lst", "");
    e2e::write_file(a.dir / "case1_001.csv", "old");
    fs::permissions(a.dir.path(), fs::perms::owner_write, fs::perm_options::remove);
    e2e::run_result r = a.run({}, "case1.inp\nmodel.TP18\n");
    fs::permissions(a.dir.path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, banner + prompt1 + prompt2);
    EXPECT_EQ(last_lines(e2e::read_file(a.dir / "case1.lst"), 2),
              "  **** ERROR NO. 1010 **** old CSV FILE OPEN/CLOSE ERROR ****\n"
              "                    *** FILE NAME = case1_001.csv  IOSTAT =    13 ***\n");
}

}  // namespace
