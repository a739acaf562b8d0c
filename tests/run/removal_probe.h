// The plain removal of earlier outputs, kept as the yardstick of the one that reads the folder:
// every one of the 10,989 names is opened for reading and closed with delete, in order.
#pragma once

#include <string>

#include "run/stages.h"

namespace probe {

inline std::string three_digits(int n) {
    return {static_cast<char>('0' + n / 100), static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

inline int remove_one(com_val_csv& com, const std::string& name) {
    utpfls(com, name, 11, 6);
    const int st = utpfls(com, name, 11, 2);
    if (st != 0) errcmn_set(com, 1010, file_message(name, st));
    return st;
}

inline int remove_earlier_outputs(com_val_csv& com, const std::string& stem) {
    for (int n = 1; n <= 999; ++n) {
        const std::string base = stem + "_" + three_digits(n);
        if (int st = remove_one(com, base + ".csv")) return st;
        for (char j = '1'; j <= '5'; ++j) {
            if (int st = remove_one(com, base + "_fpac" + j + ".csv")) return st;
            if (int st = remove_one(com, base + "_eres" + j + ".csv")) return st;
        }
    }
    return 0;
}

}  // namespace probe
