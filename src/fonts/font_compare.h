#pragma once

#include "fonts/font_file.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace glyvern {

class ByteSource;

// Whether two glyphs differ in anything the file holds: the size, the third byte or any pixel
// word.
bool GlyphsDiffer(const TCharacter& a, const TCharacter& b);

// How many pixel words of two glyphs differ. Both rectangles are laid on the same top-left
// corner and every position of their union counts once: a position both glyphs have counts
// when their words differ, a position only one of them has always counts (whatever its word,
// 0x0000 included). So glyphs of the same size count their differing words, a glyph against an
// empty one counts all its words, and a 2 × 2 glyph against a 3 × 2 one that starts with the
// same rows counts the 2 words of the third column. A glyph holding fewer words than
// Width × Height counts the missing ones as 0x0000, as the file writer writes them.
uint64_t DifferingPixelWords(const TCharacter& a, const TCharacter& b);

// One glyph that differs between two fonts; [0] is the first font's, [1] the second's.
struct GlyphDifference {
    int index = 0; // 0 to 223: character code index + FirstCharCode
    std::array<uint8_t, 2> width{};
    std::array<uint8_t, 2> height{};
    std::array<uint8_t, 2> extra{};
    uint64_t pixels = 0; // DifferingPixelWords of the two

    bool operator==(const GlyphDifference&) const = default;
};

// One set that differs: its header bytes, and the glyphs that differ in index order.
struct SetDifference {
    int set = 0;
    bool headerDiffers = false;
    std::array<uint8_t, 2> header{};
    std::vector<GlyphDifference> glyphs;

    bool operator==(const SetDifference&) const = default;
};

// What differs between two fonts: only the sets with a difference, in set order.
struct FontDifference {
    std::vector<SetDifference> sets;
    // Whether each font's data ended before its own layout did (see ReadFontFile: it is then
    // compared as it loads, whatever is missing being zero). Always false for loaded sets.
    std::array<bool, 2> truncated{};

    bool same() const { return sets.empty(); }
    bool operator==(const FontDifference&) const = default;
};

// Compares two sets of loaded fonts. A null slot compares as a new, all-empty set.
FontDifference CompareFontSets(const TFontSets& a, const TFontSets& b);

// Compares two fonts in the file layout glyph by glyph, holding no more than one glyph of each
// at a time, so files of any size compare in little memory. The result is what CompareFontSets
// gives for the sets ReadFontData loads from the same bytes, plus which data was cut short.
// Bytes after set 9 are ignored, as the reader ignores them. Throws what the sources throw.
FontDifference CompareFontData(ByteSource& a, ByteSource& b);

// The same for two files; throws FileOpenError or FileReadError naming the file.
FontDifference CompareFontFiles(const std::string& a, const std::string& b);

} // namespace glyvern
