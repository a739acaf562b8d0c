/*
 * Passes every argument after the program name to run_command_line and returns its status as the
 * exit status; when argc is 0, the list is empty.
 */
#include "cli/command_line.h"

int main(int argc, char** argv) {
    return run_command_line(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}
