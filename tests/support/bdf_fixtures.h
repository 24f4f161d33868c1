#pragma once

#include "fonts/font_set.h"

#include <string>
#include <vector>

namespace glyvern::test {

// One glyph of a BDF font, drawn row by row from the top. In a font of 1 bit a pixel, '#' is
// ink and '.' none; in one of 8 bits, a hex digit h is the grey 0xhh and '.' is 0.
struct BdfGlyph {
    char32_t code = 0;
    int advance = 0; // DWIDTH
    int left = 0;    // BBX x offset: the first column's distance right of the pen
    int bottom = 0;  // BBX y offset: the last row's height above the baseline, negative below
    std::vector<std::string> rows;
};

// A BDF font in Unicode (ISO10646-1) of one pixel size, as BDF holds one size a file.
struct BdfFont {
    std::string family = "Glyvern Test";
    int pixelSize = 13;
    int ascent = 11;
    int descent = 2;
    int bitsPerPixel = 1; // 1 or 8
    std::vector<BdfGlyph> glyphs;
};

// The font in BDF's text form, written here field by field as the format has it.
std::string bdfText(const BdfFont& font);

// An 8 × 13 font of four glyphs: 'A' on the baseline, 'g' reaching 2 rows below it, a one-pixel
// '.' and a blank space.
BdfFont eightByThirteen();

// glyph as its set glyph should be when drawn from font without outline or shadow: the font's
// line high, the pen at column 0, the glyph's rows put ascent - bottom - height rows down and
// left columns in; rows of '#' for word fill and '.' for 0, '?' for any other word.
std::vector<std::string> placedRows(const BdfFont& font, const BdfGlyph& glyph);
std::vector<std::string> pictureOf(const TCharacter& glyph, uint16_t fill);

} // namespace glyvern::test
