#include "platform/png_codec.h"

#include "platform/byte_source.h"
#include "platform/errors.h"
#include "platform/rgb555.h"

#include <spng.h>

#include <array>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace glyvern {

namespace {

constexpr std::array<uint8_t, 8> Signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// No single chunk may be larger, and libspng keeps no more than this for ancillary chunks
// (text, ICC profiles and the like) in all. Image data are streamed and not bounded by it.
constexpr size_t ChunkLimit = size_t{16} << 20;
constexpr size_t ChunkCacheLimit = size_t{32} << 20;

// libspng's own limit on the sides is set as high as it goes, so that every size is refused by
// checkPictureHeader, with the use's words.
constexpr uint32_t SideLimit = 0x7FFFFFFF;

// Where pass p of Adam7 interlacing puts its first pixel of a row, and how far apart the
// following ones are.
constexpr std::array<int, 7> Adam7XStart = {0, 4, 0, 2, 0, 1, 0};
constexpr std::array<int, 7> Adam7XStep = {8, 8, 4, 4, 2, 2, 1};

class Context {
public:
    explicit Context(int flags) : ctx_(spng_ctx_new(flags)) {
        if (ctx_ == nullptr)
            throw std::bad_alloc();
    }
    ~Context() { spng_ctx_free(ctx_); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    spng_ctx* get() const { return ctx_; }

private:
    spng_ctx* ctx_;
};

// Follows the chunks in the bytes libspng reads, so that a chunk claiming more bytes than the
// file has left ends the reading as soon as its length is read: libspng takes room for some
// chunks (eXIf) before reading them.
class ChunkLengths {
public:
    explicit ChunkLengths(uint64_t fileSize) : fileSize_(fileSize) {}

    // Sees the next n bytes read; false when they hold the length of a chunk the file cannot.
    bool fit(const uint8_t* bytes, size_t n) {
        const uint64_t end = read_ + n;
        while (lengthAt_ < end) {
            for (; lengthBytes_ < 4 && lengthAt_ + lengthBytes_ < end; ++lengthBytes_)
                length_ = length_ << 8 | bytes[lengthAt_ + lengthBytes_ - read_];
            if (lengthBytes_ < 4)
                break;
            // the length, the type, the data and the CRC
            const uint64_t next = lengthAt_ + 4 + 4 + uint64_t{length_} + 4;
            if (next > fileSize_)
                return false;
            lengthAt_ = next;
            lengthBytes_ = 0;
            length_ = 0;
        }
        read_ = end;
        return true;
    }

private:
    uint64_t fileSize_;
    uint64_t read_ = 0;
    uint64_t lengthAt_ = Signature.size(); // where the next chunk's length is
    int lengthBytes_ = 0;                  // how many of its bytes have been read
    uint32_t length_ = 0;
};

// Carries a C++ exception from a stream callback across libspng back to the caller.
struct Stream {
    ByteSource* source = nullptr;
    const ByteSink* sink = nullptr;
    std::exception_ptr failure;
    ChunkLengths chunks{0};
};

int readStream(spng_ctx*, void* user, void* dst, size_t length) {
    auto* stream = static_cast<Stream*>(user);
    try {
        if (stream->source->read(dst, length) != length)
            return SPNG_IO_EOF;
        return stream->chunks.fit(static_cast<const uint8_t*>(dst), length) ? 0 : SPNG_IO_EOF;
    } catch (...) {
        stream->failure = std::current_exception();
        return SPNG_IO_ERROR;
    }
}

int writeStream(spng_ctx*, void* user, void* src, size_t length) {
    auto* stream = static_cast<Stream*>(user);
    try {
        (*stream->sink)(static_cast<const uint8_t*>(src), length);
        return 0;
    } catch (...) {
        stream->failure = std::current_exception();
        return SPNG_IO_ERROR;
    }
}

// Turns a libspng result into the platform's error, or the callback's own exception.
void check(int result, const Stream& stream) {
    if (result == 0 || result == SPNG_EOI)
        return;
    if (stream.failure)
        std::rethrow_exception(stream.failure);
    switch (result) {
    case SPNG_IO_EOF:
    case SPNG_EOF:
        throw StreamReadError();
    case SPNG_EMEM:
        throw std::bad_alloc();
    case SPNG_EUSER_WIDTH:
    case SPNG_EUSER_HEIGHT:
    case SPNG_EOVERFLOW:
        throw UnsupportedGraphicError(Message(
            QT_TRANSLATE_NOOP("Messages", "PNG picture is too large: pictures needing "
                                          "more than 256 MiB of memory are not supported")));
    case SPNG_ECHUNK_LIMITS:
    case SPNG_ECHUNK_SIZE:
        throw UnsupportedGraphicError(
            Message(
                QT_TRANSLATE_NOOP(
                    "Messages", "PNG file has a chunk larger than %1 MiB, which is not supported"))
                .arg(ChunkLimit >> 20));
    default:
        throw InvalidPngError(spng_strerror(result));
    }
}

// 16 bits to 8, rounded as Qt's reader rounds them.
constexpr uint32_t narrow16(uint32_t v) {
    return (v + 128 - ((v + 128) >> 8)) >> 8;
}

uint16_t wordFromRgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return a < 128 ? 0 : wordFromRgb(r << 16 | g << 8 | b);
}

// Reduces the decoded pixels of one row (RGBA8 or RGBA16, full width) to words; an interlace
// pass fills only its own columns.
void reduceRow(const std::vector<uint8_t>& decoded, bool sixteen, int first, int step,
               uint16_t* row, int width) {
    if (sixteen) {
        const auto* p = reinterpret_cast<const uint16_t*>(decoded.data());
        for (int x = first; x < width; x += step) {
            const uint16_t* s = p + static_cast<size_t>(x) * 4;
            row[x] = wordFromRgba(narrow16(s[0]), narrow16(s[1]), narrow16(s[2]), narrow16(s[3]));
        }
    } else {
        for (int x = first; x < width; x += step) {
            const uint8_t* s = decoded.data() + static_cast<size_t>(x) * 4;
            row[x] = wordFromRgba(s[0], s[1], s[2], s[3]);
        }
    }
}

// A libspng decoder reading source, the picture's header read.
class PngReader {
public:
    PngReader(ByteSource& source, uint64_t size) : context_(0) {
        stream_.source = &source;
        stream_.chunks = ChunkLengths(size);
        spng_ctx* ctx = context_.get();
        check(spng_set_image_limits(ctx, SideLimit, SideLimit), stream_);
        check(spng_set_chunk_limits(ctx, ChunkLimit, ChunkCacheLimit), stream_);
        check(spng_set_png_stream(ctx, readStream, &stream_), stream_);
        check(spng_get_ihdr(ctx, &ihdr_), stream_);
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    spng_ctx* context() const { return context_.get(); }
    const Stream& stream() const { return stream_; }
    const spng_ihdr& ihdr() const { return ihdr_; }

    PictureHeader header() const {
        PictureHeader h;
        h.width = ihdr_.width;
        h.height = ihdr_.height;
        h.compressed = true;
        h.loadedFormat = PixelFormat::Pf15Bit;
        return h;
    }

private:
    Stream stream_; // before the context, whose callbacks it serves
    Context context_;
    spng_ihdr ihdr_{};
};

} // namespace

bool hasPngSignature(const uint8_t* data, size_t size) {
    return size >= Signature.size() && std::memcmp(data, Signature.data(), Signature.size()) == 0;
}

Bitmap decodePng(ByteSource& source, uint64_t size, const PictureUse& use) {
    if (size == 0)
        return Bitmap(); // an empty file is an empty picture, as for BMP
    PngReader reader(source, size);
    checkPictureHeader(reader.header(), use);
    spng_ctx* ctx = reader.context();
    const Stream& stream = reader.stream();
    const spng_ihdr& ihdr = reader.ihdr();

    const bool sixteen = ihdr.bit_depth == 16;
    const int format = sixteen ? SPNG_FMT_RGBA16 : SPNG_FMT_RGBA8;
    size_t imageBytes = 0;
    check(spng_decoded_image_size(ctx, format, &imageBytes), stream);
    // Rows are decoded one at a time straight into the words: one row of RGBA in memory.
    std::vector<uint8_t> decoded(imageBytes / ihdr.height);
    check(spng_decode_image(ctx, nullptr, 0, format, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE),
          stream);

    Bitmap bitmap;
    bitmap.setSize(static_cast<int>(ihdr.width), static_cast<int>(ihdr.height));
    const bool interlaced = ihdr.interlace_method != SPNG_INTERLACE_NONE;
    for (;;) {
        spng_row_info info{};
        check(spng_get_row_info(ctx, &info), stream);
        const int result = spng_decode_row(ctx, decoded.data(), decoded.size());
        check(result, stream);
        const int pass = interlaced ? info.pass : 6; // pass 6 covers every column
        reduceRow(decoded, sixteen, Adam7XStart[pass], Adam7XStep[pass],
                  bitmap.scanLine15(static_cast<int>(info.row_num)), bitmap.width());
        if (result == SPNG_EOI)
            break;
    }
    return bitmap;
}

void encodePng(const Bitmap& bitmap, const ByteSink& sink) {
    if (bitmap.empty())
        return;
    Stream stream;
    stream.sink = &sink;
    Context context(SPNG_CTX_ENCODER);
    spng_ctx* ctx = context.get();
    check(spng_set_png_stream(ctx, writeStream, &stream), stream);
    spng_ihdr ihdr{};
    ihdr.width = static_cast<uint32_t>(bitmap.width());
    ihdr.height = static_cast<uint32_t>(bitmap.height());
    ihdr.bit_depth = 8;
    ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    check(spng_set_ihdr(ctx, &ihdr), stream);
    check(spng_encode_image(ctx, nullptr, 0, SPNG_FMT_PNG,
                            SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE),
          stream);

    const bool fifteen = bitmap.pixelFormat() == PixelFormat::Pf15Bit;
    std::vector<uint8_t> row(static_cast<size_t>(bitmap.width()) * 4);
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const uint16_t word =
                fifteen ? bitmap.scanLine15(y)[x] : wordFromRgb(bitmap.scanLine32(y)[x]);
            const uint32_t rgb = rgbFrom555(word);
            uint8_t* d = row.data() + static_cast<size_t>(x) * 4;
            const bool clear = (word & 0x7FFF) == 0;
            d[0] = static_cast<uint8_t>(rgb >> 16);
            d[1] = static_cast<uint8_t>(rgb >> 8);
            d[2] = static_cast<uint8_t>(rgb);
            d[3] = clear ? 0 : 255;
        }
        check(spng_encode_row(ctx, row.data(), row.size()), stream);
    }
}

} // namespace glyvern
