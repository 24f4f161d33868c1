/*
 * Turns glyphs, whole sets and runs of glyphs into self-describing bytes and back. Each of the
 * three forms starts with its own four-byte tag, and a decoder returns nothing when the tag
 * differs, bytes are lacking or bytes are left over. Glyphs and sets share appendWords and
 * readWords for their pixels, while a run wraps complete glyph clips, each after its length, and
 * passes them to DecodeGlyphClip.
 */
#include "fonts/glyph_clip.h"

#include <algorithm>
#include <array>

namespace glyvern {

namespace {

constexpr std::array<uint8_t, 4> Magic{'G', 'L', 'Y', '1'};
// The tag plus Width, Height and Extra: 7 bytes, so pixel words start at offset 7.
constexpr size_t HeaderSize = Magic.size() + 3;
constexpr std::array<uint8_t, 4> SetMagic{'S', 'E', 'T', '1'};

// Writes exactly Width × Height words whatever the buffer holds: missing pixels become 0 and
// surplus ones are dropped. The decoders work out the length from the size bytes, so the two must
// agree.
void appendWords(std::vector<uint8_t>& bytes, const TCharacter& glyph) {
    const size_t words = glyph.Width && glyph.Height ? pixelCount(glyph) : 0;
    for (size_t i = 0; i < words; ++i) {
        const uint16_t w = i < glyph.Pixels.size() ? glyph.Pixels[i] : 0;
        bytes.push_back(static_cast<uint8_t>(w & 0xFF));
        bytes.push_back(static_cast<uint8_t>(w >> 8));
    }
}

// Reads words pixel words from p into glyph.
void readWords(const uint8_t* p, size_t words, TCharacter& glyph) {
    // The caller must have made sure that 2 × words bytes lie at p; nothing is checked here.
    glyph.Pixels.resize(words);
    // Building each word from single bytes gives the same result on any host and needs no
    // alignment, which matters because a glyph clip's words start at an odd offset.
    for (size_t i = 0; i < words; ++i, p += 2)
        glyph.Pixels[i] = static_cast<uint16_t>(p[0] | (p[1] << 8));
}

} // namespace

std::vector<uint8_t> EncodeGlyphClip(const TCharacter& glyph) {
    const size_t words = glyph.Width && glyph.Height ? pixelCount(glyph) : 0;
    std::vector<uint8_t> bytes(Magic.begin(), Magic.end());
    bytes.reserve(HeaderSize + 2 * words);
    bytes.push_back(glyph.Width);
    bytes.push_back(glyph.Height);
    bytes.push_back(glyph.Extra);
    appendWords(bytes, glyph);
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
    // The length must match exactly: a 2 × 3 glyph takes 7 + 2 × 6 = 19 bytes, and 18 or 20 are
    // refused. This also makes the unchecked readWords below stay inside data.
    if (size != HeaderSize + 2 * words)
        return std::nullopt;
    readWords(data + HeaderSize, words, glyph);
    return glyph;
}

std::vector<uint8_t> EncodeSetClip(const TCharacterSet& set) {
    std::vector<uint8_t> bytes(SetMagic.begin(), SetMagic.end());
    bytes.push_back(set.Header);
    for (const TCharacter& glyph : set.Characters) {
        bytes.push_back(glyph.Width);
        bytes.push_back(glyph.Height);
        bytes.push_back(glyph.Extra);
        appendWords(bytes, glyph);
    }
    return bytes;
}

std::optional<TCharacterSet> DecodeSetClip(const uint8_t* data, size_t size) {
    if (!data || size < SetMagic.size() + 1 || !std::equal(SetMagic.begin(), SetMagic.end(), data))
        return std::nullopt;
    TCharacterSet set;
    set.Header = data[SetMagic.size()];
    size_t at = SetMagic.size() + 1;
    for (TCharacter& glyph : set.Characters) {
        // The checks keep at from passing size, so this unsigned subtraction cannot wrap round.
        if (size - at < 3)
            return std::nullopt;
        glyph.Width = data[at];
        glyph.Height = data[at + 1];
        glyph.Extra = data[at + 2];
        at += 3;
        const size_t words = glyph.Width && glyph.Height ? pixelCount(glyph) : 0;
        // Counts the whole words left, so 5 remaining bytes can hold a glyph of 2 pixels but not
        // one of 3.
        if ((size - at) / 2 < words)
            return std::nullopt;
        readWords(data + at, words, glyph);
        at += 2 * words;
    }
    if (at != size)
        return std::nullopt;
    return set;
}

namespace {

constexpr std::array<uint8_t, 4> RunMagic{'R', 'U', 'N', '1'};

// Appends the lowest size bytes of value, low byte first: 300 in 2 bytes becomes 44, 1.
void appendLittleEndian(std::vector<uint8_t>& bytes, uint64_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint64_t readLittleEndian(const uint8_t* p, int size) {
    uint64_t value = 0;
    // Each byte is widened to 64 bits before the shift, so a high byte of 128 or more cannot run
    // into an int's sign bit.
    for (int i = 0; i < size; ++i)
        value |= uint64_t{p[i]} << (8 * i);
    return value;
}

} // namespace

std::vector<uint8_t> EncodeGlyphRunClip(const std::vector<TCharacter>& glyphs) {
    std::vector<uint8_t> bytes(RunMagic.begin(), RunMagic.end());
    appendLittleEndian(bytes, glyphs.size(), 2);
    for (const TCharacter& glyph : glyphs) {
        const std::vector<uint8_t> one = EncodeGlyphClip(glyph);
        appendLittleEndian(bytes, one.size(), 4);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return bytes;
}

std::optional<std::vector<TCharacter>> DecodeGlyphRunClip(const uint8_t* data, size_t size) {
    if (!data || size < RunMagic.size() + 2 || !std::equal(RunMagic.begin(), RunMagic.end(), data))
        return std::nullopt;
    // The count comes from the data and reserves no memory. Each glyph it promises must still have
    // its bytes, so a count of 65535 with nothing after it fails on the first pass.
    const auto count = static_cast<size_t>(readLittleEndian(data + RunMagic.size(), 2));
    size_t at = RunMagic.size() + 2;
    std::vector<TCharacter> glyphs;
    for (size_t i = 0; i < count; ++i) {
        if (size - at < 4)
            return std::nullopt;
        const uint64_t length = readLittleEndian(data + at, 4);
        at += 4;
        // Must hold before the pointer and length go to DecodeGlyphClip, which trusts the size it
        // is given. That call then refuses a length that differs from what the glyph's own size
        // bytes require.
        if (size - at < length)
            return std::nullopt;
        std::optional<TCharacter> glyph = DecodeGlyphClip(data + at, static_cast<size_t>(length));
        if (!glyph)
            return std::nullopt;
        glyphs.push_back(*std::move(glyph));
        at += static_cast<size_t>(length);
    }
    if (at != size)
        return std::nullopt;
    return glyphs;
}

} // namespace glyvern
