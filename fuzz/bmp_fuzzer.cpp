// The BMP reader on any bytes: it must give a picture or one of the platform's errors, and a
// picture it gives must survive the conversion to 15-bit, the writer and the glyph operations.

#include "picture_checks.h"
#include "platform/bitmap.h"
#include "platform/errors.h"
#include "platform/png_codec.h"

#include <cstdint>
#include <vector>

namespace {

using glyvern::Bitmap;
using glyvern::PixelFormat;
using namespace glyvern::fuzz;

constexpr const char* Name = "bmp_fuzzer";

// Run-length pictures between 4 M pixels and the reader's cap take the same path as smaller
// ones but each costs an allocation of 16 to 256 MiB, which would slow the fuzzer to a crawl;
// they are left out by their declared sides (the unit tests load one at the cap). Larger ones
// stay in, as do uncompressed ones: the reader refuses both before allocating, the latter
// when their file cannot hold their pixels.
bool expensiveButAllowed(const uint8_t* data, size_t size) {
    if (size < 34 || data[0] != 'B' || data[1] != 'M')
        return false;
    const auto s32 = [data](size_t at) {
        return static_cast<int64_t>(static_cast<int32_t>(
            static_cast<uint32_t>(data[at]) | static_cast<uint32_t>(data[at + 1]) << 8 |
            static_cast<uint32_t>(data[at + 2]) << 16 | static_cast<uint32_t>(data[at + 3]) << 24));
    };
    // the OS/2 header, of 12 bytes, has no compression
    const bool core = data[14] == 12 && data[15] == 0 && data[16] == 0 && data[17] == 0;
    const int64_t compression = s32(30);
    if (core || (compression != 1 && compression != 2)) // RLE8, RLE4
        return false;
    const int64_t width = s32(18);
    const int64_t height = s32(22);
    const int64_t pixels = width * (height < 0 ? -height : height);
    return width > 0 && pixels > (int64_t{1} << 22) && pixels <= (int64_t{1} << 27);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A PNG file is the PNG fuzzer's ground, which leaves out the costly ones.
    if (glyvern::hasPngSignature(data, size) || expensiveButAllowed(data, size))
        return 0;
    Bitmap picture;
    try {
        picture.loadFromBytes(data, size);
    } catch (const glyvern::Error&) {
        return 0;
    }
    picture.setPixelFormat(PixelFormat::Pf15Bit);
    if (picture.empty() || long{picture.width()} * picture.height() > RoundTripPixels)
        return 0;

    const std::vector<uint8_t> bytes = picture.saveToBytes();
    Bitmap back;
    back.loadFromBytes(bytes.data(), bytes.size());
    if (back.pixelFormat() != PixelFormat::Pf15Bit || !sameWords(picture, back))
        fail(Name, "a saved picture loads back different");
    checkGlyphRoundTrip(Name, back);
    return 0;
}
