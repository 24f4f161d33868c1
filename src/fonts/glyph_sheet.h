#pragma once

#include "fonts/font_set.h"
#include "fonts/glyph_change.h"

#include <cstdint>
#include <string>
#include <vector>

namespace glyvern {

class Bitmap;

// A whole set in one picture: 16 columns × 14 rows of equal cells, code 32 at the top left,
// row by row. Each glyph sits at its cell's top-left corner at its own size, word 0 as it is
// (transparent); every other pixel of the cell has the outside colour, and the sheet's
// bottom-right pixel is always outside, so a sheet tells its own outside colour.
constexpr int SheetColumns = 16;
constexpr int SheetRows = 14;
constexpr int MaxSheetCellSide = 256;
// Opaque magenta, the outside colour unless the set uses it.
constexpr uint16_t SheetMagenta = 0x7C1F;

struct SheetCell {
    int width = 0;
    int height = 0;
};

// The smallest cell for set: one pixel wider than its widest glyph and one taller than its
// tallest, so that every cell has an outside pixel at its right and bottom edges.
SheetCell DefaultSheetCell(const TCharacterSet& set);

// The outside colour for set: magenta unless a glyph uses that colour (bit 15 aside), else the
// highest colour no glyph uses. Throws Error when the set uses every colour.
uint16_t SheetOutsideColour(const TCharacterSet& set);

// The set's sheet as a Pf15Bit picture with cells of cell's size (DefaultSheetCell when 0 × 0).
// Throws Error when the cell is smaller than DefaultSheetCell or larger than 256 × 256.
Bitmap SheetFromSet(const TCharacterSet& set, SheetCell cell = {});

// Loads the picture file at path into sheet for GlyphsFromSheet, refusing from its header,
// before its pixels are read or allocated, a picture larger than 16 × 14 cells of
// MaxSheetCellSide × MaxSheetCellSide. Throws as Bitmap::loadFromFile does; sheet is unchanged
// on failure.
void LoadSheetPicture(const std::string& path, Bitmap& sheet);

// The 224 glyphs that sheet gives set: each the smallest rectangle, anchored at its cell's
// top-left corner, holding every pixel of the cell that is not the outside colour, with outside
// pixels inside it becoming word 0. Extra stays as the set has it, and a glyph without pixels
// that gets none keeps its size (a sheet cannot show a 5 × 0 space). The sheet is converted to
// Pf15Bit. Throws Error, naming sheetName and, where there is one, the cell's code: a sheet
// that is not 16 × 14 cells of at most 256 × 256, an outside colour that is transparent or
// black, or a glyph that would be wider or taller than 255. set is left as it is.
std::vector<TCharacter> GlyphsFromSheet(const TCharacterSet& set, Bitmap& sheet,
                                        const std::string& sheetName);

// The change that gives set number setIndex the glyphs GlyphsFromSheet made: only the glyphs
// that differ from set's, so an unchanged sheet is an empty change.
GlyphChange SheetChange(const TCharacterSet& set, int setIndex, std::vector<TCharacter> glyphs);

} // namespace glyvern
