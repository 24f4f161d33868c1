#pragma once

#include "fonts/font_set.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace glyvern {

// A glyph exactly as the font holds it, for the clipboard and for drags between windows:
// the four bytes "GLY1", Width, Height, Extra, then Width × Height pixel words, little-endian,
// rows from the top (bit 15 included).
std::vector<uint8_t> EncodeGlyphClip(const TCharacter& glyph);

// The glyph in bytes made by EncodeGlyphClip; nothing when they are not exactly such bytes.
// A glyph 0 wide or 0 high has no pixels.
std::optional<TCharacter> DecodeGlyphClip(const uint8_t* data, size_t size);

// A whole set for the clipboard: the four bytes "SET1", the header byte, then the 224 glyphs
// as the font file holds them (Width, Height, Extra, pixel words little-endian).
std::vector<uint8_t> EncodeSetClip(const TCharacterSet& set);

// The set in bytes made by EncodeSetClip; nothing when they are not exactly such bytes.
std::optional<TCharacterSet> DecodeSetClip(const uint8_t* data, size_t size);

// A run of glyphs, in order: the four bytes "RUN1", a 16-bit little-endian count, then each
// glyph as EncodeGlyphClip gives it, after its size as a 32-bit little-endian number.
std::vector<uint8_t> EncodeGlyphRunClip(const std::vector<TCharacter>& glyphs);

// The glyphs in bytes made by EncodeGlyphRunClip; nothing when they are not exactly such bytes.
std::optional<std::vector<TCharacter>> DecodeGlyphRunClip(const uint8_t* data, size_t size);

} // namespace glyvern
