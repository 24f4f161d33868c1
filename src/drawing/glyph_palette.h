#pragma once

#include "fonts/font_set.h"

#include <cstdint>
#include <vector>

namespace glyvern {

// The distinct words the glyphs of set use, the most used first (equal counts in word order).
// Bit 15 is part of the word, so two words that differ only there are two entries.
std::vector<uint16_t> paletteOfSet(const TCharacterSet& set);

} // namespace glyvern
