/*
 * Runs programs and functions in forked children and collects what they print and how they end.
 * ChildProgram builds its strings and pipes in the parent, forks, and learns through a report pipe
 * that closes on exec whether the program really started. wait() then drains both outputs before
 * it reaps the child. A test run as root can have the child drop to the user nobody, which takes a
 * folder that user can reach and a copy of the program in it.
 */
#include "support/child_process.h"

#include "support/temp_dir.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <optional>
#include <poll.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace glyvern::test {

// The limit is set in a forked child because it would otherwise stay on the test process. What
// body changes in memory is lost with the child; its returned text comes back through the pipe.
std::string runWithFileSizeLimit(long fileSizeLimit, const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::close(fds[0]);
        // With the signal ignored, a write past the limit fails with EFBIG, which body can report;
        // the default action would kill the child.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string result = body();
        // The file-size limit does not apply to pipes, so the text gets through even under a limit
        // of 0. The _exit below skips exit handlers and the stdio buffers copied from the parent,
        // which would otherwise be flushed twice.
        [[maybe_unused]] auto written = ::write(fds[1], result.data(), result.size());
        ::close(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string result;
    char chunk[512];
    ssize_t got;
    // Reads before waiting, since a text larger than the pipe holds would block the child's write.
    // The loop sees the end only because the parent closed its own write end above.
    while ((got = ::read(fds[0], chunk, sizeof chunk)) > 0)
        result.append(chunk, static_cast<size_t>(got));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return result;
}

namespace {

// Null when the system has no such user, the case nonRootUnavailable() reports.
const passwd* nobody() {
    return ::getpwnam("nobody");
}

// The steps of starting a child that can fail, named as the error reports them.
enum StartStep { Streams, Folder, SizeLimit, DropRoot, Exec };
// Indexed by StartStep, so both lists must keep the same order: DropRoot is 3 and picks the fourth
// text.
const char* const StartStepNames[] = {
    "cannot connect its standard streams", "cannot enter its working folder",
    "cannot set its file-size limit", "cannot drop to the user nobody", "cannot run it"};

// What a child that could not start sends back through its report pipe; a pipe that closes
// without one means exec succeeded (the pipe's write end closes on exec).
struct StartFailure {
    int step;
    // The child's errno; the parent turns it into text, because strerror is not async-signal-safe.
    int error;
};

[[noreturn]] void failStart(int report, StartStep step) {
    // Takes errno before write can change it. The struct is far below PIPE_BUF, so the parent
    // reads it whole or not at all.
    const StartFailure failure{step, errno};
    [[maybe_unused]] auto written = ::write(report, &failure, sizeof failure);
    ::_exit(127);
}

// In the child, between fork and exec: only async-signal-safe calls.
[[noreturn]] void startChild(char* const* argv, const ChildOptions& options, int out, int err,
                             int report, uid_t uid, gid_t gid) {
    const int in = ::open("/dev/null", O_RDONLY);
    // dup2 leaves close-on-exec off on the copies, so 0, 1 and 2 survive exec while the pipes'
    // original descriptors close.
    if (in < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0)
        failStart(report, Streams);
    // The folder is entered while the child still has its parent's rights. A relative argv[0] is
    // then looked up from here, as execv comes later.
    if (!options.folder.empty() && ::chdir(options.folder.c_str()) != 0)
        failStart(report, Folder);
    // The test program may ignore or block signals; the child starts as a shell would start it.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // Ignored signals, unlike handlers, stay in force across exec, and so does the signal mask
    // cleared above.
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ, SIGPIPE})
        std::signal(s, SIG_DFL);
    // A negative limit means none, while 0 is a real limit. SIGXFSZ is back at its default here,
    // so the program dies of a write past the limit unless it handles the signal itself.
    if (options.fileSizeLimit >= 0) {
        const rlimit limit{static_cast<rlim_t>(options.fileSizeLimit),
                           static_cast<rlim_t>(options.fileSizeLimit)};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            failStart(report, SizeLimit);
    }
    // The uid goes last, since changing groups needs root. A uid of 0 means the parent was not
    // root and there is nothing to drop.
    if (options.asNonRoot && uid != 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
        failStart(report, DropRoot);
    ::execv(argv[0], argv);
    failStart(report, Exec);
}

// Waits until the child has run exec or failed before it; returns why it failed, or "".
std::string awaitStart(int report, pid_t pid, const std::string& program) {
    StartFailure failure{};
    ssize_t got;
    // Blocks until the child sends a failure or exec closes the last write end, so the parent must
    // have closed its own copy before.
    while ((got = ::read(report, &failure, sizeof failure)) < 0 && errno == EINTR) {
    }
    ::close(report);
    if (got != static_cast<ssize_t>(sizeof failure))
        return "";
    // Reaps the failed child here: the constructor throws, so the destructor will not run to do
    // it.
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    return "cannot start " + program + ": " + StartStepNames[failure.step] + ": " +
           std::strerror(failure.error);
}

// Whether the user nobody, who owns none of them, may pass through every folder down to folder.
bool nobodyCanPass(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path at = std::filesystem::canonical(folder, error);
    if (error)
        return false;
    // Checks /tmp/x, then /tmp, then /, on the path with its links resolved, so the real parents
    // are tested.
    for (;; at = at.parent_path()) {
        struct stat status;
        if (::stat(at.c_str(), &status) != 0 || (status.st_mode & S_IXOTH) == 0)
            return false;
        if (at == at.root_path())
            return true;
    }
}

// Copies program into folder, which nobody may pass through but not list, for nobody to run.
std::string copyForNobody(const std::string& program, const TempDir& folder) {
    namespace fs = std::filesystem;
    const std::string copy = folder.file(fs::path(program).filename().string());
    fs::copy_file(program, copy);
    // Set outright, as the umask may have taken bits from the copy: nobody can read and run it but
    // not change it.
    fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(folder.path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    return copy;
}

} // namespace

// Returns only once exec has succeeded; a failed start throws. argv[0] must be a path, since execv
// does not search PATH.
ChildProgram::ChildProgram(const std::vector<std::string>& argv, const ChildOptions& options) {
    std::vector<std::string> args = argv;
    uid_t uid = 0;
    gid_t gid = 0;
    // Removed when the constructor ends, by which time awaitStart has seen exec happen.
    std::optional<TempDir> copyFolder; // the running program keeps its file on
    if (options.asNonRoot && ::geteuid() == 0) {
        if (!nonRootUnavailable().empty())
            throw std::runtime_error(nonRootUnavailable());
        uid = nobody()->pw_uid;
        gid = nobody()->pw_gid;
        copyFolder.emplace(folderForNonRoot());
        args[0] = copyForNobody(args[0], *copyFolder);
    }
    // Points into args, which must not change from here on. It is built before the fork because
    // the child may not allocate.
    std::vector<char*> raw;
    for (std::string& a : args)
        raw.push_back(a.data());
    raw.push_back(nullptr);
    int out[2], err[2], report[2];
    // Close-on-exec keeps these ends out of other programs started meanwhile; a stray write end
    // would hold back the end of the output.
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0 ||
        ::pipe2(report, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    pid_ = ::fork();
    if (pid_ < 0)
        throw std::runtime_error("fork failed");
    if (pid_ == 0)
        startChild(raw.data(), options, out[1], err[1], report[1], uid, gid);
    ::close(out[1]);
    ::close(err[1]);
    ::close(report[1]);
    out_ = out[0];
    err_ = err[0];
    const std::string failure = awaitStart(report[0], pid_, args[0]);
    if (!failure.empty()) {
        ::close(out[0]);
        ::close(err[0]);
        throw std::runtime_error(failure);
    }
}

ChildProgram::~ChildProgram() {
    if (!waited_) {
        ::kill(pid_, SIGKILL);
        wait();
    }
}

// Call it once, as it closes both pipes and reaps the child. It returns after both outputs have
// closed, so a grandchild that still holds one keeps it waiting.
ChildResult ChildProgram::wait() {
    ChildResult result;
    // Both pipes are drained together, so a program that fills one cannot stall on it.
    pollfd fds[2] = {{static_cast<int>(out_), POLLIN, 0}, {static_cast<int>(err_), POLLIN, 0}};
    std::string* texts[2] = {&result.out, &result.err};
    int open = 2;
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // A hang-up without data also sets revents, and the read then returns 0 and closes
            // that side. poll skips entries whose descriptor is -1.
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char chunk[4096];
            const ssize_t got = ::read(fds[i].fd, chunk, sizeof chunk);
            if (got > 0) {
                texts[i]->append(chunk, static_cast<size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // Keeps the destructor from killing a pid that the system may have given to another process.
    waited_ = true;
    if (WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.signal = WTERMSIG(status);
    return result;
}

ChildResult runProgram(const std::vector<std::string>& argv, const ChildOptions& options) {
    ChildProgram program(argv, options);
    return program.wait();
}

std::string nonRootUnavailable() {
    if (::geteuid() == 0 && nobody() == nullptr)
        return "the tests run as root and the system has no user nobody to drop to";
    return "";
}

void giveToNonRoot(const std::string& path) {
    if (::geteuid() != 0)
        return;
    if (::chown(path.c_str(), nobody()->pw_uid, nobody()->pw_gid) != 0)
        throw std::runtime_error("cannot give " + path + " to nobody");
}

std::string folderForNonRoot() {
    const std::filesystem::path system = std::filesystem::temp_directory_path();
    if (::geteuid() != 0)
        return system.string();
    // With a temporary folder of /root/tmp and /root at mode 0700, the first base fails and /tmp
    // is tried.
    for (const std::filesystem::path& base : {system, std::filesystem::path("/tmp")})
        if (nobodyCanPass(base))
            return base.string();
    throw std::runtime_error("the user nobody cannot reach " + system.string() +
                             " or /tmp, where the tests make the folders it works in");
}

} // namespace glyvern::test
