#include "drawing/glyph_palette.h"

#include <algorithm>
#include <array>
#include <memory>

namespace glyvern {

std::vector<uint16_t> paletteOfSet(const TCharacterSet& set) {
    // A count for every word: a set holds up to 14.6 million pixels, more than a map likes.
    auto counts = std::make_unique<std::array<uint32_t, 65536>>();
    counts->fill(0);
    for (const TCharacter& c : set.Characters) {
        for (const uint16_t word : c.Pixels)
            ++(*counts)[word];
    }
    std::vector<uint16_t> words;
    for (uint32_t w = 0; w < counts->size(); ++w) {
        if ((*counts)[w])
            words.push_back(static_cast<uint16_t>(w));
    }
    std::stable_sort(words.begin(), words.end(),
                     [&](uint16_t a, uint16_t b) { return (*counts)[a] > (*counts)[b]; });
    return words;
}

} // namespace glyvern
