// The control-file stage of a conversion.
#pragma once

#include "run/com_val_csv.h"

// Reads the conversion requests of the input data file into the request table.
int inpt_csv(com_val_csv& com);
