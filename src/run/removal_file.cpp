#include "run/removal_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

int removal_file::open_read(const std::string& name) {
    close_keep();
    int fd = ::open(name.c_str(), O_RDONLY);
    if (fd < 0) return errno != 0 ? errno : 1;
    struct stat st {};
    int e = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
    if (e != 0) {
        ::close(fd);
        return e;
    }
    fd_ = fd;
    name_ = name;
    return 0;
}

int removal_file::close_keep() {
    if (fd_ < 0) return 0;
    int st = ::close(fd_) == 0 ? 0 : errno;
    fd_ = -1;
    return st;
}

int removal_file::close_delete() {
    if (fd_ < 0) return 0;
    ::close(fd_);
    fd_ = -1;
    if (::unlink(name_.c_str()) != 0) return errno != 0 ? errno : 1;
    return 0;
}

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

}  // namespace

std::string earlier_output_name(std::string_view stem, int index) {
    const int nnn = index / 11 + 1, slot = index % 11;
    std::string s(stem);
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

bool listed_earlier_outputs(const std::string& stem, std::vector<int>& found) {
    const std::size_t slash = stem.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : stem.substr(0, slash);
    const std::string_view base = std::string_view(stem).substr(slash == std::string::npos ? 0 : slash + 1);
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) return false;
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
