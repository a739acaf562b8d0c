// The loop over the requests of a conversion.
#pragma once

#include "run/com_val_csv.h"

// Converts every request of the table.
int cnvt_csv(com_val_csv& com);
