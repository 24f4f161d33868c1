/*
 * Builds BMP byte streams for tests: a builder turns stored fields and pixels into a whole file,
 * and run-length encoders make compressed pixel data in the form pixelData() takes. The setters
 * only store values, so their order is free except where two write the same field, as masks() and
 * compression() do. bytes() packs the pixels first, because size fields near the start need the
 * packed length, then writes the file header, info header, masks, colour table, gap and pixels.
 * pixelStart() works out the same layout by arithmetic, so a change to what precedes the pixels
 * must be made in both.
 */
#include "support/bmp_fixtures.h"

#include <algorithm>
#include <cstdlib>

namespace glyvern::test {

namespace {

// Appends the low 16 bits of v, low byte first as BMP stores numbers: 0x1234 goes out as 34 12.
// Higher bits are dropped.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

} // namespace

BmpBuilder& BmpBuilder::headerSize(uint32_t size) {
    headerSize_ = size;
    return *this;
}

BmpBuilder& BmpBuilder::bitsPerPixel(uint16_t bitCount) {
    bitCount_ = bitCount;
    return *this;
}

BmpBuilder& BmpBuilder::topDown(bool on) {
    topDown_ = on;
    return *this;
}

BmpBuilder& BmpBuilder::compression(uint32_t value) {
    compression_ = value;
    return *this;
}

// The compression field is overwritten here, so a test that wants masks with another compression
// value must call compression() afterwards.
BmpBuilder& BmpBuilder::masks(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha) {
    hasMasks_ = true;
    masks_[0] = red;
    masks_[1] = green;
    masks_[2] = blue;
    masks_[3] = alpha;
    compression_ = BmpBitfields;
    return *this;
}

BmpBuilder& BmpBuilder::palette(std::vector<uint32_t> colours) {
    palette_ = std::move(colours);
    return *this;
}

// The flag, not the value, marks an override, so even 0 can be written while a colour table is
// present. The offset, file size and image size setters below work the same way.
BmpBuilder& BmpBuilder::coloursUsed(uint32_t count) {
    coloursUsedSet_ = true;
    coloursUsed_ = count;
    return *this;
}

BmpBuilder& BmpBuilder::pixels(std::vector<uint32_t> values) {
    pixels_ = std::move(values);
    return *this;
}

// Because of the flag an empty vector counts too, and gives a file without pixel bytes. The bytes
// bypass packing and row padding at any depth.
BmpBuilder& BmpBuilder::pixelData(std::vector<uint8_t> bytes) {
    rawSet_ = true;
    raw_ = std::move(bytes);
    return *this;
}

BmpBuilder& BmpBuilder::planes(uint16_t count) {
    planes_ = count;
    return *this;
}

BmpBuilder& BmpBuilder::gap(size_t bytes, uint8_t fill) {
    gap_ = bytes;
    gapFill_ = fill;
    return *this;
}

// Changes only the number in the header. The pixels still begin at pixelStart(), so a test can
// make the two disagree.
BmpBuilder& BmpBuilder::pixelOffsetField(uint32_t value) {
    offsetSet_ = true;
    offset_ = value;
    return *this;
}

BmpBuilder& BmpBuilder::fileSizeField(uint32_t value) {
    fileSizeSet_ = true;
    fileSize_ = value;
    return *this;
}

BmpBuilder& BmpBuilder::imageSizeField(uint32_t value) {
    imageSizeSet_ = true;
    imageSize_ = value;
    return *this;
}

std::vector<uint8_t> BmpBuilder::packedPixels() const {
    if (rawSet_)
        return raw_;
    switch (bitCount_) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return {}; // no packing for other depths: such files carry no pixels
    }
    const size_t width = static_cast<size_t>(std::abs(width_));
    const size_t height = static_cast<size_t>(std::abs(height_));
    // Rows are rounded up to whole 32-bit units: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 =
    // 3 units, so 12 bytes. The buffer starts zeroed, which supplies the padding and lets the
    // sub-byte depths OR their bits in.
    const size_t stride = (width * bitCount_ + 31) / 32 * 4;
    std::vector<uint8_t> out(stride * height, 0);
    for (size_t y = 0; y < height; ++y) {
        // y counts from the top; the stored row is the same one only when top-down
        uint8_t* row = out.data() + (topDown_ ? y : height - 1 - y) * stride;
        for (size_t x = 0; x < width; ++x) {
            const size_t i = y * width + x;
            // A short pixel list is allowed: the pixels it does not reach are 0.
            const uint32_t v = i < pixels_.size() ? pixels_[i] : 0;
            switch (bitCount_) {
            case 1:
            case 2:
            case 4: {
                const size_t bit = x * bitCount_;
                const uint32_t mask = (1u << bitCount_) - 1;
                // The leftmost pixel takes the highest bits of its byte. At 4 bits, x = 0 shifts
                // by 8 - 4 - 0 = 4 and x = 1 by 8 - 4 - 4 = 0. The mask keeps an oversized value
                // from spilling into its neighbours.
                row[bit / 8] |= static_cast<uint8_t>((v & mask) << (8 - bitCount_ - bit % 8));
                break;
            }
            case 8:
                row[x] = static_cast<uint8_t>(v);
                break;
            case 16:
                row[2 * x] = static_cast<uint8_t>(v);
                row[2 * x + 1] = static_cast<uint8_t>(v >> 8);
                break;
            case 24:
                row[3 * x] = static_cast<uint8_t>(v);
                row[3 * x + 1] = static_cast<uint8_t>(v >> 8);
                row[3 * x + 2] = static_cast<uint8_t>(v >> 16);
                break;
            default:
                for (int k = 0; k < 4; ++k)
                    row[4 * x + k] = static_cast<uint8_t>(v >> (8 * k));
                break;
            }
        }
    }
    return out;
}

// Sums what bytes() puts before the pixels, starting with the 14-byte file header. A 40-byte info
// header with two colours and no gap gives 14 + 40 + 2 * 4 = 62.
size_t BmpBuilder::pixelStart() const {
    const bool core = headerSize_ == 12;
    // Masks add 12 bytes only when they follow the header; from 52 bytes on they are already
    // counted in headerSize_.
    const size_t masks = hasMasks_ && headerSize_ < 52 ? 12 : 0;
    return 14 + headerSize_ + masks + palette_.size() * (core ? 3 : 4) + gap_;
}

std::vector<uint8_t> BmpBuilder::bytes() const {
    const bool core = headerSize_ == 12;
    const std::vector<uint8_t> data = packedPixels();
    const size_t start = pixelStart();
    std::vector<uint8_t> out;
    out.reserve(start + data.size());

    out.push_back('B');
    out.push_back('M');
    put32(out, fileSizeSet_ ? fileSize_ : static_cast<uint32_t>(start + data.size()));
    put32(out, 0); // reserved
    put32(out, offsetSet_ ? offset_ : static_cast<uint32_t>(start));

    const size_t headerStart = out.size();
    put32(out, headerSize_);
    if (core) {
        put16(out, static_cast<uint32_t>(width_));
        put16(out, static_cast<uint32_t>(height_));
        put16(out, planes_);
        put16(out, bitCount_);
    } else {
        put32(out, static_cast<uint32_t>(width_));
        // An info header marks top-down rows by a negative height: 5 rows become -5, stored as FB
        // FF FF FF.
        put32(out, static_cast<uint32_t>(topDown_ ? -height_ : height_));
        put16(out, planes_);
        put16(out, bitCount_);
        put32(out, compression_);
        put32(out, imageSizeSet_ ? imageSize_ : static_cast<uint32_t>(data.size()));
        put32(out, 2835); // 72 dpi
        put32(out, 2835);
        put32(out, coloursUsedSet_ ? coloursUsed_ : static_cast<uint32_t>(palette_.size()));
        put32(out, 0); // important colours
        if (headerSize_ >= 52 && hasMasks_) {
            for (int i = 0; i < 3; ++i)
                put32(out, masks_[i]);
            if (headerSize_ >= 56)
                put32(out, masks_[3]);
        }
        // The fields so far fill 40 bytes, or 52 or 56 with masks. Resizing brings the header to
        // exactly its declared size, zero-filling a larger one and cutting a smaller one short. It
        // must come before the trailing masks, which lie outside the header.
        out.resize(headerStart + headerSize_, 0);
        if (headerSize_ < 52 && hasMasks_)
            for (int i = 0; i < 3; ++i)
                put32(out, masks_[i]);
    }
    for (uint32_t colour : palette_) {
        // blue, green, red, and a reserved byte outside the OS/2 header
        out.push_back(static_cast<uint8_t>(colour));
        out.push_back(static_cast<uint8_t>(colour >> 8));
        out.push_back(static_cast<uint8_t>(colour >> 16));
        if (!core)
            out.push_back(0);
    }
    out.insert(out.end(), gap_, gapFill_);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<uint8_t> bmp24(int width, int height, const std::vector<uint32_t>& rgb) {
    return BmpBuilder(width, height).bitsPerPixel(24).pixels(rgb).bytes();
}

std::vector<uint8_t> bmp16(int width, int height, const std::vector<uint16_t>& words) {
    return BmpBuilder(width, height)
        .bitsPerPixel(16)
        .pixels(std::vector<uint32_t>(words.begin(), words.end()))
        .bytes();
}

namespace {

// Encodes one row of RLE pixel units. For RLE4 a unit is one pixel (a nibble) and runs repeat
// a single nibble; literal stretches of 3 or more units are written in absolute mode.
void encodeRow(std::vector<uint8_t>& out, const uint32_t* row, size_t width, bool four) {
    // Units are compared after masking, so values that differ only in dropped bits still form a
    // run: 0x13 and 0x03 are the same RLE4 unit.
    const auto unit = [four](uint32_t v) { return four ? (v & 0x0F) : (v & 0xFF); };
    size_t x = 0;
    while (x < width) {
        size_t run = 1;
        while (x + run < width && run < 255 && unit(row[x + run]) == unit(row[x]))
            ++run;
        // A run is a count byte and a value byte. The count is a single byte, so 300 equal pixels
        // become runs of 255 and 45. The last one or two pixels of a row also go this way, as they
        // are too few for absolute mode. RLE4 repeats the nibble in both halves: 5 * 0x11 = 0x55.
        if (run >= 3 || width - x < 3) {
            out.push_back(static_cast<uint8_t>(run));
            out.push_back(static_cast<uint8_t>(four ? unit(row[x]) * 0x11 : unit(row[x])));
            x += run;
            continue;
        }
        // a literal stretch until the next run of 3 or the end of the row
        size_t n = 0;
        // The run test above has failed at x, so this takes at least one unit and the outer loop
        // advances.
        while (x + n < width && n < 255) {
            if (x + n + 2 < width && unit(row[x + n]) == unit(row[x + n + 1]) &&
                unit(row[x + n]) == unit(row[x + n + 2]))
                break;
            ++n;
        }
        // After a 0 byte, counts 0, 1 and 2 are escapes (end of row, end of picture, delta), so
        // one or two literals must be written as runs of 1. The row 1 2 3 3 3 in RLE8 becomes 01
        // 01, 01 02, 03 03.
        if (n < 3) {
            for (size_t i = 0; i < n; ++i) {
                out.push_back(1);
                out.push_back(
                    static_cast<uint8_t>(four ? unit(row[x + i]) * 0x11 : unit(row[x + i])));
            }
            x += n;
            continue;
        }
        out.push_back(0);
        out.push_back(static_cast<uint8_t>(n));
        size_t bytes = 0;
        if (four) {
            for (size_t i = 0; i < n; i += 2, ++bytes)
                out.push_back(static_cast<uint8_t>(unit(row[x + i]) << 4 |
                                                   (i + 1 < n ? unit(row[x + i + 1]) : 0)));
        } else {
            for (size_t i = 0; i < n; ++i, ++bytes)
                out.push_back(static_cast<uint8_t>(unit(row[x + i])));
        }
        // The padding depends on bytes, not units: 5 RLE4 units fill 3 bytes and need one more,
        // while 3 units fill 2 and need none.
        if (bytes % 2 == 1)
            out.push_back(0); // literal stretches end on a 16-bit boundary
        x += n;
    }
}

// Walks the rows from the bottom, as compressed pictures are stored. Rows are reached by pointer
// with no length check, so indexes must hold at least width * height values, unlike the list given
// to pixels().
std::vector<uint8_t> rle(int width, int height, const std::vector<uint32_t>& indexes, bool four) {
    std::vector<uint8_t> out;
    const auto w = static_cast<size_t>(width);
    for (int y = height - 1; y >= 0; --y) {
        encodeRow(out, indexes.data() + static_cast<size_t>(y) * w, w, four);
        out.push_back(0);
        out.push_back(y == 0 ? 1 : 0); // end of row, and after the last the end of picture
    }
    return out;
}

} // namespace

std::vector<uint8_t> rle8(int width, int height, const std::vector<uint32_t>& indexes) {
    return rle(width, height, indexes, false);
}

std::vector<uint8_t> rle4(int width, int height, const std::vector<uint32_t>& indexes) {
    return rle(width, height, indexes, true);
}

} // namespace glyvern::test
