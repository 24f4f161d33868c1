/*
 * Copies the argument bytes unchanged into strings; the standard streams need no preparation here.
 */
#include "platform/program_arguments.h"

namespace glyvern {

std::vector<std::string> programArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

void prepareStandardStreams() {}

} // namespace glyvern
