#pragma once

// The generated tables behind code pages and text composition; for their two sources only.
#include <cstdint>

namespace glyvern {

struct CodePageTable {
    int number;
    char32_t high[128]; // codes 0x80 to 0xFF; 0 where undefined
};

struct Decomposition {
    char32_t character;
    char32_t first;
    char32_t second; // 0 for a decomposition into one character
    bool composes;   // first and second compose back into character
};

struct CombiningRun {
    char32_t first, last;
    uint8_t combiningClass;
};

#include "fonts/code_page_data.inc"

} // namespace glyvern
