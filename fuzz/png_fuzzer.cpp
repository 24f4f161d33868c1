// The PNG reader on any bytes: it must give a picture or one of the platform's errors, and a
// picture it gives must survive the PNG writer (bit 15 is never set by the reader) and the
// glyph operations.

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

constexpr const char* Name = "png_fuzzer";

// As in the BMP fuzzer: pictures between 4 M pixels and the cap cost allocations of up to
// 256 MiB each; they are left out by the header's declared sides. Larger ones stay in.
bool expensiveButAllowed(const uint8_t* data, size_t size) {
    if (size < 24)
        return false;
    const auto u32 = [data](size_t at) {
        return uint64_t{data[at]} << 24 | uint64_t{data[at + 1]} << 16 |
               uint64_t{data[at + 2]} << 8 | uint64_t{data[at + 3]};
    };
    const uint64_t pixels = u32(16) * u32(20); // both below 2^32: no overflow in 64 bits
    return pixels > (uint64_t{1} << 22) && pixels <= (uint64_t{1} << 27);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A BMP file is the BMP fuzzer's ground, which leaves out the costly ones.
    if (!glyvern::hasPngSignature(data, size) || expensiveButAllowed(data, size))
        return 0;
    Bitmap picture;
    try {
        picture.loadFromBytes(data, size);
    } catch (const glyvern::Error&) {
        return 0;
    }
    if (picture.pixelFormat() != PixelFormat::Pf15Bit)
        fail(Name, "a PNG picture loaded in another format than 15-bit");
    if (picture.empty() || long{picture.width()} * picture.height() > RoundTripPixels)
        return 0;

    const std::vector<uint8_t> bytes = picture.saveToBytes(glyvern::PictureFormat::Png);
    Bitmap back;
    back.loadFromBytes(bytes.data(), bytes.size());
    if (!sameWords(picture, back))
        fail(Name, "a saved PNG picture loads back different");
    checkGlyphRoundTrip(Name, back);
    return 0;
}
