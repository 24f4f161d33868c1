#pragma once

#include "fonts/glyph_sheet.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace glyvern::cli {

// Exit statuses.
constexpr int ExitDone = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;
// diff's, as diff(1)'s: ExitDone when the fonts are the same, else these.
constexpr int ExitDifferent = 1;
constexpr int ExitTrouble = 2; // bad usage, or a file it cannot read

// Runs one command line, args without the program's name. Reports go to out; a failure goes
// to err as "glyvern-cli: <message>" with the editor's error-box wording, a usage mistake also
// with the command's usage and where the help is, and a font file read that is not whole as a
// warning after the command is done. Returns ExitDone, ExitFailed or ExitUsage.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// "65" or "0x41" as a character code from 32 to 255, and "0" to "9" as a font set; -1 when the
// text is anything else.
int parseCode(const std::string& text);
int parseSet(const std::string& text);

// "32x40" as a sheet cell, each side 1 to 256; nothing when the text is anything else.
std::optional<SheetCell> parseCell(const std::string& text);

} // namespace glyvern::cli
