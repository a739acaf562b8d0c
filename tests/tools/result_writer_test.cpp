/*
 * Checks the bytes rfw writes: record framing, and the header and size-record layouts read back at
 * fixed offsets. It also checks how many framed records each kind of data set adds.
 */
#include "result_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace std::string_literals;

// Reads in host byte order, so these checks assume a little-endian host like the writer's output.
std::int32_t i32_at(const std::string& s, std::size_t off) {
    std::int32_t v;
    std::memcpy(&v, s.data() + off, 4);
    return v;
}

TEST(ResultWriter, FramingIsLittleEndianLengthBodyLength) {
    EXPECT_EQ(rfw::frame("ab"), "\x02\0\0\0ab\x02\0\0\0"s);
    // A closing length of 258, hex 102, is stored as the bytes 02 01 00 00.
    EXPECT_EQ(rfw::frame_as("ab", 2, 258), "\x02\0\0\0ab\x02\x01\0\0"s);
    EXPECT_EQ(rfw::frame(""), std::string(8, '\0'));
}

TEST(ResultWriter, HeaderAndSizeRecordLayouts) {
    rfw::header h{"AMPL", 31, 1, 3, 4, 105, 6, 0.05};
    std::string dp = rfw::header_body(h, rfw::layout::dp);
    // The dp header is four name bytes, six 32-bit integers and dmp as a double; under sp, dmp is
    // a float, giving 32.
    ASSERT_EQ(dp.size(), 36u);
    EXPECT_EQ(dp.substr(0, 4), "AMPL");
    const std::int32_t fields[] = {31, 1, 3, 4, 105, 6};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(i32_at(dp, 4 + 4 * i), fields[i]);
    double d;
    std::memcpy(&d, dp.data() + 28, 8);
    EXPECT_EQ(d, 0.05);
    std::string sp = rfw::header_body(h, rfw::layout::sp);
    ASSERT_EQ(sp.size(), 32u);
    float f;
    std::memcpy(&f, sp.data() + 28, 4);
    EXPECT_EQ(f, 0.05f);
    EXPECT_EQ(rfw::header_body({"AB", 0, 0, 0, 0, 0, 0, 0}, rfw::layout::sp).substr(0, 4), "AB  ");

    rfw::size_rec s{7, 0.25, {1, 2, 3, 4}, 11, 12, 13};
    EXPECT_EQ(rfw::size_body(s, rfw::size_form::short12).size(), 12u);
    EXPECT_EQ(rfw::size_body(s, rfw::size_form::ymn28).size(), 28u);
    EXPECT_EQ(rfw::size_body(s, rfw::size_form::sp24).size(), 24u);
    std::string lg = rfw::size_body(s, rfw::size_form::long40);
    // The size record is 4 for nsize, 8 for dt, 16 for ymn and 12 for n2, n3 and ifstp, so ymn[3]
    // starts at 24.
    ASSERT_EQ(lg.size(), 40u);
    EXPECT_EQ(i32_at(lg, 0), 7);
    std::memcpy(&d, lg.data() + 4, 8);
    EXPECT_EQ(d, 0.25);
    std::memcpy(&f, lg.data() + 24, 4);
    EXPECT_EQ(f, 4.0f);
    EXPECT_EQ(i32_at(lg, 28), 11);
    EXPECT_EQ(i32_at(lg, 32), 12);
    EXPECT_EQ(i32_at(lg, 36), 13);
}

TEST(ResultWriter, RecordsPerDataSetAndLayout) {
    auto records = [](const std::string& bytes) {
        int n = 0;
        // Each record is its body plus two 4-byte length words, so the walk steps 8 plus the
        // opening length.
        for (std::size_t p = 0; p + 4 <= bytes.size(); ++n) p += 8 + static_cast<std::size_t>(i32_at(bytes, p));
        return n;
    };
    rfw::header h;
    // WAVE is header, size and values, 3 records; SPEC and dp FOUR have two value records; sp AMPL
    // adds its frequencies for 5.
    EXPECT_EQ(records(rfw::file_builder(rfw::layout::dp).set(rfw::wave(h, 0.1, {1, 2})).bytes()), 3);
    EXPECT_EQ(records(rfw::file_builder(rfw::layout::dp).set(rfw::spec(h, {1}, {2})).bytes()), 4);
    EXPECT_EQ(records(rfw::file_builder(rfw::layout::dp).set(rfw::four(rfw::layout::dp, h, 1, {9}, {1}, {2})).bytes()), 4);
    EXPECT_EQ(records(rfw::file_builder(rfw::layout::sp).set(rfw::ampl(rfw::layout::sp, h, 1, {9}, {1}, {2})).bytes()), 5);
    EXPECT_EQ(records(rfw::file_builder(rfw::layout::dp).maxr(h).bytes()), 2);
    // The size record of a WAVE set takes the builder's form; other sets the short one.
    rfw::file_builder fb(rfw::layout::dp, rfw::size_form::long40);
    fb.set(rfw::wave(h, 0.1, {1})).set(rfw::spec(h, {1}, {2}));
    // Offset 44 follows the 36-byte header and its length words. The next read skips that 48-byte
    // size record, the 12-byte value record and the 44-byte SPEC header.
    EXPECT_EQ(i32_at(fb.bytes(), 44), 40);
    EXPECT_EQ(i32_at(fb.bytes(), 44 + 48 + 12 + 44), 12);
}

}  // namespace
