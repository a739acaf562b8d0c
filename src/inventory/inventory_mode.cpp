#include "inventory/inventory_mode.h"

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>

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

struct surveyed {
    std::string name;
    record_file f;
    int open_status = 0;
    reach_context c;
    file_survey survey;
    std::vector<set_request> requests;
};

using surveyed_files = std::vector<std::unique_ptr<surveyed>>;

// Opens every file into `all`, then walks each in turn and hands it to `use`. A missing file or
// one that breaks is reported on `err` and gives status 1; otherwise 0.
int each_file(std::string_view flag, const std::vector<std::string>& files, std::ostream& err, surveyed_files& all,
              const std::function<void(surveyed&)>& use) {
    int krd = 0;
    for (const std::string& name : files) {
        auto& s = *all.emplace_back(std::make_unique<surveyed>());
        s.name = name;
        s.open_status = s.f.open(name);
        s.c.unit = unit_of_file(flag, name);
        // The long size record of one unit-18 or unit-19 file holds for every file of a run.
        if (s.open_status == 0 && (s.c.unit == 18 || s.c.unit == 19)) krd |= probe_krd(s.f.bytes());
    }
    int status = 0;
    for (auto& p : all) {
        surveyed& s = *p;
        if (s.open_status != 0) {
            err << "csvconv: cannot open " << s.name << ": " << std::strerror(s.open_status) << '\n';
            status = 1;
            continue;
        }
        s.c.flag = flag;
        s.c.lay = layout_of(flag, krd != 0);
        s.survey = survey_file(s.f.bytes(), s.c.lay, s.c.index);
        s.c.survey = &s.survey;
        s.requests = requests_for(s.c);
        const bool whole = s.survey.whole;
        const std::size_t stop = s.survey.stop;
        use(s);
        if (!whole) {
            err << "csvconv: " << s.name << ": reading stopped at byte " << stop << '\n';
            status = 1;
        }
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
