#pragma once

#include "fonts/code_page.h"

#include <string>
#include <string_view>
#include <vector>

namespace glyvern {

// text in Unicode's canonical composition (NFC), as far as it matters for the code pages: the
// characters built only of letters and marks the pages write are composed as NFC composes them
// ("e" and U+0301 become "é"); others are left as they came.
std::u32string composeCanonically(std::u32string_view text);

// One character of a text and the code the game is sent for it under a page. A character the
// page writes as a letter and its marks apart (Vietnamese tones in 1258) gives one of these for
// each of its codes, all naming it; code is -1 for a character the page cannot write.
struct TextCode {
    char32_t character;
    int code;
};

// text as page codes it: composed first (composeCanonically), so that decomposed input finds
// its code, then each character its code; where the page has no code for a character but does
// for its letter (with some of its marks) and its other marks, those codes, the letter first.
std::vector<TextCode> encodeText(std::u32string_view text, CodePage page);

} // namespace glyvern
