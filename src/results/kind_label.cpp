/*
 * Builds the display label of a data-set kind code. An entry in flavour_labels for the trimmed
 * flag and the code wins. Otherwise codes 9 and 10 have fixed labels. A code from 1 to 39 joins a
 * quantity word, chosen by its last digit, with a set word, chosen by its tens group. A code of 40
 * or more is looked up in element_kinds, which gives an element word, a quantity word and a set
 * word. If any word is missing, the label is empty.
 */
#include "results/kind_label.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "text/fields.h"
#include "text/label_table.h"

namespace {

// Indexed by the last digit of a code below 40 and by the ii column of element_kinds; two
// positions hold the same word.
constexpr std::array<std::string_view, 8> nac = {"ACCELE", "VELOCI", "DISPLA", "FORCE",
                                                 "FORCE",  "STRESS", "STRAIN", "INPACC"};
// Indexed by the tens group of a code below 40 and by the jj column of element_kinds.
constexpr std::array<std::string_view, 4> nty = {"WAVE", "SPEC", "FOUR", "AMPL"};
// Indexed by the kk column of element_kinds.
constexpr std::array<std::string_view, 13> elm = {"SOLID",  "BEAM",     "SPRING",  "WATER",    "SHELL",
                                                  "JOINTB", "JOINTA",   "DASHP",   "RIGID",    "3D SOLID",
                                                  "3D BEAM", "3D SHELL", "SPRING2"};

// Element kinds: iout -> element (elm), quantity (nac), kind (nty).
struct element_kind {
    // kk, ii and jj are the indices into elm, nac and nty, in that order.
    int iout, kk, ii, jj;
};
// Each row gives its code's three words; for example {52, 5, 7, 1} takes elm index 5, nac index 7
// and nty index 1.
constexpr element_kind element_kinds[] = {
    {41, 1, 6, 1},  {42, 2, 6, 1},  {43, 3, 6, 1},  {44, 4, 6, 1},  {45, 5, 6, 1},  {46, 6, 6, 1},
    {47, 7, 6, 1},  {51, 1, 7, 1},  {52, 5, 7, 1},  {53, 6, 7, 1},  {54, 7, 7, 1},  {55, 8, 6, 1},
    {56, 9, 6, 1},  {61, 1, 7, 4},  {62, 5, 7, 4},  {63, 6, 7, 4},  {64, 7, 7, 4},  {71, 10, 6, 1},
    {72, 11, 6, 1}, {73, 12, 6, 1}, {74, 13, 6, 1}, {81, 10, 7, 1}, {91, 10, 7, 4},
};

// Labels a flavour gives some kinds instead of the built ones.
struct flavour_label {
    std::string_view flag;
    int iout;
    std::string_view label;
};
// An entry applies only when both its flag and its code equal the ones asked for; the first entry
// in this order that applies is used.
constexpr flavour_label flavour_labels[] = {
    {"QEN", 4, "RELATIVE-DISPLACEMENT WAVE"},
    {"QEN", 42, "SOLID COMPLEX-STRESS WAVE"},
    {"TESK", 10, " ACCELE WAVE IN BASE"},
    {"TESK", 42, "SOLID STRAIN WAVE"},
    {"TESK", 43, "BEAM-I FORCE & MOMENT WAVE"},
    {"TESK", 44, "BEAM-J FORCE & MOMENT WAVE"},
    {"TESK", 45, "SHELL FORCE & MOMENT WAVE"},
    {"TESK", 46, "SPRING FORCE & MOMENT WAVE"},
    {"TESK", 47, "SPRING RLDIS & ANGLE WAVE"},
    {"TESK", 48, "JOINT STRESS WAVE"},
    {"KVAD", 41, "STRESS AND STRAIN WAVE"},
    {"LURO", 41, "STRESS AND STRAIN WAVE"},
    {"VORLE", 41, "STRESS AND STRAIN WAVE"},
};

// The words joined by blanks; blank when any of them is missing from its table.
std::string joined(std::initializer_list<std::string_view> words) {
    std::string s;
    for (std::string_view w : words) {
        // A single missing word empties the whole label instead of leaving a gap.
        if (w.empty()) return {};
        if (!s.empty()) s += ' ';
        s += w;
    }
    return s;
}

std::string built_label(int iout) {
    // Codes 9 and 10 are tested before the digit rule below, which would otherwise build them.
    if (iout == 9) return "INPUT MOTION";
    if (iout == 10) return "BASE MOTION";
    if (iout < 40) {
        // Zero and negative codes have no label.
        if (iout < 1) return {};
        // For code 23, the quantity index is 23 % 10 = 3 and the set index is (23 - 1) / 10 + 1 =
        // 3. For code 30, the quantity index is 0.
        return joined({label(nac, iout % 10), label(nty, (iout - 1) / 10 + 1)});
    }
    // A linear search; any code of 40 or more that is not in the table gets an empty label.
    for (const element_kind& e : element_kinds)
        if (e.iout == iout) return joined({label(elm, e.kk), label(nac, e.ii), label(nty, e.jj)});
    return {};
}

}  // namespace

std::string kind_label(int iout, const std::string& flag) {
    // Trailing blanks are trimmed, so a blank-padded flag such as "TESK  " still finds its
    // entries.
    std::string_view f = txt::rtrim(flag);
    for (const flavour_label& l : flavour_labels)
        if (l.flag == f && l.iout == iout) return std::string(l.label);
    return built_label(iout);
}
