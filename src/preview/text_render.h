#pragma once

#include "preview/text_layout.h"

#include <cstdint>

namespace glyvern {

class Bitmap;

// What a preview is drawn on: one colour, or squares of two colours (square pixels on a side,
// counted in the picture's own pixels, the first colour at the top-left corner).
struct PreviewFill {
    uint32_t first = 0xFFFFFF; // 0x00RRGGBB
    uint32_t second = 0xFFFFFF;
    int square = 0; // 0: solid first
};

inline constexpr int MinZoom = 1;
inline constexpr int MaxZoom = 8;
// The colour of the box drawn for a character with no glyph.
inline constexpr uint32_t MissingBoxColor = 0xFF0000;

// The part of the picture to draw, in its own (magnified) pixels.
struct PreviewRegion {
    int x = 0, y = 0, width = 0, height = 0;
};

// The whole picture of layout at zoom: layout.width × zoom by layout.height × zoom.
PreviewRegion wholePicture(const TextLayout& layout, int zoom);

// Draws region of layout's picture at zoom into out (resized to region's size, 32-bit): the fill,
// then each glyph's pixels magnified zoom times, pixels whose 15 colour bits are 0 left out so
// the fill shows through, and for a character with no glyph a box outline in MissingBoxColor.
// Throws UnsupportedGraphicError, naming the size, for a region too large to hold.
void renderText(const TextLayout& layout, const TFontSets& fonts, int zoom, const PreviewFill& fill,
                const PreviewRegion& region, Bitmap& out);
// The same for a layout with lines of a compared font, drawn from compared: null draws those
// lines' glyphs as nothing (their missing-character boxes still show).
void renderText(const TextLayout& layout, const TFontSets& fonts, const TFontSets* compared,
                int zoom, const PreviewFill& fill, const PreviewRegion& region, Bitmap& out);

} // namespace glyvern
