/*
 * Checks the reading of a table's kind line: history_quantity gives the quantity of a time-history
 * line, with a note in parentheses after the output code joined on, and "" for other kinds or
 * empty text; is_acceleration_history needs a time-history acceleration, input-motion or
 * base-motion line together with the (L/T**2) unit.
 */
#include "tables/history_kind.h"

#include <gtest/gtest.h>

namespace {

TEST(HistoryKind, QuantityOfTimeHistoriesOnly) {
    EXPECT_EQ(history_quantity("TIME HISTORY --- ACCELERATION, IOUT=NC1=  1"), "ACCELERATION");
    EXPECT_EQ(history_quantity("TIME HISTORY --- ACCELERATION, IOUT=NC1=  9(INPUT MOTION)"), "ACCELERATION(INPUT MOTION)");
    // The extra space before VELOCITY does not reach the result.
    EXPECT_EQ(history_quantity("TIME HISTORY ---  VELOCITY, IOUT=NC1=  2"), "VELOCITY");
    EXPECT_EQ(history_quantity("TIME HISTORY --- STRESS & STRAIN, IOUT=NC1= 41"), "STRESS & STRAIN");
    EXPECT_EQ(history_quantity("FOURIER SPECTRA --- ACCELERATION, IOUT=NC1=  1"), "");
    EXPECT_EQ(history_quantity(""), "");
}

TEST(HistoryKind, AccelerationsAreTranslationsOfTheMotionKinds) {
    struct row {
        const char* kind_line;
        const char* unit;
        bool acceleration;
    };
    // A rotational unit, another quantity, a spectrum line or a line without its IOUT part gives
    // false even with (L/T**2).
    for (const row& r : {row{"TIME HISTORY --- ACCELERATION, IOUT=NC1=  1", "(L/T**2)", true},
                         row{"TIME HISTORY --- ACCELERATION, IOUT=NC1=  9(INPUT MOTION)", "(L/T**2)", true},
                         row{"TIME HISTORY --- BASE MOTION, IOUT=NC1= 10", "(L/T**2)", true},
                         row{"TIME HISTORY --- ACCELERATION, IOUT=NC1=  1", "(RAD/T**2)", false},
                         row{"TIME HISTORY --- VELOCITY, IOUT=NC1=  2", "(L/T)", false},
                         row{"TIME HISTORY --- STRESS, IOUT=NC1= 41", "(L/T**2)", false},
                         row{"FOURIER SPECTRA --- ACCELERATION, IOUT=NC1=  1", "(L/T**2)", false},
                         row{"TIME HISTORY --- ACCELERATION", "(L/T**2)", false}})
        EXPECT_EQ(is_acceleration_history(r.kind_line, r.unit), r.acceleration) << r.kind_line << " " << r.unit;
}

}  // namespace
