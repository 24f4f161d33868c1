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

// There is no terminating zero, so the mark takes exactly 8 bytes. The decoder compares it before
// it reads any other field.
constexpr std::array<uint8_t, 8> Magic{'G', 'L', 'Y', 'V', 'R', 'P', 'N', 'T'};
// Compared for equality when reading: a point of another version is refused, not converted, so a
// change of the layout needs a new number here.
constexpr uint32_t Version = 1;
// The part of a glyph record before its pixels, and so the least a record can take. It sizes the
// output and bounds the glyph count when reading, and must follow any change to the record's
// fields.
constexpr size_t GlyphHeadBytes = 5;
constexpr size_t HeaderBytes = 2;

// The common reflected CRC-32, one table lookup per byte. The ASCII digits "123456789" give
// 0xCBF43926, and empty input gives 0.
uint32_t crc32(const uint8_t* data, size_t size) {
    // Built by the first call. The language makes that initialization thread-safe, which matters
    // because each store encodes on its own thread.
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

// Collects the encoded bytes, writing numbers low byte first by shifting, so the result does not
// depend on the machine's byte order.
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
    void pixels(const PixelWords& words) {
        const size_t at = bytes_.size();
        // Growing once and writing through a pointer saves a push per byte. The pointer is taken
        // after the resize, which may move the buffer. The word 0x1234 becomes 34 12.
        bytes_.resize(at + words.size() * 2);
        uint8_t* out = bytes_.data() + at;
        for (uint16_t w : words) {
            *out++ = static_cast<uint8_t>(w);
            *out++ = static_cast<uint8_t>(w >> 8);
        }
    }
    // Not const, so that the encoder can move the finished buffer out.
    std::vector<uint8_t>& bytes() { return bytes_; }

private:
    // The lowest byte goes first: 0x01020304 with size 4 is stored as 04 03 02 01.
    void number(uint64_t v, int size) {
        for (int i = 0; i < size; ++i)
            bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    std::vector<uint8_t> bytes_;
};

// The reasons start in lower case because damagedData() in the store's code sets them in brackets
// inside a longer sentence.
[[noreturn]] void damaged(Message why) {
    throw Error(std::move(why));
}

// Where the bytes can end, each a whole reason with the byte count as %1.
namespace inside {
// The macro marks the text for the translation tools and leaves the literal as it is. The
// translation is looked up later, when messageText() makes the text to show.
constexpr const char* Mark = QT_TRANSLATE_NOOP("Messages", "it ends inside its mark at byte %1");
// Within this namespace the name hides the number Version above. The decoder uses both, so the
// prefix inside:: decides which one is meant there.
constexpr const char* Version =
    QT_TRANSLATE_NOOP("Messages", "it ends inside its version at byte %1");
constexpr const char* FileName =
    QT_TRANSLATE_NOOP("Messages", "it ends inside the file's name at byte %1");
constexpr const char* FileSize =
    QT_TRANSLATE_NOOP("Messages", "it ends inside the file's size at byte %1");
constexpr const char* FileTime =
    QT_TRANSLATE_NOOP("Messages", "it ends inside the file's time at byte %1");
constexpr const char* PointTime =
    QT_TRANSLATE_NOOP("Messages", "it ends inside the point's time at byte %1");
constexpr const char* PointNumber =
    QT_TRANSLATE_NOOP("Messages", "it ends inside the point's number at byte %1");
constexpr const char* GlyphCount =
    QT_TRANSLATE_NOOP("Messages", "it ends inside the glyph count at byte %1");
constexpr const char* HeaderCount =
    QT_TRANSLATE_NOOP("Messages", "it ends inside the header count at byte %1");
constexpr const char* Glyph = QT_TRANSLATE_NOOP("Messages", "it ends inside a glyph at byte %1");
constexpr const char* GlyphPixels =
    QT_TRANSLATE_NOOP("Messages", "it ends inside a glyph's pixels at byte %1");
constexpr const char* Header = QT_TRANSLATE_NOOP("Messages", "it ends inside a header at byte %1");
constexpr const char* CheckSum =
    QT_TRANSLATE_NOOP("Messages", "it ends inside its check sum at byte %1");
} // namespace inside

// Reads the point's fields, every length checked against what is left, so that no count in
// damaged bytes can make a read run past the end or an allocation larger than the bytes.
class Input {
public:
    // The bytes are not copied: they must outlive this object and the pointers take() returns.
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    size_t left() const { return size_ - at_; }
    size_t at() const { return at_; }
    // endsInside: one of the inside:: reasons.
    const uint8_t* take(size_t size, const char* endsInside) {
        // Comparing with what is left, not adding size to at_, keeps a huge size from wrapping
        // around, and at_ never passes size_. With 8 of 10 bytes read, a u32 asks for 4 where 2
        // are left and is refused; the message names byte 10, where the data ends.
        if (size > left())
            damaged(Message(endsInside).arg(size_));
        const uint8_t* p = data_ + at_;
        at_ += size;
        return p;
    }
    uint8_t u8(const char* endsInside) { return *take(1, endsInside); }
    uint32_t u32(const char* endsInside) { return static_cast<uint32_t>(number(4, endsInside)); }
    uint64_t u64(const char* endsInside) { return number(8, endsInside); }

private:
    uint64_t number(int size, const char* endsInside) {
        // The whole number is taken before any of it is used. Its bytes are then joined from the
        // last to the first: 04 03 02 01 gives 0x01020304.
        const uint8_t* p = take(static_cast<size_t>(size), endsInside);
        uint64_t v = 0;
        for (int i = size - 1; i >= 0; --i)
            v = (v << 8) | p[i];
        return v;
    }
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// A number of bytes, as the messages below put it.
Message byteCount(uint64_t bytes) {
    // A message of its own, because the text it goes into already spends its one %n on the number
    // of records. Each of the two thus gets its own plural form.
    return Message::counted(QT_TRANSLATE_N_NOOP("Messages", "%n bytes"), "%n byte",
                            static_cast<long long>(bytes));
}

// plural and singular: "%n ... cannot fit in the %1 left", the count and the bytes left.
void checkCount(uint64_t count, size_t recordBytes, size_t left, const char* plural,
                const char* singular) {
    // Dividing avoids the overflow that count * recordBytes could have. With 12 bytes left and
    // glyph records of at least 5, 12 / 5 allows 2, so a count of 3 is refused. The pixels are not
    // in this bound; take() checks them glyph by glyph.
    if (count > left / recordBytes)
        damaged(
            Message::counted(plural, singular, static_cast<long long>(count)).arg(byteCount(left)));
}

// Keeps places outside the font's tables out of a decoded point. Header records have no index and
// pass 0.
void checkPlace(uint8_t set, int index) {
    if (set >= SetCount || index >= CharacterCount)
        damaged(Message(QT_TRANSLATE_NOOP("Messages",
                                          "a glyph or header record names set %1, index %2"))
                    .arg(set)
                    .arg(index));
}

TCharacter readGlyph(Input& in) {
    TCharacter c;
    c.Width = in.u8(inside::Glyph);
    c.Height = in.u8(inside::Glyph);
    c.Extra = in.u8(inside::Glyph);
    // No pixel count is stored: it follows from the size fields, which therefore have to be read
    // first.
    const size_t count = pixelCount(c);
    // Taken before the resize, so memory for the pixels is set aside only once their bytes are
    // known to be there.
    const uint8_t* p = in.take(count * 2, inside::GlyphPixels);
    c.Pixels.resize(count);
    for (size_t i = 0; i < count; ++i)
        c.Pixels[i] = static_cast<uint16_t>(p[2 * i] | (p[2 * i + 1] << 8));
    return c;
}

} // namespace

// Lays the point out in the order DecodeRecoveryPoint reads it, and throws if a glyph's pixels do
// not match its size.
std::vector<uint8_t> EncodeRecoveryPoint(const RecoveryPoint& point) {
    const QByteArray path = point.originalPath.toUtf8();
    // The fixed part is 60 bytes. A path of 10 bytes, one glyph of 6 pixels (5 + 12) and one
    // header (2) make 89. The sum just reserves memory, so the bytes written do not depend on it.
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
    // Signed times go through unsigned numbers and are cast back when read, so a time before 1970
    // survives.
    out.u64(static_cast<uint64_t>(point.originalModified));
    out.u64(static_cast<uint64_t>(point.written.toMSecsSinceEpoch()));
    out.u64(point.number);
    out.u32(static_cast<uint32_t>(point.glyphs.size()));
    out.u32(static_cast<uint32_t>(point.headers.size()));
    for (const GlyphReplacement& g : point.glyphs) {
        // The reader works out the pixel count from the size fields, so a mismatch would shift
        // every record after this one. Throwing here comes before the store opens its point file
        // for writing, which leaves an earlier point as it was.
        if (pixelCount(g.glyph) != g.glyph.Pixels.size())
            throw Error(
                Message::counted(
                    QT_TRANSLATE_N_NOOP("Messages",
                                        "Glyph %1 of set %2 holds %n pixels for its size of %3"),
                    "Glyph %1 of set %2 holds %n pixel for its size of %3",
                    static_cast<long long>(g.glyph.Pixels.size()))
                    .arg(g.index)
                    .arg(g.set)
                    .arg(pixelCount(g.glyph)));
        for (uint8_t b : {g.set, g.index, g.glyph.Width, g.glyph.Height, g.glyph.Extra})
            out.u8(b);
        out.pixels(g.glyph.Pixels);
    }
    for (const HeaderReplacement& h : point.headers) {
        out.u8(h.set);
        out.u8(h.header);
    }
    // The sum is worked out before u32() appends it, so it covers everything but itself.
    out.u32(crc32(out.bytes().data(), out.bytes().size()));
    // bytes() returns a reference, so without the move the whole buffer would be copied.
    return std::move(out.bytes());
}

// Returns a complete point or throws an Error with the reason. The check sum comes last, so that
// damage to the structure is reported by the more exact reason found on the way.
RecoveryPoint DecodeRecoveryPoint(const uint8_t* data, size_t size) {
    Input in(data, size);
    // The size is tested first, so bytes shorter than the mark count as no recovery point and
    // memcmp has its 8 bytes to read.
    if (size < Magic.size() ||
        std::memcmp(in.take(Magic.size(), inside::Mark), Magic.data(), Magic.size()) != 0)
        damaged(Message(QT_TRANSLATE_NOOP("Messages", "it is no recovery point")));
    // Checked before any later field, since the layout of the rest depends on it.
    const uint32_t version = in.u32(inside::Version);
    if (version != Version)
        damaged(Message(QT_TRANSLATE_NOOP("Messages",
                                          "it is of version %1; this editor reads version %2"))
                    .arg(version)
                    .arg(Version));

    RecoveryPoint point;
    const uint32_t pathBytes = in.u32(inside::FileName);
    const uint8_t* path = in.take(pathBytes, inside::FileName);
    point.originalPath =
        QString::fromUtf8(reinterpret_cast<const char*>(path), static_cast<qsizetype>(pathBytes));
    point.originalSize = in.u64(inside::FileSize);
    point.originalModified = static_cast<qint64>(in.u64(inside::FileTime));
    point.written =
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(in.u64(inside::PointTime)), Qt::UTC);
    point.number = in.u64(inside::PointNumber);
    const uint32_t glyphs = in.u32(inside::GlyphCount);
    const uint32_t headers = in.u32(inside::HeaderCount);
    //: %1 is the bytes left, as "%n bytes" puts it
    checkCount(glyphs, GlyphHeadBytes, in.left(),
               QT_TRANSLATE_N_NOOP("Messages", "%n glyphs cannot fit in the %1 left"),
               "%n glyph cannot fit in the %1 left");
    // Comes after checkCount(), so a count of billions in a small file is refused before any
    // memory is asked for.
    point.glyphs.reserve(glyphs);
    for (uint32_t i = 0; i < glyphs; ++i) {
        GlyphReplacement g;
        g.set = in.u8(inside::Glyph);
        g.index = in.u8(inside::Glyph);
        // Set and index are checked before the pixels are read; readGlyph() goes on with the other
        // three bytes of the record's head.
        checkPlace(g.set, g.index);
        g.glyph = readGlyph(in);
        point.glyphs.push_back(std::move(g));
    }
    //: %1 is the bytes left, as "%n bytes" puts it
    checkCount(headers, HeaderBytes, in.left(),
               QT_TRANSLATE_N_NOOP("Messages", "%n headers cannot fit in the %1 left"),
               "%n header cannot fit in the %1 left");
    point.headers.reserve(headers);
    for (uint32_t i = 0; i < headers; ++i) {
        HeaderReplacement h;
        h.set = in.u8(inside::Header);
        h.header = in.u8(inside::Header);
        checkPlace(h.set, 0);
        point.headers.push_back(h);
    }
    // Noted before the sum is read, because reading moves the position and the sum covers just the
    // bytes in front of it.
    const size_t checked = in.at();
    const uint32_t sum = in.u32(inside::CheckSum);
    // In a point of 100 bytes the sum starts at 96 and nothing is left after it. With 103 bytes, 3
    // would follow, and that is reported before the sums are compared.
    if (in.left() != 0)
        damaged(Message::counted(QT_TRANSLATE_N_NOOP("Messages", "%n bytes follow its end"),
                                 "%n byte follows its end", static_cast<long long>(in.left())));
    if (sum != crc32(data, checked))
        damaged(Message(QT_TRANSLATE_NOOP("Messages", "its check sum does not match its bytes")));
    return point;
}

} // namespace glyvern
