// Runs the built csvconv binary in a folder with given arguments and console input.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

struct run_result {
    std::string out;  // standard output
    std::string err;  // standard error
    int status = -1;  // exit status, or 128 + signal number
};

inline std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The lines of a text, without their line feeds.
inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> v;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
}

inline void write_file(const std::filesystem::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A fresh empty folder under the system temporary folder, removed with everything in it.
class temp_dir {
public:
    temp_dir() {
        static std::atomic<int> seq{0};
        path_ = std::filesystem::temp_directory_path() /
                ("csvconv_" + std::to_string(::getpid()) + "_" + std::to_string(seq++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    temp_dir(const temp_dir&) = delete;
    temp_dir& operator=(const temp_dir&) = delete;
    ~temp_dir() {
        std::error_code ec;
        // Folders a test made read-only must become writable again to be removed.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_directory(ec))
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Runs `bin` with `args` in folder `dir`, feeding `stdin_text` as its console input; standard output
// goes to `stdout_to` when given (then `out` stays empty).
inline run_result run_program(const std::string& bin, const std::filesystem::path& dir,
                              const std::vector<std::string>& args, const std::string& stdin_text,
                              const std::filesystem::path& stdout_to = {}) {
    temp_dir io;
    const auto in = io / "stdin", err = io / "stderr";
    const auto out = stdout_to.empty() ? io / "stdout" : stdout_to;
    write_file(in, stdin_text);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(bin.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    run_result r;
    pid_t pid = ::fork();
    if (pid == 0) {
        int fi = ::open(in.c_str(), O_RDONLY);
        int fo = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int fe = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fi < 0 || fo < 0 || fe < 0 || ::dup2(fi, 0) < 0 || ::dup2(fo, 1) < 0 || ::dup2(fe, 2) < 0 ||
            ::chdir(dir.c_str()) != 0)
            ::_exit(127);
        ::execv(bin.c_str(), argv.data());
        ::_exit(127);
    }
    if (pid < 0) return r;
    int ws = 0;
    if (::waitpid(pid, &ws, 0) == pid)
        r.status = WIFEXITED(ws) ? WEXITSTATUS(ws) : WIFSIGNALED(ws) ? 128 + WTERMSIG(ws) : -1;
    if (stdout_to.empty()) r.out = read_file(out);
    r.err = read_file(err);
    return r;
}

inline run_result run_csvconv(const std::filesystem::path& dir, const std::vector<std::string>& args,
                              const std::string& stdin_text, const std::filesystem::path& stdout_to = {}) {
    return run_program(CSVCONV_BIN, dir, args, stdin_text, stdout_to);
}

}  // namespace e2e
