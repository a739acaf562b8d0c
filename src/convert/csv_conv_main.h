// The conversion mode: dialogue, control file, every request, list file.
#pragma once

#include "run/com_val_csv.h"

// The whole run; returns the process exit status.
int csv_conv_main(com_val_csv& com);
