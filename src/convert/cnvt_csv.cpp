// Every request in turn: its files opened, its list lines, the per-request step, its files closed.
#include "convert/cnvt_csv.h"

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "text/label_table.h"
#include "convert/prt_csv.h"
#include "results/kind_label.h"
#include "run/stages.h"
#include "text/fields.h"

namespace {

constexpr std::array<std::string_view, 3> ncf = {"FOURIER", "POWER", "AUTOCORRELATION"};
constexpr std::array<std::string_view, 5> nce = {"ACCELE", "VELOCI", "DISPLA", "PSEUDO VELOCI", "PSEUDO DISPLA"};
constexpr std::array<std::string_view, 2> nde = {"LOG", "NORMAL"};

// The main table goes when nothing was found, or when the request asked for its spectra alone.
bool drop_main(const output_request& r, int nwts) {
    if (nwts <= 0) return true;
    return r.iwotf == 1 && ((r.iwote == 1 && r.iout == 1) || (r.iout > 1 && r.iout < 11 && r.iout != 4));
}

// Request number with leading zeros to three digits; larger numbers keep all their digits.
std::string request_number(int n) {
    std::string s(txt::ltrim(txt::fi(n, 11)));
    if (s.size() < 3) s.insert(0, 3 - s.size(), '0');
    return s;
}

// Opens a CSV file of the request emptied for the table writer; 1007 on failure.
int open_csv(com_val_csv& com, text_file& unit, const std::string& name) {
    int st = unit.open_write(name);
    if (st == 0) st = unit.blank_and_rewind();
    if (st != 0) errcmn_set(com, 1007, file_message(name, st));
    return st;
}

void list_request(com_val_csv& com, const output_request& r, const std::string& kind) {
    std::string s = "  TYPE OF DATA : ";
    txt::put_i(s, r.iout, 2);
    s += " (";
    s += txt::rtrim(kind);
    s += "),  NUMBER OF DATA = ";
    txt::put_i(s, r.nps, 2);
    s += ",  KOP = ";
    txt::put_i(s, r.kop, 2);
    com.lst.write_line(s);

    com.lst.write_line("  TITLE  : " + std::string(txt::rtrim(r.title)));
    com.lst.write_line("  FACTOR = " + txt::ff(r.fact, 8, 4));

    if (r.wants_fpac()) {
        std::string spectrum = "( " + std::string(label(ncf, r.icalf)) + " SPECTRUM ),";
        s = "  FPAC   : ICALS = ";
        txt::put_i(s, r.icalf, 1);
        s += ' ';
        txt::put_left(s, spectrum, 31);
        s += "BAND = ";
        txt::put_f(s, r.band, 8, 4);
        s += ",  IWOT =";
        txt::put_i(s, r.iwotf, 2);
        com.lst.write_line(s);
    }
    if (r.wants_eres()) {
        s = "  ERES   : ICALS = ";
        txt::put_i(s, r.icale, 1);
        s += " ( ";
        s += label(nce, r.icale);
        s += " RESPONSE SPECTRUM ),  DAMP = ";
        txt::put_f(s, r.damp, 8, 4);
        s += ",  IWOT =";
        txt::put_i(s, r.iwote, 2);
        com.lst.write_line(s);

        s = std::string(9, ' ') + "   NDEV = ";
        s += label(nde, r.ndev + 1);
        s += ",  NPNT = ";
        txt::put_i(s, r.npnt, 3);
        s += ",  TSTS =";
        txt::put_f(s, r.tsts, 8, 4);
        s += ",  TEND =";
        txt::put_f(s, r.tend, 8, 4);
        com.lst.write_line(s);
    }
    com.lst.write_line("  OUTD   :");
}

int convert_request(com_val_csv& com, int n) {
    const output_request& r = com.r(n);
    std::string stem(txt::rtrim(com.sinpom_name));
    std::string num = request_number(n);

    std::string snam0 = stem + "_" + num + ".csv";
    std::string snamf, sname;
    if (int st = open_csv(com, com.csv101, snam0)) return st;
    if (r.wants_fpac()) {
        snamf = stem + "_" + num + "_fpac" + txt::fi(r.icalf, 1) + ".csv";
        if (int st = open_csv(com, com.csv102, snamf)) return st;
    }
    if (r.wants_eres()) {
        sname = stem + "_" + num + "_eres" + txt::fi(r.icale, 1) + ".csv";
        if (int st = open_csv(com, com.csv103, sname)) return st;
    }

    com.lst.write_line("");
    com.lst.write_line("");
    com.lst.write_line("OUTPUT FILE NAME : " + snam0 + " ; " + snamf + " ; " + sname);

    std::string label = kind_label(r.iout, com.flag);
    std::string progress = " ";
    txt::put_i(progress, r.iout, 12);
    progress += ' ';
    progress += txt::rtrim(label);
    // The request's time counts from before its console line, so that whoever sees the line knows
    // the meter's clock is running.
    request_progress progress_shown(com.prog);
    *com.con_out << progress << std::endl;

    list_request(com, r, label);

    if (int st = prt_csv(com, n)) return st;

    int st = drop_main(r, com.nwts) ? com.csv101.close_delete() : com.csv101.close_keep();
    if (st != 0) {
        errcmn_set(com, 1008, file_message(snam0, st));
        return st;
    }
    // The spectrum tables are closed here too, so that a failure of a later request leaves them
    // whole, and a write that failed on them is reported like one on the main table.
    for (text_file* t : {&com.csv102, &com.csv103}) {
        if (!t->is_open()) continue;
        if ((st = t->close_keep()) != 0) {
            errcmn_set(com, 1008, file_message(t->name(), st));
            return st;
        }
    }
    return 0;
}

}  // namespace

int cnvt_csv(com_val_csv& com) {
    if (int st = sfident_csv(com)) return st;
    for (int n = 1; n <= com.cont; ++n)
        if (int st = convert_request(com, n)) return st;
    com.lst.write_line("");
    com.lst.write_line("");
    com.lst.write_line(" Normal End");
    return 0;
}
