// The shared run state: what the stages hand on to each other, filled in stage order.
#pragma once

#include <iostream>
#include <string>
#include <vector>

#include "results/record_file.h"
#include "results/set_index.h"
#include "run/progress.h"
#include "run/removal_file.h"
#include "run/text_file.h"

// One output item of a request (one data line after OUTD).
struct output_item {
    int nond = 0;     // node or element number
    int nonb = 0;     // second number
    int ndrc = 0;     // direction or component code
    int nmdl = 0;     // model number
    double dump = 0;  // damping of the SPEC curve to pick
};

// The key of the data set item `it` of kind `iout` asks for (its damping goes beside it).
inline set_key key_of(int iout, const output_item& it) { return {iout, it.ndrc, it.nmdl, it.nond, it.nonb}; }

// One conversion request (one CONT block).
struct output_request {
    int iout = 0;       // kind code of the sets asked for: 1 accelerations, 11 their spectra, 41 solid stresses ...
    int nps = 0;        // number of items
    int kop = 0;        // frequency tables: 0 amplitude, 1 amplitude and phase, 2 real and imaginary parts
    std::string title;  // up to 96 characters, trailing blanks removed
    float fact = 1.0f;  // factor on every value of the tables
    int icalf = 0;      // FPAC: 1 Fourier amplitude, 2 power, 3 auto-correlation; else none
    double band = 0;    // FPAC: band width of the spectral window in Hz (0 none, negative 0.4)
    int iwotf = 0;      // FPAC: 1 removes the main table (of accelerations only with iwote 1 too)
    int icale = 0;      // ERES: 1 absolute acceleration ... 5 pseudo displacement; else none
    int npnt = 0;       // ERES: number of periods
    int ndev = 0;       // ERES: period spacing, 0 logarithmic, 1 even
    double damp = 0;    // ERES: damping ratio
    double tsts = 0;    // ERES: first period
    double tend = 0;    // ERES: last period
    int iwote = 0;      // ERES: 1, with iwotf 1, removes the main table of accelerations
    // Item i at [i-1]: npsmax entries in a fresh row, the nps read in a row of the control reader.
    std::vector<output_item> items = std::vector<output_item>(999);

    // Does the request get an _fpac table (motions and input motions) or an _eres table
    // (accelerations)? The driver opens the file and the follow-up fills it on this one answer.
    bool wants_fpac() const { return (iout < 4 || iout == 9 || iout == 10) && icalf >= 1 && icalf <= 3; }
    bool wants_eres() const { return icale >= 1 && icale <= 5 && iout == 1; }
};

struct com_val_csv {
    static constexpr int npsmax = 999;
    static constexpr int idel = 1;
    static constexpr float vrnum = 1.7f;
    static constexpr const char* mkdate = "(2018/11/22)";

    std::string flag = "K4";      // flavour, trailing blanks removed
    std::string sinpom_name0;     // input data file name as typed (at most 256 characters)
    std::string sinpom_name;      // input stem
    std::string rslt_name;        // result stem
    bool ltp18 = false;
    bool ltp19 = false;
    bool lu07 = false;
    bool no_result_file = false;  // the dialogue found none of the result files: the run's status is 1
    int listed_error = 0;         // the first numbered error that only the list file holds
    int krd18 = 0;
    int krd19 = 0;
    int cont = 0;
    int nsize = 0;
    int nwts = 0;
    int nhdg = 0;

    // Request table, request n at req[n-1].
    std::vector<output_request> req;
    // Period list of the last response-spectrum request, per[i-1] = period i.
    std::vector<double> per;

    // Units: 77 list file; 18, 19, 7 result files; 101, 102, 103 CSV files of the current request;
    // 11 an earlier output being removed.
    text_file lst;
    record_file tp18, tp19, u07;
    set_index ix18, ix19, ix07;  // data sets of units 18, 19, 7, walked by the first request reading them
    text_file csv101, csv102, csv103;
    removal_file u11;

    // Console; the program's own streams unless a test sets others.
    std::istream* con_in = &std::cin;
    std::ostream* con_out = &std::cout;
    // Options of the command line, in order.
    std::vector<std::string> args;
    // Names given on the command line: they answer the dialogue's questions in order.
    std::vector<std::string> answers;
    // Progress of the current request; no meter unless the entry attaches one.
    progress prog;

    output_request& r(int n) { return req[static_cast<std::size_t>(n - 1)]; }
    const output_request& r(int n) const { return req[static_cast<std::size_t>(n - 1)]; }
    // Item i (1 to npsmax) of request n. A row of the control reader holds only its nps items:
    // others read as blank, and writing one makes room for it.
    output_item& item(int i, int n) {
        std::vector<output_item>& v = r(n).items;
        if (v.size() < static_cast<std::size_t>(i)) v.resize(static_cast<std::size_t>(i));
        return v[static_cast<std::size_t>(i - 1)];
    }
    const output_item& item(int i, int n) const {
        static const output_item blank{};
        const std::vector<output_item>& v = r(n).items;
        return v.size() < static_cast<std::size_t>(i) ? blank : v[static_cast<std::size_t>(i - 1)];
    }
    bool is(const char* f) const { return flag == f; }
};
