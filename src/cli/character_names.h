#pragma once

#include "fonts/code_page.h"

#include <string>
#include <vector>

namespace glyvern::cli {

// "U+2713": a character by its number, for characters that are best not printed as they are.
std::string unicodeName(char32_t c);

// "code 65 'A'": a glyph by its code and the character page gives it, in UTF-8. A combining
// mark is shown on a dotted circle, as character tables show it; a character that shows
// nothing by itself (the soft hyphen, the marks of direction and joining) is named as U+200E.
// A code without a character in page, and 127 (drawn as a picture, not as its character),
// are named by the code alone: "code 129".
std::string glyphName(int code, CodePage page);

// "code page 1251 (Cyrillic)".
std::string codePageName(CodePage page);

// "0xC0 U+0410, 0xC1 U+0411": codes with the characters page (or 127's picture) gives them.
std::string codeCharacterList(const std::vector<int>& codes, CodePage page);

} // namespace glyvern::cli
