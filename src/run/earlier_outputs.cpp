#include "run/earlier_outputs.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <numeric>

#include "run/stages.h"

namespace {

// Number of `name` among the earlier outputs of a stem whose last part is `base`, or -1.
int earlier_output_index(std::string_view name, std::string_view base) {
    if (name.size() < base.size() + 8 || !name.starts_with(base) || !name.ends_with(".csv")) return -1;
    const std::string_view t = name.substr(base.size(), name.size() - base.size() - 4);  // _NNN or _NNN_fpacJ
    auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    if (t[0] != '_' || !is_digit(t[1]) || !is_digit(t[2]) || !is_digit(t[3])) return -1;
    const int nnn = (t[1] - '0') * 100 + (t[2] - '0') * 10 + (t[3] - '0');
    if (nnn == 0) return -1;
    if (t.size() == 4) return (nnn - 1) * 11;
    const std::string_view kind = t.substr(4, 5);
    if (t.size() != 10 || (kind != "_fpac" && kind != "_eres") || t[9] < '1' || t[9] > '5') return -1;
    return (nnn - 1) * 11 + 2 * (t[9] - '0') - (kind == "_fpac" ? 1 : 0);
}

// Removes one earlier output: open for reading, close with delete. A file that cannot be
// opened is left alone; only a failed delete counts.
int remove_earlier(com_val_csv& com, const std::string& name) {
    utpfls(com, name, 11, 6);
    int st = utpfls(com, name, 11, 2);
    if (st != 0) errcmn_set(com, 1010, file_message(name, st));
    return st;
}

}  // namespace

std::string earlier_output_name(std::string_view stem, int index) {
    const int nnn = index / 11 + 1, slot = index % 11;
    std::string s;
    s.reserve(stem.size() + 14);
    s += stem;
    s += '_';
    s += static_cast<char>('0' + nnn / 100);
    s += static_cast<char>('0' + nnn / 10 % 10);
    s += static_cast<char>('0' + nnn % 10);
    if (slot > 0) {
        s += slot % 2 == 1 ? "_fpac" : "_eres";
        s += static_cast<char>('0' + (slot + 1) / 2);
    }
    s += ".csv";
    return s;
}

bool listed_earlier_outputs(const std::string& stem, std::vector<int>& found, std::uintmax_t limit) {
    const std::size_t slash = stem.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : stem.substr(0, slash);
    const std::string_view base = std::string_view(stem).substr(slash == std::string::npos ? 0 : slash + 1);
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    struct stat st {};
    if (!dir || ::fstat(::dirfd(dir.get()), &st) != 0 || static_cast<std::uintmax_t>(st.st_size) > limit) return false;
    found.clear();
    for (;;) {
        errno = 0;
        const dirent* e = ::readdir(dir.get());
        if (e == nullptr) break;
        const int i = earlier_output_index(e->d_name, base);
        if (i >= 0) found.push_back(i);
    }
    if (errno != 0) return false;
    std::sort(found.begin(), found.end());
    return true;
}

int remove_earlier_outputs(com_val_csv& com, const std::string& stem, std::uintmax_t limit) {
    // A folder that cannot be read may still let its files be opened by name, so then every name
    // is tried.
    std::vector<int> found;
    if (!listed_earlier_outputs(stem, found, limit)) {
        found.resize(earlier_output_count);
        std::iota(found.begin(), found.end(), 0);
    }
    for (int i : found)
        if (int st = remove_earlier(com, earlier_output_name(stem, i)); st != 0) return st;
    return 0;
}
