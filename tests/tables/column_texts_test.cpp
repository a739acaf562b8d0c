/*
 * Drives column_texts from a table of cases. Each case builds a table_run from its flag, nameh and
 * iout, adds one column, and calls column_texts on it. It then compares the dir and ffs texts
 * stored for that column. The cases cover each flag value the table lists, with several columns
 * per flag.
 */
#include <gtest/gtest.h>

#include "tables/table_run.h"

namespace {

// The stored texts: cut to 4 (direction) / 5 (model) characters, trailing blanks removed.
struct dir_case {
    const char* flag;
    const char* nameh;
    int iout;
    column col;
    const char* dir;
    const char* ffs;
};

// Several cases expect an empty dir. Others expect "(-)" or "3", so a dir text need not be made of
// axis letters.
const dir_case dir_cases[] = {
    {"K4", "AMPL", 31, {1, 0, 45, 1}, "RX/R", "FEM"},
    {"K4", "WAVE", 1, {1, 0, 3, 5}, "Z", "RIGHT"},
    {"K4", "WAVE", 40, {1, 0, 1, 1}, "", "FEM"},
    {"K4", "WAVE", 72, {1, 0, 10, 1}, "RX", "FEM"},
    {"K4", "WAVE", 1, {1, 0, 7, 1}, "", "FEM"},
    {"KVAD", "WAVE", 1, {1, 0, 2, 0}, "Z", "INPWV"},
    {"KVAD", "WAVE", 41, {1, 0, 4, 1}, "X", "FEM"},
    {"KVAD", "WAVE", 41, {1, 0, 31, 1}, "RY", "FEM"},
    {"KVAD", "WAVE", 1, {1, 0, 0, 1}, "(-)", "FEM"},
    {"LURO", "WAVE", 41, {1, 0, 5, 1}, "YZ", "FEM"},
    {"LURO", "WAVE", 2, {1, 0, 2, 1}, "Z", "FEM"},
    {"QEN", "WAVE", 44, {1, 0, 1, 1}, "X", "FEM"},
    {"QEN", "WAVE", 4, {1, 0, 5, 1}, "RY", "FEM"},
    {"VORLE", "WAVE", 44, {1, 0, 1, 1}, "P", "FEM"},
    {"VORLE", "WAVE", 73, {1, 0, 5, 1}, "XY", "FEM"},
    {"TESK", "WAVE", 43, {1, 0, 4, 1}, "RX", "FEM"},
    {"TESK", "WAVE", 42, {1, 0, 5, 1}, "XZ", "FEM"},
    {"TESK", "WAVE", 42, {1, 0, 8, 1}, "MX", "FEM"},
    {"TESK", "WAVE", 41, {1, 0, 10, 1}, "3", "FEM"},
    {"VORLE", "WAVE", 41, {1, 44, 9, 1}, "TJ", "FEM"},
    {"VORLE", "WAVE", 41, {1, 58, 9, 1}, "", "FEM"},
    {"KVAD", "AMPL", 61, {1, 0, 22, -1}, "Z/Z", "SUB"},
    {"LURO", "AMPL", 64, {1, 0, 13, 4}, "/Z", "LEFT"},
};

TEST(ColumnTexts, DirectionAndModelTextOfEachColumn) {
    for (const dir_case& c : dir_cases) {
        table_run t(c.flag, c.nameh, c.iout);
        t.add(c.col);
        column_texts(t.com, 1, t.g);
        // The loop runs every case in one test, so the trace names the failing case by flag,
        // nameh, iout and ndrc.
        SCOPED_TRACE(std::string(c.flag) + " " + c.nameh + " " + std::to_string(c.iout) + " c=" +
                     std::to_string(c.col.ndrc));
        // ASSERT ends the test before dir[0] and ffs[0] could index an empty vector.
        ASSERT_EQ(t.g.dir.size(), 1u);
        EXPECT_EQ(t.g.dir[0], c.dir);
        EXPECT_EQ(t.g.ffs[0], c.ffs);
    }
}

}  // namespace
