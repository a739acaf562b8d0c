// Constant texts of the CSV tables: titles, element names, component labels, direction and model texts.
// Every table is 1-based through `label`; an index outside a table reads as a blank text.
#pragma once

#include <string_view>

#include "text/label_table.h"

// Quantity titles.
inline constexpr std::string_view avd[] = {"ACCELERATION", " VELOCITY   ", "DISPLACEMENT",
                                           "FORCE       ", "STRESS      ", "STRAIN      "};

// Element names.
inline constexpr std::string_view elm[] = {"SOLID   ", "BEAM    ", "SPRING  ", "WATER   ", "SHELL   ",
                                           "JOINTB  ", "JOINTA  ", "DASHP   ", "RIGID   ", "3D SOLID",
                                           "3D BEAM ", "3D SHELL", "SPRING2 "};

// Component labels.
inline constexpr std::string_view el41[] = {"   SIG-X  ", "   SIG-Y  ", "   SIG-Z  ",
                                            "  TAU-XY  ", "  TAU-YZ  ", "  TAU-ZX  "};
// Entry 1 is ten blanks, so label(el42, 1) gives a blank-filled text, not the empty text of an
// index out of range.
inline constexpr std::string_view el42[] = {"          ", "MOMENT-NPI", "MOMENT-NPJ",
                                            " AXIAL-F  ", "SHEAR-F-SV", "SHEAR-F-SH"};
// Each entry here is sixteen characters wide, not the ten of the tables around it; entries 4 and 6
// are blank.
inline constexpr std::string_view el43[] = {"AXIAL(KX)-F     ", "SHEAR-SH(KY)-F  ", "SHEAR-SV(KZ)-F  ",
                                            "                ", "RY(KRY)-MOMENT  ", "                "};
// Entries 2 and 4 are blank, the same positions as in el47, el53 and el54.
inline constexpr std::string_view el46[] = {"  TAU-MAX ", "          ", "   SIG-N  ",
                                            "          ", "  TAU-SV  ", "  TAU-SH  "};
// Blank at entries 2 and 4, like el46.
inline constexpr std::string_view el47[] = {" FORCE-MAX", "          ", "  FORCE-N ",
                                            "          ", " FORCE-SV ", " FORCE-SH "};
// column_label reads this table for iout 61, 62 and 91, with the tens digit of ndrc as the index:
// ndrc 30 picks entry 3, "   EPS-Z  ".
inline constexpr std::string_view el51[] = {"   EPS-X  ", "   EPS-Y  ", "   EPS-Z  ",
                                            "  GAM-XY  ", "  GAM-YZ  ", "  GAM-ZX  "};
// column_label reads this table for iout 63; an index of 2 or 4 gives a blank entry.
inline constexpr std::string_view el53[] = {"  GAM-MAX ", "          ", "   EPS-N  ",
                                            "          ", "  GAM-SV  ", "  GAM-SH  "};
// column_label reads this table for iout 64, with the same blank entries 2 and 4 as el53.
inline constexpr std::string_view el54[] = {" DISP-MAX ", "          ", "  DISP-N  ",
                                            "          ", "  DISP-SV ", "  DISP-SH "};
// Entries 4 and 6 are blank, the same positions as in el43.
inline constexpr std::string_view el55[] = {"   DAMPx  ", "   DAMPy  ", "   DAMPz  ",
                                            "          ", "  DAMPry  ", "          "};
// Twelve entries: the six ending in -I, then the same six ending in -J. label accepts indexes 1 to
// 12 here.
inline constexpr std::string_view el72[] = {"   P1-I   ", "   P2-I   ", "   P3-I   ", "   M1-I   ",
                                            "   M2-I   ", "   M3-I   ", "   P1-J   ", "   P2-J   ",
                                            "   P3-J   ", "   M1-J   ", "   M2-J   ", "   M3-J   "};
// The last entry repeats "M1" as the analysis program writes it.
inline constexpr std::string_view el73[] = {"   N1     ", "   N12    ", "   N2     ",
                                            "   M1     ", "   M12    ", "   M1     "};
// Eleven entries, left-aligned in ten characters, unlike the leading-blank texts of el41 to el73;
// index 12 and above gives blank text.
inline constexpr std::string_view el410[] = {"SIG-X     ", "SIG-Y     ", "SIG-Z     ", "TAU-XY    ",
                                             "TAU-XZ    ", "TAU-YZ    ", "TAU-OCT   ", "TAU-MAX   ",
                                             "SIG-1     ", "SIG-3     ", "SIG-2     "};
// Same eleven positions as el410, with EPS and GAM where el410 has SIG and TAU.
inline constexpr std::string_view el420[] = {"EPS-X     ", "EPS-Y     ", "EPS-Z     ", "GAM-XY    ",
                                             "GAM-XZ    ", "GAM-YZ    ", "GAM-OCT   ", "GAM-MAX   ",
                                             "EPS-1     ", "EPS-3     ", "EPS-2     "};
// The same six quantities as el440 below, ending in -I where el440 ends in -J.
inline constexpr std::string_view el430[] = {"P1-I      ", "P2-I      ", "P3-I      ",
                                             "MOMENT1-I ", "MOMENT2-I ", "MOMENT3-I "};
inline constexpr std::string_view el440[] = {"P1-J      ", "P2-J      ", "P3-J      ",
                                             "MOMENT1-J ", "MOMENT2-J ", "MOMENT3-J "};
inline constexpr std::string_view el450[] = {"N1        ", "N12       ", "N2        ",
                                             "MOMENT-1  ", "MOMENT-12 ", "MOMENT-2  "};
inline constexpr std::string_view el460[] = {"PX        ", "PY        ", "PZ        ",
                                             "MOMENT-X  ", "MOMENT-Y  ", "MOMENT-Z  "};
inline constexpr std::string_view el470[] = {"DISP-X    ", "DISP-Y    ", "DISP-Z    ",
                                             "ROT-X     ", "ROT-Y     ", "ROT-Z     "};
// Nine entries, as many as xy48.
inline constexpr std::string_view el480[] = {"SIG-XX    ", "SIG-YY    ", "SIG-ZZ    ",
                                             "TAU-XY    ", "TAU-XZ    ", "TAU-YZ    ",
                                             "SHEAR-1   ", "SHEAR-2   ", "NORMAL    "};
// Entries 4 to 6 repeat the directions of entries 1 to 3, with EPS and GAM in place of SIG and
// TAU.
inline constexpr std::string_view ela41[] = {"SIG-R     ", "SIG-Z     ", "TAU-RZ    ",
                                             "EPS-R     ", "EPS-Z     ", "GAM-RZ    "};
// Entries 4 to 6 repeat the directions of entries 1 to 3, as the strain half.
inline constexpr std::string_view ela461[] = {"SIG-T     ", "TAU-RT    ", "TAU-ZT    ",
                                              "EPS-T     ", "GAM-RT    ", "GAM-ZT    "};
inline constexpr std::string_view ela42[] = {"MOM-MERI  ", "MOM-CIRC  ", "MOM-CROSS ",
                                             "F-MERI    ", "F-CIRC    ", "F-CROSS   "};
// Unlike its neighbours, this table has no repeated half: four moment texts, then two force texts.
inline constexpr std::string_view ela43[] = {"MOM-RI    ", "MOM-TI    ", "MOM-RJ    ",
                                             "MOM-TJ    ", "F-AXIAL   ", "F-SHEAR   "};
inline constexpr std::string_view ela44[] = {"F-R       ", "F-T       ", "F-Z       ",
                                             "MOM-R     ", "MOM-T     ", "MOM-Z     "};

// Direction texts.
inline constexpr std::string_view xyz[] = {"X", "Y", "Z", "RX", "RY", "RZ"};
// The same six texts as xyz, held as a table of its own.
inline constexpr std::string_view xy43[] = {"X", "Y", "Z", "RX", "RY", "RZ"};
// Entries 4 to 6 are the pair directions XY, YZ, ZX, where xyz has rotations.
inline constexpr std::string_view xy41[] = {"X", "Y", "Z", "XY", "YZ", "ZX"};
// Entry 1 is the empty text, so label(xy42, 1) and an index out of range both give an empty text.
inline constexpr std::string_view xy42[] = {"", "RI", "RJ", "N", "SV", "SH"};
// Entries 1, 2 and 4 are empty.
inline constexpr std::string_view xy46[] = {"", "", "N", "", "SV", "SH"};
// Entries 4 to 6 repeat entries 1 to 3.
inline constexpr std::string_view xy73[] = {"XX", "XY", "YY", "XX", "XY", "YY"};
// Nine entries; indexes 7 to 9 give SH1, SH2 and N.
inline constexpr std::string_view xy48[] = {"XX", "YY", "ZZ", "RZ", "RY", "RX", "SH1", "SH2", "N"};
// Entries 4 to 6 repeat entries 1 to 3, as do xya461, xya42 and xya44.
inline constexpr std::string_view xya41[] = {"R", "Z", "RZ", "R", "Z", "RZ"};
inline constexpr std::string_view xya461[] = {"T", "RT", "ZT", "T", "RT", "ZT"};
inline constexpr std::string_view xya42[] = {"ME", "CI", "CR", "ME", "CI", "CR"};
// Six distinct texts, one for each entry of ela43.
inline constexpr std::string_view xya43[] = {"RI", "TI", "RJ", "TJ", "AX", "SH"};
inline constexpr std::string_view xya44[] = {"R", "T", "Z", "R", "T", "Z"};

// Model texts.
inline constexpr std::string_view ff[] = {"FEM  ", "     ", "     ", "LEFT ", "RIGHT"};
