// The main CSV table of a request: WAVE, SPEC, FOUR or AMPL.
#pragma once

#include "run/com_val_csv.h"
#include "tables/gathered.h"

// Writes the main CSV table (unit 101) of request n from `g`.
void write_table(com_val_csv& com, int n, gathered& g);
