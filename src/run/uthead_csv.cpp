// The list file's page header line: program name, version and page number.
#include <string>

#include "run/stages.h"
#include "text/fields.h"

int uthead_csv(com_val_csv& com) {
    std::string cvrnum = " (V";
    txt::put_f(cvrnum, com.vrnum, 3, 1);
    cvrnum += ") ";
    const std::string hdg = "CSV-Converter" + cvrnum + " for Kestavrine    ";

    // The counter goes up before the line is built, so the line carries this header's own page
    // number.
    ++com.nhdg;
    std::string line(5, ' ');
    txt::put_left(line, hdg, 40);
    line.append(60, ' ');
    line += "PAGE";
    txt::put_i(line, com.nhdg, 4);

    int irtn = com.lst.write_line(line);
    // A failed write records message 1000 with the status in a right-aligned 5-wide field. The
    // status is returned, and sfident_csv then stops before its cover page.
    if (irtn != 0) {
        std::string msg(20, ' ');
        msg += "*** IOSTAT = ";
        txt::put_i(msg, irtn, 5);
        msg += " ***";
        errcmn_set(com, 1000, msg);
    }
    return irtn;
}
