#include "run/stages.h"

int sfident_csv(com_val_csv&) { return 0; }
