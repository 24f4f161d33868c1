#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace glyvern::test {

// Values of the info header's compression field.
constexpr uint32_t BmpRgb = 0;
constexpr uint32_t BmpRle8 = 1;
constexpr uint32_t BmpRle4 = 2;
constexpr uint32_t BmpBitfields = 3;

// A BMP file assembled field by field, without the program's own codec, so that tests compare
// the reader and writer against an independent picture of the format.
//
// Pixels are given one value per pixel, rows from the top, and packed at the chosen depth: a
// palette index at 1, 4 and 8 bits, the stored word at 16, 0x00RRGGBB at 24 (stored blue,
// green, red) and the stored value at 32. Rows are stored bottom-up (a positive height field)
// unless topDown() is set, each padded with zero bytes to a multiple of 4. Unless overridden,
// the file size and pixel offset fields hold the true values.
class BmpBuilder {
public:
    BmpBuilder(int32_t width, int32_t height) : width_(width), height_(height) {}

    // 12 is the OS/2 core header (16-bit sides, 3-byte table entries, no compression or
    // colours-used field); 40 and up are info headers, the masks inside them from 52 on.
    BmpBuilder& headerSize(uint32_t size);
    BmpBuilder& bitsPerPixel(uint16_t bitCount);
    BmpBuilder& topDown(bool on = true);
    BmpBuilder& compression(uint32_t value);
    // Sets bit-field compression too; the masks go after a 40-byte header or into a larger one
    // (alpha from 56 bytes on).
    BmpBuilder& masks(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha = 0);
    // Colour table entries, 0x00RRGGBB; the colours-used field follows its size unless set.
    BmpBuilder& palette(std::vector<uint32_t> colours);
    BmpBuilder& coloursUsed(uint32_t count);
    BmpBuilder& pixels(std::vector<uint32_t> values);
    // Pixel bytes exactly as stored (compressed data, or rows cut short), replacing pixels().
    BmpBuilder& pixelData(std::vector<uint8_t> bytes);
    BmpBuilder& planes(uint16_t count);
    // Filler bytes between the colour table and the pixels; the pixel offset points past them.
    BmpBuilder& gap(size_t bytes, uint8_t fill = 0xA5);
    BmpBuilder& pixelOffsetField(uint32_t value);
    BmpBuilder& fileSizeField(uint32_t value);
    BmpBuilder& imageSizeField(uint32_t value);

    std::vector<uint8_t> bytes() const;
    // Where the pixels start in bytes().
    size_t pixelStart() const;

private:
    std::vector<uint8_t> packedPixels() const;

    int32_t width_;
    int32_t height_;
    uint32_t headerSize_ = 40;
    uint16_t bitCount_ = 24;
    bool topDown_ = false;
    uint32_t compression_ = BmpRgb;
    bool hasMasks_ = false;
    uint32_t masks_[4] = {};
    std::vector<uint32_t> palette_;
    bool coloursUsedSet_ = false;
    uint32_t coloursUsed_ = 0;
    std::vector<uint32_t> pixels_;
    bool rawSet_ = false;
    std::vector<uint8_t> raw_;
    uint16_t planes_ = 1;
    size_t gap_ = 0;
    uint8_t gapFill_ = 0;
    bool offsetSet_ = false;
    uint32_t offset_ = 0;
    bool fileSizeSet_ = false;
    uint32_t fileSize_ = 0;
    bool imageSizeSet_ = false;
    uint32_t imageSize_ = 0;
};

// Common pictures, rows from the top: a 24-bit picture of 0x00RRGGBB colours, and a 16-bit
// picture without masks holding the given words unchanged.
std::vector<uint8_t> bmp24(int width, int height, const std::vector<uint32_t>& rgb);
std::vector<uint8_t> bmp16(int width, int height, const std::vector<uint16_t>& words);

// RLE8 and RLE4 encodings of palette indexes (rows from the top, stored bottom-up), using runs
// and literal stretches with their padding, each row closed by an end of row and the picture by
// an end of picture.
std::vector<uint8_t> rle8(int width, int height, const std::vector<uint32_t>& indexes);
std::vector<uint8_t> rle4(int width, int height, const std::vector<uint32_t>& indexes);

} // namespace glyvern::test
