#pragma once

#include "platform/bitmap.h"

#include <cstdint>
#include <vector>

namespace glyvern::test {

// The words of a Pf15Bit picture, rows from the top.
inline std::vector<uint16_t> words15(const Bitmap& b) {
    std::vector<uint16_t> words;
    for (int y = 0; y < b.height(); ++y)
        words.insert(words.end(), b.scanLine15(y), b.scanLine15(y) + b.width());
    return words;
}

} // namespace glyvern::test
