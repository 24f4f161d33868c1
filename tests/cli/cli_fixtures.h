#pragma once

#include "fonts/font_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glyvern::test {

// Standard error of a failed command: the editor's error-box text behind the program's name.
std::string failureText(const std::string& message);

// What follows the message of a usage mistake: the command's usage as `--help` lists it, its
// continued lines indented as there (nothing for a name that is no command), then the line
// that says where the help is.
std::string usageAfterMistake(const std::string& command);

// The commands `--help` lists, in its order.
std::vector<std::string> helpCommands();

// The system's reason for a file that is not there, in a folder that is.
std::string missingFileReason();

struct ProgramResult;
// A run that ended with status: on 0, message is its whole output and nothing went to standard
// error; else no output, message is the first line of standard error (a message ending in a
// space is followed by the system's reason), and for status 2 the command's usage follows
// exactly (usageAfterMistake of the first argument).
void expectOutcome(const ProgramResult& result, int status, const std::string& message,
                   const std::string& command = "");

// What the editor's Save BMP writes for a glyph: CharacterToBitmap, then the bitmap's save.
std::vector<uint8_t> editorExport(const TFontSets& sets, int set, int code);

// What the editor's Load BMP does to a glyph with a picture file's bytes. Throws what the
// editor's command would show.
void editorImport(TFontSets& sets, int set, int code, const std::vector<uint8_t>& picture);

// The message the editor would show for importing picture, or "" when it imports.
std::string editorImportMessage(const std::vector<uint8_t>& picture);

// The inputs of the fault cases: a font file of about 1 MB, a 3 × 2 picture, and what an import
// of that picture as glyph 65 of set 0 writes.
std::vector<uint8_t> faultFontBytes();
std::vector<uint8_t> faultPictureBytes();
std::vector<uint8_t> faultImportedBytes();

// text with each "@" replaced by the folder dir.
std::string expandFolder(std::string text, const std::string& dir);

// The locale variables (LC_ALL, LC_CTYPE, LANG) of this process, and so of the programs it
// starts, set for as long as it lives and then put back as they were. A value left out is
// unset.
class LocaleVariables {
public:
    struct Values {
        std::optional<std::string> all, ctype, lang;
    };
    explicit LocaleVariables(const Values& values);
    ~LocaleVariables();
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;

private:
    Values saved_;
};

} // namespace glyvern::test
