/*
 * Collects the command-line arguments into the run state, then runs the converter.
 */
#include "run/stages.h"

int main(int argc, char** argv) {
    com_val_csv com;
    for (int i = 1; i < argc; ++i) com.args.emplace_back(argv[i]);
    return csv_conv_main(com);
}
