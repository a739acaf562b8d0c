// The stages of a run and the run-control utilities. Each returns 0 to go on, else the failing status.
#pragma once

#include <string>

#include "run/com_val_csv.h"
#include "run/errcmn_set.h"

int filnam_set_csv(com_val_csv& com);
int utlflsw_csv(com_val_csv& com);

// Opens or closes a file by name on a unit (operation codes 1 to 10); returns the status.
int utpfls(com_val_csv& com, const std::string& name, int unit, int key);

int uthead_csv(com_val_csv& com);
int sfident_csv(com_val_csv& com);
