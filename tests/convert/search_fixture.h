// A request searched in result files held in memory, with its list file read back.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "result_writer.h"
#include "convert/prt_csv.h"

// status is the return of gather_items, nwts the count left in com after the run, list the text of
// the list file and g the gathered columns.
struct search_run {
    int status = 0;
    int nwts = 0;
    std::string list;
    gathered g;
};

class search_case {
public:
    // One request slot is made so that request can fill com_.r(1).
    explicit search_case(std::string flag = "K4") {
        com_.flag = std::move(flag);
        com_.req.resize(1);
    }

    // Unit 18, 19 or 7 holds `bytes` (its presence flag is set).
    search_case& file(int unit, std::string bytes) {
        bytes_[slot(unit)] = std::move(bytes);
        // Any unit other than 18 or 19 is taken as unit 7.
        record_file& f = unit == 18 ? com_.tp18 : unit == 19 ? com_.tp19 : com_.u07;
        (unit == 18 ? com_.ltp18 : unit == 19 ? com_.ltp19 : com_.lu07) = true;
        // The file is opened on the string stored in bytes_, which lives as long as the case.
        f.open_bytes(bytes_[slot(unit)]);
        return *this;
    }
    search_case& krd(int k18, int k19) {
        com_.krd18 = k18;
        com_.krd19 = k19;
        return *this;
    }
    search_case& request(int iout, const std::vector<output_item>& items) {
        output_request& r = com_.r(1);
        r.iout = iout;
        r.nps = static_cast<int>(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) r.items[i] = items[i];
        return *this;
    }

    search_run run() {
        static int counter = 0;
        auto path = std::filesystem::temp_directory_path() /
                    ("item_search_" + std::to_string(::getpid()) + "_" + std::to_string(++counter) + ".lst");
        com_.lst.open_write(path.string());
        search_run r;
        r.status = gather_items(com_, 1, r.g);
        copy_in_file_columns(r.g);
        r.nwts = com_.nwts;
        // The list file is closed before it is read back, then removed.
        com_.lst.close_keep();
        std::ifstream in(path);
        std::stringstream ss;
        ss << in.rdbuf();
        r.list = ss.str();
        std::filesystem::remove(path);
        return r;
    }

    com_val_csv& com() { return com_; }

private:
    // 18 maps to 0, 19 to 1 and anything else to 2.
    static int slot(int unit) { return unit == 18 ? 0 : unit == 19 ? 1 : 2; }
    com_val_csv com_;
    std::string bytes_[3];
};

inline output_item item(int nond, int nonb, int ndrc, int nmdl, double dump = 0) {
    output_item it;
    it.nond = nond;
    it.nonb = nonb;
    it.ndrc = ndrc;
    it.nmdl = nmdl;
    it.dump = dump;
    return it;
}
