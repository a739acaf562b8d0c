// Direction and model texts of each column (DIR. and NMDL rows of the tables).
#pragma once

#include "run/com_val_csv.h"
#include "tables/gathered.h"

// Fills g.dir and g.ffs for the columns of g.nwt.
void column_texts(const com_val_csv& com, int n, gathered& g);
