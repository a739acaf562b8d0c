// A conversion from start to end: dialogue, files, control file, every request, the closing console lines.
#include "convert/csv_conv_main.h"

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "control/inpt_csv.h"
#include "convert/cnvt_csv.h"
#include "run/console.h"
#include "run/stages.h"
#include "text/fields.h"

namespace {

// Closes the list file; a write that failed on the way or at the close is told on standard error.
int close_list(com_val_csv& com) {
    const std::string name = com.lst.name();
    int st = com.lst.close_keep();
    if (st != 0) errcmn_set(com, 1000, file_message(name, st));
    return st;
}

}  // namespace

int csv_conv_main(com_val_csv& com) {
#if defined(__SSE__)
    // Denormal results become zero for the whole run.
    _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON);
#endif

    const bool done = filnam_set_csv(com) == 0 && utlflsw_csv(com) == 0 && inpt_csv(com) == 0 && cnvt_csv(com) == 0;
    const std::string list_name = com.lst.name();
    // The report counts only once it is whole on disk.
    const bool listed = close_list(com) == 0;
    // Standard output stays as it is; a terminal user still learns that the run failed and where to look.
    if (!done && com.listed_error != 0) std::cerr << error_pointer(com.listed_error, list_name) << '\n';
    if (!listed || !done) return 1;

    std::ostream& out = *com.con_out;
    con_line(out, "");
    con_line(out, usage_text);
    out << "         OPTION = -" << txt::fixed(com.flag, 10) << '\n';
    con_line(out, "");
    con_line(out, "NORMAL END (CSV-CONV)");
    out.flush();
    // Nothing was converted without a result file, though the run went through to its end.
    return com.no_result_file ? 1 : 0;
}
