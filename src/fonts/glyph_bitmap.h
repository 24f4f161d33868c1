#pragma once

#include "fonts/font_set.h"

#include <cstdint>
#include <string>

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

// The glyph that SetCharacterFromBitmap would make of old and bitmap, leaving old as it is.
// Throws as SetCharacterFromBitmap does.
TCharacter GlyphFromBitmap(const TCharacter& old, Bitmap& bitmap);

// Throws UnsupportedGraphicError with SetCharacterFromBitmap's message when a width × height
// picture cannot become a glyph.
void CheckGlyphPictureSize(int64_t width, int64_t height);

// Loads the picture file at path into bitmap for SetCharacterFromBitmap, refusing a picture too
// large for a glyph from its header, before its pixels are read or allocated. Throws as
// Bitmap::loadFromFile does; bitmap is unchanged on failure.
void LoadGlyphPicture(const std::string& path, Bitmap& bitmap);

// The file name a glyph's picture gets by default: its character code in three decimal
// digits, "065.bmp" for code 65.
std::string GlyphPictureName(int code);

} // namespace glyvern
