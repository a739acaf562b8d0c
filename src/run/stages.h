// The stages of a run and the run-control utilities. Each returns 0 to go on, else the failing status.
#pragma once

#include <string>
#include <string_view>

#include "run/com_val_csv.h"

// The whole run; returns the process exit status.
int csv_conv_main(com_val_csv& com);

int filnam_set_csv(com_val_csv& com);
int utlflsw_csv(com_val_csv& com);

// Opens or closes a file by name on a unit (operation codes 1 to 10); returns the status.
int utpfls(com_val_csv& com, const std::string& name, int unit, int key);

// Writes the numbered message of `code` and the added line `saddmsg` to the list file.
void errcmn_set(com_val_csv& com, int code, std::string_view saddmsg);
// The standard-error line of a failed run whose numbered error `code` stands in list file `list_name`.
std::string error_pointer(int code, std::string_view list_name);
// The added line of a file failure: name and status.
std::string file_message(std::string_view name, int status);

int uthead_csv(com_val_csv& com);
int sfident_csv(com_val_csv& com);
