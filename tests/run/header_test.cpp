/*
 * Checks the list-file page heading and identification block written by sfident_csv and
 * uthead_csv, and the error they report when the list file cannot be written. The tests open the
 * list stream in the run state, call the writer, close the stream and compare the file line by
 * line.
 */
#include <gtest/gtest.h>

#include "e2e/run_binary.h"
#include "run/stages.h"

namespace {

TEST(Header, IdentificationBlockByteForByte) {
    e2e::temp_dir dir;
    com_val_csv com;
    ASSERT_EQ(com.lst.open_write((dir / "case1.lst").string()), 0);
    // The block takes one page heading, so the page counter nhdg ends at 1.
    EXPECT_EQ(sfident_csv(com), 0);
    EXPECT_EQ(com.nhdg, 1);
    com.lst.close_keep();

    // f is the 15-blank margin, s a 66-star rule, and b a frame line of two stars, 62 blanks and
    // two stars. Every framed line is therefore 15 + 66 = 81 characters wide.
    const std::string f(15, ' ');
    const std::string s = f + std::string(66, '*');
    const std::string b = f + "**" + std::string(62, ' ') + "**";
    const std::vector<std::string> want = {
        "     CSV-Converter (V1.7)  for Kestavrine    " + std::string(60, ' ') + "PAGE   1",
        "", "", "", "", s, s, b, b,
        f + "**  PROGRAM NAME            CSV-Converter for Kestavrine        **",
        b,
        f + "**  VERSION                 1.7  (2018/11/22)                   **",
        b,
        f + "**  DEVELOPED BY            KORVATHENA                          **",
        b, b, s, s, "", "",
    };
    const std::vector<std::string> got = e2e::lines_of(e2e::read_file(dir / "case1.lst"));
    EXPECT_EQ(got, want);
    ASSERT_EQ(got.size(), want.size());
    // The heading line is 113 characters: a 45-character title, 60 blanks, then PAGE and a
    // four-wide page number.
    EXPECT_EQ(got[0].size(), 113u);
    for (std::size_t i = 5; i <= 16; ++i) EXPECT_EQ(got[i].size(), 81u) << "line " << i + 1;
}

TEST(Header, PageCounterGrowsAndWidensToStars) {
    e2e::temp_dir dir;
    com_val_csv com;
    ASSERT_EQ(com.lst.open_write((dir / "p.lst").string()), 0);
    // Each call advances the counter before printing it, so it prints 9999 and then 10000. 10000
    // does not fit four places and shows as four stars.
    com.nhdg = 9998;
    EXPECT_EQ(uthead_csv(com), 0);
    EXPECT_EQ(uthead_csv(com), 0);
    com.lst.close_keep();
    const std::vector<std::string> got = e2e::lines_of(e2e::read_file(dir / "p.lst"));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].substr(105), "PAGE9999");
    EXPECT_EQ(got[1].substr(105), "PAGE****");
}

TEST(Header, FailedWriteGivesNumberedMessage) {
    // A list file that is not open: the write fails with EBADF, and the message goes to
    // standard error because there is no list file to take it.
    com_val_csv com;
    testing::internal::CaptureStderr();
    // The return is the errno value EBADF, which the message prints as IOSTAT 9.
    EXPECT_EQ(uthead_csv(com), EBADF);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "  **** ERROR NO. 1000 **** LIST FILE WRITE ERROR ****\n"
              "                    *** IOSTAT =     9 ***\n");

    testing::internal::CaptureStderr();
    // sfident_csv reports the failed write as one message and returns the same code.
    EXPECT_EQ(sfident_csv(com), EBADF);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "  **** ERROR NO. 1000 **** LIST FILE WRITE ERROR ****\n"
              "                    *** IOSTAT =     9 ***\n");
}

}  // namespace
