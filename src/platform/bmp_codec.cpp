#include "platform/bmp_codec.h"

#include "platform/byte_source.h"
#include "platform/errors.h"
#include "platform/little_endian.h"
#include "platform/picture_header.h"
#include "platform/rgb555.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>
#include <vector>

namespace glyvern {

namespace {

// Values of the info header's compression field.
constexpr uint32_t BiRgb = 0;
constexpr uint32_t BiRle8 = 1;
constexpr uint32_t BiRle4 = 2;
constexpr uint32_t BiBitfields = 3;

constexpr uint32_t CoreHeaderSize = 12;    // OS/2 1.x BITMAPCOREHEADER
constexpr uint32_t InfoHeaderSize = 40;    // BITMAPINFOHEADER; larger headers extend it
constexpr uint32_t MasksInHeaderSize = 52; // from here on the three masks are header fields

constexpr uint64_t FileHeaderSize = 14;

// Pixel bytes handled at a time: a multiple of 2, 3 and 4 bytes, so no pixel of any depth
// straddles two pieces, and small enough that a very wide row needs no row-sized buffer.
constexpr size_t PieceSize = 48 * 1024;

// A ByteSource read through a buffer, counting the bytes consumed.
class Input {
public:
    explicit Input(ByteSource& source) : source_(source) {}

    uint64_t position() const { return position_; }

    // Up to n bytes; fewer only at the end of the data.
    size_t read(uint8_t* dst, size_t n) {
        size_t done = take(dst, n);
        while (done < n && !atEnd_) {
            const size_t wanted = n - done;
            if (wanted >= buffer_.size()) {
                // large reads go straight to the destination
                const size_t got = source_.read(dst + done, wanted);
                done += got;
                atEnd_ = got < wanted;
            } else {
                begin_ = 0;
                end_ = source_.read(buffer_.data(), buffer_.size());
                atEnd_ = end_ < buffer_.size();
                done += take(dst + done, wanted);
            }
        }
        position_ += done;
        return done;
    }

    bool readExact(uint8_t* dst, size_t n) { return read(dst, n) == n; }

    // The next byte, or -1 at the end of the data.
    int get() {
        if (begin_ < end_) {
            ++position_;
            return buffer_[begin_++];
        }
        uint8_t byte = 0;
        return read(&byte, 1) == 1 ? byte : -1;
    }

    // Passes over n bytes; returns how many there were.
    uint64_t skip(uint64_t n) {
        uint64_t done = 0;
        std::array<uint8_t, 4096> scratch;
        while (done < n) {
            const size_t want = static_cast<size_t>(std::min<uint64_t>(n - done, scratch.size()));
            const size_t got = read(scratch.data(), want);
            done += got;
            if (got < want)
                break;
        }
        return done;
    }

private:
    size_t take(uint8_t* dst, size_t n) {
        const size_t count = std::min(n, end_ - begin_);
        if (count > 0)
            std::memcpy(dst, buffer_.data() + begin_, count);
        begin_ += count;
        return count;
    }

    ByteSource& source_;
    std::array<uint8_t, 16 * 1024> buffer_{};
    size_t begin_ = 0;
    size_t end_ = 0;
    bool atEnd_ = false;
    uint64_t position_ = 0;
};

// The header fields the reader uses, whichever header the file has.
struct Header {
    uint32_t size = 0; // of the info header
    bool core = false; // the 12-byte OS/2 header: 16-bit sides, 3-byte table entries
    int64_t width = 0;
    int64_t height = 0; // made positive; topDown tells the row order
    bool topDown = false;
    uint16_t planes = 0;
    uint16_t bitCount = 0;
    uint32_t compression = BiRgb;
    uint32_t coloursUsed = 0;
    std::array<uint32_t, 3> masks{}; // red, green, blue; alpha is ignored
    uint32_t pixelOffset = 0;        // the file header's field
};

// The technical names stay as they are; the words among them are translated.
Message compressionName(const Header& h) {
    const auto name = [](const char* technical) { return Message::verbatim(technical); };
    // OS/2 2.x headers reuse the numbers 3 and 4 for their own schemes.
    if (h.size == 64 && h.compression == 3 && h.bitCount == 1)
        return name("Huffman 1D");
    if (h.size == 64 && h.compression == 4)
        return name("RLE24");
    switch (h.compression) {
    case BiRgb:
        return Message(QT_TRANSLATE_NOOP("Messages", "none"));
    case BiRle8:
        return name("RLE8");
    case BiRle4:
        return name("RLE4");
    case BiBitfields:
        return Message(QT_TRANSLATE_NOOP("Messages", "bit fields"));
    case 4:
        return name("JPEG");
    case 5:
        return name("PNG");
    case 6:
        return Message(QT_TRANSLATE_NOOP("Messages", "alpha bit fields"));
    default:
        return Message(QT_TRANSLATE_NOOP("Messages", "type %1")).arg(h.compression);
    }
}

Message depthText(uint16_t bitCount) {
    return Message::counted(QT_TRANSLATE_N_NOOP("Messages", "%n bits per pixel"),
                            "%n bit per pixel", bitCount);
}

void checkDepthAndCompression(const Header& h) {
    // A compression this reader lacks comes first: JPEG and PNG pictures carry a depth of 0,
    // which would hide the real reason.
    const bool os2Huffman = h.size == 64 && h.compression == 3 && h.bitCount == 1;
    if (h.compression > BiBitfields || os2Huffman)
        throw UnsupportedGraphicError(
            Message(QT_TRANSLATE_NOOP("Messages", "Unsupported bitmap compression: %1"))
                .arg(compressionName(h)));
    switch (h.bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        throw UnsupportedGraphicError(
            Message(QT_TRANSLATE_NOOP("Messages", "Unsupported bitmap depth: %1"))
                .arg(depthText(h.bitCount)));
    }
    const bool fits = h.compression == BiRgb || (h.compression == BiRle8 && h.bitCount == 8) ||
                      (h.compression == BiRle4 && h.bitCount == 4) ||
                      (h.compression == BiBitfields && (h.bitCount == 16 || h.bitCount == 32));
    if (!fits)
        throw UnsupportedGraphicError(
            Message(QT_TRANSLATE_NOOP("Messages", "Unsupported bitmap: %1 compression at %2"))
                .arg(compressionName(h))
                .arg(depthText(h.bitCount)));
}

// Reads the info header (its size field already read) and everything up to it. Throws
// StreamReadError when the data end inside it.
Header readInfoHeader(Input& in, uint32_t headerSize, uint64_t totalSize) {
    Header h;
    h.size = headerSize;
    if (headerSize != CoreHeaderSize && headerSize < InfoHeaderSize)
        throw UnsupportedGraphicError(
            Message(QT_TRANSLATE_NOOP("Messages", "Unsupported bitmap header size: %1 bytes"))
                .arg(headerSize));
    if (FileHeaderSize + headerSize > totalSize)
        throw StreamReadError();
    if (headerSize == CoreHeaderSize) {
        // width, height, planes, bit count: all 16-bit, the sides unsigned
        std::array<uint8_t, 8> b;
        if (!in.readExact(b.data(), b.size()))
            throw StreamReadError();
        h.core = true;
        h.width = le::get16(&b[0]);
        h.height = le::get16(&b[2]);
        h.planes = le::get16(&b[4]);
        h.bitCount = le::get16(&b[6]);
        return h;
    }
    // The 40-byte fields after the size, then, in the larger headers, the masks at 40 to 51.
    std::array<uint8_t, MasksInHeaderSize - 4> b{};
    const size_t wanted = headerSize >= MasksInHeaderSize ? b.size() : InfoHeaderSize - 4;
    if (!in.readExact(b.data(), wanted))
        throw StreamReadError();
    if (in.skip(headerSize - 4 - wanted) != headerSize - 4 - wanted)
        throw StreamReadError();
    h.width = le::getS32(&b[0]);
    const int32_t height = le::getS32(&b[4]);
    h.topDown = height < 0;
    h.height = h.topDown ? -static_cast<int64_t>(height) : height;
    h.planes = le::get16(&b[8]);
    h.bitCount = le::get16(&b[10]);
    h.compression = le::get32(&b[12]);
    h.coloursUsed = le::get32(&b[28]);
    if (headerSize >= MasksInHeaderSize)
        for (int i = 0; i < 3; ++i)
            h.masks[i] = le::get32(&b[36 + 4 * i]);
    return h;
}

// One bit-field channel scaled to 8 bits. Up to 8 bits wide it is value × (256 / (max + 1)),
// as Qt's reader does it (the top bit of the channel lands on bit 7, low bits stay 0); a wider
// channel keeps its top 8 bits.
class Channel {
public:
    explicit Channel(uint32_t mask) : mask_(mask) {
        if (mask == 0)
            return;
        shift_ = static_cast<int>(std::countr_zero(mask));
        const uint32_t max = mask >> shift_;
        if (max < 256)
            scale_ = 256 / (max + 1);
        else
            down_ = static_cast<int>(std::bit_width(max)) - 8;
    }

    uint32_t operator()(uint32_t pixel) const {
        const uint32_t value = (pixel & mask_) >> shift_;
        return down_ > 0 ? value >> down_ : value * scale_;
    }

private:
    uint32_t mask_;
    int shift_ = 0;
    uint32_t scale_ = 0;
    int down_ = 0;
};

// How the pixel bytes of one picture become bitmap words.
class PixelDecoder {
public:
    PixelDecoder(const Header& h, std::vector<uint32_t> palette)
        : bitCount_(h.bitCount), width_(static_cast<size_t>(h.width)), palette_(std::move(palette)),
          red_(h.masks[0]), green_(h.masks[1]), blue_(h.masks[2]),
          bitfields_(h.compression == BiBitfields) {
        // Every index the depth can form gets an entry, black past the file's table, so the
        // lookups below need no bounds check.
        if (bitCount_ <= 8)
            palette_.resize(size_t{1} << bitCount_, 0);
    }

    // The colour of a palette index; black past the end of the table.
    uint32_t colour(uint32_t index) const { return index < palette_.size() ? palette_[index] : 0; }

    // Decodes the whole pixels in bytes[0, count) into row from pixel x on; returns the new x.
    size_t decode32(const uint8_t* bytes, size_t count, size_t x, uint32_t* row) const {
        switch (bitCount_) {
        case 1:
        case 4: {
            const int perByte = 8 / bitCount_;
            const uint32_t mask = (1u << bitCount_) - 1;
            for (size_t i = 0; i < count; ++i)
                for (int k = 0; k < perByte; ++k, ++x) {
                    if (x >= width_)
                        return x;
                    const int shift = 8 - bitCount_ * (k + 1); // leftmost pixel in the high bits
                    row[x] = colour((bytes[i] >> shift) & mask);
                }
            return x;
        }
        case 8: {
            const size_t n = std::min(count, width_ - x);
            const uint32_t* table = palette_.data();
            for (size_t i = 0; i < n; ++i)
                row[x + i] = table[bytes[i]];
            return x + n;
        }
        case 16:
            for (size_t i = 0; i + 2 <= count && x < width_; i += 2, ++x)
                row[x] = fromBitfields(le::get16(bytes + i));
            return x;
        case 24:
            // stored blue, green, red
            for (size_t i = 0; i + 3 <= count && x < width_; i += 3, ++x)
                row[x] = static_cast<uint32_t>(bytes[i]) |
                         static_cast<uint32_t>(bytes[i + 1]) << 8 |
                         static_cast<uint32_t>(bytes[i + 2]) << 16;
            return x;
        default:
            for (size_t i = 0; i + 4 <= count && x < width_; i += 4, ++x) {
                const uint32_t value = le::get32(bytes + i);
                // without masks: blue, green, red and an unused byte
                row[x] = bitfields_ ? fromBitfields(value) : value & 0x00FFFFFF;
            }
            return x;
        }
    }

    // 16-bit words without masks, kept as stored.
    size_t decode15(const uint8_t* bytes, size_t count, size_t x, uint16_t* row) const {
        for (size_t i = 0; i + 2 <= count && x < width_; i += 2, ++x)
            row[x] = le::get16(bytes + i);
        return x;
    }

private:
    uint32_t fromBitfields(uint32_t value) const {
        return red_(value) << 16 | green_(value) << 8 | blue_(value);
    }

    int bitCount_;
    size_t width_;
    std::vector<uint32_t> palette_;
    Channel red_;
    Channel green_;
    Channel blue_;
    bool bitfields_;
};

// Rows in file order: the first one stored is the bottom row unless the picture is top-down.
int targetRow(const Header& h, uint64_t fileRow) {
    return static_cast<int>(h.topDown ? fileRow : static_cast<uint64_t>(h.height) - 1 - fileRow);
}

void decodeUncompressed(Input& in, const Header& h, const PixelDecoder& decoder, Bitmap& bitmap) {
    const uint64_t width = static_cast<uint64_t>(h.width);
    const uint64_t rowBytes = (width * h.bitCount + 7) / 8;
    const uint64_t stride = (width * h.bitCount + 31) / 32 * 4; // rows padded to 4 bytes
    std::vector<uint8_t> piece(static_cast<size_t>(std::min<uint64_t>(rowBytes, PieceSize)));
    const bool fifteen = bitmap.pixelFormat() == PixelFormat::Pf15Bit;
    for (uint64_t y = 0; y < static_cast<uint64_t>(h.height); ++y) {
        const int row = targetRow(h, y);
        size_t x = 0;
        for (uint64_t done = 0; done < rowBytes;) {
            const size_t wanted =
                static_cast<size_t>(std::min<uint64_t>(rowBytes - done, PieceSize));
            const size_t got = in.read(piece.data(), wanted);
            x = fifteen ? decoder.decode15(piece.data(), got, x, bitmap.scanLine15(row))
                        : decoder.decode32(piece.data(), got, x, bitmap.scanLine32(row));
            if (got < wanted)
                return; // the data ended; the rest stays black
            done += got;
        }
        if (in.skip(stride - rowBytes) < stride - rowBytes)
            return;
    }
}

// RLE8 and RLE4 (bottom-up unless the height is negative). A pair (n, v) with n > 0 is a run
// of n pixels, for RLE4 alternating v's two nibbles; (0, 0) ends the row, (0, 1) the picture,
// (0, 2, dx, dy) moves right and up; (0, n >= 3) is followed by n literal pixels padded to a
// 16-bit boundary. Pixels skipped over or past the edges are dropped or stay black.
void decodeRle(Input& in, const Header& h, const PixelDecoder& decoder, Bitmap& bitmap) {
    const bool four = h.compression == BiRle4;
    const uint64_t width = static_cast<uint64_t>(h.width);
    const uint64_t height = static_cast<uint64_t>(h.height);
    uint64_t x = 0;
    uint64_t y = 0;
    auto put = [&](uint32_t index) {
        if (x < width && y < height)
            bitmap.scanLine32(targetRow(h, y))[x] = decoder.colour(index);
        ++x;
    };
    std::array<uint8_t, 256> literal; // an RLE8 literal holds up to 255 pixels
    while (y < height) {
        const int count = in.get();
        const int value = in.get();
        if (count < 0 || value < 0)
            return;
        if (count > 0) {
            if (x >= width) {
                x += static_cast<uint64_t>(count);
                continue;
            }
            for (int i = 0; i < count; ++i)
                put(four ? ((i & 1) ? value & 0x0F : value >> 4) : static_cast<uint32_t>(value));
            continue;
        }
        if (value == 0) { // end of row
            x = 0;
            ++y;
        } else if (value == 1) { // end of picture
            return;
        } else if (value == 2) { // delta
            const int dx = in.get();
            const int dy = in.get();
            if (dx < 0 || dy < 0)
                return;
            x += static_cast<uint64_t>(dx);
            y += static_cast<uint64_t>(dy);
        } else {
            const auto bytes = static_cast<size_t>(four ? (value + 1) / 2 : value);
            const size_t got = in.read(literal.data(), bytes);
            for (int i = 0; i < value && static_cast<size_t>(four ? i / 2 : i) < got; ++i)
                put(four ? ((i & 1) ? literal[i / 2] & 0x0F : literal[i / 2] >> 4) : literal[i]);
            if (got < bytes)
                return;
            if (bytes % 2 == 1 && in.get() < 0)
                return;
        }
    }
}

// Reads the file header and the info header; false for an empty file, which is an empty
// picture. Throws as decodeBmp does for headers it cannot take.
bool readHeaders(Input& in, uint64_t size, Header& h) {
    std::array<uint8_t, FileHeaderSize> fileHeader;
    const size_t got = in.read(fileHeader.data(), fileHeader.size());
    if (got == 0)
        return false;
    if (got < fileHeader.size())
        throw StreamReadError();
    if (fileHeader[0] != 'B' || fileHeader[1] != 'M')
        throw InvalidGraphicError();

    std::array<uint8_t, 4> sizeField;
    if (!in.readExact(sizeField.data(), sizeField.size()))
        throw StreamReadError();
    h = readInfoHeader(in, le::get32(sizeField.data()), size);
    h.pixelOffset = le::get32(&fileHeader[10]);
    if (h.planes != 1)
        throw InvalidGraphicError();
    checkDepthAndCompression(h);
    return true;
}

// A 40-byte header declaring bit fields is followed by the three masks.
bool masksFollow(const Header& h) {
    return h.compression == BiBitfields && h.size < MasksInHeaderSize;
}

bool isRle(const Header& h) {
    return h.compression == BiRle8 || h.compression == BiRle4;
}

// Where the colour table and the pixels are, worked out from the headers alone.
struct Placement {
    uint64_t tableStart = 0;
    uint64_t entrySize = 4;
    uint64_t tableBytes = 0; // the table's bytes before the pixels
    uint64_t pixelStart = 0;
};

// Throws StreamReadError when the colour table runs past the end of the file.
Placement place(const Header& h, uint64_t size) {
    Placement p;
    p.tableStart = FileHeaderSize + h.size + (masksFollow(h) ? 12 : 0);
    // Colours-used entries, 0 meaning 2^depth up to 8 bits per pixel (the OS/2 header has no
    // such field and always carries 2^depth entries of 3 bytes).
    p.entrySize = h.core ? 3 : 4;
    uint64_t entries = h.core ? 0 : h.coloursUsed;
    if (entries == 0 && h.bitCount <= 8)
        entries = uint64_t{1} << h.bitCount;
    const uint64_t tableEnd = p.tableStart + entries * p.entrySize;
    p.pixelStart = tableEnd;
    const bool offsetPlausible = h.pixelOffset >= p.tableStart && h.pixelOffset <= size;
    if (offsetPlausible && h.pixelOffset != tableEnd)
        p.pixelStart = h.pixelOffset; // a gap after the table, or a table cut short by the pixels
    p.tableBytes = std::min(tableEnd, p.pixelStart) - p.tableStart;
    if (p.tableStart + p.tableBytes > size)
        throw StreamReadError();
    return p;
}

uint64_t timesSaturated(uint64_t a, uint64_t b) {
    return b != 0 && a > UINT64_MAX / b ? UINT64_MAX : a * b;
}

// The bytes the rows of an uncompressed picture take, each padded to 4 bytes but the last.
uint64_t uncompressedPixelBytes(const Header& h) {
    if (h.width <= 0 || h.height <= 0)
        return 0;
    const uint64_t width = static_cast<uint64_t>(h.width);
    const uint64_t rowBytes = (width * h.bitCount + 7) / 8;
    const uint64_t stride = (width * h.bitCount + 31) / 32 * 4;
    const uint64_t before = timesSaturated(stride, static_cast<uint64_t>(h.height) - 1);
    return before > UINT64_MAX - rowBytes ? UINT64_MAX : before + rowBytes;
}

PictureHeader describe(const Header& h, const Placement& p, uint64_t size) {
    PictureHeader d;
    d.width = h.width;
    d.height = h.height;
    d.compressed = isRle(h);
    const bool fifteen = h.bitCount == 16 && h.compression == BiRgb;
    d.loadedFormat = fifteen ? PixelFormat::Pf15Bit : PixelFormat::Pf32Bit;
    d.pixelBytes = d.compressed ? 0 : uncompressedPixelBytes(h);
    d.heldBytes = size - p.pixelStart; // place() keeps the pixels' start within the file
    return d;
}

void readMasks(Input& in, Header& h) {
    std::array<uint8_t, 12> m;
    if (!in.readExact(m.data(), m.size()))
        throw StreamReadError();
    for (int i = 0; i < 3; ++i)
        h.masks[i] = le::get32(&m[4 * i]);
}

// The colour table's usable entries, blue, green, red (and a reserved byte) each.
std::vector<uint32_t> readPalette(Input& in, const Header& h, const Placement& p) {
    std::vector<uint32_t> palette;
    if (h.bitCount > 8)
        return palette;
    const uint64_t usable = std::min(p.tableBytes / p.entrySize, uint64_t{1} << h.bitCount);
    palette.resize(static_cast<size_t>(usable));
    std::array<uint8_t, 4> e{};
    for (uint32_t& colour : palette) {
        if (!in.readExact(e.data(), static_cast<size_t>(p.entrySize)))
            throw StreamReadError();
        colour = static_cast<uint32_t>(e[0]) | static_cast<uint32_t>(e[1]) << 8 |
                 static_cast<uint32_t>(e[2]) << 16;
    }
    return palette;
}

} // namespace

Bitmap decodeBmp(ByteSource& source, uint64_t size, const PictureUse& use) {
    Input in(source);
    Header h;
    if (!readHeaders(in, size, h))
        return Bitmap(); // an empty file is an empty picture
    const Placement placement = place(h, size);
    const PictureHeader header = describe(h, placement, size);
    checkPictureHeader(header, use);

    if (masksFollow(h))
        readMasks(in, h);
    std::vector<uint32_t> palette = readPalette(in, h, placement);
    const uint64_t rest = placement.pixelStart - in.position();
    if (in.skip(rest) != rest)
        throw StreamReadError(); // the source holds less than its size said
    Bitmap bitmap;
    bitmap.setPixelFormat(header.loadedFormat);
    bitmap.setSize(static_cast<int>(h.width), static_cast<int>(h.height));
    if (bitmap.empty())
        return bitmap;
    const PixelDecoder decoder(h, std::move(palette));
    if (isRle(h))
        decodeRle(in, h, decoder, bitmap);
    else
        decodeUncompressed(in, h, decoder, bitmap);
    return bitmap;
}

namespace {

// Collects output bytes and hands them on in pieces.
class Output {
public:
    explicit Output(const ByteSink& sink) : sink_(sink) { buffer_.reserve(PieceSize); }

    void put16(uint16_t v) {
        buffer_.push_back(static_cast<uint8_t>(v));
        buffer_.push_back(static_cast<uint8_t>(v >> 8));
        if (buffer_.size() >= PieceSize)
            flush();
    }

    void put32(uint32_t v) {
        put16(static_cast<uint16_t>(v));
        put16(static_cast<uint16_t>(v >> 16));
    }

    void flush() {
        if (!buffer_.empty())
            sink_(buffer_.data(), buffer_.size());
        buffer_.clear();
    }

private:
    const ByteSink& sink_;
    std::vector<uint8_t> buffer_;
};

} // namespace

void encodeBmp(const Bitmap& bitmap, const ByteSink& sink) {
    if (bitmap.empty())
        return;
    const uint64_t width = static_cast<uint64_t>(bitmap.width());
    const uint64_t height = static_cast<uint64_t>(bitmap.height());
    const uint64_t stride = (width * 2 + 3) / 4 * 4;
    const uint64_t imageSize = stride * height;
    const uint64_t fileSize = FileHeaderSize + InfoHeaderSize + imageSize;
    if (fileSize > UINT32_MAX)
        throw UnsupportedGraphicError(
            Message(QT_TRANSLATE_NOOP("Messages", "Picture is too large for a BMP file")));

    Output out(sink);
    out.put16(0x4D42); // "BM"
    out.put32(static_cast<uint32_t>(fileSize));
    out.put32(0); // two reserved words
    out.put32(static_cast<uint32_t>(FileHeaderSize + InfoHeaderSize));
    out.put32(InfoHeaderSize);
    out.put32(static_cast<uint32_t>(width));
    out.put32(static_cast<uint32_t>(height)); // positive: rows bottom-up
    out.put16(1);                             // planes
    out.put16(16);                            // bits per pixel
    out.put32(BiRgb);
    out.put32(static_cast<uint32_t>(imageSize));
    for (int i = 0; i < 4; ++i)
        out.put32(0); // resolution, colours used, important colours

    const bool fifteen = bitmap.pixelFormat() == PixelFormat::Pf15Bit;
    const bool padded = stride != width * 2; // then exactly one zero word fills the row
    for (int row = bitmap.height() - 1; row >= 0; --row) {
        if (fifteen) {
            const uint16_t* words = bitmap.scanLine15(row);
            for (uint64_t x = 0; x < width; ++x)
                out.put16(words[x]);
        } else {
            const uint32_t* words = bitmap.scanLine32(row);
            for (uint64_t x = 0; x < width; ++x)
                out.put16(wordFromRgb(words[x]));
        }
        if (padded)
            out.put16(0);
    }
    out.flush();
}

} // namespace glyvern
