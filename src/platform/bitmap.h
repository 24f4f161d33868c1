#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace glyvern {

enum class PixelFormat {
    Pf15Bit, // 16-bit words, 5-5-5 (bits 10-14 red, 5-9 green, 0-4 blue), bit 15 carried
    Pf32Bit, // 32-bit words 0x00RRGGBB: what a loaded picture of another depth holds until
             // it is converted
};

// The kinds of picture file a bitmap is written as.
enum class PictureFormat { Bmp, Png };

// What a picture is loaded for, which bounds it: a picture wider or taller is refused from its
// header, before anything is allocated for its pixels. The default use takes any picture the
// pixel cap (Bitmap::MaxPixelBytes) allows.
struct PictureUse {
    int64_t maxWidth = 0;
    int64_t maxHeight = 0;
    // The refusal, an English template marked with QT_TRANSLATE_NOOP("Messages", ...): %1 × %2
    // the picture's size, %3 × %4 the largest the use takes. Null: the sides are not bounded.
    const char* tooLarge = nullptr;
};

// A picture in memory. Scan lines are addressed from the top row; each row holds exactly
// width() pixels of the current format, in host order. A new bitmap is 0 × 0 in Pf15Bit.
class Bitmap {
public:
    // The most memory the pixels of one picture may take; larger pictures are refused before
    // anything is allocated.
    static constexpr uint64_t MaxPixelBytes = uint64_t{256} << 20;

    // Throws UnsupportedGraphicError, naming the size, when a width × height picture in format
    // cannot be held: a negative side, or pixels over MaxPixelBytes. Works in 64 bits, so any
    // pair of 32-bit sides is checked without overflow.
    static void checkSize(int64_t width, int64_t height, PixelFormat format);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    PixelFormat pixelFormat() const { return format_; }

    // Sets the format, converting the pixels: Pf32Bit to Pf15Bit drops the low 3 bits of each
    // 8-bit channel; Pf15Bit to Pf32Bit widens each 5-bit channel to 8 bits.
    void setPixelFormat(PixelFormat format);

    // Resizes to width × height in the current format; the content becomes 0 (black).
    // Throws UnsupportedGraphicError for negative sizes or pixels over 256 MiB.
    void setSize(int width, int height);

    // Row row (0 = top) of a Pf15Bit or a Pf32Bit bitmap; the call must match the format.
    uint16_t* scanLine15(int row);
    const uint16_t* scanLine15(int row) const;
    uint32_t* scanLine32(int row);
    const uint32_t* scanLine32(int row) const;

    // Replaces the picture with a BMP or a PNG file's, told apart by the first bytes (a BMP
    // file comes back as decodeBmp gives it, a PNG file Pf15Bit as decodePng gives it). Throws
    // FileOpenError, StreamReadError, InvalidGraphicError, InvalidPngError or
    // UnsupportedGraphicError, leaving the bitmap unchanged; a picture larger than use takes,
    // or than its file can hold, is refused from its header (see checkPictureHeader).
    void loadFromFile(const std::string& path, const PictureUse& use = {});
    void loadFromBytes(const uint8_t* data, size_t size, const PictureUse& use = {});

    // Writes the picture as a 16-bit BMP file (a Pf32Bit picture is converted on the way) or
    // as an 8-bit RGBA PNG file (see encodePng); an empty picture gives an empty file. Throws
    // FileCreateError or FileWriteError, leaving an existing file untouched.
    void saveToFile(const std::string& path, PictureFormat format = PictureFormat::Bmp) const;
    std::vector<uint8_t> saveToBytes(PictureFormat format = PictureFormat::Bmp) const;

    // For drawing: whether pixels of transparentColor (0x00RRGGBB) are left out.
    bool transparent = false;
    uint32_t transparentColor = 0;

private:
    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::Pf15Bit;
    std::vector<uint16_t> words15_;
    std::vector<uint32_t> words32_;
};

} // namespace glyvern
