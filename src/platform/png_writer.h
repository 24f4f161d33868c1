#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace glyvern {

class Bitmap;

// bitmap (either pixel format) as the bytes of an 8-bit RGB PNG file, its colours exactly as
// they are: for pictures of the screen, where glyph pictures go through encodePng. Throws
// UnsupportedGraphicError for an empty picture, which PNG cannot hold.
std::vector<uint8_t> encodeRgbPng(const Bitmap& bitmap);

// The same written safely to path (see SafeFileWriter): FileCreateError or FileWriteError leave
// an existing file as it was.
void saveRgbPng(const Bitmap& bitmap, const std::string& path);

} // namespace glyvern
