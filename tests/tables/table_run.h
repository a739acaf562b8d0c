// Builds one request and its gathered columns in memory and runs the table writer on a temp file.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/run_binary.h"
#include "tables/column_texts.h"
#include "tables/write_table.h"

struct column {
    int nond = 0, nonb = 0, ndrc = 0, nmdl = 1;
    double dump = 0;
};

struct table_run {
    com_val_csv com;
    gathered g;

    table_run(const std::string& flag, const std::string& nameh, int iout, int kop = 0) {
        com.flag = flag;
        com.req.resize(1);
        com.r(1).iout = iout;
        com.r(1).kop = kop;
        com.r(1).title = "T";
        g.nameh = nameh;
    }

    void add(column c, std::vector<float> b = {}, std::vector<float> im = {}) {
        int k = ++com.r(1).nps;
        com.item(k, 1) = output_item{c.nond, c.nonb, c.ndrc, c.nmdl, c.dump};
        g.nwt.push_back(k);
        g.b.push_back(std::move(b));
        g.c.push_back(std::move(im));
        com.nwts = static_cast<int>(g.nwt.size());
    }

    // Composes the column texts as the reader does, writes the table, returns the file text.
    std::string text() {
        static int serial = 0;
        auto path = std::filesystem::temp_directory_path() /
                    ("tables_" + std::to_string(::getpid()) + "_" + std::to_string(++serial) + ".csv");
        if (com.csv101.open_write(path.string()) != 0) return "cannot open " + path.string();
        column_texts(com, 1, g);
        write_table(com, 1, g);
        com.csv101.close_keep();
        std::ifstream in(path);
        std::stringstream ss;
        ss << in.rdbuf();
        std::filesystem::remove(path);
        return ss.str();
    }

    std::vector<std::string> lines() { return e2e::lines_of(text()); }
};
