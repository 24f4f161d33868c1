#pragma once

#include <cstdint>

namespace glyvern {

// The one place where 5-5-5 words and 8-bit channels meet. A word holds red in bits 10-14,
// green in 5-9 and blue in 0-4; bit 15 is no colour and is ignored here.

// A 5-bit channel widened to 8 bits with its top bits repeated below, so 31 becomes 255.
constexpr uint32_t widen5(uint32_t v) {
    return (v << 3) | (v >> 2);
}

// A word as 0x00RRGGBB.
constexpr uint32_t rgbFrom555(uint32_t word) {
    return widen5((word >> 10) & 0x1F) << 16 | widen5((word >> 5) & 0x1F) << 8 |
           widen5(word & 0x1F);
}

// 0x00RRGGBB reduced to a word by dropping the low 3 bits of each channel; bit 15 is 0.
constexpr uint16_t wordFromRgb(uint32_t rgb) {
    return static_cast<uint16_t>(((rgb >> 19) & 0x1F) << 10 | ((rgb >> 11) & 0x1F) << 5 |
                                 ((rgb >> 3) & 0x1F));
}

// 0x00RRGGBB to the word of the nearest 5-bit levels, for computed colours whose channels need
// not sit on a level: 4 rounds down to 0, 5 up to 1, and every widened level maps back to itself.
constexpr uint16_t wordFromRgbRounded(uint32_t rgb) {
    const auto nearest = [](uint32_t v) { return (v * 31 + 127) / 255; };
    return static_cast<uint16_t>(nearest((rgb >> 16) & 0xFF) << 10 |
                                 nearest((rgb >> 8) & 0xFF) << 5 | nearest(rgb & 0xFF));
}

} // namespace glyvern
