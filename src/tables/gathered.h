// What the table writer is handed: the columns of one request, gathered from the result files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct gathered {
    std::string nameh;                      // "WAVE", "SPEC", "FOUR" or "AMPL"; empty when nothing was found
    int nsize2 = 0;                         // rows of every column
    std::vector<int> nwt;                   // column j shows item nwt[j-1] (1-based item index)
    std::vector<std::vector<float>> b, c;   // values of column j: b[j-1][i-1], c[j-1][i-1]
    // Time-history columns read in place instead of b: column j holds the floats of in_file[j-1]
    // (bytes of the result file, mapped while it is open; at most nsize2 values, zeros after).
    // Copying 4-byte values out of a large file costs more than reading them where they lie.
    std::vector<std::string_view> in_file;
    std::vector<float> ph1;                 // frequencies of the last FOUR/AMPL set (single-precision flavours)
    std::vector<std::string> dir;           // direction text of column j (trailing blanks removed)
    std::vector<std::string> ffs;           // model text of column j (trailing blanks removed)
    // From the size record of the set of the last item found.
    double dt = 0;
    int nsize = 0;
    int n2 = 1, n3 = 0, ifstp = 0;
};
