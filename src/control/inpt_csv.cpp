#include "control/inpt_csv.h"

int inpt_csv(com_val_csv&) { return 0; }
