#include "run/stages.h"

void errcmn_set(com_val_csv&, int, std::string_view) {}
std::string file_message(std::string_view, int) { return {}; }
