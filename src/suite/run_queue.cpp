#include "suite/run_queue.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <thread>

#include "run/thread_budget.h"

extern char** environ;

namespace {

// Exit statuses of the child before the conversion starts; the conversion itself ends with 0 to 2.
constexpr int status_busy = 75;
constexpr int status_no_start = 127;

// What the child needs, made before the vfork: after it, only system calls, until exec or _exit.
struct child_plan {
    std::string folder, part, program, flavour_option, input, result;
    char* const* env = nullptr;
};

// Conversions side by side share the cores: each child gets its share as a thread budget, since
// threads beyond the cores only take turns and add switches.
std::vector<std::string> child_environment(std::size_t side_by_side) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
    if (side_by_side <= 1) return env;
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return with_thread_budget(env, static_cast<int>(std::max<std::size_t>(1, cores / side_by_side)));
}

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
    ::execve(c.program.c_str(), argv, c.env);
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

// The conversion of one job, from its start to the console text renamed into place.
conversion_end convert_one(const conversion_job& j, const std::string& program, char* const* env) {
    // Made before the vfork: the child shares the memory of this process and touches none of it.
    const child_plan plan{j.place.folder.string(), console_part(j.place).string(), program, "-" + j.run->flavour,
                          j.run->input, j.run->result, env};
    conversion_end e;
    // Not fork: that would make every page of this process copy-on-write, and the runs read while
    // others convert would fault each page in again.
    const pid_t pid = ::vfork();
    if (pid == 0) become_conversion(plan);
    if (pid < 0) {
        e.no_start = true;
        return e;
    }
    int ws = 0;
    while (::waitpid(pid, &ws, 0) < 0)
        if (errno != EINTR) {
            e.no_start = true;
            return e;
        }
    e = end_of(ws);
    // The console text counts only once the conversion has ended; a busy run's belongs to the other
    // process.
    if (!e.busy && !e.no_start && std::rename(plan.part.c_str(), j.place.console.c_str()) != 0) e.console_lost = errno;
    return e;
}

}  // namespace

std::vector<conversion_end> convert_runs(const std::vector<conversion_job>& todo, std::size_t jobs,
                                         const std::string& program, const run_ended& ended, std::size_t runs,
                                         const run_follow_up& follow) {
    std::vector<conversion_end> ends(todo.size());
    if (!follow) runs = 0;
    // Runs to follow up now, and those another process held, followed up when no conversion is left.
    std::vector<std::size_t> ready, late;
    std::vector<bool> waits(runs, false);
    for (const conversion_job& j : todo)
        if (j.index < runs) waits[j.index] = true;
    for (std::size_t r = runs; r-- > 0;)
        if (!waits[r]) ready.push_back(r);
    std::vector<std::string> env = child_environment(std::min(jobs, todo.size()));
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::size_t next = 0, converting = 0;
    std::mutex mu;
    std::condition_variable cv;

    // Each worker does one thing at a time: a follow-up that is ready, else the next conversion.
    auto work = [&] {
        std::unique_lock lock(mu);
        for (;;) {
            if (next == todo.size() && converting == 0 && !late.empty()) {
                ready.insert(ready.begin(), late.rbegin(), late.rend());
                late.clear();
            }
            if (!ready.empty()) {
                const std::size_t r = ready.back();
                ready.pop_back();
                lock.unlock();
                follow(r);
                lock.lock();
            } else if (next < todo.size()) {
                const std::size_t k = next++;
                ++converting;
                lock.unlock();
                const conversion_end e = convert_one(todo[k], program, envp.data());
                lock.lock();
                --converting;
                ends[k] = e;
                ended(k, e);
                if (todo[k].index < runs) (e.busy ? late : ready).push_back(todo[k].index);
                cv.notify_all();
            } else if (converting > 0) {
                cv.wait(lock);
            } else {
                return;
            }
        }
    };
    std::vector<std::jthread> workers;
    try {
        for (std::size_t w = 1; w < std::max<std::size_t>(jobs, 1); ++w) workers.emplace_back(work);
    } catch (const std::system_error&) {
        // Fewer workers do the same work.
    }
    work();
    workers.clear();
    return ends;
}
