// Numbered messages of a failed run: what any folder needs to report an error to the list file.
#pragma once

#include <string>
#include <string_view>

#include "run/com_val_csv.h"

// Writes the numbered message of `code` and the added line `saddmsg` to the list file.
void errcmn_set(com_val_csv& com, int code, std::string_view saddmsg);
// The standard-error line of a failed run whose numbered error `code` stands in list file `list_name`.
std::string error_pointer(int code, std::string_view list_name);
// The added line of a file failure: name and status.
std::string file_message(std::string_view name, int status);
