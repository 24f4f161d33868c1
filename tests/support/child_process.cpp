/*
 * Runs a function in a forked child under a file-size limit, so that the limit never touches the
 * test process, and carries the resulting text back through a pipe.
 */
#include "support/child_process.h"

#include <csignal>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace glyvern::test {

std::string runWithFileSizeLimit(long fileSizeLimit, const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::close(fds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string result = body();
        [[maybe_unused]] auto written = ::write(fds[1], result.data(), result.size());
        ::close(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string result;
    char chunk[512];
    ssize_t got;
    // Reading ends when the child's write end closes, the parent having closed its own. It comes
    // before waitpid so that a child filling the pipe cannot block forever.
    while ((got = ::read(fds[0], chunk, sizeof chunk)) > 0)
        result.append(chunk, static_cast<size_t>(got));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return result;
}

} // namespace glyvern::test
