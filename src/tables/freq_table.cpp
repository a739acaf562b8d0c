// Fourier-spectrum (FOUR) and transfer-function (AMPL) tables.
#include <cmath>
#include <string>

#include "tables/label_tables.h"
#include "tables/table_frame.h"
#include "text/fields.h"

namespace {

// What kind_of works out from the request: the quantity and element texts of the first header
// line, and whether that line is written.
struct freq_kind {
    bool ampl;  // transfer function: first point left out, label cells with a leading blank
    std::string_view ti0;
    std::string_view selm;
    bool has_kind_line = true;
};

freq_kind kind_of(const table_frame& t) {
    const int iout = t.req().iout;
    // The quantity comes from the last digit of iout, so 31 gives 1, "ACCELERATION". A last digit
    // of 0 or 7 to 9 falls outside the six entries of avd and gives blank text.
    freq_kind k{txt::rtrim(t.g.nameh) == "AMPL", label(avd, iout % 10), {}};
    if (!k.ampl) return k;
    if (iout >= 31 && iout <= 35) {
        constexpr std::string_view ratio[] = {"ACC / ACC", "VEL / ACC", "DIS / ACC", "FORCE / ACC", "FORCE / DIS"};
        // For a transfer function, iout 31 to 35 replace the quantity: 33 picks ratio[2], "DIS /
        // ACC".
        k.ti0 = ratio[iout - 31];
    }
    if (iout > 60) {
        k.ti0 = "STRAIN";
        if (iout == 61) k.selm = label(elm, 1);
        // iout 62 to 64 map to element entries 5 to 7: 62 gives "SHELL   " and 64 gives "JOINTA
        // ".
        if (iout >= 62 && iout <= 64) k.selm = label(elm, iout - 57);
        if (iout == 91) k.selm = "3D SOLID";
    }
    // No title is defined for element codes up to 60.
    k.has_kind_line = iout < 40 || iout > 60;
    return k;
}

std::string_view column_label(const table_frame& t, bool ampl, int j) {
    const int iout = t.req().iout;
    const int c = t.item(j).ndrc;
    // Fourier spectra use ndrc itself as the direction index (ndrc 2 gives "Y"). Transfer
    // functions use its tens digit instead (ndrc 23 gives d 2).
    if (!ampl) return label(xyz, c);
    int d = c / 10;
    // Before the lookup, KVAD moves a tens digit of 2 to the third entry and LURO moves a 1 to the
    // second.
    if (t.com.is("KVAD") && d == 2) d = 3;
    if (t.com.is("LURO") && d == 1) d = 2;
    if (iout == 61 || iout == 62 || iout == 91) return label(el51, d);
    if (iout == 63) return label(el53, d);
    if (iout == 64) return label(el54, d);
    if (iout < 60) return label(xyz, d);
    // iout 60, iout 65 to 90 and iout above 91 end up here and get an empty label.
    return {};
}

void write_label_rows(table_frame& t, bool ampl, int kop) {
    const std::string lead = ampl ? " " : "";
    // Row 1 gives each column one cell for kop 0 and two cells for kop 1 or 2.
    row_builder a(t, ampl ? "   FREQUENCY  ," : "FREQUENCY,");
    for (int j = 1; j <= t.columns(); ++j) {
        std::string l(txt::rtrim(column_label(t, ampl, j)));
        if (kop == 0) a.group(lead + "AMPL-" + l + ",");
        if (kop == 1) a.group(lead + "AMPL-" + l + ",PHASE-" + l + ",");
        if (kop == 2) a.group(lead + "REAL-" + l + "," + lead + "IMAG-" + l + ",");
    }
    a.end();

    // Row 2 has as many cells as row 1. They are all blank except "(DEG.)" under each phase cell.
    constexpr std::string_view blank_cell = "              ,";
    row_builder u(t, "     (Hz)     ,");
    for (int j = 1; j <= t.columns(); ++j) {
        if (kop == 0) u.group(blank_cell);
        if (kop == 1) u.group(std::string(blank_cell) + "    (DEG.)    ,");
        if (kop == 2) {
            u.group(blank_cell);
            u.group(blank_cell);
        }
    }
    u.end();
}

// Amplitude and phase (degrees, the angle of the conjugate) of the scaled value, in single precision.
void amplitude_phase(float fact, float& b, float& c) {
    float re = fact * b;
    float im = fact * c;
    float amp = sqrtf(re * re + im * im);
    // Multiplying the radians by 360 and dividing by 2π gives degrees: re 0, im 1 gives atan2f(-1,
    // 0) = -π/2, which is -90.
    float deg = atan2f(-im, re) * 360.0f;
    b = amp;
    c = static_cast<float>(static_cast<double>(deg) / 6.283185307179586);
}

}  // namespace

void write_freq_table(table_frame& t) {
    const output_request& r = t.req();
    const freq_kind k = kind_of(t);
    if (k.has_kind_line)
        t.line(kind_line(k.ampl ? "TRANSFER FUNCTION --- " : "FOURIER SPECTRA --- ", k.ti0, r.iout, k.selm));
    write_title_lines(t);
    // With no columns, only the header and title lines are written.
    if (t.columns() < 1) return;
    const int kop = r.kop;
    id_rows rows;
    rows.paired = kop != 0;
    // Set for iout below 40 whose last digit is 0 to 3: 31 sets it, 34 does not.
    rows.nonb_text = r.iout < 40 && r.iout % 10 < 4;
    write_id_rows(t, rows);
    // Any other kop writes no label rows, so the identification rows run straight into the values.
    if (kop >= 0 && kop <= 2) write_label_rows(t, k.ampl, kop);
    write_value_rows(t.com.csv101, freq_rows(t));
}

value_rows freq_rows(const table_frame& t) {
    const gathered& g = t.g;
    const float fact = t.req().fact;
    const int kop = t.req().kop;
    const int cols = t.columns();
    const int per_column = kop != 0 ? 2 : 1;  // amplitude, or amplitude and phase / real and imaginary part
    const bool axis_by_step = t.com.is("K4") || t.com.is("QEN");
    value_rows r;
    r.first = kind_of(t).ampl ? 2 : 1;
    r.last = g.nsize2;
    r.per_row = cols * per_column;
    r.prog = &t.com.prog;
    r.axis = [&g, axis_by_step](int i) {
        double f = 0.0;
        // K4 and QEN step the axis by dt: dt 0.05 at row 3 gives 0.1. Otherwise ph1 is read, and
        // rows past its end show 0.
        if (axis_by_step)
            f = (i - 1) * g.dt;
        else if (static_cast<std::size_t>(i) <= g.ph1.size())
            f = g.ph1[static_cast<std::size_t>(i - 1)];
        return txt::ff(f, 14, 6) + ',';
    };
    r.fill = [&g, fact, kop, cols, per_column](int i0, int n, float* out) {
        for (int j = 1; j <= cols; ++j) {
            // The column that is ahead of j is prefetched while j is converted, but never past the
            // last column.
            if (j + column_rows::ahead <= cols) {
                column_rows(g.b, j + column_rows::ahead, i0, n).prefetch();
                column_rows(g.c, j + column_rows::ahead, i0, n).prefetch();
            }
            const column_rows bj(g.b, j, i0, n), cj(g.c, j, i0, n);
            for (int k = 0; k < n; ++k) {
                float b = bj[k], c = cj[k];
                // kop 2 writes b and c as read. kop 0 and 1 turn them into amplitude and phase,
                // and kop 0 then drops the phase.
                if (kop != 2) amplitude_phase(fact, b, c);
                // Cells are stored row by row, per_column cells per column. With cols 3 and kop 1,
                // row k 1 and column j 2 start at (3 + 1) × 2 = 8, and the phase goes at 9.
                float* cell = out + (k * cols + j - 1) * per_column;
                cell[0] = b;
                if (kop != 0) cell[1] = c;
            }
        }
    };
    return r;
}
