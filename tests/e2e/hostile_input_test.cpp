// Result files and names that other programs or hands got wrong: each run ends with its exact
// outcome, never a crash.
#include <gtest/gtest.h>

#include "e2e/run_binary.h"
#include "result_writer.h"

namespace {

namespace fs = std::filesystem;

const std::string one_request =
    "CONT\n       1       1       0\nOUTD\n             101       0       1       1\nEND\n";
const std::string item_101 = "    ( NODE=  101, NONB=    0, NDRC=    1, NMDL=    1, DAMP=   0.0000000E+00)";
const std::string none_data = item_101 + " NONE DATA\n\n\n Normal End\n";
const std::string read_error =
    "  **** ERROR NO. 1009 **** CSV FILE READ ERROR ****\n"
    "                    *** FILE NAME = TP18  IOSTAT =     1 ***\n";
const std::string read_error_pointer = "csvconv: error 1009 (CSV FILE READ ERROR), its reason at the end of case1.lst\n";
// Failing while the headers are scanned, or on the values of the item found.
const std::string scan_error = "  OUTD   :\n" + read_error;
const std::string values_error = item_101 + "\n" + read_error;

std::string wave_101(std::int32_t nsize, std::vector<float> v) {
    rfw::header h;
    h.nc1 = 1;
    h.nc2 = 1;
    h.nc4 = 1;
    h.nc5 = 101;
    rfw::data_set d = rfw::wave(h, 0.01, std::move(v));
    d.s.nsize = nsize;
    return rfw::file_builder(rfw::layout::dp).set(d).bytes();
}

struct hostile_case {
    const char* name;
    std::string bytes;
    int status;
    std::string list_tail;
    bool table;  // the main table of the request stays (a failed request leaves it as far as it got)
};

std::vector<hostile_case> cases() {
    const std::string good = wave_101(3, {1, 2, 3});
    const std::string head = rfw::frame(rfw::header_body({"WAVE", 1, 1, 0, 1, 101, 0, 0}, rfw::layout::dp));
    std::string other_close = good;
    other_close[other_close.size() - 4] = 13;  // closing length of the value record
    return {
        {"empty file", "", 0, none_data, false},
        {"text instead of records", "this is not a result file\n", 1, scan_error, true},
        {"cut inside the value record", good.substr(0, good.size() - 6), 1, values_error, true},
        {"closing length differs from the opening one", other_close, 1, values_error, true},
        {"header record too short for its fields", rfw::frame("WAVE" + std::string(8, '\0')) + good, 1,
         scan_error, true},
        {"header without a size record", head, 0, "  *** COUT=    1 NODE=  101 NONB=    0 NDRC=    1 NMDL=    1"
                                                  "DATA IS NOT EXIST ***\n\n\n Normal End\n", false},
        // A size record that counts more values than the record holds: the values are not made up.
        {"size far beyond the values", wave_101(0x7fffffff, {1, 2}), 1, values_error, true},
        {"negative size", wave_101(-5, {1, 2}), 1, values_error, true},
    };
}

TEST(HostileInput, ResultFiles) {
    for (const hostile_case& c : cases()) {
        SCOPED_TRACE(c.name);
        e2e::temp_dir dir;
        e2e::write_file(dir / "case1.inp", one_request);
        e2e::write_file(dir / "model.TP18", c.bytes);
        e2e::run_result r = e2e::run_csvconv(dir.path(), {}, "case1.inp\nmodel.TP18\n");
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.status == 0 ? "" : read_error_pointer);
        EXPECT_EQ(r.out.find("NORMAL END") != std::string::npos, c.status == 0);
        const std::string list = e2e::read_file(dir / "case1.lst");
        EXPECT_EQ(list.substr(list.size() - std::min(list.size(), c.list_tail.size())), c.list_tail);
        EXPECT_EQ(fs::exists(dir / "case1_001.csv"), c.table);
    }
}

TEST(HostileInput, NamesWithBlanksAndQuotes) {
    e2e::temp_dir dir;
    e2e::write_file(dir / "it's my case.inp", one_request);
    e2e::write_file(dir / "model run.TP18", wave_101(3, {1, 2, 3}));
    e2e::run_result r = e2e::run_csvconv(dir.path(), {}, "'it''s my case.inp'\n\"model run.TP18\"\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("NORMAL END"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir / "it's my case.lst"));
    EXPECT_TRUE(fs::exists(dir / "it's my case_001.csv"));
}

}  // namespace
