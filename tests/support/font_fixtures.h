#pragma once

#include "fonts/font_file.h"

#include <cstdint>
#include <random>
#include <vector>

namespace glyvern::test {

// A font file's bytes, assembled field by field without the program's own writer so that
// tests compare the reader and writer against an independent picture of the layout.
class FontFileBuilder {
public:
    FontFileBuilder& header(uint8_t value);
    FontFileBuilder& glyph(uint8_t width, uint8_t height, uint8_t extra,
                           const std::vector<uint16_t>& pixels);
    FontFileBuilder& emptyGlyph(uint8_t extra = 0) { return glyph(0, 0, extra, {}); }
    FontFileBuilder& raw(const std::vector<uint8_t>& bytes);
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

// Pixel words from a seeded generator, bit 15 included.
std::vector<uint16_t> randomPixels(std::mt19937& rng, size_t count);

// A whole file of random sets: glyph sides from 0 to maxSide, random Header and Extra bytes.
std::vector<uint8_t> randomFontFile(uint32_t seed, int maxSide);

// A whole file whose every glyph is side × side.
std::vector<uint8_t> uniformFontFile(uint32_t seed, int side);

// Ten sets of 0 × 0 glyphs: 10 × (1 + 224 × 3) bytes.
std::vector<uint8_t> headsOnlyFontFile();

// Ten loaded sets with every slot filled, from the given file bytes.
TFontSets setsFromBytes(const std::vector<uint8_t>& bytes);

// A set whose glyph index holds width × height pixels made from seed.
void fillGlyph(TCharacterSet& set, int index, uint8_t width, uint8_t height, uint8_t extra,
               uint32_t seed);

} // namespace glyvern::test
