#pragma once

#include "platform/bitmap.h"
#include "platform/picture_header.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace glyvern {

class ByteSource;

// Reads a BMP picture from source, which holds size bytes in all (the size bounds every offset
// and count the file gives). Accepts files that begin with BM with the 12-byte OS/2 header or
// an info header of 40 bytes or more; 1, 4, 8, 16, 24 and 32 bits per pixel; uncompressed, bit
// fields (16 and 32 bits), RLE8 and RLE4; rows bottom-up or top-down.
//
// A 16-bit picture without masks comes back Pf15Bit with its words as stored (bit 15 kept);
// every other picture comes back Pf32Bit, 0x00RRGGBB, bit-field channels scaled to 8 bits.
// Run-length data that end early load what is there, the rest black; 0 bytes give an empty
// picture.
//
// Pixels are read from the file header's pixel offset when it is plausible (not inside the
// headers or masks, not past the end) and otherwise right after the colour table; a table that
// runs into a plausible offset ends there. Missing table entries and indexes past the table
// are black.
//
// The header is checked against use (checkPictureHeader) before the colour table or any pixel
// is read or allocated. Throws InvalidGraphicError (no BM, planes not 1), StreamReadError (1 to
// 13 bytes, or cut inside the info header, masks or colour table), MissingPixelDataError (an
// uncompressed picture whose file is too short for its pixels) and UnsupportedGraphicError
// (header size, depth, compression or size it cannot take, or a picture larger than use
// takes). ByteSource failures pass through.
Bitmap decodeBmp(ByteSource& source, uint64_t size, const PictureUse& use = {});

// Receives the bytes of an encoded picture in order.
using ByteSink = std::function<void(const uint8_t* data, size_t size)>;

// Writes bitmap as a BMP file: 14-byte file header, 40-byte info header, 16 bits per pixel
// without compression or colour table, rows bottom-up, each padded with zero bytes to a
// multiple of 4. Pf15Bit words go out unchanged (bit 15 included); a Pf32Bit picture is
// reduced to 5-5-5 on the way. An empty picture gives no bytes at all.
void encodeBmp(const Bitmap& bitmap, const ByteSink& sink);

} // namespace glyvern
