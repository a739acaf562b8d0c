#include "run/stages.h"

int utpfls(com_val_csv&, const std::string&, int, int) { return 0; }
