#include "fonts/glyph_clip.h"

#include <array>

namespace glyvern {

namespace {

constexpr std::array<uint8_t, 4> Magic{'G', 'L', 'Y', '1'};
constexpr size_t HeaderSize = Magic.size() + 3;

} // namespace

std::vector<uint8_t> EncodeGlyphClip(const TCharacter& glyph) {
    const size_t words = glyph.Width && glyph.Height ? pixelCount(glyph) : 0;
    std::vector<uint8_t> bytes(Magic.begin(), Magic.end());
    bytes.reserve(HeaderSize + 2 * words);
    bytes.push_back(glyph.Width);
    bytes.push_back(glyph.Height);
    bytes.push_back(glyph.Extra);
    for (size_t i = 0; i < words; ++i) {
        const uint16_t w = i < glyph.Pixels.size() ? glyph.Pixels[i] : 0;
        bytes.push_back(static_cast<uint8_t>(w & 0xFF));
        bytes.push_back(static_cast<uint8_t>(w >> 8));
    }
    return bytes;
}

std::optional<TCharacter> DecodeGlyphClip(const uint8_t* data, size_t size) {
    if (!data || size < HeaderSize)
        return std::nullopt;
    for (size_t i = 0; i < Magic.size(); ++i) {
        if (data[i] != Magic[i])
            return std::nullopt;
    }
    TCharacter glyph;
    glyph.Width = data[4];
    glyph.Height = data[5];
    glyph.Extra = data[6];
    const size_t words = glyph.Width && glyph.Height ? pixelCount(glyph) : 0;
    if (size != HeaderSize + 2 * words)
        return std::nullopt;
    glyph.Pixels.resize(words);
    const uint8_t* p = data + HeaderSize;
    for (size_t i = 0; i < words; ++i, p += 2)
        glyph.Pixels[i] = static_cast<uint16_t>(p[0] | (p[1] << 8));
    return glyph;
}

} // namespace glyvern
