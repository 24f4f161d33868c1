#include "recolour/palette.h"

#include <algorithm>

namespace glyvern {

namespace {

template <typename F> void forEachSet(const TFontSets& sets, SetScope scope, F f) {
    for (int s = 0; s < SetCount; ++s)
        if (sets[s] && (scope.allSets || s == scope.set))
            f(*sets[s]);
}

std::vector<uint16_t> referenceColours(const TFontSets& sets, int set) {
    std::vector<uint16_t> colours;
    if (set < 0 || set >= SetCount || !sets[set])
        return colours;
    const TCharacter& a = sets[set]->Characters[PaletteReferenceCode - FirstCharCode];
    for (const uint16_t word : a.Pixels) {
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

ColourUsage::ColourUsage(const TFontSets& sets, SetScope scope) : counts_(ColourCount, 0) {
    forEachSet(sets, scope, [this](const TCharacterSet& set) {
        for (const TCharacter& c : set.Characters)
            for (const uint16_t word : c.Pixels)
                ++counts_[word & ColourMask];
    });
    counts_[0] = 0; // transparent, never a swatch
}

Palette makePalette(const TFontSets& sets, SetScope scope, const ColourUsage& usage, size_t cap) {
    Palette palette;
    const std::vector<uint16_t> leading = referenceColours(sets, scope.set);
    for (const uint16_t colour : leading)
        palette.swatches.push_back({colour, usage.count(colour), true});

    std::vector<uint16_t> others;
    for (size_t colour = 1; colour < ColourCount; ++colour)
        if (usage.counts()[colour] != 0 &&
            std::find(leading.begin(), leading.end(), colour) == leading.end())
            others.push_back(static_cast<uint16_t>(colour));
    std::stable_sort(others.begin(), others.end(),
                     [&usage](uint16_t a, uint16_t b) { return usage.count(a) > usage.count(b); });
    for (const uint16_t colour : others)
        palette.swatches.push_back({colour, usage.count(colour), false});

    if (palette.swatches.size() > cap) {
        palette.unlisted = palette.swatches.size() - cap;
        palette.swatches.resize(cap);
    }
    return palette;
}

} // namespace glyvern
