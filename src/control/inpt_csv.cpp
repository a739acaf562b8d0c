// Reads the input data file whole and hands its text to the request reader.
#include "control/inpt_csv.h"

#include <string>

#include "control/read_requests.h"
#include "run/errcmn_set.h"
#include "run/whole_file.h"
#include "text/fields.h"

int inpt_csv(com_val_csv& com) {
    const std::string name(txt::rtrim(com.sinpom_name0));
    std::string text;
    const whole_file_status r = read_whole_file(name, text);
    if (r.failed == file_step::none) return read_requests(text, com);
    const int st = r.error != 0 ? r.error : 1;
    // The open error names the file as typed, the others its stem.
    if (r.failed == file_step::open)
        errcmn_set(com, 1004, file_message(name, st));
    else
        errcmn_set(com, r.failed == file_step::read ? 1005 : 1006, file_message(com.sinpom_name, st));
    return st;
}
