#include "fonts/font_compare.h"

#include "platform/byte_source.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace glyvern {

namespace {

constexpr size_t WordBytes = 2;
constexpr size_t LargestGlyphBytes = size_t{MaxGlyphSide} * MaxGlyphSide * WordBytes;

// The differing words of two runs of count words. Words are compared as 2-byte units, so the
// runs may be in file order or in host order, as long as both are in the same one. Equal runs,
// the common case, cost one memcmp per chunk.
uint64_t differingRun(const uint8_t* a, const uint8_t* b, size_t count) {
    constexpr size_t Chunk = 2048;
    uint64_t differing = 0;
    for (size_t start = 0; start < count; start += Chunk) {
        const size_t n = std::min(Chunk, count - start);
        const uint8_t* pa = a + start * WordBytes;
        const uint8_t* pb = b + start * WordBytes;
        if (std::memcmp(pa, pb, n * WordBytes) == 0)
            continue;
        for (size_t i = 0; i < n; ++i)
            differing += pa[2 * i] != pb[2 * i] || pa[2 * i + 1] != pb[2 * i + 1];
    }
    return differing;
}

// The rule of DifferingPixelWords over two glyphs' words, rows from the top.
uint64_t differingWords(const uint8_t* a, size_t wa, size_t ha, const uint8_t* b, size_t wb,
                        size_t hb) {
    const size_t cols = std::min(wa, wb);
    const size_t rows = std::min(ha, hb);
    const uint64_t onlyInOne = wa * ha + wb * hb - 2 * cols * rows;
    if (wa == wb) // the shared rows lie end to end in both
        return onlyInOne + differingRun(a, b, cols * rows);
    uint64_t differing = onlyInOne;
    for (size_t r = 0; r < rows; ++r)
        differing += differingRun(a + r * wa * WordBytes, b + r * wb * WordBytes, cols);
    return differing;
}

// The glyph's words as bytes, Width × Height of them even when it holds fewer.
const uint8_t* wordsOf(const TCharacter& c, std::vector<uint16_t>& padded) {
    if (c.Pixels.size() >= pixelCount(c))
        return reinterpret_cast<const uint8_t*>(c.Pixels.data());
    padded.assign(c.Pixels.begin(), c.Pixels.end());
    padded.resize(pixelCount(c), 0);
    return reinterpret_cast<const uint8_t*>(padded.data());
}

struct Head {
    uint8_t width = 0;
    uint8_t height = 0;
    uint8_t extra = 0;
    size_t words() const { return size_t{width} * height; }
};

// Adds glyph index to set when anything of it differs.
void noteGlyph(SetDifference& set, int index, const Head& a, const Head& b, uint64_t pixels) {
    if (a.width == b.width && a.height == b.height && a.extra == b.extra && pixels == 0)
        return;
    GlyphDifference g;
    g.index = index;
    g.width = {a.width, b.width};
    g.height = {a.height, b.height};
    g.extra = {a.extra, b.extra};
    g.pixels = pixels;
    set.glyphs.push_back(g);
}

void noteSet(FontDifference& font, SetDifference& set) {
    set.headerDiffers = set.header[0] != set.header[1];
    if (set.headerDiffers || !set.glyphs.empty())
        font.sets.push_back(std::move(set));
}

Head headOf(const TCharacter& c) {
    return {c.Width, c.Height, c.Extra};
}

// One font in the file layout, read field by field as ReadFontData reads it: whatever lies
// past the end of the data reads as zeros, and the stream remembers that it was cut.
template <class Source> class LayoutStream {
public:
    explicit LayoutStream(Source& source)
        : source_(source), pixels_(std::make_unique<uint8_t[]>(LargestGlyphBytes)) {}

    uint8_t header() {
        uint8_t value = 0;
        get(&value, 1);
        return value;
    }
    Head head() {
        uint8_t bytes[3];
        get(bytes, sizeof bytes);
        return {bytes[0], bytes[1], bytes[2]};
    }
    // The glyph's pixel words in file order; valid until the next call.
    const uint8_t* pixels(const Head& head) {
        get(pixels_.get(), head.words() * WordBytes);
        return pixels_.get();
    }
    bool truncated() const { return truncated_; }

private:
    void get(uint8_t* dst, size_t n) {
        if (n == 0)
            return;
        const size_t got = source_.read(dst, n);
        if (got < n) {
            std::memset(dst + got, 0, n - got);
            truncated_ = true;
        }
    }

    Source& source_;
    std::unique_ptr<uint8_t[]> pixels_;
    bool truncated_ = false;
};

// Templated on the source so that files are read without a virtual call per field.
template <class Source> FontDifference compareStreams(Source& a, Source& b) {
    LayoutStream<Source> first(a);
    LayoutStream<Source> second(b);
    FontDifference font;
    for (int s = 0; s < SetCount; ++s) {
        SetDifference set;
        set.set = s;
        set.header = {first.header(), second.header()};
        for (int i = 0; i < CharacterCount; ++i) {
            const Head ha = first.head();
            const Head hb = second.head();
            const uint8_t* pa = first.pixels(ha);
            const uint8_t* pb = second.pixels(hb);
            noteGlyph(set, i, ha, hb,
                      differingWords(pa, ha.width, ha.height, pb, hb.width, hb.height));
        }
        noteSet(font, set);
    }
    font.truncated = {first.truncated(), second.truncated()};
    return font;
}

} // namespace

bool GlyphsDiffer(const TCharacter& a, const TCharacter& b) {
    return a.Width != b.Width || a.Height != b.Height || a.Extra != b.Extra || a.Pixels != b.Pixels;
}

uint64_t DifferingPixelWords(const TCharacter& a, const TCharacter& b) {
    std::vector<uint16_t> paddedA;
    std::vector<uint16_t> paddedB;
    const uint8_t* pa = wordsOf(a, paddedA);
    const uint8_t* pb = wordsOf(b, paddedB);
    return differingWords(pa, a.Width, a.Height, pb, b.Width, b.Height);
}

FontDifference CompareFontSets(const TFontSets& a, const TFontSets& b) {
    static const TCharacterSet empty;
    FontDifference font;
    for (int s = 0; s < SetCount; ++s) {
        const TCharacterSet& sa = a[s] ? *a[s] : empty;
        const TCharacterSet& sb = b[s] ? *b[s] : empty;
        SetDifference set;
        set.set = s;
        set.header = {sa.Header, sb.Header};
        for (int i = 0; i < CharacterCount; ++i) {
            const TCharacter& ca = sa.Characters[i];
            const TCharacter& cb = sb.Characters[i];
            noteGlyph(set, i, headOf(ca), headOf(cb), DifferingPixelWords(ca, cb));
        }
        noteSet(font, set);
    }
    return font;
}

FontDifference CompareFontData(ByteSource& a, ByteSource& b) {
    return compareStreams(a, b);
}

FontDifference CompareFontFiles(const std::string& a, const std::string& b) {
    FileSource first(a);
    FileSource second(b);
    return compareStreams(first, second);
}

} // namespace glyvern
