// Time-history (WAVE) and response-spectrum (SPEC) tables.
#include <string>
#include <vector>

#include "tables/label_tables.h"
#include "tables/table_frame.h"
#include "text/fields.h"

namespace {

bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }

struct label_unit {
    std::string_view naa, unt;
};

// Acceleration, velocity, displacement: label and unit of the translations, unit of the rotations.
constexpr label_unit point_labels[] = {
    {"  ACCELE", " (L/T**2) "}, {"  VELOCI", "   (L/T)  "}, {"  DISPLA", "    (L)   "}};
constexpr std::string_view rotation_units[] = {"(RAD/T**2)", " (RAD/T)  ", "  (RAD)   "};

// Labels of a kind-41 KVAD column by component; an empty unit leaves the unit as it was.
struct coded_label {
    int c;
    std::string_view naa, unt;
};
constexpr coded_label kvad41[] = {
    {1, "SIG-X", ""},          {2, "SIG-Z", ""},           {3, "TAU-ZX", ""},
    {4, "EPS-X", "(-)"},       {5, "EPS-Z", "(-)"},        {6, "GAM-ZX", "(-)"},
    {11, "AXIAL-F", "    (W)   "},    {12, "SHEAR-F-SV", "    (W)   "}, {13, "MOMENT-NPI", "   (W*L)  "},
    {14, "MOMENT-NPJ", "   (W*L)  "}, {21, "AXIAL-F", "    (W)   "},    {22, "SHEAR-F-SV", "    (W)   "},
    {31, "MOMENT-R", "   (W*L)  "},   {41, "PRESSURE", " (W/SQ L) "},   {51, "SIG-NORMAL", " (W/SQ L) "},
    {52, "TAU-SV", " (W/SQ L) "},     {53, "DIS-NORMAL", "    (L)   "}, {54, "DIS-SV", "    (L)   "},
};

// Index into avd of the time-history title.
int title_index(int iout) {
    // Element codes share titles 5 and 6, and motion codes 9 and 10 share title 1. Any other code
    // indexes avd directly, so 3 gives title 3.
    if (in(iout, 41, 49) || iout == 55 || iout == 56 || in(iout, 71, 74)) return 5;
    if (in(iout, 51, 54) || iout == 81) return 6;
    if (iout == 9 || iout == 10) return 1;
    return iout;
}

// Element (or motion) name of a code; empty for a code that names none.
std::string_view element_name(int iout) {
    // Element codes map onto consecutive elm entries: 41..47 to 1..7, 51 to 1, 52..56 to 5..9,
    // 71..74 to 10..13 and 81 to 10.
    if (iout == 9) return "INPUT MOTION";
    if (iout == 10) return "BASE MOTION";
    if (in(iout, 41, 47)) return label(elm, iout - 40);
    if (iout == 51) return label(elm, 1);
    if (in(iout, 52, 56)) return label(elm, iout - 47);
    if (in(iout, 71, 74)) return label(elm, iout - 61);
    if (iout == 81) return label(elm, 10);
    return {};
}

std::string_view wave_title(const com_val_csv& com, int iout) {
    // For K4 the title is always the avd entry, which skips the element name and every override
    // below. write_wave_table puts the element name in parentheses instead.
    if (com.is("K4")) return label(avd, title_index(iout));
    std::string_view e = element_name(iout);
    std::string_view ti0 = e.empty() ? label(avd, title_index(iout)) : e;
    // The overrides run in order and the last matching one wins. Codes they don't name keep the
    // element name or avd title from above.
    if (com.is("QEN") && iout == 4) ti0 = "RELATIVE-DISPLACEMENT";
    if ((com.is("KVAD") || com.is("TESK") || com.is("LURO")) && iout == 5) ti0 = "STRESS & STRAIN";
    if (com.is("TESK")) {
        if (iout == 42) ti0 = "SOLID STRAIN";
        if (iout == 43 || iout == 44) ti0 = "BEAM FORCE & MOMENT";
        if (iout == 45) ti0 = "SHELL FORCE & MOMENT";
        if (iout == 46) ti0 = "SPRING FORCE & MOMENT";
        if (iout == 47) ti0 = "SPRING RLDIS & ANGLE";
        if (iout == 48) ti0 = "JOINT STRESS";
    }
    if (com.is("VORLE") && iout == 41) ti0 = "STRESS & STRAIN";
    return ti0;
}

struct column_labels {
    std::vector<std::string> naa, unt;
    explicit column_labels(int columns) : naa(static_cast<std::size_t>(columns)), unt(naa.size()) {}
    void all(std::string_view a, std::string_view u) {
        for (auto& s : naa) s = a;
        for (auto& s : unt) s = u;
    }
    void all_units(std::string_view u) {
        for (auto& s : unt) s = u;
    }
};

// Labels every column of the table shares.
void whole_table_labels(const table_frame& t, column_labels& l) {
    const com_val_csv& com = t.com;
    const int iout = t.req().iout;
    if (iout == 1 || iout == 9 || iout == 10) l.all(point_labels[0].naa, point_labels[0].unt);
    if (iout == 2 || iout == 3) l.all(point_labels[iout - 1].naa, point_labels[iout - 1].unt);
    if (iout == 54) l.all_units("    (L)   ");
    // For these flavours at code 41, only columns whose component is 10 or more are renamed STR.
    // The rotation and force rules in the else branch are skipped.
    if ((com.is("KVAD") || com.is("LURO") || com.is("TESK")) && iout == 41) {
        for (int j = 1; j <= t.columns(); ++j)
            if (t.item(j).ndrc >= 10) l.naa[static_cast<std::size_t>(j - 1)] = "STR";
    } else {
        // Rotation columns keep their rotation unit, displacements included.
        if (in(iout, 1, 3))
            for (int j = 1; j <= t.columns(); ++j)
                if (t.item(j).ndrc >= 4) l.unt[static_cast<std::size_t>(j - 1)] = rotation_units[iout - 1];
        if (iout == 4) l.all("   FORCE", "    (W)   ");
    }
    // Every flavour at code 41 gets the (W/SQ L) unit here, and element_column_labels may still
    // replace it per column. QEN code 4 replaces the force labels set just above.
    if (com.is("QEN") && iout == 4)
        l.all("DISPLA", "(L)");
    else if (iout == 41)
        l.all_units(" (W/SQ L) ");
    if (iout == 42 && com.is("TESK")) l.all_units("(FRACTION)");
    if (in(iout, 44, 47)) l.all_units(" (W/SQ L) ");
    // The branches test different codes, so at most one applies: TESK code 48 gets pressure units,
    // code 44 gets the name PRESSURE on every column, and codes 51 to 53 get fraction units.
    if (iout == 48 && com.is("TESK"))
        l.all_units(" (W/SQ L) ");
    else if (iout == 44)
        for (auto& s : l.naa) s = " PRESSURE";
    else if (in(iout, 51, 53))
        l.all_units("(FRACTION)");
}

// Labels of element columns by their own component; the flavour rules come last.
void element_column_labels(table_frame& t, int j, std::string& naa, std::string& unt) {
    const com_val_csv& com = t.com;
    const int iout = t.req().iout;
    const int c = t.item(j).ndrc;
    const int v = t.item(j).nonb;
    // Components 1 to 3 take the first unit and 4 and above the second. Which of the two is force
    // depends on the code: 42 gives (W*L) for component 2, while 43 gives (W).
    auto by_size = [&](std::string_view small, std::string_view large) { unt = c < 4 ? small : large; };

    // The per-code rules come first. The flavour blocks below run after them and may overwrite naa
    // and unt of the same column.
    if ((iout == 41 || iout == 45) && com.is("K4")) naa = label(el41, c);
    if (iout == 42 || iout == 56) {
        if (!com.is("TESK")) naa = label(el42, c);
        by_size("   (W*L)  ", "    (W)   ");
    }
    if (iout == 43) {
        naa = label(el43, c);
        by_size("    (W)   ", "   (W*L)  ");
    }
    if (iout == 55) {
        naa = label(el55, c);
        by_size("    (W)   ", "   (W*L)  ");
    }
    if (iout == 46) naa = label(el46, c);
    if (iout == 47) naa = label(el47, c);
    if (iout == 51 || iout == 52 || iout == 81) naa = label(el51, c);
    if (iout == 53) naa = label(el53, c);
    if (iout == 54) naa = label(el54, c);
    if (iout == 71) {
        naa = label(el41, c);
        unt = " (W/SQ L) ";
    }
    if (iout == 72) {
        naa = label(el72, c);
        if (in(c, 1, 3) || in(c, 7, 9)) unt = "   (W)    ";
        if (in(c, 4, 6) || in(c, 10, 12)) unt = "   (W*L)  ";
    }
    if (iout == 73) {
        naa = label(el73, c);
        by_size("   (W)    ", "   (W*L)  ");
    }
    if (iout == 74) {
        naa = "  FORCE";
        unt.clear();
    }

    if (com.is("KVAD") && iout == 41) {
        for (const coded_label& e : kvad41)
            if (e.c == c) {
                naa = e.naa;
                if (!e.unt.empty()) unt = e.unt;
            }
    }
    if (com.is("QEN") && (iout == 41 || iout == 42)) {
        naa = label(el41, c);
        unt = "(W/SQ L)";
    }
    if (com.is("LURO") && iout == 41) {
        if (c == 1) naa = "TAU-XZ";
        if (c == 2) naa = "TAU-YZ";
        if (c == 4) naa = "GAM-XZ";
        if (c == 5) naa = "GAM-YZ";
        if (c == 22) naa = "SHEAR-F-SH";
        if (c < 3) unt = "(W/SQ L)";
        if (in(c, 4, 6)) unt = "(FRACTION)";
        if (c == 22) unt = "(W)";
    }
    if (com.is("TESK")) {
        constexpr label_table by_code[] = {el410, el420, el430, el440, el450, el460, el470};
        if (in(iout, 41, 47)) naa = label(by_code[iout - 41], c);
        if (iout == 48) {
            // Components up to 10 map to c + 3. Above 10, a component not ending in 0 maps to c /
            // 10, and one ending in 0 maps to c / 10 + 3. For example, 7 gives 10, 23 gives 2 and
            // 30 gives 6.
            int idx = c <= 10 ? c + 3 : (c % 10 != 0 ? c / 10 : c / 10 + 3);
            naa = label(el480, idx);
            // This writes the column's DIR. text into the shared gathered data, so
            // write_wave_table must label the columns before write_id_rows prints the DIR. row.
            t.g.dir[static_cast<std::size_t>(j - 1)] = label(xy48, idx);
        }
        if (in(iout, 43, 46)) by_size("    (W)   ", "   (W*L)  ");
        if (iout == 47) by_size("    (L)   ", "   (RAD)  ");
    }
    // Here the column's nonb value picks the table by its range, and its last digit picks the
    // entry; for example, v = 43 gives label(ela43, 3). Values outside the ranges keep their
    // earlier labels.
    if (com.is("VORLE") && iout == 41) {
        int i = v % 10;
        if (v < 9) naa = label(ela41, i);
        if (in(v, 31, 38)) naa = label(ela42, i);
        if (in(v, 41, 48)) naa = label(ela43, i);
        if (in(v, 51, 58)) naa = label(ela44, i);
        if (in(v, 61, 68)) naa = label(ela461, i);
        if (in(v, 1, 3) || in(v, 61, 63)) unt = "(W/SQ L)";
        if (in(v, 4, 6) || in(v, 64, 66)) unt = "(FRACTION)";
        if (in(v, 31, 33) || in(v, 41, 44) || in(v, 54, 56)) unt = "(W*L/RAD)";
        if (in(v, 34, 36) || in(v, 45, 46) || in(v, 51, 53)) unt = "(W/RAD)";
    }
}

void write_label_rows(table_frame& t, std::string_view axis, std::string_view axis_unit, const column_labels& l) {
    row_builder a(t, axis);
    // Names are cut to 16 characters and units to 10, and only trailing blanks are dropped before
    // the comma. The leading blanks that align the labels stay.
    for (const std::string& s : l.naa) a.group(std::string(txt::rtrim(std::string_view(s).substr(0, 16))) + ',');
    a.end();
    row_builder u(t, axis_unit);
    for (const std::string& s : l.unt) u.group(std::string(txt::rtrim(std::string_view(s).substr(0, 10))) + ',');
    u.end();
}

}  // namespace

void write_wave_table(table_frame& t) {
    const com_val_csv& com = t.com;
    const output_request& r = t.req();
    const int iout = r.iout;

    column_labels l(t.columns());
    whole_table_labels(t, l);
    if (iout > 40)
        for (int j = 1; j <= t.columns(); ++j)
            element_column_labels(t, j, l.naa[static_cast<std::size_t>(j - 1)], l.unt[static_cast<std::size_t>(j - 1)]);

    // Only K4 puts an element name in parentheses, and only for codes 9 and up. Other flavours
    // already use that name as the title.
    std::string_view selm = com.is("K4") && iout >= 9 ? element_name(iout) : std::string_view();
    t.line(kind_line("TIME HISTORY --- ", wave_title(com, iout), iout, selm));
    write_title_lines(t);
    if (t.columns() < 1) return;
    id_rows rows;
    // A NONB text row is written for point codes below 40 ending in 0 to 3, with 10 also left out.
    // This matches the blank rule of second_number_text.
    rows.nonb_text = iout != 10 && iout < 40 && iout % 10 < 4;
    rows.nonb_number = com.is("QEN") && iout == 4;
    write_id_rows(t, rows);
    write_label_rows(t, "TIME,", "(S),", l);
    write_value_rows(t.com.csv101, wave_rows(t));
}

// Rows of the columns of `v` scaled by the request's factor; the caller sets the axis.
template <class Columns>
static value_rows scaled_rows(const table_frame& t, const Columns& v) {
    const float fact = t.req().fact;
    const int cols = t.columns();
    value_rows r;
    r.last = t.g.nsize2;
    r.per_row = cols;
    r.prog = &t.com.prog;
    // The columns are captured by reference and read only when write_value_rows calls fill, so
    // they must outlive the returned rows. fact and cols are copied.
    r.fill = [&v, fact, cols](int i0, int n, float* out) {
        for (int j = 1; j <= cols; ++j) {
            // The column four ahead is prefetched while this one is copied. The last four columns
            // get no prefetch.
            if (j + column_rows::ahead <= cols) column_rows(v, j + column_rows::ahead, i0, n).prefetch();
            const column_rows col(v, j, i0, n);
            // Values are stored row after row: row k, column j lands at k * cols + j - 1. For
            // example, with 3 columns, row 2 column 1 is index 6. Rows past a short column's end
            // read as 0.
            for (int k = 0; k < n; ++k) out[k * cols + j - 1] = col[k] * fact;
        }
    };
    return r;
}

value_rows wave_rows(const table_frame& t) {
    const gathered& g = t.g;
    value_rows r = g.in_file.empty() ? scaled_rows(t, g.b) : scaled_rows(t, g.in_file);
    r.axis = [&g](int i) {
        // Step numbers come from the file: their difference may not fit 32 bits.
        const long long step = static_cast<long long>(g.n2) - g.ifstp + i - 1;
        return txt::ff(static_cast<double>(step) * g.dt, 14, 5) + ',';
    };
    return r;
}

void write_spec_table(table_frame& t) {
    const output_request& r = t.req();
    const int iout = r.iout;
    column_labels l(t.columns());
    // Codes 11 to 13 take the acceleration, velocity or displacement labels by iout - 11. Other
    // spectrum codes leave the names and units empty.
    if (in(iout, 11, 13)) l.all(point_labels[iout - 11].naa, point_labels[iout - 11].unt);

    t.line(kind_line("RESPONSE SPECTRA --- ", label(avd, iout % 10), iout, {}));
    write_title_lines(t);
    if (t.columns() < 1) return;
    id_rows rows;
    // Spectra always ask for the NONB text and damping rows. second_number_text still blanks the
    // text for codes ending in 4 or more.
    rows.nonb_text = true;
    rows.dump = true;
    write_id_rows(t, rows);
    write_label_rows(t, "FREQUENCY,", "(Hz),", l);
    write_value_rows(t.com.csv101, spec_rows(t));
}

value_rows spec_rows(const table_frame& t) {
    const gathered& g = t.g;
    value_rows r = scaled_rows(t, g.c);
    // The frequencies are the first column of b.
    r.axis = [&g](int i) { return txt::ff(at(value_column(g.b, 1), i), 14, 6) + ','; };
    return r;
}
