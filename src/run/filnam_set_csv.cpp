#include "run/stages.h"

int filnam_set_csv(com_val_csv&) { return 0; }
