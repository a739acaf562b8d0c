// Opens and closes a run's files by unit number and operation code.
#include <cerrno>

#include "run/stages.h"
#include "text/fields.h"

// Units and the operations each supports:
//   77, 101, 102, 103  text files written from their start: 7 open, 1 close, 2 close with delete
//   18, 19, 7          result files read as records: 3 open, 1 close
//   11                 earlier outputs: 6 open for reading, 1 close, 2 close with delete
// Any other operation code does nothing and succeeds; an operation the unit does not support
// (write access to result files, reading the text units, the scratch files 9 and 10) returns
// ENOTSUP, an unknown unit EBADF.
int utpfls(com_val_csv& com, const std::string& name, int unit, int key) {
    if (key < 1 || key > 10) return 0;
    const std::string n(txt::rtrim(name));

    text_file* text = unit == 77    ? &com.lst
                      : unit == 101 ? &com.csv101
                      : unit == 102 ? &com.csv102
                      : unit == 103 ? &com.csv103
                                    : nullptr;
    if (text != nullptr) {
        if (key == 7) return text->open_write(n);
        if (key == 1) return text->close_keep();
        if (key == 2) return text->close_delete();
        return ENOTSUP;
    }

    record_file* rec = unit == 18 ? &com.tp18 : unit == 19 ? &com.tp19 : unit == 7 ? &com.u07 : nullptr;
    if (rec != nullptr) {
        if (key == 3) return rec->open(n);
        if (key == 1) {
            rec->close();
            return 0;
        }
        return ENOTSUP;
    }

    if (unit == 11) {
        if (key == 6) return com.u11.open_read(n);
        if (key == 1) return com.u11.close_keep();
        if (key == 2) return com.u11.close_delete();
        return ENOTSUP;
    }
    return EBADF;
}
