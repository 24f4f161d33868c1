#pragma once

#include "platform/bitmap.h"
#include "platform/bmp_codec.h"
#include "platform/picture_header.h"

#include <cstddef>
#include <cstdint>

namespace glyvern {

class ByteSource;

// The eight bytes every PNG file begins with.
bool hasPngSignature(const uint8_t* data, size_t size);

// Reads a PNG picture from source (size bytes in all) through libspng: every colour type and
// bit depth, palettes, tRNS and interlacing. Samples are taken as stored: gAMA, sRGB, iCCP and
// cHRM are read past, never applied. The picture comes back Pf15Bit, reduced to 5-5-5 as a
// BMP picture is (16-bit samples rounded to 8 bits first), except that a pixel with alpha
// below 128 becomes word 0.
//
// The header is checked against use (checkPictureHeader) once it is read, before any pixel
// is read or allocated. libspng's own limits bound every chunk and the memory it keeps for
// ancillary chunks. Throws InvalidPngError (bad signature, CRC, chunk or compressed data, a
// palette shorter than its indexes), StreamReadError (the data end early) and
// UnsupportedGraphicError (sizes and chunks past the limits, or a picture larger than use
// takes). ByteSource failures pass through.
Bitmap decodePng(ByteSource& source, uint64_t size, const PictureUse& use = {});

// Writes bitmap as an 8-bit RGBA PNG: word 0 as a transparent black pixel, every other word
// opaque with each 5-bit channel widened to 8 bits (bit 15 is lost). A Pf32Bit picture is
// reduced to 5-5-5 on the way. An empty picture gives no bytes at all, as for BMP.
void encodePng(const Bitmap& bitmap, const ByteSink& sink);

} // namespace glyvern
