#include "convert/cnvt_csv.h"

int cnvt_csv(com_val_csv&) { return 0; }
std::string kind_label(int, const std::string&) { return {}; }
