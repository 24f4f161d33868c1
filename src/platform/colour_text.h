#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace glyvern {

// A colour as the renderer's options and the glyph operations take it: "#RRGGBB" (reduced to
// 5-5-5) or "0xWWWW" (a 5-5-5 word, bit 15 clear); nothing otherwise.
std::optional<uint16_t> parseColourText(const std::string& text);

// "#RRGGBB" of a word, its channels widened; parseColourText reads it back as the word.
std::string colourText(uint16_t word);

} // namespace glyvern
