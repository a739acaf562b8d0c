/*
 * Checks utlflsw_csv, which first opens the list file "<sinpom_name>.lst", then opens the result
 * files "<rslt_name>.TP18", ".TP19" and ".U07" selected by the ltp18, ltp19 and lu07 flags, then
 * removes earlier CSV outputs of the stem. It returns 0 or the system error of the step that
 * failed. Failures write a numbered message and the file name to the list file, or to stderr when
 * the list file itself cannot be opened. A failed result-file open stops the call before any
 * earlier output is removed.
 */
#include <gtest/gtest.h>

#include "e2e/read_only_folder.h"
#include "e2e/run_binary.h"
#include "run/record_bytes.h"
#include "run/stages.h"

namespace {

namespace fs = std::filesystem;

// Test fixture: flag defaults to "K4", and the list file and outputs take the stem "case1" while
// the result files take the stem "model", all inside a temporary folder.
struct opener {
    e2e::temp_dir dir;
    com_val_csv com;

    opener(const std::string& flag = "K4") {
        com.flag = flag;
        com.sinpom_name = (dir / "case1").string();
        com.rslt_name = (dir / "model").string();
    }
    std::string list() {
        // The list file is closed, and kept, before it is read, so that everything written to it
        // is on disk.
        com.lst.close_keep();
        return e2e::read_file(dir / "case1.lst");
    }
};

TEST(FileOpener, ResultFilesOpenedAndProbed) {
    opener o;
    e2e::write_file(o.dir / "model.TP18", rb::maxr() + rb::wave(32));
    e2e::write_file(o.dir / "model.TP19", rb::wave(28));
    e2e::write_file(o.dir / "model.U07", rb::wave(40));
    o.com.ltp18 = o.com.ltp19 = o.com.lu07 = true;
    ASSERT_EQ(utlflsw_csv(o.com), 0);
    // The probe leaves krd18 at 1 for the file whose first record is MAXR and krd19 at 0 for the
    // plain WAVE file. The reads below show that probing rewinds each file to its first record.
    EXPECT_EQ(o.com.krd18, 1);
    EXPECT_EQ(o.com.krd19, 0);
    EXPECT_TRUE(o.com.lst.is_open());
    EXPECT_TRUE(o.com.lu07);
    // Each file stands at its first record.
    std::string_view body;
    ASSERT_EQ(o.com.tp18.read(body), 0);
    EXPECT_EQ(body.substr(0, 4), "MAXR");
    ASSERT_EQ(o.com.tp19.read(body), 0);
    EXPECT_EQ(body.substr(0, 4), "WAVE");
    ASSERT_EQ(o.com.u07.read(body), 0);
    EXPECT_EQ(body.substr(0, 4), "WAVE");
    EXPECT_EQ(o.list(), "");
}

TEST(FileOpener, TeskOpensOnlyTheNamedFile) {
    // With flag TESK the result name is used unchanged for unit 19. The suffixed "model.FB.TP18"
    // next to it is left closed, and krd18 stays 0.
    opener o("TESK");
    o.com.rslt_name = (o.dir / "model.FB").string();
    e2e::write_file(o.dir / "model.FB", rb::wave(40));
    e2e::write_file(o.dir / "model.FB.TP18", rb::wave(40));
    o.com.ltp19 = true;
    ASSERT_EQ(utlflsw_csv(o.com), 0);
    EXPECT_TRUE(o.com.tp19.is_open());
    EXPECT_FALSE(o.com.tp18.is_open());
    EXPECT_EQ(o.com.krd19, 1);
    EXPECT_EQ(o.com.krd18, 0);
}

TEST(FileOpener, UnopenableResultFileStopsWithItsMessage) {
    struct ocase {
        std::string folder;  // the result name that is a folder
        int code;
        const char* text;
    };
    const ocase cases[] = {
        {"model.TP18", 1002, " **** TP18 FILE OPEN ERROR ****"},
        {"model.TP19", 1003, " **** TP19 FILE OPEN ERROR ****"},
    };
    for (const ocase& c : cases) {
        opener o;
        e2e::write_file(o.dir / "model.TP18", rb::wave(40));
        e2e::write_file(o.dir / "model.TP19", rb::wave(40));
        fs::remove(o.dir / c.folder);
        fs::create_directory(o.dir / c.folder);
        e2e::write_file(o.dir / "case1_001.csv", "old");
        o.com.ltp18 = o.com.ltp19 = true;
        // TP18 is opened before TP19. When TP19 is the folder, TP18 is already open; when TP18 is
        // the folder, nothing is open. The IOSTAT in the message is the same system error the call
        // returns.
        EXPECT_EQ(utlflsw_csv(o.com), EISDIR);
        EXPECT_EQ(o.list(), "  **** ERROR NO. " + std::to_string(c.code) + c.text + "\n" + std::string(20, ' ') +
                                "*** FILE NAME = " + (o.dir / c.folder).string() + "  IOSTAT =    21 ***\n");
        EXPECT_EQ(o.com.tp18.is_open(), c.code == 1003);
        EXPECT_FALSE(o.com.tp19.is_open());
        EXPECT_TRUE(fs::exists(o.dir / "case1_001.csv"));  // the removal did not run
    }
}

TEST(FileOpener, UnopenableUnit7CountsAsAbsent) {
    opener o;
    fs::create_directory(o.dir / "model.U07");
    o.com.lu07 = true;
    // A U07 that cannot be opened is not an error: the call still returns 0 and clears lu07, so
    // later stages treat the unit as absent.
    EXPECT_EQ(utlflsw_csv(o.com), 0);
    EXPECT_FALSE(o.com.lu07);
    EXPECT_FALSE(o.com.u07.is_open());
}

TEST(FileOpener, EarlierOutputsRemoved) {
    opener o;
    // Only names stem_NNN with N from 001 to 999 are removed, with the exact lower-case ".csv",
    // optionally followed by "_fpacJ" or "_eresJ" with J from 1 to 5. Names such as _1000, _000,
    // _01, fpac6, eres0 or ".CSV" stay.
    const char* gone[] = {"case1_001.csv", "case1_001_fpac1.csv", "case1_012_eres5.csv",
                          "case1_999.csv", "case1_999_fpac5.csv", "case1_500_eres3.csv"};
    const char* stay[] = {"case1_1000.csv", "case1_001_fpac6.csv", "case1_000.csv",      "case1_01.csv",
                          "case1_001_eres0.csv", "case1_001.CSV",   "other_001.csv",      "case1_001.csv.bak",
                          "case1.inp"};
    for (const char* f : gone) e2e::write_file(o.dir / f, "old");
    for (const char* f : stay) e2e::write_file(o.dir / f, "old");
    fs::create_directory(o.dir / "case1_002.csv");  // a folder is not an earlier output
    e2e::write_file(o.dir / "case1.lst", "old report\n");
    ASSERT_EQ(utlflsw_csv(o.com), 0);
    for (const char* f : gone) EXPECT_FALSE(fs::exists(o.dir / f)) << f;
    for (const char* f : stay) EXPECT_TRUE(fs::exists(o.dir / f)) << f;
    EXPECT_TRUE(fs::is_directory(o.dir / "case1_002.csv"));
    EXPECT_EQ(o.list(), "");  // the earlier report is replaced
}

TEST(FileOpener, FailedRemovalStopsWithMessage1010) {
    if (e2e::ran_without_override()) return;
    opener o;
    e2e::write_file(o.dir / "case1.lst", "");
    e2e::write_file(o.dir / "case1_001_eres2.csv", "old");
    e2e::write_file(o.dir / "case1_003.csv", "old");
    // Without write permission on the folder, deletions fail with EACCES. Removal walks n upward
    // and, for each n, the main table, then fpac1, eres1, fpac2, eres2 and so on. So
    // case1_001_eres2.csv fails first, and case1_003.csv is never reached.
    fs::permissions(o.dir.path(), fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(utlflsw_csv(o.com), EACCES);
    // Write permission is restored before the list file is read and before the temporary folder is
    // cleaned up.
    fs::permissions(o.dir.path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(o.list(), "  **** ERROR NO. 1010 **** old CSV FILE OPEN/CLOSE ERROR ****\n" + std::string(20, ' ') +
                            "*** FILE NAME = " + (o.dir / "case1_001_eres2.csv").string() +
                            "  IOSTAT =    13 ***\n");
    EXPECT_TRUE(fs::exists(o.dir / "case1_003.csv"));  // removal stopped at the first failure
}

TEST(FileOpener, ListFileInMissingFolder) {
    opener o;
    o.com.sinpom_name = (o.dir / "nofolder" / "case1").string();
    e2e::write_file(o.dir / "model.TP18", rb::wave(40));
    o.com.ltp18 = true;
    testing::internal::CaptureStderr();
    // The list file cannot be created in a missing folder, so message 1001 goes to stderr and no
    // result file is opened.
    EXPECT_EQ(utlflsw_csv(o.com), ENOENT);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "  **** ERROR NO. 1001 **** LIST FILE OPEN ERROR ****\n" + std::string(20, ' ') +
                  "*** FILE NAME = " + (o.dir / "nofolder" / "case1.lst").string() + "  IOSTAT =     2 ***\n");
    EXPECT_FALSE(o.com.tp18.is_open());
}

}  // namespace
