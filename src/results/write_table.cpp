/*
 * write_table takes the run state, a request number and the gathered data, and does nothing with
 * them.
 */
#include "results/prt_csv.h"

void write_table(com_val_csv&, int, gathered&) {}
