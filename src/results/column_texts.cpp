/*
 * Defines column_texts with an empty body, leaving the gathered columns unchanged.
 */
#include "results/prt_csv.h"

void column_texts(const com_val_csv&, int, gathered&) {}
