#pragma once

#include "fonts/code_page.h"

#include <cstdint>
#include <optional>
#include <string>

namespace glyvern::render {

// The sizes an outline font is drawn at; a bitmap font has its own.
constexpr int MinPixelSize = 6;
constexpr int MaxPixelSize = 128;
constexpr int MaxOutline = 3;
constexpr int MaxShadowOffset = 8;

// Word 0 is transparent, so a drawn pixel whose colour reduces to 0 takes this near-black.
constexpr uint16_t NearBlack = 0x0421;

enum class Edges {
    Crisp,    // monochrome rendering with hinting: every pixel is a given colour or empty
    Smoothed, // coverage blended towards the backdrop, since a word has no alpha
};

enum class GlyphWidth {
    Advance, // the pen's advance, widened where the ink overhangs it
    Ink,     // the ink's own box
};

enum class CharacterChoice {
    All,     // every code 32 to 255
    Missing, // only glyphs that are 0 × 0 now
    Range,   // codes from rangeFrom to rangeTo
};

// How a set is drawn from a font; the same in the window and the tool. Colours are 5-5-5 words.
struct RenderOptions {
    std::string font;  // a fontconfig pattern ("DejaVu Serif:bold") or a font file
    int faceIndex = 0; // for collections; a pattern's match brings its own
    int pixelSize = 16;
    uint16_t fill = 0x7FFF;
    int outline = 0; // 0 for none, 1 to 3 pixels
    uint16_t outlineColour = NearBlack;
    bool shadow = false;
    int shadowX = 1;
    int shadowY = 1;
    uint16_t shadowColour = NearBlack;
    Edges edges = Edges::Crisp;
    uint16_t backdrop = 0; // what smoothed edges fade towards
    GlyphWidth width = GlyphWidth::Advance;
    std::optional<int> lineHeight; // automatic from the font's metrics when empty
    std::optional<int> baseline;   // rows above the baseline, from the line's top
    CharacterChoice characters = CharacterChoice::All;
    int rangeFrom = 32;
    int rangeTo = 255;
    CodePage codePage; // which character each code draws
};

// Throws Error naming the first option out of range (outline, shadow offsets, line, range).
// The pixel size depends on the font (FontFace::checkPixelSize), which is checked when opened.
void checkOptions(const RenderOptions& options);

// Whether character code (32 to 255) is among those the options choose, given whether its glyph
// is 0 × 0 now.
bool isChosen(const RenderOptions& options, int code, bool emptyNow);

// "#RRGGBB" (reduced to 5-5-5) or "0xWWWW" (a 5-5-5 word, bit 15 clear); nothing otherwise.
// The same as parseColourText and colourText (platform/colour_text.h), which the glyph
// operations share.
std::optional<uint16_t> parseColour(const std::string& text);

// "#RRGGBB" of a word, its channels widened.
std::string colourText(uint16_t word);

} // namespace glyvern::render
