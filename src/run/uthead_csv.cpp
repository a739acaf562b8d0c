#include "run/stages.h"

int uthead_csv(com_val_csv&) { return 0; }
