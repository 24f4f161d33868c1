#pragma once

#include "fonts/font_file.h"

#include <cstdint>
#include <string>
#include <vector>

namespace glyvern::test {

// Standard error of a failed command: the editor's error-box text behind the program's name.
std::string failureText(const std::string& message);

// What the editor's Save BMP writes for a glyph: CharacterToBitmap, then the bitmap's save.
std::vector<uint8_t> editorExport(const TFontSets& sets, int set, int code);

// What the editor's Load BMP does to a glyph with a picture file's bytes. Throws what the
// editor's command would show.
void editorImport(TFontSets& sets, int set, int code, const std::vector<uint8_t>& picture);

// The message the editor would show for importing picture, or "" when it imports.
std::string editorImportMessage(const std::vector<uint8_t>& picture);

} // namespace glyvern::test
