// Opens the list file and the result files (probing their layout), then removes an earlier run's outputs.
#include <string>

#include "run/file_names.h"
#include "run/earlier_outputs.h"
#include "results/result_probe.h"
#include "run/stages.h"
#include "text/fields.h"

namespace {

// Opens a result file as a record file and probes its layout. On failure the message goes to
// the list file and the open status is returned.
int open_result(com_val_csv& com, const std::string& name, int unit, record_file& f, int& krd, int code) {
    int st = utpfls(com, name, unit, 3);
    if (st != 0) {
        errcmn_set(com, code, file_message(name, st));
        return st;
    }
    krd = probe_krd(f.bytes());
    return 0;
}

}  // namespace

int utlflsw_csv(com_val_csv& com) {
    const std::string stem(txt::rtrim(com.sinpom_name));
    const result_names rn = result_file_names(com.flag, txt::rtrim(com.rslt_name));

    const std::string lst = stem + ".lst";
    int st = utpfls(com, lst, 77, 7);
    if (st != 0) {
        errcmn_set(com, 1001, file_message(lst, st));
        return st;
    }

    if (com.ltp18 && (st = open_result(com, rn.n18, 18, com.tp18, com.krd18, 1002)) != 0) return st;
    if (com.ltp19 && (st = open_result(com, rn.n19, 19, com.tp19, com.krd19, 1003)) != 0) return st;
    // A unit-7 file that cannot be opened counts as absent.
    if (com.lu07 && utpfls(com, rn.n07, 7, 3) != 0) com.lu07 = false;

    return com.idel != 0 ? remove_earlier_outputs(com, stem) : 0;
}
