/*
 * Copies glyphs into 15-bit bitmaps and builds glyphs from them, one row at a time, without
 * altering the pixel words. Outward, CharacterToBitmap sizes the picture and fills it. Inward,
 * SetCharacterFromBitmap hands the old glyph and the bitmap to GlyphFromBitmap and stores the
 * finished result. LoadGlyphPicture gives the loader the same 255 limit that GlyphFromBitmap
 * checks again, since a bitmap may also reach it by another way.
 */
#include "fonts/glyph_bitmap.h"

#include "platform/bitmap.h"
#include "platform/errors.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace glyvern {

namespace {

void checkIndex(uint8_t index) {
    if (index >= CharacterCount)
        throw std::out_of_range("Glyph index " + std::to_string(index) + " out of range");
}

const PictureUse GlyphPicture{
    .maxWidth = MaxGlyphSide,
    .maxHeight = MaxGlyphSide,
    .tooLarge =
        QT_TRANSLATE_NOOP("Messages", "Picture is %1 × %2 pixels; a glyph can be at most %3 × %4")};

} // namespace

void CharacterToBitmap(const TCharacterSet& set, uint8_t index, Bitmap& bitmap) {
    checkIndex(index);
    const TCharacter& c = set.Characters[index];
    // Format first, on the still empty picture, so the resize allocates 15-bit rows only.
    bitmap.setSize(0, 0);
    bitmap.setPixelFormat(PixelFormat::Pf15Bit);
    // A buffer shorter than Width × Height, as ReadFontLayout leaves for sets read without pixels,
    // gives the empty picture, because the row copies below would read past its end.
    if (c.Width == 0 || c.Height == 0 || c.Pixels.size() < pixelCount(c))
        return;
    bitmap.setSize(c.Width, c.Height);
    for (int r = 0; r < c.Height; ++r) {
        const auto* from = c.Pixels.data() + static_cast<size_t>(r) * c.Width;
        std::copy(from, from + c.Width, bitmap.scanLine15(r));
    }
}

void CheckGlyphPictureSize(int64_t width, int64_t height) {
    if (width > MaxGlyphSide || height > MaxGlyphSide)
        throw UnsupportedGraphicError(Message(GlyphPicture.tooLarge)
                                          .arg(width)
                                          .arg(height)
                                          .arg(MaxGlyphSide)
                                          .arg(MaxGlyphSide));
}

void LoadGlyphPicture(const std::string& path, Bitmap& bitmap) {
    bitmap.loadFromFile(path, GlyphPicture);
}

std::string GlyphPictureName(int code) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.bmp", code);
    return name;
}

TCharacter GlyphFromBitmap(const TCharacter& old, Bitmap& bitmap) {
    const int width = bitmap.width();
    const int height = bitmap.height();
    // Must come before the casts to uint8_t below, where a width of 256 would turn into 0.
    CheckGlyphPictureSize(width, height);
    // Converts the caller's bitmap in place, which scanLine15 below relies on, so the bitmap stays
    // Pf15Bit after the call.
    bitmap.setPixelFormat(PixelFormat::Pf15Bit);
    TCharacter glyph;
    glyph.Width = static_cast<uint8_t>(width);
    glyph.Height = static_cast<uint8_t>(height);
    // A glyph that had pixels is released as a whole, its Extra included; one without keeps it.
    glyph.Extra = old.Pixels.empty() ? old.Extra : 0;
    if (width > 0 && height > 0) {
        glyph.Pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
        for (int r = 0; r < height; ++r) {
            const uint16_t* row = bitmap.scanLine15(r);
            std::copy(row, row + width, glyph.Pixels.begin() + static_cast<ptrdiff_t>(r) * width);
        }
    }
    return glyph;
}

void SetCharacterFromBitmap(TCharacterSet& set, Bitmap& bitmap, uint8_t index) {
    checkIndex(index);
    // Everything that can fail happens before the glyph is touched.
    set.Characters[index] = GlyphFromBitmap(set.Characters[index], bitmap);
}

} // namespace glyvern
