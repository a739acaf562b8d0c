/*
 * Runs the converter: filnam_set_csv's dialogue, then three further stages in order, returning 1
 * as soon as one gives nonzero. Only after all four succeed does it write the usage line, the
 * chosen flag and the normal-end line to the console.
 */
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "control/inpt_csv.h"
#include "convert/cnvt_csv.h"
#include "run/console.h"
#include "run/stages.h"
#include "text/fields.h"

int csv_conv_main(com_val_csv& com) {
#if defined(__SSE__)
    // Denormal results become zero for the whole run.
    _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON);
#endif

    if (filnam_set_csv(com) != 0) return 1;
    if (utlflsw_csv(com) != 0) return 1;
    if (inpt_csv(com) != 0) return 1;
    if (cnvt_csv(com) != 0) return 1;

    std::ostream& out = *com.con_out;
    con_line(out, "");
    con_line(out, usage_text);
    out << "         OPTION = -" << txt::fixed(com.flag, 10) << '\n';
    con_line(out, "");
    con_line(out, "NORMAL END (CSV-CONV)");
    out.flush();
    return 0;
}
