// Suites run through the built binary: runs as standalone conversions, tasks and gather, statistics
// checked against a computation of their own, failures, and a suite killed and started again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "e2e/suite_fixture.h"

namespace {

namespace fs = std::filesystem;
using suite_test::run_spec;
using suite_test::suite_dir;

// Runs of four flavours, one of them slow enough to be cut by a kill.
void four_flavours(suite_dir& s) {
    // Each run has its own folder, flavour and result file name. The kvad flavour is written with
    // its dash and the others without, which the by-hand conversion below handles.
    s.add({"k4", "runs/k4", "K4", "model.TP18", rfw::layout::dp, "g1", "0.1"});
    s.add({"kvad", "runs/kvad", "-kvad", "model_TP18", rfw::layout::sp, "g1", "0.2"});
    s.add({"tesk", "runs/tesk", "TESK", "results.bin", rfw::layout::sp, "g2", "0.3"});
    s.add({"vorle", "runs/vorle", "VORLE", "model_TA18", rfw::layout::sp, "g2", "0.4", 3, 4000, 60});
    s.write_suite();
}

// Each run's folder after a suite of two parallel jobs is compared with a conversion done by hand.
// The run's input and result file are copied into a fresh folder and converted with the flavour as
// an option. The run folder must then hold the same files, plus case_console.txt with the hand
// run's standard output followed by its standard error.
TEST(SuiteE2E, RunsAreTheStandaloneConversions) {
    suite_dir s;
    four_flavours(s);
    const e2e::run_result r = s.suite({"-j", "2"});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    for (const run_spec& run : s.runs) {
        SCOPED_TRACE(run.label);
        // The same conversion by hand, in a folder of its own.
        e2e::temp_dir alone;
        fs::copy_file(s.dir / run.folder / "case.inp", alone / "case.inp");
        fs::copy_file(s.dir / run.folder / run.result, alone / run.result);
        // K4 becomes -K4; -kvad is kept as it is.
        const std::string flavour = run.flavour.starts_with('-') ? run.flavour : "-" + run.flavour;
        const e2e::run_result by_hand = e2e::run_csvconv(alone.path(), {flavour, "case.inp", run.result}, "");
        EXPECT_EQ(by_hand.status, 0);
        std::map<std::string, std::string> expected = e2e::files_of(alone.path());
        expected["case_console.txt"] = by_hand.out + by_hand.err;
        EXPECT_EQ(e2e::files_of(s.dir / run.folder), expected);
    }
}

// Two identical suite folders: one converted in a single suite run, the other counted and then
// done task by task, so their outputs can be compared file by file.
TEST(SuiteE2E, TasksThenGatherEqualOneSuite) {
    suite_dir whole, tasks;
    four_flavours(whole);
    four_flavours(tasks);
    ASSERT_EQ(whole.suite().status, 0);

    const e2e::run_result count = tasks.suite({"--count"});
    ASSERT_EQ(count.out, "4\n");
    // In reverse order, as the tasks of an array may run.
    for (int k = 4; k >= 1; --k) EXPECT_EQ(tasks.suite({"--task", std::to_string(k)}).status, 0);
    // A task done before is not done again.
    const e2e::run_result again = tasks.suite({"--task", "2"});
    EXPECT_EQ(again.out, "kvad: converted before\n");
    EXPECT_EQ(again.status, 0);
    // Gathered run by run, and four runs side by side: the same tables.
    for (const char* threads : {"1", "4"}) {
        // The second gather runs over the tables the first one wrote and must still match the
        // whole suite's.
        const e2e::run_result g = tasks.suite({"--gather", "-j", threads});
        EXPECT_EQ(g.status, 0) << g.err;
        EXPECT_EQ(suite_test::gathered(tasks), suite_test::gathered(whole)) << threads;
    }
    for (const run_spec& run : whole.runs)
        EXPECT_EQ(e2e::files_of(tasks.dir / run.folder), e2e::files_of(whole.dir / run.folder)) << run.label;
}

// The cells of a CSV line (no quoted cells in these tables).
std::vector<std::string> cells_of(const std::string& line) {
    std::vector<std::string> c;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) c.push_back(cell);
    if (!line.empty() && line.back() == ',') c.emplace_back();
    return c;
}

// The rows of a gathered table whose leading cells are `lead`.
std::vector<std::vector<std::string>> rows_starting(const std::string& table, const std::vector<std::string>& lead) {
    // A row matches when it has at least as many cells as lead and its first cells equal lead
    // exactly, so an empty string in lead matches only an empty cell.
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : e2e::lines_of(table)) {
        std::vector<std::string> c = cells_of(line);
        if (c.size() >= lead.size() && std::equal(lead.begin(), lead.end(), c.begin())) rows.push_back(c);
    }
    return rows;
}

// A tolerance of 1e-12 relative to the expected value; for an expected 0 it is 0, an exact match.
double near(double expected) { return 1e-12 * std::fabs(expected); }

TEST(SuiteE2E, StatisticsAgreeWithADirectComputation) {
    // Peaks of node 101 (first column) and 102 per run; group "b" holds one run.
    struct triangle_run {
        const char* label;
        const char* group;
        float a101, a102;
    };
    // In group a, the node 101 amplitudes are 1.5, 2.25, 3 and 12, largest in r4, and the node 102
    // amplitudes are 4, 0.5, 8 and 2, largest in r3. These are the max_label values checked below.
    const triangle_run runs[] = {{"r1", "a", 1.5f, 4.0f},  {"r2", "a", 2.25f, 0.5f}, {"r3", "a", 3.0f, 8.0f},
                                 {"r4", "a", 12.0f, 2.0f}, {"r5", "b", 6.0f, 1.0f}};
    suite_dir s;
    for (const triangle_run& t : runs) {
        // The spec's own result writing is turned off; write_triangles writes the result file from
        // the run's two amplitudes instead.
        run_spec r{t.label, std::string("runs/") + t.label, "K4", "model.TP18", rfw::layout::dp, t.group, ""};
        r.write_results = false;
        s.add(r);
        suite_test::write_triangles(s.dir / r.folder / r.result, r.layout, {t.a101, t.a102}, 400);
    }
    s.write_suite();
    const e2e::run_result res = s.suite({"-j", "2"});
    ASSERT_EQ(res.status, 0) << res.err;

    // The largest magnitude of the triangle is its amplitude, negative, first at the first row.
    const std::vector<std::vector<std::string>> peaks = rows_starting(s.file("suite_peaks.csv"), {"a", "r2", "", "1", ""});
    ASSERT_EQ(peaks.size(), 2u);
    EXPECT_EQ(peaks[0][5], "ACCELE");
    EXPECT_EQ(peaks[0][6], "101");
    EXPECT_EQ(peaks[0][11], "-2.250000E+00");
    EXPECT_EQ(std::stod(peaks[0][12]), 0.01);

    const std::string stats = s.file("suite_stats.csv");
    // The expected statistics over group a's four runs. The mean divides by 4 and the standard
    // deviations by 3 (n - 1). The median is the mean of the two middle values. ln_median is the
    // exponential of the mean log, and beta is the standard deviation of the logs. For node 101:
    // mean 18.75 / 4 = 4.6875, median (2.25 + 3) / 2 = 2.625.
    for (int node : {101, 102}) {
        std::vector<double> a;
        for (const triangle_run& t : runs)
            if (std::string(t.group) == "a") a.push_back(node == 101 ? t.a101 : t.a102);
        double sum = 0, lsum = 0;
        for (double x : a) sum += x, lsum += std::log(x);
        const double mean = sum / 4, lmean = lsum / 4;
        double ss = 0, lss = 0;
        for (double x : a) ss += (x - mean) * (x - mean), lss += (std::log(x) - lmean) * (std::log(x) - lmean);
        const double sd = std::sqrt(ss / 3), beta = std::sqrt(lss / 3);
        std::vector<double> sorted = a;
        std::sort(sorted.begin(), sorted.end());
        const double median = (sorted[1] + sorted[2]) / 2;

        const auto rows = rows_starting(stats, {"a", "1", "", "ACCELE", std::to_string(node)});
        ASSERT_EQ(rows.size(), 1u) << node;
        const std::vector<std::string>& c = rows[0];
        // group,request,table,kind,nond,nonb,dir,nmdl,damp,n,mean,median,sd,min,max,max_label,ln_median,beta,p16,p84
        EXPECT_EQ(c[9], "4");
        EXPECT_NEAR(std::stod(c[10]), mean, near(mean));
        EXPECT_NEAR(std::stod(c[11]), median, near(median));
        EXPECT_NEAR(std::stod(c[12]), sd, near(sd));
        EXPECT_EQ(std::stod(c[13]), sorted.front());
        EXPECT_EQ(std::stod(c[14]), sorted.back());
        EXPECT_EQ(c[15], node == 101 ? "r4" : "r3");
        const double ln_median = std::exp(lmean);
        EXPECT_NEAR(std::stod(c[16]), ln_median, near(ln_median));
        EXPECT_NEAR(std::stod(c[17]), beta, near(beta));
        // p16 and p84 are ln_median scaled by exp(-beta) and exp(beta), both checked to a
        // tolerance relative to ln_median.
        EXPECT_NEAR(std::stod(c[18]), ln_median * std::exp(-beta), near(ln_median));
        EXPECT_NEAR(std::stod(c[19]), ln_median * std::exp(beta), near(ln_median));
    }
    // One run: no standard deviations.
    const auto one = rows_starting(stats, {"b", "1", "", "ACCELE", "101"});
    // Group b holds only r5, so n is 1 and the sd and beta cells are left empty.
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0][9], "1");
    EXPECT_EQ(one[0][12], "");
    EXPECT_EQ(one[0][17], "");

    // The response spectra of group a at the third period, from the runs' own tables.
    std::vector<double> v;
    // Each group-a run's own spectrum table gives its value at the third period: the row two after
    // the first data row, with column 2 holding node 102. Sorted, these four values are what the
    // suite's combined point must summarize.
    std::string period;
    for (const triangle_run& t : runs) {
        if (std::string(t.group) != "a") continue;
        const std::vector<std::string> lines = e2e::lines_of(s.file(std::string("runs/") + t.label + "/case_001_eres1.csv"));
        const std::size_t first_row = 11;  // header, identification rows, labels and units before it
        const std::vector<std::string> c = cells_of(lines.at(first_row + 2));
        period = c[0];
        v.push_back(std::stod(c[2]));  // node 102
    }
    std::sort(v.begin(), v.end());
    const auto pts = rows_starting(s.file("suite_spectra.csv"), {"a", "1", "_eres1", "SA-X", "102"});
    // Twenty period rows are expected; pts[2] is the third, and its period must equal the one read
    // from the runs' tables.
    ASSERT_EQ(pts.size(), 20u);
    const std::vector<std::string>& p = pts[2];
    EXPECT_EQ(std::stod(p[9]), std::stod(period));
    EXPECT_EQ(p[10], "4");
    const double mean = (v[0] + v[1] + v[2] + v[3]) / 4;
    EXPECT_NEAR(std::stod(p[11]), mean, near(mean));
    EXPECT_NEAR(std::stod(p[12]), (v[1] + v[2]) / 2, near(mean));
    // Quantiles linear between order statistics at rank 3p from 0: 0.48 and 2.52.
    EXPECT_NEAR(std::stod(p[13]), v[0] + 0.48 * (v[1] - v[0]), near(mean));
    // Rank 3p because four runs have ranks 0 to 3: p84 lies 0.52 of the way from v[2] to v[3], as
    // p16 lies 0.48 of the way from v[0] to v[1].
    EXPECT_NEAR(std::stod(p[14]), v[2] + 0.52 * (v[3] - v[2]), near(mean));
}

// Three runs with no group. ok converts, gone has no result file, and broken loses its input, so
// its conversion stops with error 1004. Their suite.csv lines are 2, 3 and 4 after the header, the
// numbers in the messages.
TEST(SuiteE2E, FailedAndMissingRunsLeaveTheOthersGathered) {
    suite_dir s;
    s.add({"ok", "runs/ok", "K4", "model.TP18", rfw::layout::dp, "", ""});
    run_spec gone{"gone", "runs/gone", "K4", "model.TP18", rfw::layout::dp, "", ""};
    gone.write_results = false;
    s.add(gone);
    s.add({"broken", "runs/broken", "K4", "model.TP18", rfw::layout::dp, "", ""});
    fs::remove(s.dir / "runs/broken/case.inp");
    s.write_suite();
    const e2e::run_result r = s.suite();
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "csvconv: run gone (line 3): no result file\n"
              "csvconv: run broken (line 4): failed 1004\n");
    EXPECT_EQ(s.file("suite_runs.csv"),
              "label,group,im,folder,status\n"
              "ok,,,runs/ok,ok\n"
              "gone,,,runs/gone,no result file\n"
              "broken,,,runs/broken,failed 1004\n");
    // Only ok is gathered, so every statistics row of the empty group counts one run; the header
    // row is skipped since its first cell is not empty.
    for (const auto& row : rows_starting(s.file("suite_stats.csv"), {""})) EXPECT_EQ(row[9], "1");
    EXPECT_FALSE(s.file("suite_peaks.csv").find(",gone,") != std::string::npos);
    // The failed run is tried again at the next start; the others are not.
    const e2e::run_result again = s.suite();
    EXPECT_NE(again.out.find("broken: failed 1004\n"), std::string::npos);
    EXPECT_NE(again.out.find("3 runs: 1 converted now, 2 converted before\n"), std::string::npos);
}

TEST(SuiteE2E, AnInputChangedAfterItsConversionIsConvertedAgain) {
    suite_dir s;
    s.add({"r1", "runs/r1", "K4", "model.TP18", rfw::layout::dp, "", ""});
    s.add({"r2", "runs/r2", "K4", "model.TP18", rfw::layout::dp, "", ""});
    s.write_suite();
    ASSERT_EQ(s.suite().status, 0);
    // The input edited after the conversion (its list file made older than it): its tables no
    // longer answer it.
    const fs::path list = s.dir / "runs/r2/case.lst";
    // Dating the list file 10 s before the input makes the conversion look older than its input.
    fs::last_write_time(list, fs::last_write_time(s.dir / "runs/r2/case.inp") - std::chrono::seconds(10));
    const e2e::run_result g = s.suite({"--gather"});
    EXPECT_EQ(g.status, 1);
    EXPECT_EQ(g.err, "csvconv: run r2 (line 3): not converted\n");
    const e2e::run_result again = s.suite();
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out.substr(0, again.out.find('\n') + 1), "r2: ok\n");
    EXPECT_NE(again.out.find("2 runs: 1 converted now, 1 converted before\n"), std::string::npos);
}

TEST(SuiteE2E, MeasuresOfTheInputMotionsAreThoseOfMeasures) {
    // Two runs whose input motion (kind 9, node 1, X) differs in strength.
    suite_dir s;
    for (int k = 1; k <= 2; ++k) {
        run_spec r{"r" + std::to_string(k), "runs/r" + std::to_string(k), "K4", "model.TP18", rfw::layout::dp, "", ""};
        r.write_results = false;
        s.add(r);
        // An input of fixed 8-character fields: a CONT card with 9, 1 and 0, then an OUTD card
        // whose fields start after 8 blanks.
        const std::string block = "CONT\n" + txt::fi(9, 8) + txt::fi(1, 8) + txt::fi(0, 8) + "\nOUTD\n" +
                                  std::string(8, ' ') + txt::fi(1, 8) + txt::fi(0, 8) + txt::fi(1, 8) + txt::fi(0, 8) +
                                  "\nEND\n";
        e2e::write_file(s.dir / r.folder / "case.inp", block);
        rfw::file_builder fb(rfw::layout::dp);
        std::vector<float> v(800);
        // A decaying sine scaled by 100 × k, so r2's motion is twice as strong as r1's.
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = static_cast<float>(100.0 * k * std::sin(0.07 * static_cast<double>(i)) * std::exp(-0.004 * static_cast<double>(i)));
        rfw::header h;
        h.nc1 = 9;
        h.nc2 = 1;
        h.nc5 = 1;
        fb.set(rfw::wave(h, 0.01, v));
        fb.save((s.dir / r.folder / r.result).string());
    }
    s.write_suite();
    // The same --units and --period are given to --measures below, so both compute from equal
    // settings.
    const e2e::run_result res = s.suite({"--units", "cm", "--period", "0.5"});
    ASSERT_EQ(res.status, 0) << res.err;
    const std::vector<std::string> runs = e2e::lines_of(s.file("suite_runs.csv"));
    ASSERT_EQ(runs.size(), 3u);
    for (int k = 1; k <= 2; ++k) {
        // The same measures, by --measures in the run's folder.
        const fs::path folder = s.dir / ("runs/r" + std::to_string(k));
        ASSERT_EQ(e2e::run_csvconv(folder, {"--measures", "case", "--units", "cm", "--period", "0.5"}, "").status, 0);
        const std::vector<std::string> sheet = e2e::lines_of(e2e::read_file(folder / "case_measures.csv"));
        ASSERT_EQ(sheet.size(), 2u);
        const std::vector<std::string> names = cells_of(sheet[0]), row = cells_of(sheet[1]);
        const std::vector<std::string> header = cells_of(runs[0]), cells = cells_of(runs[static_cast<std::size_t>(k)]);
        // label,group,im,folder,status, then one column per measure of column 1 of request 1.
        ASSERT_EQ(header.size(), 5 + names.size() - 8);
        for (std::size_t i = 8; i < names.size(); ++i) {
            EXPECT_EQ(header[5 + i - 8], "R1 1-X " + names[i]);
            EXPECT_EQ(cells[5 + i - 8], row[i]) << names[i];
        }
    }
}

// A suite never stopped gives the reference tables and its duration. Later suites are killed at
// 1/8, 3/8 and 6/8 of that time (for 800 ms: 100, 300 and 600 ms), then run again to the end. They
// must leave the same gathered tables and run folders.
TEST(SuiteE2E, KilledSuiteStartedAgainEndsAsOneNeverStopped) {
    suite_dir never;
    four_flavours(never);
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_EQ(never.suite({"-j", "2"}).status, 0);
    const auto whole = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0);
    // Killed early, in the middle and near the end of what a whole suite takes here.
    for (int eighths : {1, 3, 6}) {
        SCOPED_TRACE(eighths);
        suite_dir killed;
        four_flavours(killed);
        suite_test::run_and_kill(killed.dir.path(), {"--suite", "suite.csv", "-j", "2"}, whole * eighths / 8);
        const e2e::run_result r = killed.suite({"-j", "2"});
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_EQ(suite_test::gathered(killed), suite_test::gathered(never));
        for (const run_spec& run : never.runs)
            EXPECT_EQ(e2e::files_of(killed.dir / run.folder), e2e::files_of(never.dir / run.folder)) << run.label;
    }
}

TEST(SuiteE2E, ARunTakenByAnotherProcessIsLeftAlone) {
    suite_dir s;
    s.add({"r1", "runs/r1", "K4", "model.TP18", rfw::layout::dp, "", ""});
    s.write_suite();
    // The lock a running conversion holds on its console text, held by another process, which
    // says through a pipe when it has it.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    // The child takes an fcntl write lock on the run's case_console.txt.part and writes 'y' or 'n'
    // to the pipe. It then waits in pause until it is killed.
    if (holder == 0) {
        const fs::path part = s.dir / "runs/r1/case_console.txt.part";
        const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT, 0644);
        struct flock lk {};
        lk.l_type = F_WRLCK;
        lk.l_whence = SEEK_SET;
        const char got = fd >= 0 && ::fcntl(fd, F_SETLK, &lk) == 0 ? 'y' : 'n';
        if (::write(ready[1], &got, 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    // The reaper kills and waits for the child when the test leaves this scope, also on an early
    // return from a failed ASSERT.
    struct reaper {
        pid_t pid;
        ~reaper() {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    } reap{holder};
    char got = 0;
    // Blocks until the child has tried the lock, so the suite below starts only after the lock is
    // known to be held.
    ASSERT_EQ(::read(ready[0], &got, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(got, 'y');
    // One task on the locked run reports it busy with status 1 and writes neither its list file
    // nor its console text.
    const e2e::run_result r = s.suite({"--task", "1"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "r1: busy, another process converts it now\n");
    EXPECT_FALSE(fs::exists(s.dir / "runs/r1/case.lst"));
    EXPECT_FALSE(fs::exists(s.dir / "runs/r1/case_console.txt"));
}

// The two runs differ only in the last field of their specs. As the note below shows, their
// abscissas then differ, so the suite writes one row with the note in cell 15 and an empty count
// in cell 10.
TEST(SuiteE2E, DifferentAbscissasAreNotCombined) {
    suite_dir s;
    s.add({"r1", "runs/r1", "K4", "model.TP18", rfw::layout::dp, "", "", 1, 400, 20});
    s.add({"r2", "runs/r2", "K4", "model.TP18", rfw::layout::dp, "", "", 1, 400, 30});
    s.write_suite();
    ASSERT_EQ(s.suite().status, 0);
    const auto rows = rows_starting(s.file("suite_spectra.csv"), {"", "1", "_eres1"});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][15], "abscissa of run r2 differs from that of run r1: not combined");
    EXPECT_EQ(rows[0][10], "");
}

struct refused_case {
    const char* name;
    std::string suite;
    std::vector<std::string> args;
    std::string err;
};

// Each case overwrites suite.csv with its own text and expects exit status 2. The message must
// begin with the expected one once the temporary folder's path is replaced by SUITE, and no file
// of the folder may be added, removed or changed.
TEST(SuiteE2E, RefusedBeforeAnythingRuns) {
    const std::string header = "label,folder,input,result\n";
    const refused_case cases[] = {
        {"missing folder", header + "r1,runs/r1,case.inp,model.TP18\nr2,runs/none,case.inp,model.TP18\n", {},
         "csvconv: SUITE/suite.csv: line 3: no folder runs/none\n"},
        {"too few cells", header + "r1,runs/r1,case.inp\n", {}, "csvconv: SUITE/suite.csv: line 2: 3 cells, expected 4"},
        {"task beyond the runs", header + "r1,runs/r1,case.inp,model.TP18\n", {"--task", "2"},
         "csvconv: --task 2: the suite has 1 runs\n"},
        {"two modes", header + "r1,runs/r1,case.inp,model.TP18\n", {"--task", "1", "--gather"},
         "csvconv: --task, --gather and --count go one at a time\n"},
        {"no jobs", header + "r1,runs/r1,case.inp,model.TP18\n", {"-j", "0"},
         "csvconv: -j needs a number of conversions above 0\n"},
        {"jobs of one task", header + "r1,runs/r1,case.inp,model.TP18\n", {"--task", "1", "-j", "2"},
         "csvconv: -j applies to a whole suite or a gather, not to --task or --count\n"},
        {"force on a gather", header + "r1,runs/r1,case.inp,model.TP18\n", {"--gather", "--force"},
         "csvconv: --force converts runs: not with --gather or --count\n"},
        {"unknown option", header + "r1,runs/r1,case.inp,model.TP18\n", {"--tsak", "1"},
         "csvconv: unknown option --tsak of --suite\n"},
    };
    for (const refused_case& c : cases) {
        SCOPED_TRACE(c.name);
        suite_dir s;
        s.add({"r1", "runs/r1", "K4", "model.TP18", rfw::layout::dp, "", ""});
        e2e::write_file(s.dir / "suite.csv", c.suite);
        const auto before = e2e::files_of(s.dir.path());
        const e2e::run_result r = s.suite(c.args);
        EXPECT_EQ(r.status, 2);
        std::string err = r.err;
        // Every occurrence is replaced, so a message naming the folder more than once still
        // compares.
        for (std::size_t at; (at = err.find(s.dir.path().string())) != std::string::npos;)
            err.replace(at, s.dir.path().string().size(), "SUITE");
        EXPECT_TRUE(err.starts_with(c.err)) << err;
        EXPECT_EQ(e2e::files_of(s.dir.path()), before);
    }
}

}  // namespace

// Runs big enough for two formatting threads and two spectrum threads: converted one at a time,
// side by side (each child then on a budget of one thread) and with the whole suite on one thread,
// every file of the suite folder comes out the same.
TEST(SuiteE2E, OutputsDoNotDependOnTheThreadBudget) {
    struct way {
        const char* name;
        std::vector<std::string> args;
        const char* budget;  // CSVCONV_THREADS of the suite, or null
    };
    const std::vector<way> ways = {
        {"one at a time", {"-j", "1"}, nullptr},
        {"side by side", {"-j", "2"}, nullptr},
        {"one thread", {"-j", "1"}, "1"},
        {"budget of the caller kept", {"-j", "3"}, "1"},
    };
    std::map<std::string, std::string> first;
    for (const way& w : ways) {
        SCOPED_TRACE(w.name);
        suite_dir s;
        // Three identical runs per way, so every way converts the same inputs.
        for (const char* r : {"a", "b", "c"})
            s.add({r, std::string("runs/") + r, "K4", "model.TP18", rfw::layout::dp, "g1", "0.1", 10, 12000, 60});
        s.write_suite();
        // The variable is set in the test process so the forked suite inherits it. It is unset
        // right after, so the next way and later tests run without it.
        if (w.budget != nullptr) ::setenv("CSVCONV_THREADS", w.budget, 1);
        const e2e::run_result r = s.suite(w.args);
        ::unsetenv("CSVCONV_THREADS");
        ASSERT_EQ(r.status, 0) << r.out << r.err;
        const std::map<std::string, std::string> files = e2e::files_of(s.dir.path());
        // Guards that the runs are large enough for the test to mean something: the first table
        // must exceed 1.8 MB (120000 × 15 bytes).
        ASSERT_GT(files.at("runs/a/case_001.csv").size(), 120000u * 15);
        // The first way's files are the reference for the other three; the whole map must match,
        // names and contents.
        if (first.empty()) first = files;
        else EXPECT_TRUE(files == first);
    }
}
