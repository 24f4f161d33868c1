#pragma once

// How renderSet makes a set out of glyphs drawn one at a time: the line's height and baseline,
// the characters chosen, each glyph trimmed and placed on the line, and the size check. The
// drawing of a glyph's layers (fill, outline, shadow) is handed in, so that the tests can put
// a plain drawing of their own beside the fast one and compare the two.
#include "render/freetype_error.h"
#include "render/set_renderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <functional>
#include <string>
#include <vector>

namespace glyvern::render {

// Smoothed coverage below this is left transparent: faint fringes only blur a bitmap font.
constexpr int InkThreshold = 40;

// A bitmap font's glyphs are copied as the font holds them: a set bit, or a grey above half, is
// ink at full coverage and anything else none, so that no edge setting blurs them.
inline uint8_t bitmapInk(uint8_t coverage) {
    return coverage > 127 ? 255 : 0;
}

// A glyph drawn in pen coordinates: its words over a box, 0 where nothing is drawn.
struct DrawnGlyph {
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    bool any = false;
    std::vector<uint16_t> words;
    int advance = 0;
};

// Draws the glyph FreeType has just rendered into slot: sets the box, the words and any.
using DrawLayers = std::function<void(FT_Library library, FT_GlyphSlot slot, DrawnGlyph& d)>;
// Makes the drawing for one size of the options (the sizes tried differ only in pixelSize).
using MakeDrawLayers = std::function<DrawLayers(const RenderOptions& options)>;

struct SetAttempt {
    RenderedSet set;
    int largestSide = 0; // over 255 when the size does not fit; glyphs past that are not kept
};

// One pass over the chosen characters at options.pixelSize.
SetAttempt assembleSet(FT_Library library, FT_Face face, const RenderOptions& options,
                       const TCharacterSet& current, const DrawLayers& draw);

// The whole of renderSet with the given drawing: a size the font cannot be drawn at is refused
// (FontFace::checkPixelSize), and so is one whose glyphs pass 255 pixels, naming the largest
// size that fits.
RenderedSet renderSetDrawnBy(const FontFace& face, const RenderOptions& options,
                             const TCharacterSet& current, const MakeDrawLayers& makeDraw);

} // namespace glyvern::render
