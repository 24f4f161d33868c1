/*
 * Runs the built glyvern-cli as a child process, its path placed before the arguments, and returns
 * its exit status and both outputs.
 */
#include "run_program.h"

#include "support/child_process.h"

namespace glyvern::test {

ProgramResult runCli(const std::vector<std::string>& args, const std::string& folder) {
    std::vector<std::string> argv{GLYVERN_CLI};
    argv.insert(argv.end(), args.begin(), args.end());
    ChildOptions options;
    options.folder = folder;
    const ChildResult r = runProgram(argv, options);
    return {r.status, r.out, r.err};
}

} // namespace glyvern::test
