/*
 * Encodes a bitmap as an RGB PNG in memory through libspng and can save the result to a path. The
 * pixels are first unpacked into one buffer of three bytes each without row padding, which libspng
 * compresses in a single call into a buffer of its own; those bytes are then copied into a vector.
 * The whole file thus exists before the path is touched, so a failed encoding changes nothing on
 * disk.
 */
#include "platform/png_writer.h"

#include "platform/bitmap.h"
#include "platform/errors.h"
#include "platform/rgb555.h"
#include "platform/safe_file_writer.h"

#include <spng.h>

#include <cstdlib>
#include <memory>
#include <new>

namespace glyvern {

namespace {

struct ContextFree {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
struct BufferFree {
    void operator()(void* p) const { std::free(p); }
};

// Running out of memory is kept apart from the other libspng errors, so it surfaces as
// std::bad_alloc and not as a fault of the picture.
void check(int result) {
    if (result == SPNG_EMEM)
        throw std::bad_alloc();
    if (result != 0)
        throw UnsupportedGraphicError(
            Message(QT_TRANSLATE_NOOP("Messages", "The picture cannot be written as PNG: %1"))
                .arg(spng_strerror(result)));
}

std::vector<uint8_t> rgbRows(const Bitmap& bitmap) {
    const auto width = static_cast<size_t>(bitmap.width());
    // Multiplied as size_t throughout, so the product is not limited to the range of int; 10 × 4
    // pixels take 120 bytes.
    std::vector<uint8_t> rows(width * 3 * static_cast<size_t>(bitmap.height()));
    uint8_t* out = rows.data();
    const bool is15 = bitmap.pixelFormat() == PixelFormat::Pf15Bit;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (size_t x = 0; x < width; ++x) {
            // Both formats meet here as 0x00RRGGBB: the word 0x7C00 widens to 0xFF0000 and is
            // stored as FF 00 00. The top byte of a 32-bit pixel is dropped.
            const uint32_t rgb =
                is15 ? rgbFrom555(bitmap.scanLine15(y)[x]) : bitmap.scanLine32(y)[x];
            *out++ = static_cast<uint8_t>(rgb >> 16);
            *out++ = static_cast<uint8_t>(rgb >> 8);
            *out++ = static_cast<uint8_t>(rgb);
        }
    }
    return rows;
}

} // namespace

std::vector<uint8_t> encodeRgbPng(const Bitmap& bitmap) {
    if (bitmap.empty())
        throw UnsupportedGraphicError(
            Message(QT_TRANSLATE_NOOP("Messages",
                                      "A picture of %1 × %2 pixels cannot be written as PNG"))
                .arg(bitmap.width())
                .arg(bitmap.height()));
    const std::unique_ptr<spng_ctx, ContextFree> ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!ctx)
        throw std::bad_alloc();
    check(spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1));
    spng_ihdr header{};
    header.width = static_cast<uint32_t>(bitmap.width());
    header.height = static_cast<uint32_t>(bitmap.height());
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
    check(spng_set_ihdr(ctx.get(), &header));
    std::vector<uint8_t> rows = rgbRows(bitmap);
    // SPNG_FMT_PNG takes the rows in the layout the header declares, so rgbRows() must match its
    // depth and colour type. SPNG_ENCODE_FINALIZE adds the closing chunk.
    check(
        spng_encode_image(ctx.get(), rows.data(), rows.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE));
    size_t size = 0;
    int error = 0;
    // libspng hands this buffer over to the caller, so it is released with free(), apart from the
    // context.
    const std::unique_ptr<void, BufferFree> png(spng_get_png_buffer(ctx.get(), &size, &error));
    check(error);
    const auto* bytes = static_cast<const uint8_t*>(png.get());
    return {bytes, bytes + size};
}

void saveRgbPng(const Bitmap& bitmap, const std::string& path) {
    const std::vector<uint8_t> bytes = encodeRgbPng(bitmap);
    writeFileSafely(path, bytes.data(), bytes.size());
}

} // namespace glyvern
