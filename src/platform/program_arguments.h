#pragma once

#include <string>
#include <vector>

namespace glyvern {

// The program's arguments after its name, in UTF-8. On Windows they come from the wide command
// line, so names outside the ANSI code page arrive whole.
std::vector<std::string> programArguments(int argc, char** argv);

// Standard output and error as on POSIX systems: UTF-8 shown as such, "\n" left as it is. Does
// something on Windows only.
void prepareStandardStreams();

} // namespace glyvern
