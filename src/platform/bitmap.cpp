/*
 * Holds a picture's pixels in one of two vectors, the one matching the current format, and moves
 * pictures to and from BMP and PNG data. Size changes and conversions build the new pixels before
 * touching the old, so a failed allocation leaves the bitmap intact. Loading reads a few bytes to
 * choose the decoder, replays them to it, and moves the finished picture in only once decoding has
 * succeeded. Saving passes the encoder a sink that either writes to a file or appends to a byte
 * vector.
 */
#include "platform/bitmap.h"

#include "platform/bmp_codec.h"
#include "platform/byte_source.h"
#include "platform/errors.h"
#include "platform/png_codec.h"
#include "platform/rgb555.h"
#include "platform/safe_file_writer.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace glyvern {

namespace {

uint64_t bytesPerPixel(PixelFormat format) {
    return format == PixelFormat::Pf15Bit ? 2 : 4;
}

} // namespace

void Bitmap::checkSize(int64_t width, int64_t height, PixelFormat format) {
    if (width < 0 || height < 0 || width > INT_MAX || height > INT_MAX)
        throw UnsupportedGraphicError(
            Message(QT_TRANSLATE_NOOP("Messages", "Invalid picture size: %1 × %2 pixels"))
                .arg(width)
                .arg(height));
    // Both sides are below 2^31, so the product fits in 64 bits.
    const uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    // Dividing the limit avoids multiplying pixels by 4, which could overflow 64 bits for the
    // largest sides. For Pf32Bit the limit is 67,108,864 pixels, so 8192 × 8192 just fits and 8192
    // × 8193 is refused; Pf15Bit allows twice as many.
    if (pixels > MaxPixelBytes / bytesPerPixel(format))
        throw UnsupportedGraphicError(
            Message(QT_TRANSLATE_NOOP("Messages", "Picture is %1 × %2 pixels; pictures needing "
                                                  "more than 256 MiB of memory are not supported"))
                .arg(width)
                .arg(height));
}

void Bitmap::setPixelFormat(PixelFormat format) {
    if (format == format_)
        return;
    // Build the new words first so a failed allocation leaves the bitmap as it was.
    if (format == PixelFormat::Pf15Bit) {
        std::vector<uint16_t> words(words32_.size());
        for (size_t i = 0; i < words.size(); ++i)
            words[i] = wordFromRgb(words32_[i]);
        words15_ = std::move(words);
        // Swapping with an empty vector frees the old words at once, where clear() would keep
        // their capacity allocated.
        std::vector<uint32_t>().swap(words32_);
    } else {
        std::vector<uint32_t> words(words15_.size());
        for (size_t i = 0; i < words.size(); ++i)
            words[i] = rgbFrom555(words15_[i]);
        words32_ = std::move(words);
        std::vector<uint16_t>().swap(words15_);
    }
    format_ = format;
}

// The old content is dropped even when the size stays the same. A side of 0 is accepted and leaves
// no pixels.
void Bitmap::setSize(int width, int height) {
    checkSize(width, height, format_);
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (format_ == PixelFormat::Pf15Bit) {
        std::vector<uint16_t>(count, 0).swap(words15_);
        std::vector<uint32_t>().swap(words32_);
    } else {
        std::vector<uint32_t>(count, 0).swap(words32_);
        std::vector<uint16_t>().swap(words15_);
    }
    // Set last, after everything that can throw, so that the sides keep matching the number of
    // words held.
    width_ = width;
    height_ = height;
}

namespace {

// A wrong format or row is a fault of the calling code; failing loudly beats a stray pointer.
void checkRow(int row, int height, bool formatMatches) {
    // The format is checked first, since the vector for the other format is empty and any row
    // offset into it would point at nothing. In a bitmap of height 0 every row is out of range.
    if (!formatMatches)
        throw std::logic_error("Bitmap scan line asked in the wrong pixel format");
    if (row < 0 || row >= height)
        throw std::out_of_range("Bitmap scan line " + std::to_string(row) + " out of range");
}

} // namespace

// Rows lie end to end without padding: in a picture 10 pixels wide, row 2 starts at word 20. The
// pointer goes stale once the bitmap is resized, converted or loaded again.
uint16_t* Bitmap::scanLine15(int row) {
    checkRow(row, height_, format_ == PixelFormat::Pf15Bit);
    return words15_.data() + static_cast<size_t>(row) * static_cast<size_t>(width_);
}

const uint16_t* Bitmap::scanLine15(int row) const {
    checkRow(row, height_, format_ == PixelFormat::Pf15Bit);
    return words15_.data() + static_cast<size_t>(row) * static_cast<size_t>(width_);
}

uint32_t* Bitmap::scanLine32(int row) {
    checkRow(row, height_, format_ == PixelFormat::Pf32Bit);
    return words32_.data() + static_cast<size_t>(row) * static_cast<size_t>(width_);
}

const uint32_t* Bitmap::scanLine32(int row) const {
    checkRow(row, height_, format_ == PixelFormat::Pf32Bit);
    return words32_.data() + static_cast<size_t>(row) * static_cast<size_t>(width_);
}

namespace {

// Hands back the bytes read to tell the format, then the rest of the source.
class SniffedSource final : public ByteSource {
public:
    // Eight bytes are the length of the PNG signature. The second resize cuts head_ to what was
    // really read, so a shorter source does not appear padded with zeros. The source is only
    // referenced and must outlive this object.
    explicit SniffedSource(ByteSource& source) : source_(source) {
        head_.resize(8);
        head_.resize(source_.read(head_.data(), head_.size()));
    }
    const std::vector<uint8_t>& head() const { return head_; }

    // One call can span both parts: a first read of 14 bytes takes 8 from head_ and 6 from the
    // source. Only taken_ advances, so head() stays whole and references to it remain valid.
    size_t read(void* dst, size_t n) override {
        size_t done = 0;
        if (taken_ < head_.size() && n > 0) {
            done = std::min(n, head_.size() - taken_);
            std::memcpy(dst, head_.data() + taken_, done);
            taken_ += done;
        }
        if (done < n)
            done += source_.read(static_cast<uint8_t*>(dst) + done, n - done);
        return done;
    }

private:
    ByteSource& source_;
    std::vector<uint8_t> head_;
    size_t taken_ = 0;
};

// size counts the whole source, including the bytes already sniffed, because the decoder starts
// again from the first byte. Whatever lacks the PNG signature, even an empty source, goes to the
// BMP decoder.
Bitmap decodePicture(ByteSource& source, uint64_t size, const PictureUse& use) {
    SniffedSource sniffed(source);
    const std::vector<uint8_t>& head = sniffed.head();
    if (hasPngSignature(head.data(), head.size()))
        return decodePng(sniffed, size, use);
    return decodeBmp(sniffed, size, use);
}

void encodePicture(const Bitmap& bitmap, PictureFormat format, const ByteSink& sink) {
    if (format == PictureFormat::Png)
        encodePng(bitmap, sink);
    else
        encodeBmp(bitmap, sink);
}

} // namespace

void Bitmap::loadFromFile(const std::string& path, const PictureUse& use) {
    FileSource source(path);
    Bitmap picture = decodePicture(source, source.size(), use);
    // The transparency settings belong to this bitmap rather than to the file. They are carried
    // over because the move below would otherwise replace them with the decoder's.
    picture.transparent = transparent;
    picture.transparentColor = transparentColor;
    *this = std::move(picture);
}

// Follows the same path as loadFromFile. The bitmap owns its pixels, so data is needed only during
// the call.
void Bitmap::loadFromBytes(const uint8_t* data, size_t size, const PictureUse& use) {
    MemorySource source(data, size);
    Bitmap picture = decodePicture(source, size, use);
    picture.transparent = transparent;
    picture.transparentColor = transparentColor;
    *this = std::move(picture);
}

void Bitmap::saveToFile(const std::string& path, PictureFormat format) const {
    SafeFileWriter writer(path);
    encodePicture(*this, format,
                  [&writer](const uint8_t* data, size_t size) { writer.write(data, size); });
    // Reached only when encoding and every write went through; an exception on the way skips the
    // commit.
    writer.commit();
}

std::vector<uint8_t> Bitmap::saveToBytes(PictureFormat format) const {
    std::vector<uint8_t> bytes;
    // The sink appends, so the encoder may deliver its output in any number of pieces, as long as
    // they come in file order.
    encodePicture(*this, format, [&bytes](const uint8_t* data, size_t size) {
        bytes.insert(bytes.end(), data, data + size);
    });
    return bytes;
}

} // namespace glyvern
