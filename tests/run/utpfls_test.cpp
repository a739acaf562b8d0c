/*
 * Checks utpfls(com, name, unit, op), which opens and closes the units held in com_val_csv and
 * returns 0 or a system error. Shown operations: 7 opens a text unit for writing from the start, 3
 * opens a record unit read-only, 6 opens unit 11 for removal, 1 closes and keeps, and 2 closes and
 * deletes. Unknown operations do nothing, while known operations on a unit that does not support
 * them give ENOTSUP, and an unknown unit gives EBADF.
 */
#include <gtest/gtest.h>

#include "e2e/run_binary.h"
#include "run/stages.h"

namespace {

namespace fs = std::filesystem;

TEST(Utpfls, TextUnitsWriteFromTheStartAndCloseKeepOrDelete) {
    e2e::temp_dir dir;
    com_val_csv com;
    const std::string a = (dir / "a.csv").string(), b = (dir / "b.csv").string();
    e2e::write_file(a, "earlier content that is longer\n");
    // Opening for writing truncates, so the longer earlier content is gone and only "x\n" remains
    // after the close.
    ASSERT_EQ(utpfls(com, a + "   ", 101, 7), 0);  // trailing blanks of the name are ignored
    com.csv101.write_line("x");
    EXPECT_EQ(utpfls(com, "", 101, 1), 0);
    EXPECT_EQ(e2e::read_file(a), "x\n");

    ASSERT_EQ(utpfls(com, b, 103, 7), 0);
    EXPECT_EQ(utpfls(com, "", 103, 2), 0);
    EXPECT_FALSE(fs::exists(b));
    // A second close-and-delete on a unit that is already closed still returns 0.
    EXPECT_EQ(utpfls(com, "", 103, 2), 0);  // closing a unit that is not open
}

TEST(Utpfls, RecordUnitsOpenReadOnly) {
    e2e::temp_dir dir;
    com_val_csv com;
    EXPECT_EQ(utpfls(com, (dir / "none.TP18").string(), 18, 3), ENOENT);
    e2e::write_file(dir / "m.U07", "");
    EXPECT_EQ(utpfls(com, (dir / "m.U07").string(), 7, 3), 0);
    EXPECT_TRUE(com.u07.is_open());
    EXPECT_EQ(utpfls(com, "", 7, 1), 0);
    EXPECT_FALSE(com.u07.is_open());
}

TEST(Utpfls, RemovalUnit) {
    e2e::temp_dir dir;
    com_val_csv com;
    const std::string f = (dir / "old.csv").string();
    e2e::write_file(f, "old");
    // Closing with op 1 keeps the file, so it must be reopened with op 6 before op 2 can delete
    // it.
    EXPECT_EQ(utpfls(com, f, 11, 6), 0);
    EXPECT_EQ(utpfls(com, "", 11, 1), 0);
    EXPECT_TRUE(fs::exists(f));
    EXPECT_EQ(utpfls(com, f, 11, 6), 0);
    EXPECT_EQ(utpfls(com, "", 11, 2), 0);
    EXPECT_FALSE(fs::exists(f));
    // A missing file fails to open; the close then has nothing to do.
    EXPECT_EQ(utpfls(com, f, 11, 6), ENOENT);
    EXPECT_EQ(utpfls(com, "", 11, 2), 0);
}

TEST(Utpfls, UnsupportedRequests) {
    com_val_csv com;
    // Operations 0 and 11 fall outside the known set and return 0, while 4, 6, 9 and 10 on units
    // that lack them give ENOTSUP. Unit 42 with op 7 gives EBADF and, as the last check shows,
    // does not open the list unit.
    EXPECT_EQ(utpfls(com, "x", 77, 0), 0);   // unknown operation: nothing done
    EXPECT_EQ(utpfls(com, "x", 77, 11), 0);
    EXPECT_EQ(utpfls(com, "x", 18, 4), ENOTSUP);
    EXPECT_EQ(utpfls(com, "x", 77, 6), ENOTSUP);
    EXPECT_EQ(utpfls(com, "", 77, 9), ENOTSUP);
    EXPECT_EQ(utpfls(com, "", 101, 10), ENOTSUP);
    EXPECT_EQ(utpfls(com, "x", 42, 7), EBADF);
    EXPECT_FALSE(com.lst.is_open());
}

}  // namespace
