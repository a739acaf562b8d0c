#include "results/prt_csv.h"

int gather_items(com_val_csv& com, int, gathered&) {
    com.nwts = 0;
    return 0;
}
