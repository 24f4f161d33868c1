/*
 * Makes font data for tests, either as file bytes or as loaded sets. The builder appends fields in
 * call order and checks nothing, so a test can also assemble malformed files. The random and
 * uniform files share one generator that differs only in its range of sides, and setsFromBytes()
 * passes such bytes through the program's reader.
 */
#include "support/font_fixtures.h"

#include "platform/byte_source.h"

namespace glyvern::test {

FontFileBuilder& FontFileBuilder::header(uint8_t value) {
    bytes_.push_back(value);
    return *this;
}

// Words go out low byte first, 0x1234 as 34 12. The number of pixels is not checked against width
// * height.
FontFileBuilder& FontFileBuilder::glyph(uint8_t width, uint8_t height, uint8_t extra,
                                        const std::vector<uint16_t>& pixels) {
    bytes_.push_back(width);
    bytes_.push_back(height);
    bytes_.push_back(extra);
    for (uint16_t word : pixels) {
        bytes_.push_back(static_cast<uint8_t>(word & 0xFF));
        bytes_.push_back(static_cast<uint8_t>(word >> 8));
    }
    return *this;
}

FontFileBuilder& FontFileBuilder::raw(const std::vector<uint8_t>& bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

std::vector<uint16_t> randomPixels(std::mt19937& rng, size_t count) {
    std::uniform_int_distribution<int> word(0, 0xFFFF);
    std::vector<uint16_t> pixels(count);
    for (auto& p : pixels)
        p = static_cast<uint16_t>(word(rng));
    return pixels;
}

namespace {

// Equal bounds fix every side, which is how uniform files are made. Sides are narrowed to a byte,
// so the bounds must lie within 0 to 255.
std::vector<uint8_t> buildFile(uint32_t seed, int minSide, int maxSide) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> side(minSide, maxSide);
    // Drawn as int and then narrowed, because the standard distribution does not admit 8-bit
    // types.
    std::uniform_int_distribution<int> byte(0, 255);
    FontFileBuilder file;
    for (int s = 0; s < SetCount; ++s) {
        file.header(static_cast<uint8_t>(byte(rng)));
        for (int i = 0; i < CharacterCount; ++i) {
            const auto w = static_cast<uint8_t>(side(rng));
            const auto h = static_cast<uint8_t>(side(rng));
            file.glyph(w, h, static_cast<uint8_t>(byte(rng)),
                       randomPixels(rng, static_cast<size_t>(w) * h));
        }
    }
    return file.bytes();
}

} // namespace

std::vector<uint8_t> randomFontFile(uint32_t seed, int maxSide) {
    return buildFile(seed, 0, maxSide);
}

std::vector<uint8_t> uniformFontFile(uint32_t seed, int side) {
    return buildFile(seed, side, side);
}

std::vector<uint8_t> headsOnlyFontFile() {
    // Each glyph is only its width, height and extra bytes, as zero sides leave no pixel words: 10
    // * (1 + 224 * 3) = 6730 bytes.
    return std::vector<uint8_t>(SetCount * (1 + CharacterCount * 3), 0);
}

TFontSets setsFromBytes(const std::vector<uint8_t>& bytes) {
    MemorySource source(bytes.data(), bytes.size());
    TFontSets sets;
    ReadFontData(source, sets);
    return sets;
}

// Replaces whatever the slot held. The generator is local, so the same seed and sides give the
// same pixels whatever was filled before.
void fillGlyph(TCharacterSet& set, int index, uint8_t width, uint8_t height, uint8_t extra,
               uint32_t seed) {
    std::mt19937 rng(seed);
    TCharacter& c = set.Characters[index];
    c.Width = width;
    c.Height = height;
    c.Extra = extra;
    const std::vector<uint16_t> pixels = randomPixels(rng, static_cast<size_t>(width) * height);
    c.Pixels.assign(pixels.begin(), pixels.end());
}

} // namespace glyvern::test
