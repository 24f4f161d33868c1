/*
 * Counts the colours that the glyphs in a scope use and orders them into swatches. ColourUsage
 * keeps one counter for each 15-bit colour, and makePalette reads those counters. The usage given
 * to makePalette should come from the same sets and scope, because the reference glyph's colours
 * are read afresh from its pixels while their counts come from usage.
 */
#include "recolour/palette.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace glyvern {

namespace {

template <typename F> void forEachGlyph(const TFontSets& sets, const SetScope& scope, F f) {
    for (int s = 0; s < SetCount; ++s)
        if (sets[s] && scope.covers(s))
            for (int i = 0; i < CharacterCount; ++i)
                if (scope.covers(s, i))
                    f(sets[s]->Characters[i]);
}

std::vector<uint16_t> referenceColours(const TFontSets& sets, const SetScope& scope) {
    std::vector<uint16_t> colours;
    const int set = scope.set;
    // 65 less the first code, 32, is index 33.
    const int index = PaletteReferenceCode - FirstCharCode;
    // The range test comes before sets is indexed, and covers cannot stand in for it: with allSets
    // it accepts a set of -1.
    if (set < 0 || set >= SetCount || !sets[set] || !scope.covers(set, index))
        return colours;
    const TCharacter& a = sets[set]->Characters[index];
    for (const uint16_t word : a.Pixels) {
        // Masking first makes 0x8000 count as transparent and 0xFFFF the same colour as 0x7FFF.
        const uint16_t colour = word & ColourMask;
        if (colour == 0 || std::find(colours.begin(), colours.end(), colour) != colours.end())
            continue;
        colours.push_back(colour);
        if (colours.size() == PaletteReferenceColours)
            break;
    }
    return colours;
}

} // namespace

GlyphSelection glyphSelection(const std::vector<int>& indexes) {
    GlyphSelection glyphs;
    for (const int index : indexes) {
        // Tested before the cast, which would turn -1 into a huge position.
        if (index < 0 || index >= CharacterCount)
            throw std::out_of_range("glyph index " + std::to_string(index) +
                                    " is not one of 0 to " + std::to_string(CharacterCount - 1));
        glyphs.set(static_cast<size_t>(index));
    }
    return glyphs;
}

ColourUsage::ColourUsage(const TFontSets& sets, SetScope scope) : counts_(ColourCount, 0) {
    forEachGlyph(sets, scope, [this](const TCharacter& c) {
        for (const uint16_t word : c.Pixels)
            ++counts_[word & ColourMask];
    });
    counts_[0] = 0; // transparent, never a swatch
}

Palette makePalette(const TFontSets& sets, SetScope scope, const ColourUsage& usage, size_t cap) {
    Palette palette;
    const std::vector<uint16_t> leading = referenceColours(sets, scope);
    for (const uint16_t colour : leading)
        palette.swatches.push_back({colour, usage.count(colour), true});

    std::vector<uint16_t> others;
    for (size_t colour = 1; colour < ColourCount; ++colour)
        if (usage.counts()[colour] != 0 &&
            std::find(leading.begin(), leading.end(), colour) == leading.end())
            others.push_back(static_cast<uint16_t>(colour));
    // others is in ascending colour order, and a stable sort keeps that for ties: counts 5, 9, 5
    // for colours 1, 2, 3 give 2, 1, 3.
    std::stable_sort(others.begin(), others.end(),
                     [&usage](uint16_t a, uint16_t b) { return usage.count(a) > usage.count(b); });
    for (const uint16_t colour : others)
        palette.swatches.push_back({colour, usage.count(colour), false});

    if (palette.swatches.size() > cap) {
        // Taken before the resize: 300 swatches with a cap of 256 leave 44 unlisted.
        palette.unlisted = palette.swatches.size() - cap;
        palette.swatches.resize(cap);
    }
    return palette;
}

} // namespace glyvern
