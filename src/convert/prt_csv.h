// Per-request result reading and table writing.
#pragma once

#include "run/com_val_csv.h"
#include "tables/gathered.h"

// Gathers, tabulates and follows up request n; returns 0 or the failing status.
int prt_csv(com_val_csv& com, int n);

// Finds every item of request n in the result files, writes the item lines to the list file,
// fills `g` and com.nwts (with the column texts). Returns 0 or the failing status (message written).
int gather_items(com_val_csv& com, int n, gathered& g);

// Columns read in place copied into g.b (for the spectra).
void copy_in_file_columns(gathered& g);
// After a time-history table: the _fpac and _eres tables the request asks for (columns read in place
// are copied into g.b for them first). Returns 0 or a status.
int spectral_followup(com_val_csv& com, int n, gathered& g);
