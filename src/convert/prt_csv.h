// Per-request result reading and table writing.
#pragma once

#include <string>
#include <vector>

#include "run/com_val_csv.h"

// The columns of one request, gathered from the result files.
struct gathered {
    std::string nameh;                      // "WAVE", "SPEC", "FOUR" or "AMPL"; empty when nothing was found
    int nsize2 = 0;                         // rows of every column
    std::vector<int> nwt;                   // column j shows item nwt[j-1] (1-based item index)
    std::vector<std::vector<float>> b, c;   // values of column j: b[j-1][i-1], c[j-1][i-1]
    std::vector<float> ph1;                 // frequencies of the last FOUR/AMPL set (single-precision flavours)
    std::vector<std::string> dir;           // direction text of column j (trailing blanks removed)
    std::vector<std::string> ffs;           // model text of column j (trailing blanks removed)
    // From the size record of the set of the last item found.
    double dt = 0;
    int nsize = 0;
    int n2 = 1, n3 = 0, ifstp = 0;
};

// Gathers, tabulates and follows up request n; returns 0 or the failing status.
int prt_csv(com_val_csv& com, int n);

// Finds every item of request n in the result files, writes the item lines to the list file,
// fills `g` and com.nwts (with the column texts). Returns 0 or the failing status (message written).
int gather_items(com_val_csv& com, int n, gathered& g);

// Fills g.dir and g.ffs for the columns of g.nwt.
void column_texts(const com_val_csv& com, int n, gathered& g);

// Writes the main CSV table (unit 101) of request n from `g`.
void write_table(com_val_csv& com, int n, gathered& g);

// After a time-history table: the _fpac and _eres tables the request asks for. Returns 0 or a status.
int spectral_followup(com_val_csv& com, int n, const gathered& g);
