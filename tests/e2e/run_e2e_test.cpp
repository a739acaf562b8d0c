/*
 * Drives the built csvconv binary through its console dialogue. Each test sets up a
 * blockless_analysis folder and answers the two prompts (input data file, then result file) on
 * standard input. It then checks the exit status, standard output, standard error and the list
 * file against the fixed texts of console_texts.h. The cases cover a good run, flag errors, input
 * that ends early, files or folders that cannot be opened, and numbered errors that point to their
 * list file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "e2e/analysis_fixture.h"
#include "e2e/console_texts.h"
#include "e2e/run_binary.h"

namespace {

namespace fs = std::filesystem;

// The last n lines of a text that ends with a line feed. The loop takes n + 1 steps back because
// the first rfind lands on the final line feed. For "a\nb\nc\n" and n = 2, pos goes from 6 to 5, 3
// and 1, and the result is "b\nc\n". With fewer lines, rfind yields npos and the whole text comes
// back.
std::string last_lines(const std::string& text, int n) {
    std::size_t pos = text.size();
    for (int i = 0; i <= n && pos != std::string::npos && pos > 0; ++i) pos = text.rfind('\n', pos - 1);
    return pos == std::string::npos ? text : text.substr(pos + 1);
}

using analysis = e2e::blockless_analysis;

TEST(RunE2E, SuccessfulRunConsole) {
    analysis a;
    // An earlier output table of the same stem, which the run must remove (checked at the end).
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
    // Two flavour flags given together stop the run before any prompt, with the usage text.
    e2e::run_result r = a.run({"-KVAD", "-k4"}, "case1.inp\nmodel.TP18\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, " ***  OPTION ERROR -> STOP ***\n" + usage);
    EXPECT_FALSE(fs::exists(a.dir / "case1.lst"));

    e2e::write_file(a.dir / "model.FB", "");
    // Here the flag error is only reported: the run goes on through both prompts and closes as
    // TESK, with the empty model.FB as its result file.
    r = a.run({"-Kvad", "-TESK"}, "case1.inp\nmodel.FB\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, " ***  OPTION ERROR -> flag=K4 ***\n" + usage + banner + prompt1 + prompt2 + closing("TESK"));
}

TEST(RunE2E, EndOfInputAtTheSecondPrompt) {
    analysis a;
    // Standard input ends after the first answer, so the second prompt gets nothing.
    e2e::run_result r = a.run({}, "case1.inp\n");
    EXPECT_EQ(r.status, 1);
    // The result box is built from the first answer: case1.TP18 ... do not exist.
    EXPECT_EQ(r.out, banner + prompt1 + prompt2 + result_box);
    EXPECT_FALSE(fs::exists(a.dir / "case1.lst"));
}

TEST(RunE2E, MissingFilesBoxesTheRunGoesOn) {
    analysis a;
    // The quoted, blank-padded first answer still names nofile.inp, the stem of the list file read
    // below.
    e2e::run_result r = a.run({"-vorle"}, "  'nofile.inp'  \n\n   \nmodel.TP18\n");
    // The dialogue goes on past both boxes; the control reader then reports the missing file.
    EXPECT_EQ(r.out, banner + prompt1 + input_box + prompt2 + result_box);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(e2e::read_file(a.dir / "nofile.lst"),
              "  **** ERROR NO. 1004 **** OUTPUT CTRL FILE OPEN ERROR ****\n" + std::string(20, ' ') +
                  "*** FILE NAME = nofile.inp  IOSTAT =     2 ***\n");
}

TEST(RunE2E, ListFileFolderMissing) {
    analysis a;
    // With the list file's folder missing there is no list file to hold error 1001, so its text
    // goes to standard error.
    e2e::run_result r = a.run({}, "'nofolder/case1.inp'\nmodel.TP18\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, banner + prompt1 + input_box + prompt2);
    EXPECT_EQ(r.err, "  **** ERROR NO. 1001 **** LIST FILE OPEN ERROR ****\n"
                     "                    *** FILE NAME = nofolder/case1.lst  IOSTAT =     2 ***\n");
}

TEST(RunE2E, ResultFileThatIsAFolder) {
    analysis a;
    // A folder named model.TP18 makes opening the result file fail; the earlier case1.lst is
    // replaced by the error text alone.
    fs::remove(a.dir / "model.TP18");
    fs::create_directory(a.dir / "model.TP18");
    e2e::write_file(a.dir / "case1.lst", "earlier report\n");
    e2e::run_result r = a.run({}, "case1.inp\nmodel.TP18\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, banner + prompt1 + prompt2);
    EXPECT_EQ(r.err, "csvconv: error 1002 (TP18 FILE OPEN ERROR), its reason at the end of case1.lst\n");
    EXPECT_EQ(e2e::read_file(a.dir / "case1.lst"),
              "  **** ERROR NO. 1002 **** TP18 FILE OPEN ERROR ****\n"
              "                    *** FILE NAME = model.TP18  IOSTAT =    21 ***\n");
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
    // One wave in the dp layout; the cases below cut its last 5 bytes or pair it with a faulty
    // input file.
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
        // run.d exists and the input is written both there and at the top, so whichever path the
        // arguments name is found; the list file then lands beside that input, as run.d/case1.lst
        // shows.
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
    if (::geteuid() == 0) GTEST_SKIP() << "a read-only folder does not stop the superuser";
    analysis a;
    e2e::write_file(a.dir / "case1.lst", "");
    e2e::write_file(a.dir / "case1_001.csv", "old");
    // Without write permission on the folder, the earlier case1_001.csv cannot be removed. The
    // permission is given back right after the run, before any check.
    fs::permissions(a.dir.path(), fs::perms::owner_write, fs::perm_options::remove);
    e2e::run_result r = a.run({}, "case1.inp\nmodel.TP18\n");
    fs::permissions(a.dir.path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, banner + prompt1 + prompt2);
    // Only the last two lines are compared: the error that ends the list file.
    EXPECT_EQ(last_lines(e2e::read_file(a.dir / "case1.lst"), 2),
              "  **** ERROR NO. 1010 **** old CSV FILE OPEN/CLOSE ERROR ****\n"
              "                    *** FILE NAME = case1_001.csv  IOSTAT =    13 ***\n");
}

}  // namespace
