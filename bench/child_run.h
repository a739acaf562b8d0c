// A body of work timed in a child process of its own: wall time, peak memory, exit status.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <iostream>

struct child_run {
    double seconds = 0;
    double maxrss_mb = 0;
    bool ok = false;
};

// Runs `body` in a child process (its return value is the exit status) and measures it.
inline child_run in_child(const std::function<int()>& body) {
    std::cout.flush();
    auto t0 = std::chrono::steady_clock::now();
    pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    child_run r;
    if (pid < 0) return r;
    int ws = 0;
    struct rusage ru {};
    if (::wait4(pid, &ws, 0, &ru) != pid) return r;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    r.maxrss_mb = static_cast<double>(ru.ru_maxrss) / 1024.0;
    r.ok = WIFEXITED(ws) && WEXITSTATUS(ws) == 0;
    return r;
}
