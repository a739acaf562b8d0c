// The dialogue: the input data file and result file names, and which of the result files exist.
#include <string>
#include <sys/stat.h>

#include "run/answer_reader.h"
#include "run/console.h"
#include "run/file_names.h"
#include "run/options.h"
#include "run/stages.h"

namespace {

// The name exists (a folder counts; the file opener reports what it cannot open).
bool exists(const std::string& name) {
    struct stat st {};
    return ::stat(name.c_str(), &st) == 0;
}

void lines(std::ostream& out, std::initializer_list<std::string_view> texts) {
    for (std::string_view t : texts) con_line(out, t);
}

// The prompt, then the next name of the command line, or else a line of the console.
int ask(com_val_csv& com, std::size_t question, std::initializer_list<std::string_view> prompt, std::string& answer) {
    lines(*com.con_out, prompt);
    com.con_out->flush();
    if (question < com.answers.size()) {
        answer = kept_answer(com.answers[question]);
        return 0;
    }
    return read_answer(*com.con_in, answer);
}

}  // namespace

int filnam_set_csv(com_val_csv& com) {
    if (read_options(com) != 0) return 1;
    std::ostream& out = *com.con_out;

    lines(out, {"",
                " ++++++++++++++++++++++++++++++++++++++++",
                " +                                      +",
                " +  CSV-Converter for Kestavrine Start  +",
                " +                                      +",
                " ++++++++++++++++++++++++++++++++++++++++"});

    std::string answer;
    const std::string_view stars1 = " ******************************************";
    // The status of the first read is not kept: the second read decides.
    ask(com, 0, {"", stars1, " (1) Please type the input data file name :", stars1}, answer);
    if (!exists(answer)) {
        const std::string_view plus = " ++++++++++++++++++++++++++++++++++++++";
        lines(out, {"", plus, " ERROR...input file name is not exist !", plus});
    }
    com.sinpom_name0 = answer.substr(0, name_width);
    com.sinpom_name = input_stem(answer);

    const std::string_view stars2 = " ***********************************************";
    int irtn = ask(com, 1,
                   {"", stars2, " (2) Please type the analysis result file name :",
                    "         ( Example : TP18 TP19 TA18 TA19 U07 FB) ", stars2},
                   answer);
    com.rslt_name = result_stem(com.flag, answer);

    result_names rn = result_file_names(com.flag, com.rslt_name);
    if (rn.use18) com.ltp18 = exists(rn.n18);
    if (rn.use19) com.ltp19 = exists(rn.n19);
    if (rn.use07) com.lu07 = exists(rn.n07);
    if (!com.ltp18 && !com.ltp19 && !com.lu07) {
        com.no_result_file = true;
        const std::string_view plus = " ++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++";
        lines(out, {"", plus, " ERROR...the file name (TP18 and TP19 and U07) is not exist !", plus});
    }
    return irtn;
}
