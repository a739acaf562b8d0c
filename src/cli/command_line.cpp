#include "cli/command_line.h"

#include <unistd.h>

#include <iostream>
#include <string_view>

#include "cli/terminal_meter.h"
#include "cli/usage.h"
#include "convert/csv_conv_main.h"
#include "inventory/inventory_mode.h"
#include "report/report_mode.h"
#include "run/options.h"
#include "suite/suite_mode.h"

namespace {

constexpr int usage_status = 2;

int usage_error(std::string_view what) {
    std::cerr << "csvconv: " << what << '\n';
    return usage_status;
}

// --inventory and --cards: flavour options before the mode, result files after it.
int listing_mode(const std::vector<std::string>& args, std::size_t at, bool cards) {
    std::string_view flag = "K4";
    for (std::size_t i = 0; i < at; ++i) {
        std::string_view f = flavour_of_option(args[i]);
        if (f.empty()) return usage_error("unknown option " + args[i]);
        flag = f;
    }
    const std::vector<std::string> files(args.begin() + static_cast<std::ptrdiff_t>(at) + 1, args.end());
    if (files.empty()) return usage_error(args[at] + " needs at least one result file");
    return cards ? cards_mode(flag, files, std::cout, std::cerr)
                 : inventory_mode(flag, files, std::cout, std::cerr);
}

// Conversion: options (arguments that begin with '-') keep the dialogue's own handling; the other
// arguments answer its two questions in order.
int conversion(const std::vector<std::string>& args) {
    com_val_csv com;
    for (const std::string& a : args) (a.starts_with('-') ? com.args : com.answers).push_back(a);
    if (com.answers.size() > 2)
        return usage_error("too many names: " + com.answers[2] +
                           " (at most INPUT_FILE and RESULT_FILE; see csvconv --help)");
    terminal_meter meter(STDERR_FILENO);
    if (::isatty(STDERR_FILENO)) com.prog.meter = &meter;
    return csv_conv_main(com);
}

}  // namespace

int run_command_line(const std::vector<std::string>& args) {
    // Help and version win wherever they stand, before any mode runs.
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            std::cout << help_text << std::flush;
            return 0;
        }
        if (a == "--version") {
            std::cout << version_text << std::flush;
            return 0;
        }
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--inventory" || args[i] == "--cards") return listing_mode(args, i, args[i] == "--cards");
        if (args[i] == "--suite") {
            suite_options o;
            if (std::string why = read_suite_options(args, i, o); !why.empty()) return usage_error(why);
            // Each run is this program again, in a process of its own.
            o.program = "/proc/self/exe";
            return suite_mode(o, std::cout, std::cerr);
        }
        if (args[i] == "--report") {
            if (i != 0 || args.size() != 2) return usage_error("usage: csvconv --report STEM");
            return report_mode(args[1], std::cerr);
        }
    }
    return conversion(args);
}
