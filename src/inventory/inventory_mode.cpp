#include "inventory/inventory_mode.h"

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>

#include "inventory/flavour_hint.h"
#include "inventory/inventory_listing.h"
#include "inventory/request_cards.h"
#include "results/record_file.h"
#include "run/file_names.h"
#include "results/result_probe.h"

namespace {

// Unit of a result file under the flavour, from its name as a run names it: 18, 19, 7, or 0.
int unit_of_file(std::string_view flag, const std::string& name) {
    const result_names r = result_file_names(flag, result_stem(flag, name));
    if (r.use18 && name == r.n18) return 18;
    if (r.use19 && name == r.n19) return 19;
    if (r.use07 && name == r.n07) return 7;
    return 0;
}

// The standard-error lines of a file that is not whole, saying what its listing shows: where the
// listing ends, and which sets before that are broken.
std::string faults_of(const std::string& name, const file_survey& fs) {
    std::string s;
    const listed_set* first = fs.broken != 0 ? &fs.sets[fs.first_broken - 1] : nullptr;
    // A set broken where reading stopped is told by the stop.
    if (first != nullptr && (!fs.stopped || fs.broken_at < fs.stop)) {
        s += "csvconv: " + name + ": set " + std::to_string(fs.first_broken) + " (" + std::string(first->h.name) +
             ") is broken: its value records from byte " + std::to_string(fs.broken_at) +
             " do not hold the nsize " + std::to_string(first->h.nsize) + " values its size record counts";
        if (fs.broken > 1) s += "; " + std::to_string(fs.broken) + " sets broken in all";
        s += '\n';
    }
    if (fs.stopped) s += "csvconv: " + name + ": reading stopped at byte " + std::to_string(fs.stop) + '\n';
    return s;
}

struct surveyed {
    std::string name;
    record_file f;
    int open_status = 0;
    reach_context c;
    file_survey survey;
    std::vector<set_request> requests;
};

using surveyed_files = std::vector<std::unique_ptr<surveyed>>;

// The file behind a name, to know a file given twice under one name or two.
struct file_id {
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const file_id&) const = default;
};

file_id id_of(const std::string& name) {
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0) return {};
    return {st.st_dev, st.st_ino};
}

// Opens every file into `all`, once each, then walks each in turn and hands it to `use`. A missing
// file or one that breaks is reported on `err` and gives status 1; otherwise 0.
int each_file(std::string_view flag, const std::vector<std::string>& files, std::ostream& err, surveyed_files& all,
              const std::function<void(surveyed&)>& use) {
    int krd = 0;
    std::vector<file_id> seen;
    std::string run_stem;  // a run reads the files of one stem: that of the first file it would read
    int run_file = 0;  // its number on the command line, from 1
    for (std::size_t k = 0; k < files.size(); ++k) {
        const std::string& name = files[k];
        const file_id id = id_of(name);
        if (id != file_id{} && std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
        seen.push_back(id);
        auto& s = *all.emplace_back(std::make_unique<surveyed>());
        s.name = name;
        s.open_status = s.f.open(name);
        s.c.unit = unit_of_file(flag, name);
        if (s.open_status != 0 || s.c.unit == 0) continue;
        const std::string stem = result_stem(flag, name);
        if (run_file == 0) {
            run_stem = stem;
            run_file = static_cast<int>(k) + 1;
        } else if (stem != run_stem) {
            s.c.stem_file = run_file;
        }
        // The long size record of one unit-18 or unit-19 file holds for every file of a run.
        if (s.c.unit == 18 || s.c.unit == 19) krd |= probe_krd(s.f.bytes());
    }
    int status = 0;
    for (auto& p : all) {
        surveyed& s = *p;
        if (s.open_status != 0) {
            err << "csvconv: cannot open " << s.name << ": " << open_failure_text(s.open_status) << '\n';
            status = 1;
            continue;
        }
        s.c.flag = flag;
        s.c.lay = layout_of(flag, krd != 0);
        s.survey = survey_file(s.f.bytes(), s.c.lay, s.c.index);
        s.c.survey = &s.survey;
        s.requests = requests_for(s.c);
        const std::string faults = faults_of(s.name, s.survey);
        const std::string hint = faults.empty() ? std::string() : flavour_hint(s.name, s.f.bytes(), flag, s.survey);
        use(s);
        err << faults << hint;
        if (!faults.empty()) status = 1;
    }
    return status;
}

}  // namespace

int inventory_mode(std::string_view flag, const std::vector<std::string>& files, std::ostream& out,
                   std::ostream& err) {
    surveyed_files all;
    return each_file(flag, files, err, all, [&](surveyed& s) {
        write_listing(out, s.name, s.f.bytes().size(), s.c, s.requests);
        out.flush();
        // The listing is written: free the file's sets before the next one.
        s.requests = {};
        s.survey = {};
        s.c.index = {};
    });
}

int cards_mode(std::string_view flag, const std::vector<std::string>& files, std::ostream& out,
               std::ostream& err) {
    surveyed_files all;
    std::vector<surveyed_file> listed;
    int status = each_file(flag, files, err, all,
                           [&](surveyed& s) { listed.push_back({s.name, &s.c, &s.requests}); });
    write_cards(out, flag, listed);
    return status;
}
