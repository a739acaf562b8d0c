/*
 * Checks read_whole_file, which replaces the given string with every byte of a file and returns a
 * whole_file_status. The status names the step that failed (none, open or read) and the system
 * error of that step.
 */
#include "run/whole_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class WholeFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name carries the process id, so test processes running at the same time use
        // separate folders.
        dir_ = fs::temp_directory_path() / ("whole_file_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string write(const std::string& name, const std::string& bytes) {
        const std::string p = (dir_ / name).string();
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    fs::path dir_;
};

TEST_F(WholeFile, EveryByteAcrossSeveralReads) {
    // 200000 bytes, more than fit in one 65536-byte block, with a NUL first, a CR at offset 65536
    // and a LF last. They must come back unchanged, so no byte is translated or treated as an end.
    std::string bytes(200000, 'x');
    bytes[0] = '\0';
    bytes[65536] = '\r';
    bytes.back() = '\n';
    // The string starts non-empty to show that the result replaces it rather than appending to it.
    std::string got = "left over";
    const whole_file_status r = read_whole_file(write("big", bytes), got);
    EXPECT_EQ(r.failed, file_step::none);
    EXPECT_EQ(got, bytes);

    // An empty file succeeds and leaves the string empty.
    EXPECT_EQ(read_whole_file(write("empty", ""), got).failed, file_step::none);
    EXPECT_EQ(got, "");
}

TEST_F(WholeFile, TheStepThatFailedAndItsError) {
    std::string got;
    whole_file_status r = read_whole_file((dir_ / "missing").string(), got);
    EXPECT_EQ(r.failed, file_step::open);
    EXPECT_EQ(r.error, ENOENT);
    r = read_whole_file(dir_.string(), got);  // a folder opens but cannot be read
    EXPECT_EQ(r.failed, file_step::read);
    EXPECT_EQ(r.error, EISDIR);
}

}  // namespace
