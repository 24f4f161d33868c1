#pragma once

#include <cstddef>
#include <cstdint>

// Little-endian values assembled byte by byte, so a big-endian host reads and writes the
// same files.
namespace glyvern::le {

inline uint16_t get16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

inline uint32_t get32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

inline int32_t getS32(const uint8_t* p) {
    return static_cast<int32_t>(get32(p));
}

inline void put16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

inline void put32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

// Host-order 16-bit words to and from little-endian bytes; a plain copy on little-endian hosts.
void wordsFromLE(uint16_t* dst, const uint8_t* src, size_t count);
void wordsToLE(uint8_t* dst, const uint16_t* src, size_t count);

} // namespace glyvern::le
