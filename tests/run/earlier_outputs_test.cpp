// The removal of earlier outputs reads the folder once (or, in a crowded folder, tries every name
// itself); either way it must leave the folder, the return code and the list file exactly as
// probing all 10,989 names does.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "e2e/read_only_folder.h"
#include "e2e/run_binary.h"
#include "run/earlier_outputs.h"
#include "run/removal_probe.h"
#include "run/stages.h"

namespace {

namespace fs = std::filesystem;

enum class kind { file, folder, unreadable };

struct entry {
    std::string name;
    kind k;
};

struct outcome {
    int rc = 0;
    std::string list;
    std::vector<std::string> left;  // names in the folder afterwards, sorted
    bool operator==(const outcome&) const = default;
};

struct scenario {
    std::string sub;   // folder of the stem below the working folder, "" for the working folder itself
    std::string stem;  // as the run state holds it; relative stems are taken from the working folder
    bool absolute;     // stem is below the working folder's absolute path
    fs::perms folder_perms;
};

// Restores the working directory of the process.
struct cwd_guard {
    fs::path old = fs::current_path();
    ~cwd_guard() { fs::current_path(old); }
};

// A name the removal must take: base_NNN.csv, base_NNN_fpacJ.csv or base_NNN_eresJ.csv.
std::string output_name(std::mt19937& rng, const std::string& base) {
    const std::string n = probe::three_digits(1 + static_cast<int>(rng() % 999));
    const int slot = static_cast<int>(rng() % 11);
    if (slot == 0) return base + "_" + n + ".csv";
    return base + "_" + n + (slot % 2 ? "_fpac" : "_eres") + std::to_string((slot + 1) / 2) + ".csv";
}

// A name that resembles an earlier output but is none.
std::string near_miss(std::mt19937& rng, const std::string& base) {
    const std::string n = probe::three_digits(1 + static_cast<int>(rng() % 999));
    const std::string misses[] = {base + "_000.csv",
                                  base + "_1000.csv",
                                  base + "_000_fpac1.csv",
                                  base + "_" + n + "_fpac6.csv",
                                  base + "_" + n + "_eres0.csv",
                                  base + "_" + n + "_fpac12.csv",
                                  base + "_" + n + "_fpac.csv",
                                  base + "_" + n + "_FPAC1.csv",
                                  base + "_" + n + "-eres1.csv",
                                  base + "_" + n + "_eres1_fpac1.csv",
                                  base + "_" + n.substr(1) + ".csv",
                                  base + "_" + n + ".CSV",
                                  base + "_" + n + ".csv.bak",
                                  base + "_" + n + ".cs",
                                  base + "__" + n + ".csv",
                                  base + "_+" + n.substr(1) + ".csv",
                                  base + "_ " + n.substr(1) + ".csv",
                                  base + "x_" + n + ".csv",
                                  "x" + base + "_" + n + ".csv",
                                  "other_" + n + ".csv"};
    return misses[rng() % std::size(misses)];
}

std::vector<entry> random_layout(std::mt19937& rng, const std::string& base) {
    std::vector<entry> v;
    const int count = static_cast<int>(rng() % 50);
    for (int i = 0; i < count; ++i) {
        const std::string name = rng() % 2 ? output_name(rng, base) : near_miss(rng, base);
        const unsigned r = rng() % 10;
        v.push_back({name, r == 0 ? kind::folder : r == 1 ? kind::unreadable : kind::file});
    }
    return v;
}

enum class removal {
    probes,       // the yardstick: every name opened and closed
    run,          // the run's file stage, which reads the folder
    crowded,      // the run's removal with a folder deemed too large to read
};

// Lays the entries out in a fresh working folder, runs one removal and reports what it left.
outcome run(const fs::path& work, const scenario& s, const std::vector<entry>& entries, removal how) {
    fs::remove_all(work);
    const fs::path folder = s.sub.empty() ? work : work / s.sub;
    fs::create_directories(folder);
    const std::string base = s.stem.substr(s.stem.rfind('/') + 1);
    e2e::write_file(folder / (base + ".lst"), "");  // so that a read-only folder still takes the list
    for (const entry& e : entries) {
        if (fs::exists(folder / e.name)) continue;
        if (e.k == kind::folder) {
            fs::create_directory(folder / e.name);
            continue;
        }
        e2e::write_file(folder / e.name, "old");
        if (e.k == kind::unreadable) fs::permissions(folder / e.name, fs::perms::none);
    }
    fs::permissions(folder, s.folder_perms);

    cwd_guard guard;
    fs::current_path(work);
    com_val_csv com;
    com.sinpom_name = s.absolute ? (work / s.stem).string() : s.stem;
    com.rslt_name = "model";
    outcome o;
    if (how == removal::run) {
        o.rc = utlflsw_csv(com);
    } else {
        o.rc = utpfls(com, com.sinpom_name + ".lst", 77, 7);
        if (o.rc == 0)
            o.rc = how == removal::probes ? probe::remove_earlier_outputs(com, com.sinpom_name)
                                          : remove_earlier_outputs(com, com.sinpom_name, 0);
    }
    com.lst.close_keep();

    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    o.list = e2e::read_file(folder / (base + ".lst"));
    for (const auto& e : fs::directory_iterator(folder)) o.left.push_back(e.path().filename().string());
    std::sort(o.left.begin(), o.left.end());
    return o;
}

TEST(EarlierOutputs, RemovesWhatProbingRemoves) {
    if (e2e::ran_without_override()) return;
    const fs::perms rwx = fs::perms::owner_all;
    const scenario scenarios[] = {
        {"", "case1", true, rwx},            // absolute stem
        {"", "case1", false, rwx},           // stem without a folder part: the working folder
        {"run.d", "run.d/case1", false, rwx},
        {"run.d", "run.d/", false, rwx},     // empty last part: names start with "_"
        // Nothing can be deleted: the first earlier output in removal order stops the run.
        {"run.d", "run.d/case1", false, fs::perms::owner_read | fs::perms::owner_exec},
        // The folder cannot be read, but its files can still be opened and deleted by name.
        {"run.d", "run.d/case1", false, fs::perms::owner_write | fs::perms::owner_exec},
    };
    e2e::temp_dir dir;
    std::mt19937 rng(1234);
    for (const scenario& s : scenarios) {
        const std::string base = s.stem.substr(s.stem.rfind('/') + 1);
        for (int layout = 0; layout < 4; ++layout) {
            const std::vector<entry> entries = random_layout(rng, base);
            std::string names;
            for (const entry& e : entries) names += " " + e.name + (e.k == kind::folder ? "/" : "");
            SCOPED_TRACE("stem " + s.stem + ", entries" + names);
            const outcome probed = run(dir / "work", s, entries, removal::probes);
            for (const removal how : {removal::run, removal::crowded}) {
                const outcome o = run(dir / "work", s, entries, how);
                EXPECT_EQ(o.rc, probed.rc);
                EXPECT_EQ(o.list, probed.list);
                EXPECT_EQ(o.left, probed.left);
            }
        }
    }
}

// The listing names the outputs in removal order, and a folder above the limit is left to probing.
TEST(EarlierOutputs, ListingAndItsSizeLimit) {
    e2e::temp_dir dir;
    for (const char* name : {"case1_012_eres5.csv", "case1_001.csv", "case1_001_fpac1.csv", "case1_1000.csv",
                             "case1_001_fpac6.csv", "case2_001.csv"})
        e2e::write_file(dir / name, "old");
    const std::string stem = (dir / "case1").string();
    std::vector<int> found;
    ASSERT_TRUE(listed_earlier_outputs(stem, found));
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(earlier_output_name(stem, found[0]), stem + "_001.csv");
    EXPECT_EQ(earlier_output_name(stem, found[1]), stem + "_001_fpac1.csv");
    EXPECT_EQ(earlier_output_name(stem, found[2]), stem + "_012_eres5.csv");
    EXPECT_FALSE(listed_earlier_outputs(stem, found, 0));
    EXPECT_FALSE(listed_earlier_outputs((dir / "missing" / "case1").string(), found));
}

}  // namespace
