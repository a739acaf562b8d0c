// Tests of folders without write permission, also where they run as the superuser (as CI does), who
// may write into any folder: there the test runs again in a child process stripped of the
// capabilities that override file permissions.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "e2e/run_binary.h"

namespace e2e {

// Whether this process is refused a new file in a folder it owns without write permission.
inline bool read_only_folder_refuses() {
    temp_dir d;
    std::filesystem::permissions(d.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    const int fd = ::open((d / "probe").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd >= 0) ::close(fd);
    return fd < 0;
}

// False where a read-only folder refuses this process: the test goes on here. Otherwise runs the
// current test again under `setpriv` without those capabilities, checks that it ran and passed
// there, and returns true: the test is done.
inline bool ran_without_override() {
    if (read_only_folder_refuses()) return false;
    if (::prctl(PR_CAPBSET_READ, CAP_DAC_OVERRIDE) == 0) {
        ADD_FAILURE() << "a read-only folder accepts a new file even without CAP_DAC_OVERRIDE";
        return true;
    }
    const std::string setpriv = on_path("setpriv");
    if (setpriv.empty()) {
        ADD_FAILURE() << "setpriv (util-linux) is needed to run this test as the superuser";
        return true;
    }
    const testing::TestInfo* t = testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + t->test_suite_name() + "." + t->name();
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const run_result r = run_program(setpriv, std::filesystem::current_path(),
                                     {"--bounding-set=-dac_override,-dac_read_search,-fowner", "--", self, filter}, "");
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("[  PASSED  ] 1 test."), std::string::npos) << r.out;
    return true;
}

}  // namespace e2e
