#include "results/prt_csv.h"

int spectral_followup(com_val_csv&, int, const gathered&) { return 0; }
