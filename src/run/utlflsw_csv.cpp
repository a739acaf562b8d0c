#include "run/stages.h"

int utlflsw_csv(com_val_csv&) { return 0; }
