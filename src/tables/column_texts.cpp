/*
 * Works out the direction text and the model text of each column of a gathered table. column_texts
 * reads the output code of entry n, then the component and model numbers of the item behind each
 * column index in g.nwt. The component goes to one of four rule sets, chosen by whether the table
 * name is AMPL, whether the flavour is K4, and whether the component lies in 1 to 6. The direction
 * is cut to 4 characters for g.dir and the model text to 5 for g.ffs.
 */
#include "tables/column_texts.h"

#include <string>

#include "tables/label_tables.h"
#include "text/fields.h"

namespace {

bool is_any(int v, std::initializer_list<int> set) {
    for (int s : set)
        if (v == s) return true;
    return false;
}

// The first w characters of s, trailing blanks removed.
std::string cut(std::string_view s, std::size_t w) { return std::string(txt::rtrim(s.substr(0, w))); }

std::string joined(std::string_view a, std::string_view b) {
    std::string s(txt::rtrim(a));
    s += '/';
    s += txt::rtrim(b);
    return s;
}

// Transfer functions: input direction / output direction, from the two digits of the component.
std::string ampl_dir(const com_val_csv& com, int iout, int c) {
    // The component packs two digits: c = 21 splits into d = 2 and e = 1. Under KVAD a 2 in either
    // digit reads as 3, and under LURO a 1 reads as 2, before the lookup.
    int d = c / 10;
    int e = c % 10;
    if (com.is("KVAD")) {
        if (d == 2) d = 3;
        if (e == 2) e = 3;
    } else if (com.is("LURO")) {
        if (d == 1) d = 2;
        if (e == 1) e = 2;
    }
    // The label table of the first digit depends on iout; the second digit always uses xyz.
    if (is_any(iout, {61, 62, 91})) return joined(label(xy41, d), label(xyz, e));
    if (iout == 63 || iout == 64) return joined(label(xy46, d), label(xyz, e));
    return joined(label(xyz, d), label(xyz, e));
}

std::string_view k4_dir(int iout, int c) {
    // Rules are tried in order and the first match returns, unlike in flavour_dir. Codes below 40
    // all take xyz.
    if (iout < 40) return label(xyz, c);
    if (is_any(iout, {41, 45, 51, 52, 61, 62, 71, 81, 91})) return label(xy41, c);
    if (iout == 42 || iout == 56) return label(xy42, c);
    if (iout == 43 || iout == 55) return label(xy43, c);
    if (iout == 44) return "P";
    if (iout == 74) return "F";
    if (is_any(iout, {46, 47, 53, 54, 63, 64})) return label(xy46, c);
    // For iout 72, components 7 and above fold back by 6, so 7 reads like 1 and 12 like 6.
    if (iout == 72) return label(xy43, c >= 7 ? c - 6 : c);
    if (iout == 73) return label(xy73, c);
    return {};  // no direction rule for this code
}

// Other flavours, component 1 to 6; later rules override earlier ones.
std::string_view flavour_dir(const com_val_csv& com, int iout, int c) {
    // Starts from a default chosen by iout, and each later block may overwrite s, so the last
    // matching rule wins. Under QEN with iout 42, for example, the QEN block replaces the xy42
    // label set just before it.
    std::string_view s = iout > 40 ? label(xy41, c) : label(xyz, c);
    if ((com.is("KVAD") || com.is("LURO")) && c == 2) s = "Z";
    if (com.is("KVAD") && iout == 41) {
        if (c == 3 || c == 6) s = "ZX";
        if (c == 4) s = "X";
        if (c == 5) s = "Z";
    }
    if (com.is("LURO")) {
        if (iout == 41 && (c == 1 || c == 4)) s = "ZX";
        if (iout == 41 && (c == 2 || c == 5)) s = "YZ";
        if (iout < 4 && c == 1) s = "Y";
    }
    // This block applies to every flavour but TESK, which sets its own cases in the last block.
    if (!com.is("TESK")) {
        if (iout == 42 || iout == 56) s = label(xy42, c);
        if (iout == 43 || iout == 55) s = label(xy43, c);
        if (iout == 44) s = "P";
        if (is_any(iout, {46, 47, 53, 54, 63, 64})) s = label(xy46, c);
        if (iout == 72) s = label(xy43, c);
    }
    if (iout == 73) s = label(xy73, c);
    if (iout == 74) s = "F";
    if (com.is("QEN")) {
        if (iout > 40) s = label(xy41, c);
        if (iout == 4) s = label(xyz, c);
    }
    if (com.is("TESK")) {
        if (iout >= 43 && iout <= 47) s = label(xyz, c);
        if ((iout == 41 || iout == 42) && c == 5) s = "XZ";
        if ((iout == 41 || iout == 42) && c == 6) s = "YZ";
    }
    return s;
}

// Other flavours, component outside 1 to 6: coded components of element results.
std::string_view coded_dir(const com_val_csv& com, int iout, int c, int v) {
    if (com.is("KVAD") && iout == 41) {
        switch (c) {
            case 11: case 21: case 51: case 53: return "N";
            case 12: case 22: case 52: case 54: return "SV";
            case 13: return "RI";
            case 14: return "RJ";
            case 31: return "RY";
            default: break;
        }
    }
    if (com.is("LURO") && iout == 41 && c == 22) return "SH";
    if (com.is("TESK") && (iout == 41 || iout == 42)) {
        if (c == 7) return "OT";
        if (c == 8) return "MX";
        if (iout == 41 && c == 9) return "1";
        if (iout == 41 && c == 10) return "3";
        if (iout == 41 && c == 11) return "2";
    }
    if (com.is("VORLE") && iout == 41) {
        // Under VORLE, v (the item's nonb, passed in by column_texts) picks the label table by its
        // range, and its last digit picks the label: v = 63 gives entry 3 of xya461.
        int i = v % 10;
        if (v < 9) return label(xya41, i);
        if (v >= 61 && v <= 68) return label(xya461, i);
        if (v >= 31 && v <= 38) return label(xya42, i);
        if (v >= 41 && v <= 48) return label(xya43, i);
        if (v >= 51 && v <= 58) return label(xya44, i);
    }
    return "(-)";
}

std::string_view model_text(int m) {
    // Model numbers 0 and -1 have fixed texts, and 6 and above read as entry 1 of ff.
    if (m == 0) return "INPWV";
    if (m == -1) return "SUB";
    if (m >= 6) return label(ff, 1);
    return label(ff, m);  // below -1: blank
}

}  // namespace

void column_texts(const com_val_csv& com, int n, gathered& g) {
    const int iout = com.r(n).iout;
    // The table name is compared after trailing blanks are removed, so a padded "AMPL  " still
    // selects the transfer-function directions.
    const bool ampl = txt::rtrim(g.nameh) == "AMPL";
    // Both vectors are sized to the column count first, so each j writes its own slot and any
    // earlier contents are dropped.
    g.dir.assign(g.nwt.size(), std::string());
    g.ffs.assign(g.nwt.size(), std::string());
    for (std::size_t j = 0; j < g.nwt.size(); ++j) {
        const output_item& it = com.item(g.nwt[j], n);
        const int c = it.ndrc;
        std::string name;
        if (ampl)
            name = ampl_dir(com, iout, c);
        else if (com.is("K4"))
            name = k4_dir(iout, c);
        else if (c >= 1 && c <= 6)
            name = flavour_dir(com, iout, c);
        else
            name = coded_dir(com, iout, c, it.nonb);
        // Directions are cut to 4 characters and model texts to 5, with trailing blanks removed,
        // so a longer text loses its tail.
        g.dir[j] = cut(name, 4);
        g.ffs[j] = cut(model_text(it.nmdl), 5);
    }
}
