#pragma once

#include "cli/font_files.h"
#include "preview/text_layout.h"
#include "preview/text_render.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace glyvern::cli {

// What render-text draws, its operands and options already checked.
struct RenderTextRequest {
    std::string fontFile;
    std::vector<int> sets; // one set, or all ten in order
    std::u32string text;   // not empty
    std::string picture;   // the PNG file to write
    int zoom = 1;
    LayoutOptions layout;
    uint32_t background = 0xFFFFFF;
};

// The text drawn in the font as the preview window draws it, written as a PNG picture. Reports
// the picture's size, each line's width and the characters that have no glyph. A text whose
// glyphs are all empty draws nothing, and is a failure that says why.
void renderTextCommand(FontFiles& fonts, const RenderTextRequest& request, std::ostream& out);

} // namespace glyvern::cli
