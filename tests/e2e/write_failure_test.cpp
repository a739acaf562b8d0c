// Output that cannot be written completely: the run says so and ends with status 1; what was
// written before the failure stays whole.
#include <gtest/gtest.h>

#include "e2e/run_binary.h"
#include "result_writer.h"
#include "text/fields.h"

namespace {

namespace fs = std::filesystem;

std::string item_line(int node, int dir) {
    std::string s(8, ' ');
    for (int v : {node, 0, dir, 1}) txt::put_i(s, v, 8);
    return s + "\n";
}

// Requests of kind 1, one item each, for the given nodes (direction 1, model 1).
std::string requests(std::initializer_list<int> nodes) {
    std::string s = "analysis input\n";
    for (int node : nodes) {
        s += "CONT\n";
        txt::put_i(s, 1, 8);
        txt::put_i(s, 1, 8);
        s += "\nOUTD\n" + item_line(node, 1);
    }
    return s + "END\n";
}

rfw::data_set wave_of(int node, int steps) {
    std::vector<float> v(static_cast<std::size_t>(steps));
    for (int i = 0; i < steps; ++i) v[static_cast<std::size_t>(i)] = 0.5f * static_cast<float>(i % 7) - 1.0f;
    rfw::header h;
    h.nc1 = 1;
    h.nc2 = 1;
    h.nc4 = 1;
    h.nc5 = node;
    return rfw::wave(h, 0.01, v);
}

// The added line of a file failure, as the converter writes it.
std::string file_message_text(const std::string& name, int status) {
    std::string s(20, ' ');
    s += "*** FILE NAME = " + name + "  IOSTAT = ";
    txt::put_i(s, status, 5);
    return s + " ***\n";
}

std::string error_lines(int code, const char* text, const std::string& name, int status) {
    std::string s = "  **** ERROR NO.";
    txt::put_i(s, code, 5);
    return s + text + "\n" + file_message_text(name, status);
}

std::string tail(const std::string& text, std::size_t n) { return text.size() <= n ? text : text.substr(text.size() - n); }

// An analysis folder: input data file case1.inp and result file model.TP18.
struct analysis {
    e2e::temp_dir dir;
    analysis(const std::string& input, const rfw::file_builder& result) {
        e2e::write_file(dir / "case1.inp", input);
        EXPECT_EQ(result.save((dir / "model.TP18").string()), 0);
    }
    e2e::run_result run() { return e2e::run_csvconv(dir.path(), {}, "case1.inp\nmodel.TP18\n"); }
    // The same run with every file it writes limited to `kib` KiB (writes beyond fail with EFBIG).
    e2e::run_result run_limited(int kib) {
        return e2e::run_program("/bin/bash", dir.path(),
                                {"-c", "ulimit -f " + std::to_string(kib) + "; trap '' XFSZ; exec \"$0\"", CSVCONV_BIN},
                                "case1.inp\nmodel.TP18\n");
    }
    std::string file(const std::string& name) const { return e2e::read_file(dir / name); }
};

constexpr const char* list_write_error = " **** LIST FILE WRITE ERROR ****";
constexpr const char* csv_close_error = " **** CSV FILE CLOSE ERROR ****";

TEST(WriteFailure, ListFileOnAFullDevice) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    analysis a(requests({101}), rfw::file_builder(rfw::layout::dp).set(wave_of(101, 50)));
    fs::create_symlink("/dev/full", a.dir / "case1.lst");
    e2e::run_result r = a.run();
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.find("NORMAL END"), std::string::npos);
    EXPECT_EQ(r.err, error_lines(1000, list_write_error, "case1.lst", ENOSPC));
    // The tables do not depend on the report.
    EXPECT_TRUE(fs::exists(a.dir / "case1_001.csv"));
}

TEST(WriteFailure, ListFileCutShortOnTheWay) {
    // Many items that are not in the file make a report longer than the limit; the table is tiny.
    std::string input = "CONT\n       3     200\nOUTD\n";
    for (int i = 1; i <= 200; ++i) input += item_line(1000 + i, 1);
    analysis a(input, rfw::file_builder(rfw::layout::dp).set(wave_of(101, 50)));
    e2e::run_result r = a.run_limited(8);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.find("NORMAL END"), std::string::npos);
    EXPECT_EQ(r.err, error_lines(1000, list_write_error, "case1.lst", EFBIG));
    EXPECT_EQ(fs::file_size(a.dir / "case1.lst"), 8u * 1024u);
}

TEST(WriteFailure, TableCutShortIsNoSuccess) {
    analysis a(requests({101}), rfw::file_builder(rfw::layout::dp).set(wave_of(101, 4000)));
    constexpr int limit_kib = 16;
    e2e::run_result whole = a.run();
    ASSERT_EQ(whole.status, 0);
    ASSERT_GT(fs::file_size(a.dir / "case1_001.csv"), limit_kib * 1024u) << "the table must exceed the limit";
    ASSERT_LT(fs::file_size(a.dir / "case1.lst"), limit_kib * 1024u);

    e2e::run_result r = a.run_limited(limit_kib);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.find("NORMAL END"), std::string::npos);
    const std::string msg = error_lines(1008, csv_close_error, "case1_001.csv", EFBIG);
    EXPECT_EQ(r.err, msg);
    EXPECT_EQ(tail(a.file("case1.lst"), msg.size()), msg);
}

TEST(WriteFailure, EarlierTablesWholeWhenALaterRequestFails) {
    rfw::file_builder good(rfw::layout::dp);
    good.set(wave_of(101, 300)).set(wave_of(102, 300));
    // The same file with the last value record of node 102 cut by four bytes.
    rfw::file_builder cut(rfw::layout::dp);
    cut.raw(std::string_view(good.bytes()).substr(0, good.bytes().size() - 4));

    analysis ok(requests({101, 102}), good);
    ASSERT_EQ(ok.run().status, 0);
    analysis a(requests({101, 102}), cut);
    e2e::run_result r = a.run();
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.find("NORMAL END"), std::string::npos);
    EXPECT_EQ(a.file("case1_001.csv"), ok.file("case1_001.csv"));
    const std::string msg = "  **** ERROR NO. 1009 **** CSV FILE READ ERROR ****\n" +
                            std::string(20, ' ') + "*** FILE NAME = TP18  IOSTAT =     1 ***\n";
    EXPECT_EQ(tail(a.file("case1.lst"), msg.size()), msg);
}

}  // namespace
