#pragma once

#include "fonts/font_set.h"

namespace glyvern {

class Bitmap;

// Makes bitmap a Pf15Bit picture of glyph index's size holding its pixel words unchanged
// (bit 15 included). A glyph 0 wide or 0 high gives an empty bitmap. Transparency is left as
// the caller set it.
void CharacterToBitmap(const TCharacterSet& set, uint8_t index, Bitmap& bitmap);

// Replaces glyph index with the picture in bitmap, which is converted to Pf15Bit. The glyph
// takes the picture's size; its Extra becomes 0 when it had pixels before, and is kept when it
// had none. Throws UnsupportedGraphicError, naming the picture's size and the 255 limit, when
// the picture is wider or taller than 255 pixels; the glyph is then unchanged.
void SetCharacterFromBitmap(TCharacterSet& set, Bitmap& bitmap, uint8_t index);

} // namespace glyvern
