/*
 * Copies runs of 16-bit words between host order and little-endian bytes, with the block copy or
 * the per-word loop chosen at compile time.
 */
#include "platform/little_endian.h"

#include <bit>
#include <cstring>

namespace glyvern::le {

void wordsFromLE(uint16_t* dst, const uint8_t* src, size_t count) {
    if constexpr (std::endian::native == std::endian::little) {
        // count is in words, so the byte side spans twice that.
        std::memcpy(dst, src, count * 2);
    } else {
        for (size_t i = 0; i < count; ++i)
            dst[i] = get16(src + 2 * i);
    }
}

void wordsToLE(uint8_t* dst, const uint16_t* src, size_t count) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(dst, src, count * 2);
    } else {
        for (size_t i = 0; i < count; ++i)
            put16(dst + 2 * i, src[i]);
    }
}

} // namespace glyvern::le
