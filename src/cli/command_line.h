// The program's entry: the choice of mode from the command line.
#pragma once

#include <string>
#include <vector>

// Runs the mode the arguments (after the program name) choose; returns the exit status.
int run_command_line(const std::vector<std::string>& args);
