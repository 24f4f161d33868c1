#pragma once

#include <string>

namespace glyvern::cli {

// What `glyvern-cli --help` prints: every command with its operands, options and what it does,
// then the notes on their values and the exit statuses.
const std::string& helpText();

// The usage of one command, its operands and options as the help gives them:
// "usage: glyvern-cli info FONTFILE [--json]\n", continued lines indented as in the help. Empty
// for a name that is no command.
std::string commandUsage(const std::string& command);

// The line that follows a usage mistake, saying where the rest is.
const std::string& helpPointer();

} // namespace glyvern::cli
