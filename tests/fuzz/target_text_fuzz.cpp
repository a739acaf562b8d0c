// libFuzzer entry: see fuzz::target_text in fuzz_bodies.h.
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_bodies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string faults = fuzz::target_text(fuzz::as_text(data, size));
    // A reported fault is printed and turned into a crash, so libFuzzer keeps the input as a
    // finding.
    if (!faults.empty()) {
        std::fputs(faults.c_str(), stderr);
        std::abort();
    }
    return 0;
}
