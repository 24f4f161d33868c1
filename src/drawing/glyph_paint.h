#pragma once

#include "fonts/font_set.h"

#include <cstdint>

namespace glyvern {

// A pixel position on a glyph, x to the right and y down from the top left. Positions outside
// the glyph are allowed: every tool clips to the glyph's edge, so a stroke that leaves it is
// never an error.
struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// Whether p lies on glyph.
bool containsPixel(const TCharacter& glyph, PixelPoint p);

// The word at p; p must lie on the glyph.
uint16_t pixelAt(const TCharacter& glyph, PixelPoint p);

// Sets the pixel at p to word (the pencil's dot; the eraser is the pencil with word 0). A p off
// the glyph changes nothing.
void plotPixel(TCharacter& glyph, PixelPoint p, uint16_t word);

// Every pixel on the straight line from a to b, both ends included (a pencil stroke's segment
// from one pointer position to the next, and the line tool), clipped to the glyph.
void drawLine(TCharacter& glyph, PixelPoint a, PixelPoint b, uint16_t word);

// The end the line tool uses while Shift is held: b moved onto the nearest of the horizontal,
// vertical and diagonal lines through a.
PixelPoint constrainLine(PixelPoint a, PixelPoint b);

// The rectangle with corners a and b (both included, in any order), its outline one pixel wide
// or filled, clipped to the glyph.
void drawRectangle(TCharacter& glyph, PixelPoint a, PixelPoint b, uint16_t word, bool filled);

// Replaces the word at p, and every pixel of that same word joined to it through left, right,
// up and down neighbours, with word. A p off the glyph changes nothing.
void floodFill(TCharacter& glyph, PixelPoint p, uint16_t word);

} // namespace glyvern
