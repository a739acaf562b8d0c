#include "control/inpt_csv.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include "control/read_requests.h"
#include "run/errcmn_set.h"
#include "text/fields.h"

namespace {

int status_of_errno() { return errno != 0 ? errno : 1; }

}  // namespace

int inpt_csv(com_val_csv& com) {
    std::string name(txt::rtrim(com.sinpom_name0));
    errno = 0;
    std::FILE* f = std::fopen(name.c_str(), "rb");
    if (f == nullptr) {
        int st = status_of_errno();
        errcmn_set(com, 1004, file_message(name, st));
        return st;
    }

    std::string text;
    char buf[65536];
    std::size_t got;
    errno = 0;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, got);
    if (std::ferror(f)) {
        int st = status_of_errno();
        std::fclose(f);
        errcmn_set(com, 1005, file_message(com.sinpom_name, st));
        return st;
    }
    errno = 0;
    if (std::fclose(f) != 0) {
        int st = status_of_errno();
        errcmn_set(com, 1006, file_message(com.sinpom_name, st));
        return st;
    }
    return read_requests(text, com);
}
