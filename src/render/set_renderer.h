#pragma once

#include "fonts/font_set.h"
#include "fonts/glyph_change.h"
#include "render/font_face.h"
#include "render/render_options.h"

#include <vector>

namespace glyvern::render {

// One glyph drawn from the font.
struct RenderedGlyph {
    int index = 0; // 0 to 223
    TCharacter glyph;
};

// The chosen glyphs of a set as the font draws them, and the characters it lacks.
struct RenderedSet {
    std::vector<RenderedGlyph> glyphs; // by index; chosen characters the font lacks are absent
    std::vector<int> lackingCodes;     // chosen codes the font has no glyph for, ascending
    int lineHeight = 0;
    int baseline = 0; // rows of the line above the baseline
};

// Draws the characters of options.codePage that options choose, given the set as it is now (for
// "missing", and for the third glyph byte, which each glyph keeps). Every glyph is the line's
// height, the baselines level; code 127 is drawn as U+2302, the PC's picture for it, and the
// codes the page leaves undefined are not drawn (their glyphs stay as they are). A drawn pixel is never
// word 0. A bitmap font's glyphs keep their pixels exactly, each ink pixel in the fill colour
// (outline and shadow added as for an outline font). The options must have passed
// checkOptions; options.font is not used (face is). Throws Error for a size the font cannot be
// drawn at, naming those it can (FontFace::checkPixelSize), when FreeType fails, and when a
// glyph would be wider or taller than 255 pixels, naming the largest size that fits.
RenderedSet renderSet(const FontFace& face, const RenderOptions& options,
                      const TCharacterSet& current);

// The rendered glyphs as one change to set, moved out of rendered.
GlyphChange toChange(int set, RenderedSet& rendered);

// "0x41 'A'" style list of codes for messages: "0x80, 0x9F".
std::string codeList(const std::vector<int>& codes);

} // namespace glyvern::render
