// Target spectra of the code check: the elastic spectrum of EN 1998-1, the MCE_R shape of
// ASCE 7-16, or the points of a file. Periods in s, spectral accelerations in g, 5 % damping.
#pragma once

#include <string>
#include <vector>

enum class target_kind { file, ec8, asce7 };

struct target_spectrum {
    target_kind kind = target_kind::file;
    std::string text;                  // as given to --target
    std::string path;                  // file: the file
    std::vector<double> period, sa;    // file: its points, periods rising
    int type = 1;                      // ec8: spectrum type 1 or 2
    char ground = 'A';                 // ec8: ground type A to E
    double ag = 0;                     // ec8: design ground acceleration on type A ground, g
    double s = 0, tb = 0, tc = 0, td = 0;  // ec8: the standard values of type and ground
    double sms = 0, sm1 = 0, tl = 0;   // asce7: g, g and s
};

// The EN 1998-1 spectrum of type 1 or 2 on ground A-E with its standard S, TB, TC, TD.
target_spectrum ec8_target(int type, char ground, double ag);
// The ASCE 7-16 shape of SMS, SM1 and TL.
target_spectrum asce7_target(double sms, double sm1, double tl);

// Sa (g) of a code shape at period t (s). Beyond 4 s the EN 1998-1 spectrum goes on as TC*TD/T^2.
double target_sa(const target_spectrum& ts, double t);

// The periods where a code shape changes its formula: TB, TC, TD, or T0, TS, TL.
std::vector<double> corner_periods(const target_spectrum& ts);
