#pragma once

#include "fonts/font_set.h"

namespace glyvern {

// Where a resized glyph's old contents stay: the side or corner they keep to, or the middle.
enum class ResizeAnchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Centre,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

// glyph as width × height: the old pixels kept at anchor, new area transparent (word 0), what
// falls outside dropped. Extra is kept. In the middle an odd difference puts the extra column
// or row on the right or bottom when growing, and takes it from there when shrinking. Throws
// std::out_of_range for a side outside 0 to 255.
TCharacter resizedGlyph(const TCharacter& glyph, int width, int height, ResizeAnchor anchor);

// The contents of glyph put dx pixels right and dy down (negative: left, up) in a new glyph of
// width × height, transparent around them, what falls outside dropped. Extra is kept. The sides
// must be 0 to 255 (not checked).
TCharacter placedGlyph(const TCharacter& glyph, int width, int height, int dx, int dy);

// Moves the contents dx pixels right and dy down (negative: left, up): what is pushed past the
// edge is dropped and transparent comes in.
void shiftGlyph(TCharacter& glyph, int dx, int dy);

void flipHorizontally(TCharacter& glyph);
void flipVertically(TCharacter& glyph);

// glyph without the fully transparent rows and columns at its edges; a glyph with no ink at all
// becomes 0 × 0. Extra is kept.
TCharacter croppedToInk(const TCharacter& glyph);

} // namespace glyvern
