/*
 * Checks kind_label against a table of expected labels for each iout under each flavour flag. K4
 * gives the built labels. The other flags replace some of them and fall back to the built label
 * where they have no entry of their own. Numbers outside the tables give an empty string.
 */
#include <gtest/gtest.h>

#include "results/kind_label.h"

namespace {

// One expectation: a flavour flag, an iout number and the exact label, spaces included.
struct label_case {
    const char* flag;
    int iout;
    const char* label;
};

TEST(KindLabel, EveryKindAndFlavour) {
    // Under K4 the suffix follows the number's range: WAVE up to 10, SPEC 11 to 18, FOUR 21 to 26,
    // AMPL 31 to 38. Iout 4 and 5 share FORCE WAVE. The gaps at 19, 20, 30, 39, 40, 48 and 57 give
    // empty labels.
    const label_case cases[] = {
        {"K4", 1, "ACCELE WAVE"},
        {"K4", 2, "VELOCI WAVE"},
        {"K4", 3, "DISPLA WAVE"},
        {"K4", 4, "FORCE WAVE"},
        {"K4", 5, "FORCE WAVE"},
        {"K4", 6, "STRESS WAVE"},
        {"K4", 7, "STRAIN WAVE"},
        {"K4", 8, "INPACC WAVE"},
        {"K4", 9, "INPUT MOTION"},
        {"K4", 10, "BASE MOTION"},
        {"K4", 11, "ACCELE SPEC"},
        {"K4", 13, "DISPLA SPEC"},
        {"K4", 18, "INPACC SPEC"},
        {"K4", 21, "ACCELE FOUR"},
        {"K4", 26, "STRESS FOUR"},
        {"K4", 31, "ACCELE AMPL"},
        {"K4", 38, "INPACC AMPL"},
        {"K4", 41, "SOLID STRESS WAVE"},
        {"K4", 42, "BEAM STRESS WAVE"},
        {"K4", 43, "SPRING STRESS WAVE"},
        {"K4", 44, "WATER STRESS WAVE"},
        {"K4", 45, "SHELL STRESS WAVE"},
        {"K4", 46, "JOINTB STRESS WAVE"},
        {"K4", 47, "JOINTA STRESS WAVE"},
        {"K4", 51, "SOLID STRAIN WAVE"},
        {"K4", 52, "SHELL STRAIN WAVE"},
        {"K4", 53, "JOINTB STRAIN WAVE"},
        {"K4", 54, "JOINTA STRAIN WAVE"},
        {"K4", 55, "DASHP STRESS WAVE"},
        {"K4", 56, "RIGID STRESS WAVE"},
        {"K4", 61, "SOLID STRAIN AMPL"},
        {"K4", 62, "SHELL STRAIN AMPL"},
        {"K4", 63, "JOINTB STRAIN AMPL"},
        {"K4", 64, "JOINTA STRAIN AMPL"},
        {"K4", 71, "3D SOLID STRESS WAVE"},
        {"K4", 72, "3D BEAM STRESS WAVE"},
        {"K4", 73, "3D SHELL STRESS WAVE"},
        {"K4", 74, "SPRING2 STRESS WAVE"},
        {"K4", 81, "3D SOLID STRAIN WAVE"},
        {"K4", 91, "3D SOLID STRAIN AMPL"},
        // Flavour replacements, and the built label where a flavour has none.
        {"QEN", 4, "RELATIVE-DISPLACEMENT WAVE"},
        {"QEN", 42, "SOLID COMPLEX-STRESS WAVE"},
        {"QEN", 41, "SOLID STRESS WAVE"},
        {"TESK", 10, " ACCELE WAVE IN BASE"},
        {"TESK", 9, "INPUT MOTION"},
        {"TESK", 42, "SOLID STRAIN WAVE"},
        {"TESK", 43, "BEAM-I FORCE & MOMENT WAVE"},
        {"TESK", 44, "BEAM-J FORCE & MOMENT WAVE"},
        {"TESK", 45, "SHELL FORCE & MOMENT WAVE"},
        {"TESK", 46, "SPRING FORCE & MOMENT WAVE"},
        {"TESK", 47, "SPRING RLDIS & ANGLE WAVE"},
        {"TESK", 48, "JOINT STRESS WAVE"},
        {"TESK", 41, "SOLID STRESS WAVE"},
        {"KVAD", 41, "STRESS AND STRAIN WAVE"},
        {"LURO", 41, "STRESS AND STRAIN WAVE"},
        {"VORLE", 41, "STRESS AND STRAIN WAVE"},
        {"VORLE", 42, "BEAM STRESS WAVE"},
        {"KVAD", 4, "FORCE WAVE"},
        // Outside the tables.
        {"K4", 0, ""},
        {"K4", -1, ""},
        {"K4", 19, ""},
        {"K4", 20, ""},
        {"K4", 30, ""},
        {"K4", 39, ""},
        {"K4", 40, ""},
        {"K4", 48, ""},
        {"K4", 57, ""},
        {"K4", 92, ""},
        {"K4", 100, ""},
    };
    // The flag and number go into the failure message, so each failing row names itself.
    for (const label_case& c : cases)
        EXPECT_EQ(kind_label(c.iout, c.flag), c.label) << c.flag << ' ' << c.iout;
}

}  // namespace
