// A recovery point's bytes (all numbers little-endian):
//   magic "GLYVRPNT", version (4)
//   path length (4), the original's path in UTF-8
//   original size (8), original modification time (8), written (8, ms since the epoch, UTC),
//   number (8), glyph count (4), header count (4)
//   each glyph: set, index, Width, Height, Extra (1 each), Width × Height pixel words (2 each)
//   each header: set, header byte (1 each)
//   CRC-32 of everything before it (4)
#include "document/recovery_store.h"

#include "platform/errors.h"

#include <array>
#include <cstring>
#include <string>

namespace glyvern {

namespace {

constexpr std::array<uint8_t, 8> Magic{'G', 'L', 'Y', 'V', 'R', 'P', 'N', 'T'};
constexpr uint32_t Version = 1;
constexpr size_t GlyphHeadBytes = 5;
constexpr size_t HeaderBytes = 2;

uint32_t crc32(const uint8_t* data, size_t size) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

class Output {
public:
    explicit Output(size_t reserve) { bytes_.reserve(reserve); }
    void raw(const void* data, size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        bytes_.insert(bytes_.end(), p, p + size);
    }
    void u8(uint8_t v) { bytes_.push_back(v); }
    void u32(uint32_t v) { number(v, 4); }
    void u64(uint64_t v) { number(v, 8); }
    void pixels(const std::vector<uint16_t>& words) {
        const size_t at = bytes_.size();
        bytes_.resize(at + words.size() * 2);
        uint8_t* out = bytes_.data() + at;
        for (uint16_t w : words) {
            *out++ = static_cast<uint8_t>(w);
            *out++ = static_cast<uint8_t>(w >> 8);
        }
    }
    std::vector<uint8_t>& bytes() { return bytes_; }

private:
    void number(uint64_t v, int size) {
        for (int i = 0; i < size; ++i)
            bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    std::vector<uint8_t> bytes_;
};

[[noreturn]] void damaged(const std::string& why) {
    throw Error(why);
}

// Reads the point's fields, every length checked against what is left, so that no count in
// damaged bytes can make a read run past the end or an allocation larger than the bytes.
class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    size_t left() const { return size_ - at_; }
    size_t at() const { return at_; }
    const uint8_t* take(size_t size, const char* what) {
        if (size > left())
            damaged(std::string("it ends inside ") + what + " at byte " + std::to_string(size_));
        const uint8_t* p = data_ + at_;
        at_ += size;
        return p;
    }
    uint8_t u8(const char* what) { return *take(1, what); }
    uint32_t u32(const char* what) { return static_cast<uint32_t>(number(4, what)); }
    uint64_t u64(const char* what) { return number(8, what); }

private:
    uint64_t number(int size, const char* what) {
        const uint8_t* p = take(static_cast<size_t>(size), what);
        uint64_t v = 0;
        for (int i = size - 1; i >= 0; --i)
            v = (v << 8) | p[i];
        return v;
    }
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

void checkCount(uint64_t count, size_t recordBytes, size_t left, const char* what) {
    if (count > left / recordBytes)
        damaged(std::to_string(count) + " " + what + " cannot fit in the " + std::to_string(left) +
                " bytes left");
}

void checkPlace(uint8_t set, int index) {
    if (set >= SetCount || index >= CharacterCount)
        damaged("a glyph or header record names set " + std::to_string(set) + ", index " +
                std::to_string(index));
}

TCharacter readGlyph(Input& in) {
    TCharacter c;
    c.Width = in.u8("a glyph");
    c.Height = in.u8("a glyph");
    c.Extra = in.u8("a glyph");
    const size_t count = pixelCount(c);
    const uint8_t* p = in.take(count * 2, "a glyph's pixels");
    c.Pixels.resize(count);
    for (size_t i = 0; i < count; ++i)
        c.Pixels[i] = static_cast<uint16_t>(p[2 * i] | (p[2 * i + 1] << 8));
    return c;
}

} // namespace

std::vector<uint8_t> EncodeRecoveryPoint(const RecoveryPoint& point) {
    const QByteArray path = point.originalPath.toUtf8();
    size_t size = Magic.size() + 4 + 4 + static_cast<size_t>(path.size()) + 8 * 4 + 4 * 2 + 4;
    for (const GlyphReplacement& g : point.glyphs)
        size += GlyphHeadBytes + pixelCount(g.glyph) * 2;
    size += point.headers.size() * HeaderBytes;

    Output out(size);
    out.raw(Magic.data(), Magic.size());
    out.u32(Version);
    out.u32(static_cast<uint32_t>(path.size()));
    out.raw(path.constData(), static_cast<size_t>(path.size()));
    out.u64(point.originalSize);
    out.u64(static_cast<uint64_t>(point.originalModified));
    out.u64(static_cast<uint64_t>(point.written.toMSecsSinceEpoch()));
    out.u64(point.number);
    out.u32(static_cast<uint32_t>(point.glyphs.size()));
    out.u32(static_cast<uint32_t>(point.headers.size()));
    for (const GlyphReplacement& g : point.glyphs) {
        if (pixelCount(g.glyph) != g.glyph.Pixels.size())
            throw Error("Glyph " + std::to_string(g.index) + " of set " + std::to_string(g.set) +
                        " holds " + std::to_string(g.glyph.Pixels.size()) +
                        " pixels for its size of " + std::to_string(pixelCount(g.glyph)));
        for (uint8_t b : {g.set, g.index, g.glyph.Width, g.glyph.Height, g.glyph.Extra})
            out.u8(b);
        out.pixels(g.glyph.Pixels);
    }
    for (const HeaderReplacement& h : point.headers) {
        out.u8(h.set);
        out.u8(h.header);
    }
    out.u32(crc32(out.bytes().data(), out.bytes().size()));
    return std::move(out.bytes());
}

RecoveryPoint DecodeRecoveryPoint(const uint8_t* data, size_t size) {
    Input in(data, size);
    if (size < Magic.size() ||
        std::memcmp(in.take(Magic.size(), "its mark"), Magic.data(), Magic.size()) != 0)
        damaged("it is no recovery point");
    const uint32_t version = in.u32("its version");
    if (version != Version)
        damaged("it is of version " + std::to_string(version) + "; this editor reads version " +
                std::to_string(Version));

    RecoveryPoint point;
    const uint32_t pathBytes = in.u32("the file's name");
    const uint8_t* path = in.take(pathBytes, "the file's name");
    point.originalPath =
        QString::fromUtf8(reinterpret_cast<const char*>(path), static_cast<qsizetype>(pathBytes));
    point.originalSize = in.u64("the file's size");
    point.originalModified = static_cast<qint64>(in.u64("the file's time"));
    point.written =
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(in.u64("the point's time")), Qt::UTC);
    point.number = in.u64("the point's number");
    const uint32_t glyphs = in.u32("the glyph count");
    const uint32_t headers = in.u32("the header count");
    checkCount(glyphs, GlyphHeadBytes, in.left(), "glyphs");
    point.glyphs.reserve(glyphs);
    for (uint32_t i = 0; i < glyphs; ++i) {
        GlyphReplacement g;
        g.set = in.u8("a glyph");
        g.index = in.u8("a glyph");
        checkPlace(g.set, g.index);
        g.glyph = readGlyph(in);
        point.glyphs.push_back(std::move(g));
    }
    checkCount(headers, HeaderBytes, in.left(), "headers");
    point.headers.reserve(headers);
    for (uint32_t i = 0; i < headers; ++i) {
        HeaderReplacement h;
        h.set = in.u8("a header");
        h.header = in.u8("a header");
        checkPlace(h.set, 0);
        point.headers.push_back(h);
    }
    const size_t checked = in.at();
    const uint32_t sum = in.u32("its check sum");
    if (in.left() != 0)
        damaged(std::to_string(in.left()) + " bytes follow its end");
    if (sum != crc32(data, checked))
        damaged("its check sum does not match its bytes");
    return point;
}

} // namespace glyvern
