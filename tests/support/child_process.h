#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace glyvern::test {

// Runs body in a forked child (POSIX only: Windows has no fork and no file-size limits) whose files
// may grow to at most fileSizeLimit bytes (writes past it fail with EFBIG instead of killing the
// child). Returns what body returned; the text crosses back through a pipe.
std::string runWithFileSizeLimit(long fileSizeLimit, const std::function<std::string()>& body);

// How a program is started by ChildProgram.
struct ChildOptions {
    std::string folder;      // the working folder; the current one when empty
    long fileSizeLimit = -1; // RLIMIT_FSIZE when not negative; SIGXFSZ keeps its default (POSIX)
    // As root, drop to the user nobody and run a copy of the program from a folder of its own
    // that nobody can reach (the build may sit where nobody cannot pass, as in /root); as anyone
    // else, stay so (POSIX).
    bool asNonRoot = false;
};

struct ChildResult {
    int status = -1; // the exit status, or -1 when a signal ended the program
    int signal = 0;  // the signal that ended it, or 0
    std::string out;
    std::string err;
};

// A program running in a child process with no standard input, its outputs collected.
class ChildProgram {
public:
    // Throws, saying which step failed and why, when the program cannot be started (POSIX: no
    // working folder, a limit refused, no such program ...).
    ChildProgram(const std::vector<std::string>& argv, const ChildOptions& options = {});
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    pid_t pid() const { return pid_; }
    // Reads both outputs to their end and waits for the program.
    ChildResult wait();

private:
    pid_t pid_ = -1;
    intptr_t process_ = -1; // Windows: the process's handle
    intptr_t out_ = -1;     // the read ends of the pipes: descriptors, or Windows handles
    intptr_t err_ = -1;
    bool waited_ = false;
};

ChildResult runProgram(const std::vector<std::string>& argv, const ChildOptions& options = {});

// Why a child cannot run as a user without root's rights, or "" when it can: tests that run as
// root drop to the user nobody, which the system must know.
std::string nonRootUnavailable();
// Makes path the non-root child's own (chown to nobody when the tests run as root).
void giveToNonRoot(const std::string& path);
// Where to make the folders a non-root child works in (POSIX): as root, the system's temporary
// folder when nobody can pass through every folder on its path, else /tmp when nobody can; as
// anyone else, the system's temporary folder. Throws when neither is open to nobody.
std::string folderForNonRoot();

} // namespace glyvern::test
