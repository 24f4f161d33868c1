#pragma once

#include "fonts/font_file.h"
#include "fonts/glyph_change.h"
#include "recolour/palette.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace glyvern {

// Whole-set adjustments, applied after the swatch mapping: a hue shift in degrees (-180 to 180)
// and saturation and brightness changes in percent (-100 to 100; -100 takes all of it away, 100
// takes it to the full).
struct ColourAdjustments {
    int hue = 0;
    int saturation = 0;
    int brightness = 0;
    bool none() const { return hue == 0 && saturation == 0 && brightness == 0; }
};

constexpr int MaxHueShift = 180;
constexpr int MaxPercent = 100;

// A non-zero colour never becomes transparent: a result of 0 is this instead.
constexpr uint16_t LiftedBlack = 0x0421; // red, green and blue 1

// What every one of the 32,768 colours becomes: swatches (colour to colour, both 15 bits) first,
// then the adjustments; colour 0 stays 0. Throws std::out_of_range for an adjustment out of
// range.
class RecolourTable {
public:
    RecolourTable(const std::map<uint16_t, uint16_t>& swatches, const ColourAdjustments& adjust);

    uint16_t colour(uint16_t colour) const { return table_[colour & ColourMask]; }
    // The word with its colour mapped and its bit 15 kept.
    uint16_t word(uint16_t word) const {
        return static_cast<uint16_t>((word & ~ColourMask) | table_[word & ColourMask]);
    }
    // Whether colour would have become 0 and is LiftedBlack instead.
    bool lifted(uint16_t colour) const { return lifted_[colour & ColourMask]; }
    bool anyLifted() const { return anyLifted_; }
    bool identity() const { return identity_; }

private:
    std::vector<uint16_t> table_;
    std::vector<bool> lifted_;
    bool anyLifted_ = false;
    bool identity_ = true;
};

// One colour through the adjustments alone, 0 included (it may give 0).
uint16_t adjustColour(uint16_t colour, const ColourAdjustments& adjust);

// glyph with every pixel mapped through table.
TCharacter recolouredGlyph(const TCharacter& glyph, const RecolourTable& table);

struct RecolourSummary {
    size_t glyphs = 0; // glyphs that change
    size_t pixels = 0; // pixels that change
    size_t lifted = 0; // pixels that would have become transparent and are LiftedBlack
};

// The change that recolours the glyphs in scope: only those whose pixels change.
GlyphChange recolourChange(const TFontSets& sets, SetScope scope, const RecolourTable& table,
                           RecolourSummary& summary);

// How many pixels counted in usage the table would lift.
uint64_t liftedPixels(const ColourUsage& usage, const RecolourTable& table);

} // namespace glyvern
