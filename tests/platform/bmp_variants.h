#pragma once

#include "platform/bitmap.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace glyvern::test {

// One generated picture the reader must accept, with the 5-5-5 words it must give.
struct BmpVariant {
    BmpVariant(std::string name, std::vector<uint8_t> file, int width, int height,
               PixelFormat loadedFormat = PixelFormat::Pf32Bit, std::vector<uint16_t> expected = {},
               std::string qtDiffers = {})
        : name(std::move(name)), file(std::move(file)), width(width), height(height),
          loadedFormat(loadedFormat), expected(std::move(expected)),
          qtDiffers(std::move(qtDiffers)) {}

    std::string name;
    std::vector<uint8_t> file;
    int width = 0;
    int height = 0;
    PixelFormat loadedFormat = PixelFormat::Pf32Bit; // before the conversion to 15-bit
    std::vector<uint16_t> expected;                  // after it, rows from the top
    // Why Qt's reader cannot serve as the oracle for this picture; empty when it can.
    std::string qtDiffers;
};

// Test names show the variant's name, not its bytes.
inline void PrintTo(const BmpVariant& variant, std::ostream* os) {
    *os << variant.name;
}

// Every accepted variant: each header, depth, compression, row order and layout quirk.
const std::vector<BmpVariant>& bmpVariants();

// 0x00RRGGBB reduced to 5-5-5 by dropping the low 3 bits of each channel.
uint16_t drop555(uint32_t rgb);

} // namespace glyvern::test
