// --inventory and --cards through the built binary: the cards written for result files of every
// flavour, used as the input data file of a run, fetch every set the inventory lists as ok.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "e2e/run_binary.h"
#include "result_writer.h"
#include "text/fields.h"

namespace {

namespace fs = std::filesystem;

// A set to write together with the reach word the inventory must list for it. When maxr is true,
// save writes the set with file_builder::maxr from its header alone, and the set carries no
// values.
struct planned_set {
    rfw::data_set d;
    std::string reach;  // what the inventory must list
    bool maxr = false;
};

// Result files of one flavour, each a list of sets with the reach the listing must give them.
class analysis {
public:
    // The -K4 and -QEN flavours are written in the dp layout and every other flavour in sp. lay_
    // is computed from flag_, which works because flag_ is declared, and so initialised, before
    // lay_.
    explicit analysis(std::string flag) : flag_(std::move(flag)), lay_(flag_ == "K4" || flag_ == "QEN" ? rfw::layout::dp : rfw::layout::sp) {}

    // Builds a header with kind in nc1, direction in nc2 and node in nc5; nc4 is always 1, and
    // nc3, nc6 and dmp default to zero.
    rfw::header h(const char* name, int kind, int dir, int node, int nc3 = 0, int nc6 = 0, double dmp = 0) {
        rfw::header x;
        x.name = name;
        x.nc1 = kind;
        x.nc2 = dir;
        x.nc3 = nc3;
        x.nc4 = 1;
        x.nc5 = node;
        x.nc6 = nc6;
        x.dmp = dmp;
        return x;
    }
    // n values no other set holds.
    std::vector<float> values(int n) {
        std::vector<float> v;
        ++seq_;
        // seq_ rises on each call, so the k-th call draws on bases 16k to 16k+n-1, with even
        // positions scaled by 0.25 and odd ones by -0.5. For example, the second call with n = 4
        // gives 8, -16.5, 8.5, -17.5. No two calls share a value as long as n stays at most 16.
        for (int i = 0; i < n; ++i) v.push_back(static_cast<float>(seq_ * 16 + i) * (i % 2 ? -0.5f : 0.25f));
        return v;
    }
    // A history with time step 0.01 and, by default, four values.
    void wave(const std::string& file, rfw::header x, const char* reach, int n = 4) {
        add(file, {rfw::wave(x, 0.01, values(n)), reach});
    }
    void spec(const std::string& file, rfw::header x, const char* reach) {
        // A stored spectrum: three values at the frequencies 0.1, 0.2 and 0.5.
        add(file, {rfw::spec(x, {0.1f, 0.2f, 0.5f}, values(3)), reach});
    }
    void freq(const std::string& file, rfw::header x, const char* reach) {
        std::vector<float> f = {0, 0.5f, 1, 1.5f};
        // A header named FOUR gives a Fourier set and any other name a transfer set. Both take the
        // layout, since their value records depend on it, and both take two fresh lists of four
        // values at the four frequencies.
        rfw::data_set d = x.name == "FOUR" ? rfw::four(lay_, x, 0.5, f, values(4), values(4))
                                           : rfw::ampl(lay_, x, 0.5, f, values(4), values(4));
        add(file, {d, reach});
    }
    // The reach word is "maxr", and the value lists are left empty.
    void maxr(const std::string& file, rfw::header x) { add(file, {{x, {}, {}}, "maxr", true}); }

    // Writes the files; the last one gets a set whose value record is cut. Returns its whole length.
    void save(const fs::path& dir) {
        // This walks files_ in name order, not in order_. Only the file that was planned last gets
        // the cut set.
        for (auto& [name, sets] : files_) {
            rfw::file_builder b(lay_, rfw::size_form::long40);
            for (const planned_set& s : sets) s.maxr ? b.maxr(s.d.h) : b.set(s.d);
            std::string bytes = b.bytes();
            if (name == order_.back()) {
                rfw::file_builder t(lay_, rfw::size_form::long40);
                // A second builder writes one extra WAVE set (kind 1, direction 3, node 999). It
                // is used only to learn that set's bytes and length. values(4) here still advances
                // seq_.
                t.set(rfw::wave(h("WAVE", 1, 3, 999), 0.01, values(4)));
                // This is the byte that the inventory's error must name: the file's whole bytes
                // plus the extra set's length, less 8 + 16.
                cut_at_ = bytes.size() + t.bytes().size() - (8 + 16);
                // Dropping the last 5 bytes cuts the value record of the appended set.
                bytes += t.bytes().substr(0, t.bytes().size() - 5);
                // The cut set is listed as "broken". Its planned entry holds no data, and the test
                // never turns it into an expected column.
                sets.push_back({{}, "broken"});
            }
            e2e::write_file(dir / name, bytes);
        }
    }

    const std::string& flag() const { return flag_; }
    const std::vector<std::string>& order() const { return order_; }
    const std::vector<planned_set>& sets(const std::string& f) const { return files_.at(f); }
    std::size_t cut_at() const { return cut_at_; }
    bool dp() const { return lay_ == rfw::layout::dp; }

private:
    void add(const std::string& file, planned_set s) {
        // order_ keeps the order in which files first appeared, which fixes the command-line order
        // and the meaning of "last file"; the map alone would sort the names.
        if (files_.find(file) == files_.end()) order_.push_back(file);
        files_[file].push_back(std::move(s));
    }
    std::string flag_;
    rfw::layout lay_;
    int seq_ = 0;
    std::map<std::string, std::vector<planned_set>> files_;
    std::vector<std::string> order_;
    std::size_t cut_at_ = 0;
};

// Point quantities every flavour holds: histories (one a duplicate, one of another length),
// stored spectra, a Fourier transform and a transfer function, and a MAXR set.
void point_sets(analysis& a, const std::string& f) {
    a.wave(f, a.h("WAVE", 1, 1, 101), "ok");
    a.wave(f, a.h("WAVE", 1, 2, 101), "ok");
    // This repeats the header of the first set, so the listing marks it "shadowed:1", not "ok".
    a.wave(f, a.h("WAVE", 1, 1, 101), "shadowed:1");
    // Six values, so this history has a length different from the others.
    a.wave(f, a.h("WAVE", 1, 3, 102), "ok", 6);
    a.wave(f, a.h("WAVE", 9, 1, 1), "ok");
    // These two spectra differ only in dmp (0.02 and 0.05), and both are expected to be ok.
    a.spec(f, a.h("SPEC", 11, 1, 101, 0, 0, 0.02), "ok");
    a.spec(f, a.h("SPEC", 11, 1, 101, 0, 0, 0.05), "ok");
    a.freq(f, a.h("FOUR", 21, 1, 101), "ok");
    a.freq(f, a.h("AMPL", 31, 1, 101, 3), "ok");
    a.maxr(f, a.h("MAXR", 1, 1, 101));
}

analysis plan(const std::string& flag) {
    analysis a(flag);
    // -TESK puts every set in one file, model.FB.
    if (flag == "TESK") {
        point_sets(a, "model.FB");
        a.wave("model.FB", a.h("WAVE", 48, 1, 301, 2), "ok");
        a.wave("model.FB", a.h("WAVE", 40, 1, 101), "ok");
        return a;
    }
    // -QEN reads model.U07. A set placed in model.TP18 is listed as "unit:7".
    if (flag == "QEN") {
        point_sets(a, "model.U07");
        a.wave("model.U07", a.h("WAVE", 41, 1, 201), "ok");
        a.wave("model.TP18", a.h("WAVE", 1, 1, 101), "unit:7");
        return a;
    }
    // -K4 joins the names with "." and the other flavours with "_"; -VORLE uses TA and the others
    // TP. For example, -KVAD gives model_TP18 and model_TP19, and -K4 gives model.TP18.
    const std::string sep = flag == "K4" ? "." : "_";
    const std::string tp = flag == "VORLE" ? "TA" : "TP";
    const std::string f18 = "model" + sep + tp + "18", f19 = "model" + sep + tp + "19";
    point_sets(a, f18);
    // The same kind 41 is "unit:19" in the 18 file and "ok" in the 19 file (226), while kind 40 in
    // the 18 file is "unit:none".
    a.wave(f18, a.h("WAVE", 41, 1, 201), "unit:19");
    a.wave(f18, a.h("WAVE", 40, 1, 101), "unit:none");
    a.wave(f19, a.h("WAVE", 41, 5, 201, 0, flag == "KVAD" ? 2 : 0), "ok");
    a.wave(f19, a.h("WAVE", 42, 2, 201), "ok");
    return a;
}

// The reach column of each set line of a listing, per file.
std::map<std::string, std::vector<std::string>> reach_by_file(const std::string& listing) {
    // Each line is split on blanks. A "# FILE name:" line sets the current file, with its last
    // character dropped. Other "#" lines, "set" heading lines and blank lines are skipped. Every
    // remaining line must have at least 13 words, and word 13 is the reach.
    std::map<std::string, std::vector<std::string>> r;
    std::string file;
    for (const std::string& l : e2e::lines_of(listing)) {
        std::istringstream in(l);
        std::vector<std::string> w;
        for (std::string t; in >> t;) w.push_back(t);
        if (w.size() >= 3 && w[0] == "#" && w[1] == "FILE") file = w[2].substr(0, w[2].size() - 1);
        if (w.empty() || w[0] == "#" || w[0] == "set") continue;
        EXPECT_GE(w.size(), 13u) << l;
        if (w.size() >= 13) r[file].push_back(w[12]);
    }
    return r;
}

bool numeric(const std::string& cell) {
    // A cell is numeric only when, after trimming, strtod consumes all of it. An empty cell is not
    // numeric; "1.5E+00" is, and "X" is not.
    std::string_view s = txt::rtrim(txt::ltrim(cell));
    if (s.empty()) return false;
    std::string t(s);
    char* end = nullptr;
    std::strtod(t.c_str(), &end);
    return end == t.c_str() + t.size();
}

// The value columns of a table (amplitudes only in a table of amplitude and phase), as text.
std::vector<std::vector<std::string>> value_columns(const std::string& csv) {
    // The cards ask frequency tables for amplitude and phase.
    const bool paired = csv.rfind("FOURIER", 0) == 0 || csv.rfind("TRANSFER", 0) == 0;
    std::vector<std::vector<std::string>> cols;
    for (const std::string& l : e2e::lines_of(csv)) {
        std::vector<std::string> cells;
        std::stringstream in(l);
        for (std::string c; std::getline(in, c, ',');) cells.push_back(c);
        // Rows with fewer than two cells, or with any cell that is not a number, are skipped, so
        // titles and heading rows drop out.
        if (cells.size() < 2 || !std::all_of(cells.begin(), cells.end(), numeric)) continue;
        std::size_t k = 0;
        // Cell 0, the first column, is never taken. In a paired table the step is 2, so cells 1,
        // 3, 5… are taken and phases are skipped; k numbers the output columns.
        for (std::size_t j = 1; j < cells.size(); j += paired ? 2 : 1, ++k) {
            if (cols.size() <= k) cols.emplace_back();
            cols[k].push_back(cells[j]);
        }
    }
    return cols;
}

// put_e14_6 fills exactly 14 characters, so the string is cut at 14 with no terminator needed.
// Cells are compared as text with what the tables hold.
std::string cell(float v) {
    char c[14];
    txt::put_e14_6(c, v);
    return std::string(c, 14);
}

// The column a table shows for a set.
std::vector<std::string> expected_column(const rfw::data_set& d, bool dp) {
    std::vector<std::string> col;
    const std::string& name = d.h.name;
    // Histories and spectra show their last value list as it stands.
    if (name == "WAVE" || name == "SPEC") {
        for (float v : d.values.back()) col.push_back(cell(v));
        return col;
    }
    // The real and imaginary lists sit at indices 0 and 1 in dp and at 1 and 2 in sp.
    const std::size_t re = dp ? 0 : 1;
    // For AMPL the first point is left out of the column.
    for (std::size_t i = name == "AMPL" ? 1 : 0; i < d.values[re].size(); ++i) {
        float a = d.values[re][i], b = d.values[re + 1][i];
        // The amplitude is computed in float. For example, a = 3 and b = -4 give 5.
        col.push_back(cell(sqrtf(a * a + b * b)));
    }
    return col;
}

const char* option_of(const std::string& flag) {
    static const std::map<std::string, const char*> o = {{"K4", "-K4"},   {"KVAD", "-KVAD"}, {"LURO", "-LURO"},
                                                         {"QEN", "-QEN"}, {"TESK", "-TESK"}, {"VORLE", "-VORLE"}};
    // at throws for a flag outside the six listed here.
    return o.at(flag);
}

TEST(InventoryE2E, CardsFetchEveryOkSetInEveryFlavour) {
    for (const char* flag : {"K4", "KVAD", "LURO", "QEN", "TESK", "VORLE"}) {
        SCOPED_TRACE(flag);
        e2e::temp_dir d;
        analysis a = plan(flag);
        a.save(d.path());
        // The flavour option goes first, then the mode, then the files in planned order; args[1]
        // is swapped for --cards later.
        std::vector<std::string> args = {option_of(flag), "--inventory"};
        args.insert(args.end(), a.order().begin(), a.order().end());

        e2e::run_result inv = e2e::run_csvconv(d.path(), args, "");
        // Status 1 comes from the cut set in the last file, and the listing is still written for
        // all the files.
        EXPECT_EQ(inv.status, 1);
        EXPECT_EQ(inv.err, "csvconv: " + a.order().back() + ": reading stopped at byte " +
                               std::to_string(a.cut_at()) + "\n");
        auto reach = reach_by_file(inv.out);
        std::size_t ok = 0;
        for (const std::string& f : a.order()) {
            std::vector<std::string> want;
            for (const planned_set& s : a.sets(f)) {
                want.push_back(s.reach);
                // Only sets listed "ok" have to come back as table columns.
                ok += s.reach == "ok";
            }
            // The listed reaches must match the planned ones one for one and in order, including
            // the trailing "broken" entry.
            EXPECT_EQ(reach[f], want) << f << '\n' << inv.out;
        }

        args[1] = "--cards";
        e2e::run_result cards = e2e::run_csvconv(d.path(), args, "");
        // The cards run also reads the cut file, so its status is 1 as well, but its output is
        // still usable as cards.
        EXPECT_EQ(cards.status, 1);
        e2e::write_file(d / "cards.inp", cards.out);
        // Standard input names the cards file and the first planned file, as a run's prompts ask
        // for them.
        e2e::run_result run = e2e::run_csvconv(d.path(), {option_of(flag)}, "cards.inp\n" + a.order().front() + "\n");
        EXPECT_NE(run.out.find(" NORMAL END (CSV-CONV)"), std::string::npos) << run.out;
        const std::string lst = e2e::read_file(d / "cards.lst");
        EXPECT_EQ(lst.find(" NONE DATA"), std::string::npos) << lst;
        EXPECT_EQ(lst.find("DATA IS NOT EXIST"), std::string::npos) << lst;

        // Every column of every table is the column of one ok set, and every ok set has one.
        std::vector<std::vector<std::string>> want;
        for (const std::string& f : a.order())
            for (const planned_set& s : a.sets(f))
                if (s.reach == "ok") want.push_back(expected_column(s.d, a.dp()));
        std::size_t columns = 0;
        // Adding 1000 and dropping the first character pads n to three digits; for example, n = 7
        // names cards_007.csv.
        auto table = [&](int n) { return d / ("cards_" + txt::fi(1000 + n, 4).substr(1) + ".csv"); };
        // Tables are read up to the first missing number.
        for (int n = 1; fs::exists(table(n)); ++n) {
            const std::string csv = e2e::read_file(table(n));
            for (const auto& col : value_columns(csv)) {
                ++columns;
                auto hit = std::find(want.begin(), want.end(), col);
                EXPECT_NE(hit, want.end()) << "table " << n << " column " << columns;
                // A matched entry is cleared so that a second, equal column cannot use it again.
                // value_columns never yields an empty column, so a cleared entry cannot match.
                if (hit != want.end()) hit->clear();
            }
        }
        // Together with the clearing above, this proves a one-to-one match between columns and ok
        // sets.
        EXPECT_EQ(columns, ok);
    }
}

}  // namespace

namespace {

// Exit status 0 when every file is whole; a missing file is told and the others are still listed.
TEST(InventoryE2E, MissingFileAfterTheOthers) {
    e2e::temp_dir d;
    rfw::file_builder b(rfw::layout::dp);
    b.set(rfw::wave({"WAVE", 1, 1, 0, 1, 101, 0, 0}, 0.01, {1, 2}));
    // save returns 0 when the file is written.
    ASSERT_EQ(b.save((d / "model.TP18").string()), 0);
    for (const char* mode : {"--inventory", "--cards"}) {
        SCOPED_TRACE(mode);
        e2e::run_result whole = e2e::run_csvconv(d.path(), {mode, "model.TP18"}, "");
        EXPECT_EQ(whole.status, 0);
        EXPECT_EQ(whole.err, "");
        // The missing file comes first, yet the listing and cards of the others are unchanged;
        // only the status and standard error differ.
        e2e::run_result r = e2e::run_csvconv(d.path(), {mode, "model.TP19", "model.TP18"}, "");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "csvconv: cannot open model.TP19: No such file or directory\n");
        EXPECT_EQ(r.out, whole.out);
    }
    // Neither mode writes a list file.
    EXPECT_FALSE(fs::exists(d / "model.lst"));
}

}  // namespace
