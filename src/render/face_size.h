#pragma once

// The size a face is drawn at: any pixel size for an outline font; for a bitmap font (a face
// FreeType cannot scale, with fixed sizes), only the sizes of its strikes, drawn as they are.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <vector>

namespace glyvern::render {

// Whether face is a bitmap font whose glyphs are copied as it holds them.
bool isBitmapFont(FT_Face face);

// The pixel sizes of face's strikes, ascending, each once; empty for an outline font.
std::vector<int> bitmapSizesOf(FT_Face face);

// Sets face to draw at pixelSize: a bitmap font's strike of that size (FT_Select_Size), an
// outline font scaled to it. Throws Error, with FreeType's error, when neither can be done.
void selectPixelSize(FT_Face face, int pixelSize);

} // namespace glyvern::render
