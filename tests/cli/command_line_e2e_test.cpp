// The command line of the built binary: help, version, names as answers, options, exit status.
#include <gtest/gtest.h>

#include <regex>

#include "e2e/analysis_fixture.h"
#include "e2e/console_texts.h"
#include "e2e/run_binary.h"

namespace {

namespace fs = std::filesystem;

using blockless = e2e::blockless_analysis;

TEST(CommandLine, HelpWinsWhereverItStands) {
    const std::vector<std::string> cases[] = {{"--help"}, {"-h"}, {"-KVAD", "--help"}, {"case1.inp", "-h", "x", "y"},
                                              {"--inventory", "--help"}};
    for (const auto& args : cases) {
        blockless a;
        e2e::run_result r = a.run(args, "case1.inp\nmodel.TP18\n");
        SCOPED_TRACE(args.front());
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out.rfind("Usage: csvconv [FLAVOUR] [INPUT_FILE [RESULT_FILE]]\n", 0), 0u) << r.out;
        for (const char* word : {"-K4", "-KVAD", "-LURO", "-QEN", "-TESK", "-VORLE", "--inventory", "--cards",
                                 "--report", "--suite", "--help", "--version", "STEM_NNN_fpacJ.csv", "STEM_NNN_eresJ.csv",
                                 "R_TA18", "Exit status"})
            EXPECT_NE(r.out.find(word), std::string::npos) << word;
        for (const std::string& line : e2e::lines_of(r.out)) EXPECT_LE(line.size(), 79u) << "fits a terminal: " << line;
        // No banner, no dialogue, no run.
        EXPECT_EQ(r.out.find("CSV-Converter"), std::string::npos);
        EXPECT_FALSE(fs::exists(a.dir / "case1.lst"));
    }
}

TEST(CommandLine, VersionIsTheProjectVersion) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--version"}, {"-qen", "--version"}}) {
        blockless a;
        e2e::run_result r = a.run(args, "case1.inp\nmodel.TP18\n");
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "csvconv " CSVCONV_VERSION "\n");
        EXPECT_TRUE(std::regex_match(r.out, std::regex("csvconv [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << r.out;
        EXPECT_EQ(r.err, "");
        EXPECT_FALSE(fs::exists(a.dir / "case1.lst"));
    }
}

TEST(CommandLine, ThirdNameIsAUsageError) {
    blockless a;
    e2e::run_result r = a.run({"case1.inp", "-k4", "model.TP18", "extra"}, "");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "csvconv: too many names: extra (at most INPUT_FILE and RESULT_FILE; see csvconv --help)\n");
    EXPECT_FALSE(fs::exists(a.dir / "case1.lst"));
}

// Unknown options keep their console lines and fall back to K4, names or not.
TEST(CommandLine, UnknownOptionKeepsTheOptionError) {
    const std::string option_error = " ***  OPTION ERROR -> flag=K4 ***\n" + usage;
    struct ocase {
        std::vector<std::string> args;
        std::string answers;
        std::string out;
    };
    const ocase cases[] = {
        {{"-x"}, "case1.inp\nmodel.TP18\n", option_error + banner + prompt1 + prompt2 + closing("K4")},
        {{"-x", "case1.inp", "model.TP18"}, "", option_error + banner + prompt1 + prompt2 + closing("K4")},
        {{"-TESK", "-x", "case1.inp", "model.TP18"}, "", " ***  OPTION ERROR -> STOP ***\n" + usage},
    };
    for (const ocase& c : cases) {
        blockless a;
        e2e::run_result r = a.run(c.args, c.answers);
        EXPECT_EQ(r.out, c.out) << c.args[0];
        EXPECT_EQ(r.status, c.out.ends_with("NORMAL END (CSV-CONV)\n") ? 0 : 1);
    }
}

// A word that is no long option, two modes, or an option among a mode's files: a usage error that
// names it, before anything runs.
TEST(CommandLine, MisplacedModesAndLongOptionsAreUsageErrors) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--inventory", "model.TP18", "--report", "case1"}, "one mode at a time: --inventory and --report"},
        {{"--cards", "--inventory", "model.TP18"}, "one mode at a time: --cards and --inventory"},
        {{"--inventory", "-KVAD", "model.TP18"}, "option -KVAD after --inventory: options go before the mode"},
        {{"--report", "case1", "-x"}, "usage: csvconv --report STEM"},
        {{"--report=case1"}, "unknown option --report=case1; write --report case1"},
        {{"--INVENTORY", "model.TP18"}, "unknown option --INVENTORY; did you mean --inventory?"},
        {{"--frobnicate", "case1.inp"}, "unknown option --frobnicate"},
        {{"case1.inp", "model.TP18", "--"}, "unknown option --"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(message);
        blockless a;
        e2e::run_result r = a.run(args, "case1.inp\nmodel.TP18\n");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "csvconv: " + message + "\n");
        EXPECT_FALSE(fs::exists(a.dir / "case1.lst"));
        EXPECT_FALSE(fs::exists(a.dir / "case1_report.html"));
    }
}

// The list file's own name stands for its stem; a stem that really ends in .lst keeps it.
TEST(CommandLine, ReportOfTheListFileName) {
    blockless a;
    ASSERT_EQ(a.run({"case1.inp", "model.TP18"}, "").status, 0);
    e2e::run_result r = a.run({"--report", "case1.lst"}, "");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(a.dir / "case1_report.html"));
    EXPECT_FALSE(fs::exists(a.dir / "case1.lst_report.html"));

    fs::copy_file(a.dir / "case1.inp", a.dir / "x.lst.inp");
    ASSERT_EQ(a.run({"x.lst.inp", "model.TP18"}, "").status, 0);
    r = a.run({"--report", "x.lst"}, "");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(a.dir / "x.lst_report.html"));
}

// Standard output that cannot be written (a full disk) is a failure of every mode, told on standard
// error, never a success with a cut listing.
TEST(CommandLine, WriteErrorOnStandardOutput) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const std::vector<std::string> cases[] = {{"--help"},    {"--version"}, {"--inventory", "model.TP18"},
                                              {"--cards", "model.TP18"}, {"case1.inp", "model.TP18"}};
    for (const auto& args : cases) {
        SCOPED_TRACE(args.front());
        blockless a;
        e2e::write_results(a.dir / "model.TP18", rfw::layout::dp, 300, 8);
        e2e::run_result r = e2e::run_csvconv(a.dir.path(), args, "", "/dev/full");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "csvconv: write error on standard output: No space left on device\n");
    }
}

// No result file: the box, the run goes on to its normal end with the same console and list file,
// but the status tells that nothing was converted.
TEST(CommandLine, NoResultFileEndsWithStatusOne) {
    blockless with_file;
    e2e::run_result ok = with_file.run({}, "case1.inp\nmodel.TP18\n");
    ASSERT_EQ(ok.status, 0);
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"case1.inp", "nomodel.TP18"}}) {
        blockless a;
        e2e::run_result r = a.run(args, "case1.inp\nnomodel.TP18\n");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, banner + prompt1 + prompt2 + result_box + closing("K4"));
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(e2e::read_file(a.dir / "case1.lst"), e2e::read_file(with_file.dir / "case1.lst"));
    }
}

// Names given as arguments answer the questions: the console, the list file and every table are
// those of the same answers typed.
TEST(CommandLine, NamesAsArgumentsMatchTypedAnswers) {
    struct acase {
        std::vector<std::string> args;  // flavour options and names
        std::string rest;               // answers typed after them
        std::vector<std::string> typed_args;
        std::string typed;
    };
    const acase cases[] = {
        {{"case1.inp"}, "model.TP18\n", {}, "case1.inp\nmodel.TP18\n"},
        {{"case1.inp", "model.TP18"}, "", {}, "case1.inp\nmodel.TP18\n"},
        {{"-KVAD", "case1.inp"}, "model_TP18\n", {"-KVAD"}, "case1.inp\nmodel_TP18\n"},
        {{"case1.inp", "-kvad", "model_TP18"}, "", {"-kvad"}, "case1.inp\nmodel_TP18\n"},
        // Taken whole: blanks, commas and slashes as inside quotes.
        {{"runs/case 1.inp", "runs/model,x.TP18"}, "", {}, "'runs/case 1.inp'\n\"runs/model,x.TP18\"\n"},
        {{"nofile.inp", "model.TP18"}, "", {}, "nofile.inp\nmodel.TP18\n"},
    };
    for (const acase& c : cases) {
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
        e2e::temp_dir given, typed;
        for (const e2e::temp_dir* d : {&given, &typed}) {
            fs::create_directory(*d / "runs");
            const std::string block = e2e::conversion_block(2, 20);
            e2e::write_file(*d / "case1.inp", block);
            e2e::write_file(*d / "runs/case 1.inp", block);
            e2e::write_results(*d / "model.TP18", rfw::layout::dp, 2, 64);
            e2e::write_results(*d / "runs/model,x.TP18", rfw::layout::dp, 2, 64);
            e2e::write_results(*d / "model_TP18", rfw::layout::sp, 2, 64);
        }
        e2e::run_result a = e2e::run_csvconv(given.path(), c.args, c.rest);
        e2e::run_result b = e2e::run_csvconv(typed.path(), c.typed_args, c.typed);
        EXPECT_EQ(a.out, b.out);
        EXPECT_EQ(a.err, b.err);
        EXPECT_EQ(a.status, b.status);
        EXPECT_EQ(e2e::files_of(given.path()), e2e::files_of(typed.path()));
    }
    // The fixture does convert: tables and spectra are among the files compared.
    e2e::temp_dir d;
    e2e::write_file(d / "case1.inp", e2e::conversion_block(2, 20));
    e2e::write_results(d / "model.TP18", rfw::layout::dp, 2, 64);
    e2e::run_result r = e2e::run_csvconv(d.path(), {"case1.inp", "model.TP18"}, "");
    EXPECT_EQ(r.status, 0);
    for (const char* f : {"case1.lst", "case1_001.csv", "case1_001_fpac1.csv", "case1_001_eres1.csv"})
        EXPECT_TRUE(fs::exists(d / f)) << f;
}

}  // namespace
