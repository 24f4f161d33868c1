#pragma once

#include <string>
#include <vector>

namespace glyvern::test {

struct ProgramResult {
    int status = -1; // the exit status, or -1 when the program did not exit by itself
    std::string out;
    std::string err;
};

// Runs the glyvern-cli this build made with args, in folder (the current one when empty), with
// no standard input, and collects both outputs.
ProgramResult runCli(const std::vector<std::string>& args, const std::string& folder = "");

} // namespace glyvern::test
