// The indexed item search against the rescan of the file for every item, on random result
// files of every kind (broken ones included) and random requests under every flavour.
#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "result_writer.h"
#include "convert/item_search.h"

namespace {

using rfw::layout;
using rfw::size_form;

template <class T>
T pick(std::mt19937& rng, std::initializer_list<T> pool) {
    return pool.begin()[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(rng)];
}

// An element of a non-empty vector.
template <class T>
const T& one_of(std::mt19937& rng, const std::vector<T>& v) {
    return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(rng)];
}

bool chance(std::mt19937& rng, double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }

int between(std::mt19937& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// Small pools, so that sets repeat and items hit them. The dampings differ by less and by more
// than the SPEC tolerance.
const std::initializer_list<int> kinds = {1, 2, 11, 21, 31, 41, 48};
const std::initializer_list<double> dampings = {0.0, 0.02, 0.05, 0.050004, 0.05002};

std::vector<float> values(std::mt19937& rng, int n) {
    std::vector<float> v(static_cast<std::size_t>(n));
    for (float& x : v) x = std::uniform_real_distribution<float>(-100, 100)(rng);
    return v;
}

// Headers written in the files of a round, for items that name them.
using headers = std::vector<rfw::header>;

rfw::header random_header(std::mt19937& rng, headers& written, const std::string& name) {
    rfw::header h{name, pick(rng, kinds), between(rng, 1, 2), pick(rng, {0, 1, 3}), between(rng, 0, 1),
                  between(rng, 101, 103), pick(rng, {0, 2}), pick(rng, dampings)};
    written.push_back(h);
    return h;
}

void random_set(std::mt19937& rng, headers& written, rfw::file_builder& fb) {
    layout l = fb.lay();
    std::string name = pick<std::string>(rng, {"WAVE", "SPEC", "FOUR", "AMPL"});
    rfw::header h = random_header(rng, written, name);
    int n = between(rng, 0, 4);
    rfw::data_set d = name == "WAVE"   ? rfw::wave(h, 0.01 * between(rng, 1, 3), values(rng, n))
                      : name == "SPEC" ? rfw::spec(h, values(rng, n), values(rng, n))
                      : name == "FOUR" ? rfw::four(l, h, 0.05, values(rng, n), values(rng, n), values(rng, n))
                                       : rfw::ampl(l, h, 0.05, values(rng, n), values(rng, n), values(rng, n));
    if (chance(rng, 0.2)) d.s.nsize = between(rng, -1, 6);
    d.s.n2 = between(rng, 1, 9);
    d.s.n3 = between(rng, 0, 9);
    d.s.ifstp = between(rng, 0, 9);
    // Mostly the forms of the layout, sometimes one that does not fit it.
    size_form f = size_form::sp24;
    if (l == layout::dp) f = pick(rng, {size_form::short12, size_form::ymn28, size_form::long40});
    if (chance(rng, 0.05)) f = pick(rng, {size_form::short12, size_form::ymn28, size_form::long40, size_form::sp24});
    fb.set(d, f);
}

std::string random_bytes(std::mt19937& rng, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>(between(rng, 0, 255));
    return s;
}

// Data sets, duplicates, MAXR sets, stray records, stray headers, broken framing, and a cut.
std::string random_file(std::mt19937& rng, headers& written, layout l) {
    rfw::file_builder fb(l);
    for (int pieces = between(rng, 0, 14); pieces > 0; --pieces) {
        int p = between(rng, 0, 99);
        if (p < 70) {
            random_set(rng, written, fb);
        } else if (p < 80) {
            fb.maxr(random_header(rng, written, "MAXR"));
        } else if (p < 88) {
            // A record that is no header, or one named like a header but too short for one.
            std::string body = chance(rng, 0.3) ? pick<std::string>(rng, {"WAVE", "SPEC", "AMPL"}) : "";
            fb.record(body + random_bytes(rng, between(rng, 0, 40)));
        } else if (p < 95) {
            std::string name = pick<std::string>(rng, {"WAVE", "SPEC"});
            fb.record(rfw::header_body(random_header(rng, written, name), fb.lay()));
        } else if (p < 98) {
            fb.raw(rfw::frame_as("abcd", 4, between(rng, 0, 1) == 0 ? 5 : -4));
        } else {
            fb.raw(random_bytes(rng, between(rng, 1, 8)));
        }
    }
    std::string bytes = fb.bytes();
    if (!bytes.empty() && chance(rng, 0.2))
        bytes.resize(static_cast<std::size_t>(between(rng, 0, static_cast<int>(bytes.size()) - 1)));
    return bytes;
}

// Mostly an item naming a written set of kind `iout` (its direction read by one of the rules), else any.
output_item random_item(std::mt19937& rng, const headers& written, int iout) {
    std::vector<const rfw::header*> same_kind;
    for (const rfw::header& h : written)
        if (h.nc1 == iout) same_kind.push_back(&h);
    output_item it;
    if (!same_kind.empty() && chance(rng, 0.8)) {
        const rfw::header& h = *one_of(rng, same_kind);
        it.nond = h.nc5;
        it.nonb = h.nc6;
        it.ndrc = pick(rng, {h.nc2, 10 * h.nc2 + h.nc3, h.nc6});
        if (chance(rng, 0.2)) it.nonb = 0;
        it.nmdl = h.nc4;
        it.dump = chance(rng, 0.8) ? h.dmp : pick(rng, dampings);
        return it;
    }
    it.nond = between(rng, 101, 104);
    it.nonb = pick(rng, {0, 2});
    it.ndrc = pick(rng, {1, 2, 11, 12, 13, 21, 23});
    it.nmdl = between(rng, 0, 1);
    it.dump = pick(rng, dampings);
    return it;
}

// One request as it meets the search: the run state it sees and the files on its units.
struct request_case {
    std::string flag;
    int krd18 = 0, krd19 = 0;
    const std::string* unit[3] = {nullptr, nullptr, nullptr};  // files on units 18, 19, 7 (null: absent)
    output_request req;
};

struct request_outcome {
    int status = 0, nwts = 0, nsize = 0;
    gathered g;
};

std::string read_all(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs the requests in turn on one run state, as one run of the converter does; returns the list file.
std::string run(const std::vector<request_case>& cases, int (*gather)(com_val_csv&, int, gathered&),
                std::vector<request_outcome>& out) {
    static int seq = 0;
    auto path = std::filesystem::temp_directory_path() /
                ("set_index_" + std::to_string(::getpid()) + "_" + std::to_string(++seq) + ".lst");
    com_val_csv com;
    com.lst.open_write(path.string());
    out.clear();
    for (const request_case& rc : cases) {
        com.flag = rc.flag;
        com.krd18 = rc.krd18;
        com.krd19 = rc.krd19;
        record_file* files[3] = {&com.tp18, &com.tp19, &com.u07};
        bool* present[3] = {&com.ltp18, &com.ltp19, &com.lu07};
        for (int u = 0; u < 3; ++u) {
            *present[u] = rc.unit[u] != nullptr;
            if (rc.unit[u] != nullptr && files[u]->bytes().data() != rc.unit[u]->data())
                files[u]->open_bytes(*rc.unit[u]);
        }
        com.req.push_back(rc.req);
        request_outcome o;
        o.status = gather(com, static_cast<int>(com.req.size()), o.g);
        copy_in_file_columns(o.g);
        o.nwts = com.nwts;
        o.nsize = com.nsize;
        out.push_back(std::move(o));
    }
    com.lst.close_keep();
    std::string list = read_all(path);
    std::filesystem::remove(path);
    return list;
}

std::vector<std::uint32_t> bits(const std::vector<float>& v) {
    std::vector<std::uint32_t> b;
    for (float x : v) b.push_back(std::bit_cast<std::uint32_t>(x));
    return b;
}

void expect_same(const request_outcome& a, const request_outcome& b) {
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.nwts, b.nwts);
    EXPECT_EQ(a.nsize, b.nsize);
    EXPECT_EQ(a.g.nameh, b.g.nameh);
    EXPECT_EQ(a.g.nsize2, b.g.nsize2);
    EXPECT_EQ(a.g.nwt, b.g.nwt);
    ASSERT_EQ(a.g.b.size(), b.g.b.size());
    for (std::size_t j = 0; j < a.g.b.size(); ++j) EXPECT_EQ(bits(a.g.b[j]), bits(b.g.b[j]));
    ASSERT_EQ(a.g.c.size(), b.g.c.size());
    for (std::size_t j = 0; j < a.g.c.size(); ++j) EXPECT_EQ(bits(a.g.c[j]), bits(b.g.c[j]));
    EXPECT_EQ(bits(a.g.ph1), bits(b.g.ph1));
    EXPECT_EQ(a.g.dir, b.g.dir);
    EXPECT_EQ(a.g.ffs, b.g.ffs);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a.g.dt), std::bit_cast<std::uint64_t>(b.g.dt));
    EXPECT_EQ(a.g.nsize, b.g.nsize);
    EXPECT_EQ(a.g.n2, b.g.n2);
    EXPECT_EQ(a.g.n3, b.g.n3);
    EXPECT_EQ(a.g.ifstp, b.g.ifstp);
}

TEST(SetIndex, AgreesWithTheRescanOnRandomFilesAndRequests) {
    std::mt19937 rng(20181122);
    int found = 0, none_data = 0, not_exist = 0, failures = 0;
    for (int round = 0; round < 4000; ++round) {
        // A few files; each request of the run sees them on its units, now and then other ones.
        // Within a run the flavour and the layout flags stay; some runs change them anyway.
        bool drift = chance(rng, 0.2);
        std::string flag = pick<std::string>(rng, {"K4", "KVAD", "LURO", "QEN", "TESK", "VORLE"});
        // Mostly files of the flavour's layout, now and then of the other one.
        bool dp = (flag == "K4" || flag == "QEN") != chance(rng, 0.1);
        headers written;
        std::vector<std::string> files;
        for (int i = between(rng, 1, 3); i > 0; --i)
            files.push_back(random_file(rng, written, dp ? layout::dp : layout::sp));
        std::vector<request_case> cases(static_cast<std::size_t>(between(rng, 1, 3)));
        int krd18 = chance(rng, 0.3), krd19 = chance(rng, 0.2);
        for (request_case& rc : cases) {
            if (drift) {
                flag = pick<std::string>(rng, {"K4", "KVAD", "LURO", "QEN", "TESK", "VORLE"});
                krd18 = chance(rng, 0.3);
            }
            rc.flag = flag;
            rc.krd18 = krd18;
            rc.krd19 = krd19;
            for (auto& u : rc.unit) u = chance(rng, 0.9) ? &one_of(rng, files) : nullptr;
            rc.req.iout = pick(rng, {1, 3, 40, 41, 51});
            if (!written.empty() && chance(rng, 0.8)) rc.req.iout = one_of(rng, written).nc1;
            rc.req.nps = between(rng, 0, 8);
            for (int k = 0; k < rc.req.nps; ++k)
                rc.req.items[static_cast<std::size_t>(k)] = random_item(rng, written, rc.req.iout);
        }

        std::vector<request_outcome> indexed, rescanned;
        std::string list = run(cases, gather_items, indexed);
        std::string reference = run(cases, gather_items_scan, rescanned);
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(list, reference);
        ASSERT_EQ(indexed.size(), rescanned.size());
        for (std::size_t n = 0; n < indexed.size(); ++n) {
            SCOPED_TRACE("request " + std::to_string(n + 1));
            expect_same(indexed[n], rescanned[n]);
            found += indexed[n].nwts;
        }
        for (std::size_t p = 0; (p = list.find(" NONE DATA", p)) != std::string::npos; ++p) ++none_data;
        for (std::size_t p = 0; (p = list.find("DATA IS NOT EXIST", p)) != std::string::npos; ++p) ++not_exist;
        for (std::size_t p = 0; (p = list.find("ERROR NO. 1009", p)) != std::string::npos; ++p) ++failures;
    }
    // The random files reach every outcome often.
    EXPECT_GT(found, 500);
    EXPECT_GT(none_data, 1000);
    EXPECT_GT(not_exist, 200);
    EXPECT_GT(failures, 500);
}

// A broken record ends the walk: a set before it is found, one after it fails like the rescan.
TEST(SetIndex, BrokenRecordBetweenTwoSets) {
    rfw::header h101{"WAVE", 1, 1, 0, 1, 101, 0, 0}, h102{"WAVE", 1, 1, 0, 1, 102, 0, 0};
    rfw::file_builder fb(layout::dp);
    fb.set(rfw::wave(h101, 0.01, {1, 2})).raw(rfw::frame_as("WAVE", 4, 5)).set(rfw::wave(h102, 0.02, {3, 4}));
    std::string bytes = fb.bytes();
    auto item = [](int node) {
        output_item it;
        it.nond = node;
        it.ndrc = 1;
        it.nmdl = 1;
        return it;
    };
    const std::string err =
        "  **** ERROR NO. 1009 **** CSV FILE READ ERROR ****\n"
        "                    *** FILE NAME = TP18  IOSTAT =     1 ***\n";
    const std::string i101 = "    ( NODE=  101, NONB=    0, NDRC=    1, NMDL=    1, DAMP=   0.0000000E+00)\n";
    struct {
        std::vector<int> nodes;
        int status;
        std::string list;
    } const cases[] = {
        {{101}, 0, i101},
        {{102}, 1, err},
        {{101, 102}, 1, i101 + err},
    };
    for (const auto& c : cases) {
        request_case rc;
        rc.flag = "K4";
        rc.unit[0] = &bytes;
        rc.req.iout = 1;
        rc.req.nps = static_cast<int>(c.nodes.size());
        for (std::size_t k = 0; k < c.nodes.size(); ++k) rc.req.items[k] = item(c.nodes[k]);
        std::vector<request_outcome> out;
        EXPECT_EQ(run({rc}, gather_items, out), c.list);
        EXPECT_EQ(out[0].status, c.status);
    }
}

}  // namespace
