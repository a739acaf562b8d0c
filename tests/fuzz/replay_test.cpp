// Every seed and every finding of the fuzz targets, replayed once in the ordinary test build
// (and so under the sanitizers of `make test-sanitize`).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "fuzz/fuzz_bodies.h"

namespace {

namespace fs = std::filesystem;

// One fuzz target: the folder name under tests/fuzz that holds its inputs, and the body that
// returns the faults it finds for one input, empty when there are none.
struct target {
    const char* name;
    std::function<std::string(std::string_view)> body;
};

// Binary mode keeps every byte as stored, so the body sees exactly the input the fuzzer saved.
std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(FuzzReplay, SeedsAndFindings) {
    const target targets[] = {{"control_reader", fuzz::control_reader},
                              {"answer_reader", fuzz::answer_reader},
                              {"result_search", fuzz::result_search},
                              {"inventory", fuzz::inventory},
                              {"table_reader", fuzz::table_reader},
                              {"measures_sheet", fuzz::measures_sheet},
                              {"suite_file", fuzz::suite_file},
                              {"target_text", fuzz::target_text}};
    for (const target& t : targets) {
        int inputs = 0;
        // Both the seed corpus and the saved crashers are replayed; a missing folder is skipped
        // here, but the count check below still needs at least one input across the two.
        for (const char* kind : {"corpus", "crashers"}) {
            const fs::path dir = fs::path(CSVCONV_SOURCE_DIR) / "tests" / "fuzz" / t.name / kind;
            if (!fs::exists(dir)) continue;
            for (const auto& e : fs::directory_iterator(dir)) {
                // Names the input file in any failure below, so a failing input can be found and
                // rerun alone.
                SCOPED_TRACE(e.path().string());
                EXPECT_EQ(t.body(read_file(e.path())), "");
                ++inputs;
            }
        }
        // Keeps a target whose folders are empty or misnamed from passing with nothing replayed.
        EXPECT_GT(inputs, 0) << t.name;
    }
}

}  // namespace
