// The item search with a rescan of the result file from its first record for every item: the
// reference that the indexed search (gather_items) must agree with byte for byte.
#pragma once

#include "convert/prt_csv.h"

int gather_items_scan(com_val_csv& com, int n, gathered& g);
