// The list file's cover page: the page header, then program name, version and maker framed in stars.
#include <string>

#include "run/stages.h"
#include "text/fields.h"

namespace {

// Writes a group of lines; returns the first failing status.
int write_group(text_file& f, std::initializer_list<std::string_view> lines) {
    int st = 0;
    for (std::string_view l : lines) {
        int s = f.write_line(l);
        if (st == 0) st = s;
    }
    return st;
}

}  // namespace

int sfident_csv(com_val_csv& com) {
    int irtn = uthead_csv(com);
    if (irtn != 0) return irtn;

    const std::string margin(15, ' ');
    const std::string rule = margin + std::string(66, '*');
    const std::string frame = margin + "**" + std::string(62, ' ') + "**";

    const std::string name =
        margin + "**" + "  PROGRAM NAME            " + "CSV-Converter for Kestavrine        " + "**";
    std::string version = margin + "**" + "  VERSION" + std::string(16, ' ');
    txt::put_f(version, com.vrnum, 4, 1);
    version += "  ";
    version += com.mkdate;
    version += std::string(19, ' ') + "**";
    const std::string maker = margin + "**" + "  DEVELOPED BY            " + "KORVATHENA" + std::string(26, ' ') + "**";

    text_file& f = com.lst;
    if ((irtn = write_group(f, {"", "", "", "", rule, rule, frame, frame, name, frame})) == 0 &&
        (irtn = write_group(f, {version})) == 0 && (irtn = write_group(f, {frame, maker})) == 0)
        irtn = write_group(f, {frame, frame, rule, rule, "", ""});
    if (irtn != 0) errcmn_set(com, 999, "");
    return irtn;
}
