#include "cli/command_line.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iostream>
#include <string_view>

#include "cli/stdout_buffer.h"
#include "cli/terminal_meter.h"
#include "cli/usage.h"
#include "convert/csv_conv_main.h"
#include "inventory/inventory_mode.h"
#include "report/report_mode.h"
#include "run/options.h"
#include "suite/suite_mode.h"

namespace {

constexpr int usage_status = 2;
constexpr std::string_view modes[] = {"--inventory", "--cards", "--report", "--suite"};

int usage_error(std::string_view what) {
    std::cerr << "csvconv: " << what << '\n';
    return usage_status;
}

bool is_mode(std::string_view a) { return std::find(std::begin(modes), std::end(modes), a) != std::end(modes); }

// What is wrong with a word that begins with "--" and is no long option, with a hint where one helps.
std::string unknown_long_option(std::string_view a) {
    std::string s = "unknown option " + std::string(a);
    const std::string_view name = a.substr(0, a.find('='));
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name.size() < a.size() && is_mode(name))
        s += "; write " + std::string(name) + " " + std::string(a.substr(name.size() + 1));
    else if (is_mode(lower) || lower == "--help" || lower == "--version")
        s += "; did you mean " + lower + "?";
    return s;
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
    for (const std::string& f : files)
        if (f.starts_with('-'))
            return usage_error("option " + f + " after " + args[at] + ": options go before the mode");
    return cards ? cards_mode(flag, files, std::cout, std::cerr)
                 : inventory_mode(flag, files, std::cout, std::cerr);
}

bool is_file(const std::string& name) {
    struct stat st {};
    return ::stat(name.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// --report STEM, where STEM may be given as the list file's own name.
int report(const std::vector<std::string>& args) {
    if (args.size() != 2 || args[0] != "--report" || args[1].starts_with('-'))
        return usage_error("usage: csvconv --report STEM");
    std::string stem = args[1];
    if (stem.ends_with(".lst") && is_file(stem) && !is_file(stem + ".lst")) stem.resize(stem.size() - 4);
    return report_mode(stem, std::cerr);
}

// --suite SUITE.csv and its own options after it.
int suite(const std::vector<std::string>& args, std::size_t at) {
    suite_options o;
    if (std::string why = read_suite_options(args, at, o); !why.empty()) return usage_error(why);
    // Each run is this program again, in a process of its own.
    o.program = "/proc/self/exe";
    return suite_mode(o, std::cout, std::cerr);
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

int run_mode(const std::vector<std::string>& args) {
    // Help and version win wherever they stand, before any mode runs.
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            std::cout << help_text;
            return 0;
        }
        if (a == "--version") {
            std::cout << version_text;
            return 0;
        }
    }
    std::size_t mode = args.size();
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!args[i].starts_with("--")) continue;
        if (!is_mode(args[i])) return usage_error(unknown_long_option(args[i]));
        if (mode != args.size()) return usage_error("one mode at a time: " + args[mode] + " and " + args[i]);
        mode = i;
        // The options after it are the suite's own.
        if (args[i] == "--suite") break;
    }
    if (mode == args.size()) return conversion(args);
    if (args[mode] == "--report") return report(args);
    if (args[mode] == "--suite") return suite(args, mode);
    return listing_mode(args, mode, args[mode] == "--cards");
}

}  // namespace

// Standard output is checked at the end, as GNU tools do: a listing cut short by a full disk must
// not pass as written.
int run_command_line(const std::vector<std::string>& args) {
    stdout_buffer out(STDOUT_FILENO);
    std::streambuf* const was = std::cout.rdbuf(&out);
    int status = run_mode(args);
    std::cout.flush();
    std::cout.rdbuf(was);
    if (out.error() == 0) return status;
    std::cerr << "csvconv: write error on standard output: " << std::strerror(out.error()) << '\n';
    return 1;
}
