// Runs the built csvconv binary on a pseudo-terminal, as from an interactive shell.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace cli_test {

struct pty_result {
    std::string tty;  // what the terminal received, byte for byte (no line-feed translation)
    std::string err;  // standard error, when it went to a pipe
    int status = -1;
};

// Runs csvconv in `dir` with standard input and output on a terminal, standard error too unless
// `err_to_pipe`. When the terminal has shown `pause_after`, the program is stopped for `pause` and
// then continued, so that what it is doing seems to take that much longer.
inline pty_result run_on_pty(const std::filesystem::path& dir, const std::vector<std::string>& args,
                             bool err_to_pipe, std::string_view pause_after, std::chrono::milliseconds pause) {
    pty_result r;
    termios raw{};
    cfmakeraw(&raw);
    int master = -1, slave = -1, errp[2] = {-1, -1};
    if (::openpty(&master, &slave, nullptr, &raw, nullptr) != 0) return r;
    if (err_to_pipe && ::pipe(errp) != 0) return r;

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(CSVCONV_BIN));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setsid();
        ::ioctl(slave, TIOCSCTTY, 0);
        if (::dup2(slave, 0) < 0 || ::dup2(slave, 1) < 0 || ::dup2(err_to_pipe ? errp[1] : slave, 2) < 0 ||
            ::chdir(dir.c_str()) != 0)
            ::_exit(127);
        ::close(master);
        ::close(slave);
        if (err_to_pipe) {
            ::close(errp[0]);
            ::close(errp[1]);
        }
        ::execv(CSVCONV_BIN, argv.data());
        ::_exit(127);
    }
    ::close(slave);
    if (err_to_pipe) ::close(errp[1]);
    if (pid < 0) return r;

    bool paused = false;
    std::vector<pollfd> fds = {{master, POLLIN, 0}};
    if (err_to_pipe) fds.push_back({errp[0], POLLIN, 0});
    std::string* sink[] = {&r.tty, &r.err};
    // A terminal whose other end is closed reads as an error (EIO), a pipe as its end.
    for (std::size_t open = fds.size(); open > 0;) {
        if (::poll(fds.data(), fds.size(), -1) < 0) break;
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buf[4096];
            const ssize_t k = ::read(fds[i].fd, buf, sizeof buf);
            if (k > 0) {
                sink[i]->append(buf, static_cast<std::size_t>(k));
            } else {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
        if (!paused && r.tty.find(pause_after) != std::string::npos) {
            paused = true;
            ::kill(pid, SIGSTOP);
            std::this_thread::sleep_for(pause);
            ::kill(pid, SIGCONT);
        }
    }
    int ws = 0;
    if (::waitpid(pid, &ws, 0) == pid) r.status = WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
    return r;
}

}  // namespace cli_test
