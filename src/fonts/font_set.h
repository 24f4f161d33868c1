#pragma once

#include "fonts/pixel_words.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace glyvern {

constexpr int CharacterCount = 224; // glyphs per set, indexes 0 to 223
constexpr int FirstCharCode = 32;   // glyph index i shows character code i + 32
constexpr int MaxGlyphSide = 255;   // Width and Height are bytes

// One glyph. Pixels holds Width × Height 5-5-5 pixel words in host order, rows from the top,
// each row left to right; it is empty (the glyph has no buffer) when Width or Height is 0.
struct TCharacter {
    uint8_t Width = 0;
    uint8_t Height = 0;
    uint8_t Extra = 0; // the file's third glyph byte, carried unchanged
    PixelWords Pixels;
};

// The pixel count a glyph's buffer must hold: Width × Height, computed in full.
inline size_t pixelCount(const TCharacter& c) {
    return static_cast<size_t>(c.Width) * c.Height;
}

// One font set: the leading byte and the 224 glyphs for codes 32 to 255. A new set is all
// zero: Header 0 and every glyph 0 × 0 with Extra 0 and no pixels.
class TCharacterSet {
public:
    TCharacterSet() = default;
    virtual ~TCharacterSet();
    TCharacterSet(const TCharacterSet&) = default;
    TCharacterSet& operator=(const TCharacterSet&) = default;

    // Releases glyph index's pixels and clears its record: 0 × 0, Extra 0, no pixels.
    // index is 0 to 223; larger values are ignored.
    void FreeCharacter(uint8_t index);

    uint8_t Header = 0;
    std::array<TCharacter, CharacterCount> Characters{};
};

} // namespace glyvern
