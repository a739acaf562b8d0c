#include "control/inpt_csv.h"
#include "convert/cnvt_csv.h"
#include "run/stages.h"

int csv_conv_main(com_val_csv& com) {
    if (filnam_set_csv(com) != 0) return 1;
    if (utlflsw_csv(com) != 0) return 1;
    if (inpt_csv(com) != 0) return 1;
    if (cnvt_csv(com) != 0) return 1;
    return 0;
}
