/*
 * Works out what a run of the command-line tool should print and write, for the tests to compare
 * with. The expected usage text is cut from the tool's own help: its lines are split, one
 * command's lines are picked out, and the program's name is put before them, ready for the check
 * of a finished run. Expected pictures and font files come from calling the bitmap and font
 * functions directly, without the tool. Locale variables are saved before they are changed and
 * restored by the destructor.
 */
#include "cli_fixtures.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include "cli/cli.h"
#include "fonts/glyph_bitmap.h"
#include "platform/bitmap.h"
#include "platform/errors.h"
#include "support/bmp_fixtures.h"
#include "support/font_fixtures.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace glyvern::test {

std::string failureText(const std::string& message) {
    return "glyvern-cli: " + withFullStop(message) + "\n";
}

namespace {

constexpr size_t SummaryColumn = 36; // where the help's summaries start

std::vector<std::string> helpLines() {
    const std::string help = runCli({"--help"}).out;
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = help.find('\n', start)) != std::string::npos;
         start = end + 1)
        lines.push_back(help.substr(start, end - start));
    return lines;
}

// A help line without the summary beside it.
std::string withoutSummary(const std::string& line) {
    // Two spaces just before the summary column mark a line that has a summary; the cut then falls
    // after the last non-blank before that column. A line whose text runs through those two places
    // is kept whole.
    if (line.size() > SummaryColumn && line.compare(SummaryColumn - 2, 2, "  ") == 0)
        return line.substr(0, line.find_last_not_of(' ', SummaryColumn - 1) + 1);
    return line;
}

// A line that continues a command's operands: indented past the commands' own column, short of
// the summaries'.
bool continuesOperands(const std::string& line) {
    // An indent of 2 is the next command and 36 a summary running on; both end the synopsis, as
    // does a blank line, which has no indent to find.
    const size_t indent = line.find_first_not_of(' ');
    return indent != std::string::npos && indent > 2 && indent < SummaryColumn;
}

// The help's lines of a command's operands and options.
std::vector<std::string> helpSynopsis(const std::string& command) {
    // Static, so that one run of the tool serves later calls too.
    static const std::vector<std::string> help = helpLines();
    if (command.empty())
        return {};
    const auto first = std::find_if(help.begin(), help.end(), [&](const std::string& line) {
        // The space after the name keeps "render" from matching the line of "render-text".
        return line.rfind("  " + command + " ", 0) == 0;
    });
    if (first == help.end())
        return {};
    std::vector<std::string> synopsis = {withoutSummary(*first)};
    for (auto line = first + 1; line != help.end() && continuesOperands(*line); ++line)
        synopsis.push_back(withoutSummary(*line));
    return synopsis;
}

} // namespace

std::string usageAfterMistake(const std::string& command) {
    std::string text;
    // The first line loses its two-space indent to the program's name: "  diff ..." becomes
    // "usage: glyvern-cli diff ...".
    for (const std::string& line : helpSynopsis(command))
        text += (text.empty() ? "usage: glyvern-cli " + line.substr(2) : line) + "\n";
    return text + "'glyvern-cli --help' lists every command and option.\n";
}

std::vector<std::string> helpCommands() {
    std::vector<std::string> commands;
    // A command's line has a lower-case letter right after two spaces; a third space or a dash
    // there rules the line out.
    for (const std::string& line : helpLines())
        if (line.size() > 2 && line.rfind("  ", 0) == 0 && line[2] >= 'a' && line[2] <= 'z')
            commands.push_back(line.substr(2, line.find(' ', 2) - 2));
    return commands;
}

std::string missingFileReason() {
#ifdef _WIN32
    return systemErrorText(ERROR_FILE_NOT_FOUND);
#else
    return systemErrorText(ENOENT);
#endif
}

void expectOutcome(const ProgramResult& r, int status, const std::string& message,
                   const std::string& command) {
    EXPECT_EQ(r.status, status) << r.err;
    if (status == 0) {
        EXPECT_EQ(r.out, message);
        EXPECT_EQ(r.err, "");
        return;
    }
    EXPECT_EQ(r.out, "");
    // With no newline in the text, npos + 1 wraps to 0 and first is empty, so the comparison below
    // fails.
    const std::string first = r.err.substr(0, r.err.find('\n') + 1);
    if (!message.empty() && message.back() == ' ') // the system's reason follows
        EXPECT_EQ(first.rfind("glyvern-cli: " + message, 0), 0u) << first;
    else
        EXPECT_EQ(first, failureText(message));
    EXPECT_EQ(r.err.substr(first.size()), status == 2 ? usageAfterMistake(command) : "");
}

std::vector<uint8_t> editorExport(const TFontSets& sets, int set, int code) {
    Bitmap bitmap;
    // Glyphs are indexed from FirstCharCode, so code 65 is index 33.
    CharacterToBitmap(*sets[set], static_cast<uint8_t>(code - FirstCharCode), bitmap);
    return bitmap.saveToBytes();
}

void editorImport(TFontSets& sets, int set, int code, const std::vector<uint8_t>& picture) {
    Bitmap bitmap;
    bitmap.loadFromBytes(picture.data(), picture.size());
    SetCharacterFromBitmap(*sets[set], bitmap, static_cast<uint8_t>(code - FirstCharCode));
}

std::string editorImportMessage(const std::vector<uint8_t>& picture) {
    // A throwaway set takes the import, so a picture can be tried without changing a font.
    TCharacterSet set;
    try {
        Bitmap bitmap;
        bitmap.loadFromBytes(picture.data(), picture.size());
        SetCharacterFromBitmap(set, bitmap, 0);
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

std::vector<uint8_t> faultFontBytes() {
    // faultImportedBytes calls this again for its starting font, so repeated calls must give the
    // same bytes.
    return randomFontFile(7, 20);
}

std::vector<uint8_t> faultPictureBytes() {
    return bmp24(3, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0x808080, 0xFFFFFF, 0x123456});
}

std::vector<uint8_t> faultImportedBytes() {
    TFontSets sets = setsFromBytes(faultFontBytes());
    editorImport(sets, 0, 65, faultPictureBytes());
    return FontFileBytes(sets);
}

std::string expandFolder(std::string text, const std::string& dir) {
    // The search starts from the beginning after each replacement, so dir itself must hold no "@".
    for (size_t at; (at = text.find('@')) != std::string::npos;)
        text.replace(at, 1, dir);
    return text;
}

namespace {

// Keeps an unset variable (nullopt) apart from an empty one, and copies the text so that it
// outlives later changes to the environment.
std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void setVariable(const char* name, const std::optional<std::string>& value) {
#ifdef _WIN32
    // On Windows an empty value removes the variable, so unset and empty come to the same there.
    _putenv_s(name, value ? value->c_str() : "");
#else
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
#endif
}

void setVariables(const LocaleVariables::Values& values) {
    setVariable("LC_ALL", values.all);
    setVariable("LC_CTYPE", values.ctype);
    setVariable("LANG", values.lang);
}

} // namespace

// The old values are read in the initializer, before the body overwrites them.
LocaleVariables::LocaleVariables(const Values& values)
    : saved_{variable("LC_ALL"), variable("LC_CTYPE"), variable("LANG")} {
    setVariables(values);
}

LocaleVariables::~LocaleVariables() {
    setVariables(saved_);
}

} // namespace glyvern::test
