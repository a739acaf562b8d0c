// A whole file read into memory, with the step that failed when it could not be.
#pragma once

#include <string>

enum class file_step { none, open, read, close };

struct whole_file_status {
    file_step failed = file_step::none;
    int error = 0;  // errno of the failed step; 0 when the library left none
};

// Reads file `name` into `bytes` (emptied first).
whole_file_status read_whole_file(const std::string& name, std::string& bytes);
