// --inventory and --cards given what users give them: streams, a file twice, files of two runs, a set
// whose size record lies, a file of another flavour.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "e2e/analysis_fixture.h"
#include "e2e/run_binary.h"

namespace {

namespace fs = std::filesystem;

// The listing without its "# FILE" lines, which name the file.
std::string sets_of(const std::string& listing) {
    std::string s;
    for (const std::string& l : e2e::lines_of(listing))
        if (!l.starts_with("# FILE")) s += l + '\n';
    return s;
}

// The reach word of each set line, in order.
std::vector<std::string> reaches(const std::string& listing) {
    std::vector<std::string> r;
    for (const std::string& l : e2e::lines_of(listing)) {
        std::istringstream in(l);
        std::vector<std::string> w;
        for (std::string t; in >> t;) w.push_back(t);
        if (w.size() >= 13 && w[0] != "set" && w[0] != "#") r.push_back(w[12]);
    }
    return r;
}

TEST(InventoryInputs, PipeIsReadWhole) {
    e2e::temp_dir d;
    // Named as a run names them, so that the listing knows their unit.
    fs::create_directory(d / "file");
    fs::create_directory(d / "pipe");
    e2e::write_results(d / "file/model.TP18", rfw::layout::dp, 3, 5000);
    const std::string bytes = e2e::read_file(d / "file/model.TP18");
    ASSERT_EQ(::mkfifo((d / "pipe/model.TP18").c_str(), 0600), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
        // Like a decompressor: the bytes come in pieces, after the reader has started.
        std::FILE* f = std::fopen((d / "pipe/model.TP18").c_str(), "wb");
        for (std::size_t at = 0; f != nullptr && at < bytes.size(); at += 4096)
            std::fwrite(bytes.data() + at, 1, std::min<std::size_t>(4096, bytes.size() - at), f);
        ::_exit(f != nullptr && std::fclose(f) == 0 ? 0 : 1);
    }
    e2e::run_result piped = e2e::run_csvconv(d.path(), {"--inventory", "pipe/model.TP18"}, "");
    int ws = 0;
    ::waitpid(writer, &ws, 0);
    e2e::run_result file = e2e::run_csvconv(d.path(), {"--inventory", "file/model.TP18"}, "");
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(piped.err, "");
    EXPECT_EQ(sets_of(piped.out), sets_of(file.out));
    EXPECT_NE(piped.out.find("data sets 3, bytes " + std::to_string(bytes.size())), std::string::npos) << piped.out;
}

TEST(InventoryInputs, DeviceIsRefused) {
    if (!fs::exists("/dev/zero")) GTEST_SKIP() << "no /dev/zero";
    e2e::temp_dir d;
    for (const char* mode : {"--inventory", "--cards"}) {
        e2e::run_result r = e2e::run_csvconv(d.path(), {mode, "/dev/zero"}, "");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "csvconv: cannot open /dev/zero: a device, not a file or a pipe\n");
    }
}

// A file named twice, under one name or two, is listed once; the sets of a file that a run of the
// cards would not read (another run's stem) are left out with the reason.
TEST(InventoryInputs, CompetingResultFiles) {
    e2e::temp_dir d;
    e2e::write_results(d / "model.TP18", rfw::layout::dp, 2, 8);
    e2e::write_results(d / "other.TP18", rfw::layout::dp, 2, 8);
    rfw::file_builder(rfw::layout::dp)
        .set(rfw::wave({"WAVE", 41, 1, 0, 1, 201, 0, 0}, 0.01, {1, 2}))
        .save((d / "other.TP19").string());
    for (const char* mode : {"--inventory", "--cards"}) {
        SCOPED_TRACE(mode);
        const e2e::run_result once = e2e::run_csvconv(d.path(), {mode, "model.TP18"}, "");
        const e2e::run_result twice =
            e2e::run_csvconv(d.path(), {mode, "model.TP18", "model.TP18", "./model.TP18"}, "");
        EXPECT_EQ(twice.status, 0);
        EXPECT_EQ(twice.out, once.out);
    }
    const e2e::run_result inv =
        e2e::run_csvconv(d.path(), {"--inventory", "model.TP18", "other.TP18", "other.TP19"}, "");
    EXPECT_EQ(inv.status, 0) << inv.err;
    EXPECT_EQ(reaches(inv.out), (std::vector<std::string>{"ok", "ok", "stem:1", "stem:1", "stem:1"}));

    const e2e::run_result cards = e2e::run_csvconv(d.path(), {"--cards", "model.TP18", "other.TP18"}, "");
    EXPECT_EQ(cards.status, 0);
    EXPECT_NE(cards.out.find("# left out: other.TP18 set 1 WAVE kind 1: stem:1\n"), std::string::npos) << cards.out;
    e2e::write_file(d / "cards.inp", cards.out);
    const e2e::run_result run = e2e::run_csvconv(d.path(), {"cards.inp", "model.TP18"}, "");
    EXPECT_EQ(run.status, 0);
    const std::string lst = e2e::read_file(d / "cards.lst");
    EXPECT_EQ(lst.find("NONE DATA"), std::string::npos) << lst;
}

rfw::data_set wave_of(int node, std::int32_t nsize) {
    rfw::data_set s = rfw::wave({"WAVE", 1, 1, 0, 1, node, 0, 0}, 0.02, {1, 2, 3, 4});
    s.s.nsize = nsize;
    return s;
}

// What standard error says agrees with the listing: a set whose size record lies is broken, the sets
// after it are read and listed, and reading did not stop.
TEST(InventoryInputs, BrokenSetMessageAgreesWithTheListing) {
    struct bcase {
        const char* what;
        std::vector<std::int32_t> nsizes;
        std::vector<std::string> reach;
        std::string err;
    };
    const bcase cases[] = {
        {"size record far beyond its values",
         {2147483647, 4, 4},
         {"broken", "ok", "ok"},
         "csvconv: model.TP18: set 1 (WAVE) is broken: its value records from byte 64 do not hold the nsize "
         "2147483647 values its size record counts\n"},
        {"two lying sets",
         {4, -1, 5},
         {"ok", "broken", "broken"},
         "csvconv: model.TP18: set 2 (WAVE) is broken: its value records from byte 152 do not hold the nsize "
         "-1 values its size record counts; 2 sets broken in all\n"},
    };
    for (const bcase& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::temp_dir d;
        rfw::file_builder b(rfw::layout::dp);
        for (std::size_t k = 0; k < c.nsizes.size(); ++k) b.set(wave_of(101 + static_cast<int>(k), c.nsizes[k]));
        ASSERT_EQ(b.save((d / "model.TP18").string()), 0);
        const e2e::run_result r = e2e::run_csvconv(d.path(), {"--inventory", "model.TP18"}, "");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(reaches(r.out), c.reach);
        EXPECT_EQ(r.err, c.err);
    }
}

// A file that does not read whole under the flavour given names the flavours whose layout reads it
// whole, or at least to its end.
TEST(InventoryInputs, OtherFlavourHint) {
    e2e::temp_dir d;
    e2e::write_results(d / "model.TP18", rfw::layout::dp, 3, 50);
    rfw::file_builder lying(rfw::layout::dp);
    lying.set(wave_of(101, 2147483647)).set(wave_of(102, 4));
    ASSERT_EQ(lying.save((d / "lying.TP18").string()), 0);
    e2e::write_results(d / "model_TP18", rfw::layout::sp, 3, 50);
    e2e::write_file(d / "noise.TP18", std::string(300, '\x55'));
    struct hcase {
        std::vector<std::string> args;
        std::string hint;  // the last line of standard error, empty when there is none
    };
    const hcase cases[] = {
        {{"-KVAD", "--inventory", "model.TP18"}, "csvconv: model.TP18 reads whole as written by -K4 or -QEN"},
        {{"--inventory", "model_TP18"},
         "csvconv: model_TP18 reads whole as written by -KVAD or -LURO or -TESK or -VORLE"},
        {{"-KVAD", "--inventory", "lying.TP18"},
         "csvconv: lying.TP18 reads to its end (1 set broken) as written by -K4 or -QEN"},
        {{"--inventory", "noise.TP18"}, ""},
    };
    for (const hcase& c : cases) {
        SCOPED_TRACE(c.args.back());
        const e2e::run_result r = e2e::run_csvconv(d.path(), c.args, "");
        EXPECT_EQ(r.status, 1);
        const std::vector<std::string> err = e2e::lines_of(r.err);
        ASSERT_FALSE(err.empty());
        EXPECT_NE(err.front().find("reading stopped at byte"), std::string::npos) << r.err;
        EXPECT_EQ(err.size() > 1 ? err.back() : "", c.hint) << r.err;
    }
}

}  // namespace
