#pragma once

#include "platform/bitmap.h"

#include <cstdint>

namespace glyvern {

// What a picture file's header tells before any pixel is read: enough to refuse a picture
// before anything is allocated for it.
struct PictureHeader {
    int64_t width = 0;  // as the header gives them; a negative side is refused
    int64_t height = 0; // made positive for a top-down BMP
    // Run-length BMP and every PNG: the file's size does not bound how many pixels it holds.
    bool compressed = false;
    PixelFormat loadedFormat = PixelFormat::Pf32Bit; // what its pixels take in memory
    // For an uncompressed picture, the bytes its pixels take in the file (the padding after
    // the last row is not needed); the bytes the file holds from where its pixels begin.
    uint64_t pixelBytes = 0;
    uint64_t heldBytes = 0;
};

// The one check of a picture's header against its use, before its pixels are allocated.
// Throws UnsupportedGraphicError naming the size when a side is negative or past 32 bits, when
// the picture is larger than use takes (use's own message) or needs more memory than
// Bitmap::MaxPixelBytes; throws MissingPixelDataError when the picture is uncompressed and its
// file holds fewer bytes than its pixels need.
void checkPictureHeader(const PictureHeader& header, const PictureUse& use);

} // namespace glyvern
