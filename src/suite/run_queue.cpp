#include "suite/run_queue.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

// Exit statuses of the child before the conversion starts; the conversion itself ends with 0 to 2.
constexpr int status_busy = 75;
constexpr int status_no_start = 127;

// What the child needs, made before the fork: after it, only system calls.
struct child_plan {
    std::string folder, part, program, flavour_option, input, result;
};

[[noreturn]] void become_conversion(const child_plan& c) {
    const int fd = ::open(c.part.c_str(), O_WRONLY | O_CREAT, 0644);
    if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0) ::_exit(status_no_start);
    ::close(fd);
    // A lock on the console text marks the run as taken; it lasts as long as the conversion,
    // even past the end of this suite (kill -9), so that a second start cannot convert it twice.
    struct flock lk {};
    lk.l_type = F_WRLCK;
    lk.l_whence = SEEK_SET;
    if (::fcntl(STDOUT_FILENO, F_SETLK, &lk) != 0) ::_exit(status_busy);
    const int in = ::open("/dev/null", O_RDONLY);
    if (::ftruncate(STDOUT_FILENO, 0) != 0 || in < 0 || ::dup2(in, STDIN_FILENO) < 0 ||
        ::dup2(STDOUT_FILENO, STDERR_FILENO) < 0 || ::chdir(c.folder.c_str()) != 0)
        ::_exit(status_no_start);
    if (in != STDIN_FILENO) ::close(in);
    char* argv[] = {const_cast<char*>("csvconv"), const_cast<char*>(c.flavour_option.c_str()),
                    const_cast<char*>(c.input.c_str()), const_cast<char*>(c.result.c_str()), nullptr};
    ::execv(c.program.c_str(), argv);
    ::_exit(status_no_start);
}

conversion_end end_of(int ws) {
    conversion_end e;
    if (WIFSIGNALED(ws)) {
        e.signal = WTERMSIG(ws);
    } else if (WIFEXITED(ws)) {
        e.status = WEXITSTATUS(ws);
        e.busy = e.status == status_busy;
        e.no_start = e.status == status_no_start;
    }
    return e;
}

}  // namespace

std::vector<conversion_end> convert_runs(const std::vector<conversion_job>& todo, std::size_t jobs,
                                         const std::string& program, const run_ended& ended) {
    std::vector<conversion_end> ends(todo.size());
    std::vector<std::pair<pid_t, std::size_t>> running;
    std::size_t next = 0, done = 0;
    if (jobs == 0) jobs = 1;
    while (done < todo.size()) {
        while (running.size() < jobs && next < todo.size()) {
            const conversion_job& j = todo[next];
            // Made in the parent: the child of a fork allocates nothing.
            const child_plan plan{j.place.folder.string(), console_part(j.place).string(), program,
                                  "-" + j.run->flavour, j.run->input, j.run->result};
            const pid_t pid = ::fork();
            if (pid == 0) become_conversion(plan);
            if (pid < 0) {
                ends[next].no_start = true;
                ++done;
                ended(next, ends[next]);
            } else {
                running.emplace_back(pid, next);
            }
            ++next;
        }
        if (running.empty()) continue;
        int ws = 0;
        const pid_t pid = ::waitpid(-1, &ws, 0);
        if (pid < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (std::size_t r = 0; r < running.size(); ++r) {
            if (running[r].first != pid) continue;
            const std::size_t k = running[r].second;
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(r));
            ends[k] = end_of(ws);
            const run_place& p = todo[k].place;
            // The console text counts only once the conversion has ended; a busy run's belongs to the
            // other process.
            if (!ends[k].busy && !ends[k].no_start && std::rename(console_part(p).c_str(), p.console.c_str()) != 0)
                ends[k].console_lost = errno;
            ++done;
            ended(k, ends[k]);
            break;
        }
    }
    return ends;
}
