#pragma once

#include "fonts/font_file.h"

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace glyvern {

// A colour is a pixel word's low 15 bits; bit 15 is no colour. Colour 0 is transparent: the
// grid leaves it out, so it is never listed and never recoloured.
constexpr uint16_t ColourMask = 0x7FFF;
constexpr size_t ColourCount = size_t{ColourMask} + 1;

// Glyphs of a set by index (0 to 223, code minus 32).
using GlyphSelection = std::bitset<CharacterCount>;

// The glyphs at indexes; throws std::out_of_range for an index that is not one.
GlyphSelection glyphSelection(const std::vector<int>& indexes);

// Which glyphs a palette or a recolouring covers: those of glyphs (every one unless narrowed) in
// one set, or in every set of the font.
struct SetScope {
    int set = 0; // the set on show: its glyph 'A', when covered, leads the palette
    bool allSets = false;
    GlyphSelection glyphs = ~GlyphSelection();

    bool covers(int s) const { return allSets || s == set; }
    bool covers(int s, int index) const {
        return covers(s) && index >= 0 && index < CharacterCount &&
               glyphs.test(static_cast<size_t>(index));
    }
};

// How many pixels of the glyphs in scope hold each colour.
class ColourUsage {
public:
    ColourUsage(const TFontSets& sets, SetScope scope);
    uint64_t count(uint16_t colour) const { return counts_[colour & ColourMask]; }
    const std::vector<uint64_t>& counts() const { return counts_; }

private:
    std::vector<uint64_t> counts_;
};

struct Swatch {
    uint16_t colour = 0;
    uint64_t pixels = 0;           // how many pixels of the scope use it
    bool inReferenceGlyph = false; // one of the leading colours of glyph 'A'
};

struct Palette {
    std::vector<Swatch> swatches;
    size_t unlisted = 0; // distinct colours past the cap
};

constexpr int PaletteReferenceCode = 65; // 'A'
constexpr size_t PaletteReferenceColours = 6;
constexpr size_t PaletteCap = 256;

// First the distinct colours of glyph 'A' of scope.set when the scope covers it (up to six, in
// the order they first occur reading its rows from the top), then the other colours in use, most
// used first (equal counts in colour order). At most cap swatches; unlisted counts the rest.
Palette makePalette(const TFontSets& sets, SetScope scope, const ColourUsage& usage,
                    size_t cap = PaletteCap);

} // namespace glyvern
