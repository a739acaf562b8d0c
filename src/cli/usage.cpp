/*
 * Holds the two texts that run_command_line prints, before any mode runs, for --version and for
 * --help or -h, returning status 0 after either.
 */
#include "cli/usage.h"

#ifndef CSVCONV_VERSION
#error "the build passes the project version as CSVCONV_VERSION"
#endif

// Adjacent literals are joined at compile time, so CSVCONV_VERSION must expand to a string
// literal. The #error above stops any build that does not define it.
const std::string_view version_text = "csvconv " CSVCONV_VERSION "\n";

// The raw literal starts directly with "Usage:" and ends with the newline before its closing
// delimiter, so it prints as is with no extra blank line. Its statements bind the parsing in
// command_line.cpp. Status 2 is usage_status, returned through usage_error for an unknown long
// option, a second mode, an option after --inventory or --cards, a mode without its files or a
// third name. Help and version are searched first, wherever they stand. Options after --suite are
// left to read_suite_options, and the flavour list must agree with what flavour_of_option accepts.
// A change to either side should change the other.
const std::string_view help_text =
    R"(Usage: csvconv [FLAVOUR] [INPUT_FILE [RESULT_FILE]]
       csvconv [FLAVOUR] --inventory RESULT_FILE...
       csvconv [FLAVOUR] --cards RESULT_FILE...
       csvconv --report STEM [--units m|cm|mm|ft|in]
       csvconv --measures STEM [--units m|cm|mm|ft|in] [--period T]...
       csvconv --suite SUITE.csv [-j N] [--force] [--units U] [--period T]...
       csvconv --suite SUITE.csv --task K [--force] | --gather | --count
       csvconv --help | --version

Converts the binary result files of an earthquake-response analysis into CSV
tables, as the conversion block (CONT ... END cards) of its input data file
asks.

Conversion, the default mode, asks two questions on the console: the name of
the input data file and the name of the analysis result file. INPUT_FILE and
RESULT_FILE answer them in order, each taken whole as the name; a question
left unanswered is asked. With STEM the input data file's name without its
extension, the run writes
  STEM.lst            the report of the run
  STEM_NNN.csv        the table of request NNN
  STEM_NNN_fpacJ.csv  its Fourier (J=1), power (2) or auto-correlation (3)
                      spectrum
  STEM_NNN_eresJ.csv  its response spectrum of acceleration (J=1), velocity
                      (2), displacement (3), pseudo velocity (4) or pseudo
                      displacement (5)
and first removes the tables that an earlier run of STEM left.

FLAVOUR, at most one option (each also in lower case), names the program that
wrote the result files, and so the files read for R, RESULT_FILE without the
flavour's suffix:
  -K4      R.TP18  R.TP19  R.U07   (the default)
  -KVAD    R_TP18  R_TP19
  -LURO    R_TP18  R_TP19
  -QEN     R.TP18  R.TP19  R.U07
  -TESK    RESULT_FILE itself
  -VORLE   R_TA18  R_TA19

Other modes (flavour options go before the mode):
  --inventory FILE...  list the data sets of result files (a pipe is read
                       whole)
  --cards FILE...      print a conversion block that fetches their data sets
  --report STEM        write STEM_report.html, a quick-look page of charts
                       of the tables that STEM.lst names (STEM.lst will do);
                       with --units, the measures under acceleration charts
                       are computed when STEM_measures.csv is absent
  --measures STEM      write STEM_measures.csv, the intensity measures of
                       every time history of those tables (PGA, PGV, Arias,
                       durations, CAV, spectrum intensity, mean period, Sa
                       at each --period T in s); --units names the length
                       unit of the tables, needed for the measures in g
  --suite SUITE.csv    convert every run of a suite file (label, folder,
                       input, result[, flavour, group, im]) not converted
                       yet, N at a time (-j N, default all cores; --force:
                       all again), each as a conversion in its folder with
                       its console text in STEM_console.txt; then gather
                       SUITE_runs.csv, SUITE_peaks.csv, SUITE_stats.csv and
                       SUITE_spectra.csv beside the suite file.
                       --task K converts run K only (a job-array task),
                       --gather only gathers, --count prints the runs
  --suite SUITE.csv --target SPEC (--t1 T | --period-range A B) --units U
        [--rule ec8|asce7-16] [--motion REQUEST]
                       after the suite's gather, check its ground motions
                       against a target spectrum: SPEC is file:PATH,
                       ec8:type=1|2,ground=A..E,ag=G or asce7:sms=X,sm1=Y,tl=Z;
                       status 1 when the suite fails the check. Every
                       gather also writes the page SUITE_report.html
  -h, --help           print this help and exit
  --version            print the version and exit

When standard error is a terminal, a request that runs for more than a second
shows its progress there on one line, erased when the request ends.

Exit status:
  0  a conversion ended normally (NORMAL END), items not found (NONE DATA)
     included; a listing, cards or a page was written; help or version;
     every run of a suite is ok (and, with --target, the suite passes
     the check)
  1  a conversion failed: a second flavour option, end of input at a
     question, none of the result files exists, or a numbered error (its
     reason at the end of STEM.lst; standard error names it); a result
     file of --inventory or --cards is missing, broken or a device; the
     list file of --report is missing or its page was not written;
     standard output could not be written; a run of a suite is not ok;
     a suite that fails the check of --target
  2  a wrong command line: an unknown long option, two modes, an option
     after the mode, a mode without its files, a third name; a suite file
     or a --target that is refused (nothing is run)
)";
