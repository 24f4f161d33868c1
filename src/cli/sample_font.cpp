#include "cli/sample_font.h"

#include "fonts/windows_1252.h"
#include "platform/byte_source.h"
#include "platform/errors.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <vector>

namespace glyvern::cli {

namespace {

constexpr uint16_t rgb555(int r, int g, int b) {
    return static_cast<uint16_t>((r << 10) | (g << 5) | b);
}

constexpr uint16_t White = rgb555(31, 31, 31);
constexpr uint16_t LightGrey = rgb555(24, 24, 24);
constexpr uint16_t LightYellow = rgb555(31, 31, 20);
constexpr uint16_t Gold = rgb555(31, 26, 8);
constexpr uint16_t LightBlue = rgb555(18, 24, 31);
constexpr uint16_t Green = rgb555(12, 31, 12);
constexpr uint16_t OrangeRed = rgb555(31, 14, 6);
// Not 0, which would be transparent.
constexpr uint16_t OutlineColour = rgb555(1, 1, 1);

constexpr SampleStyle Styles[SetCount] = {
    {18, White, true},     {12, LightGrey, false}, {14, White, false},    {16, LightYellow, false},
    {20, Gold, true},      {10, White, false},     {24, LightBlue, true}, {14, Green, false},
    {16, OrangeRed, true}, {28, White, true},
};

// Coverage below this is left transparent: faint fringes only blur a small bitmap font.
constexpr int InkThreshold = 40;
constexpr int OutlineThreshold = 64;
constexpr int MaxPixels = 32767; // a glyph's byte count must fit 16 bits

struct LibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using Library = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDeleter>;
using Face = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDeleter>;

// Releases an FT_Bitmap that FT_Bitmap_Convert filled.
class ConvertedBitmap {
public:
    explicit ConvertedBitmap(FT_Library library) : library_(library) { FT_Bitmap_Init(&bitmap); }
    ~ConvertedBitmap() { FT_Bitmap_Done(library_, &bitmap); }
    ConvertedBitmap(const ConvertedBitmap&) = delete;
    ConvertedBitmap& operator=(const ConvertedBitmap&) = delete;
    FT_Bitmap bitmap;

private:
    FT_Library library_;
};

[[noreturn]] void fail(const std::string& what, FT_Error error) {
    const char* text = FT_Error_String(error);
    throw Error(what + " (FreeType error " + std::to_string(error) +
                (text != nullptr ? std::string(": ") + text : std::string()) + ")");
}

int channel(uint16_t word, int shift) {
    return (word >> shift) & 31;
}

// from × (1 − t) + to × t per 5-bit channel, t = coverage / 255.
uint16_t mix(uint16_t from, uint16_t to, int coverage) {
    int word = 0;
    for (int shift : {10, 5, 0}) {
        const int a = channel(from, shift);
        const int b = channel(to, shift);
        word |= ((a * (255 - coverage) + b * coverage + 127) / 255) << shift;
    }
    return static_cast<uint16_t>(word);
}

// A glyph's ink: the smallest box holding every non-zero word.
struct Ink {
    bool any = false;
    int width = 0;
    int rows = 0;
    int top = 0; // rows above the baseline of the box's first row
    std::vector<uint16_t> words;
};

// Coverage (0 to 255) of the rendered glyph, rows from the top.
struct Coverage {
    int width = 0;
    int rows = 0;
    int top = 0;
    std::vector<uint8_t> values;
    int at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= rows)
            return 0;
        return values[static_cast<size_t>(y) * width + x];
    }
};

Coverage coverageOf(FT_Library library, FT_GlyphSlot slot) {
    ConvertedBitmap gray(library);
    if (const FT_Error e = FT_Bitmap_Convert(library, &slot->bitmap, &gray.bitmap, 1))
        fail("cannot convert a glyph's picture", e);
    Coverage c;
    c.width = static_cast<int>(gray.bitmap.width);
    c.rows = static_cast<int>(gray.bitmap.rows);
    c.top = slot->bitmap_top;
    c.values.resize(static_cast<size_t>(c.width) * c.rows);
    // Monochrome sources convert to levels 0 and 1; spread any level count over 0 to 255.
    const int levels = std::max(2, static_cast<int>(gray.bitmap.num_grays));
    for (int y = 0; y < c.rows; ++y) {
        const int pitch = gray.bitmap.pitch;
        const unsigned char* row =
            pitch >= 0 ? gray.bitmap.buffer + static_cast<ptrdiff_t>(y) * pitch
                       : gray.bitmap.buffer + static_cast<ptrdiff_t>(c.rows - 1 - y) * -pitch;
        for (int x = 0; x < c.width; ++x)
            c.values[static_cast<size_t>(y) * c.width + x] =
                static_cast<uint8_t>(std::min(255, row[x] * 255 / (levels - 1)));
    }
    return c;
}

Ink inkOf(const Coverage& cov, const SampleStyle& style) {
    const int pad = style.outline ? 1 : 0;
    const int width = cov.width + 2 * pad;
    const int rows = cov.rows + 2 * pad;
    std::vector<uint16_t> words(static_cast<size_t>(width) * rows, 0);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < width; ++x) {
            const int a = cov.at(x - pad, y - pad);
            uint16_t word = 0;
            if (style.outline) {
                int ring = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        ring = std::max(ring, cov.at(x - pad + dx, y - pad + dy));
                if (ring >= OutlineThreshold)
                    word = mix(OutlineColour, style.colour, a);
            } else if (a >= InkThreshold) {
                word = mix(0, style.colour, a);
            }
            words[static_cast<size_t>(y) * width + x] = word;
        }
    }
    int x0 = width, x1 = -1, y0 = rows, y1 = -1;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x)
            if (words[static_cast<size_t>(y) * width + x] != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    Ink ink;
    if (x1 < 0)
        return ink;
    ink.any = true;
    ink.width = x1 - x0 + 1;
    ink.rows = y1 - y0 + 1;
    ink.top = cov.top + pad - y0;
    ink.words.reserve(static_cast<size_t>(ink.width) * ink.rows);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            ink.words.push_back(words[static_cast<size_t>(y) * width + x]);
    return ink;
}

std::optional<char32_t> drawnCharacter(int code) {
    if (isBlankSampleCode(code))
        return std::nullopt;
    if (code == 0x7F)
        return 0x2302;
    return windows1252ToUnicode(static_cast<uint8_t>(code));
}

void renderSet(FT_Library library, FT_Face face, const SampleStyle& style, TCharacterSet& set,
               int& missing) {
    if (const FT_Error e = FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(style.pixelSize)))
        fail("the font cannot be drawn at " + std::to_string(style.pixelSize) + " pixels", e);

    std::vector<Ink> inks(CharacterCount);
    missing = 0;
    for (int i = 0; i < CharacterCount; ++i) {
        const auto c = drawnCharacter(i + FirstCharCode);
        if (!c)
            continue;
        const FT_UInt index = FT_Get_Char_Index(face, *c);
        if (index == 0)
            ++missing; // drawn as the font's missing-glyph picture
        if (const FT_Error e = FT_Load_Glyph(face, index, FT_LOAD_RENDER))
            fail("cannot draw character " + std::to_string(i + FirstCharCode), e);
        inks[i] = inkOf(coverageOf(library, face->glyph), style);
    }

    // The set's line: from the highest ink row to the lowest, so baselines line up.
    int lineTop = INT_MIN, lineBottom = INT_MAX;
    for (const Ink& ink : inks)
        if (ink.any) {
            lineTop = std::max(lineTop, ink.top);
            lineBottom = std::min(lineBottom, ink.top - ink.rows);
        }
    if (lineTop == INT_MIN) {
        lineTop = style.pixelSize;
        lineBottom = 0;
    }
    const int height = std::clamp(lineTop - lineBottom, 1, MaxGlyphSide);
    const int widest = std::min(MaxGlyphSide, MaxPixels / height);

    int blankWidth = style.pixelSize / 3;
    if (const FT_UInt space = FT_Get_Char_Index(face, ' ');
        space != 0 && FT_Load_Glyph(face, space, FT_LOAD_DEFAULT) == 0)
        blankWidth = static_cast<int>((face->glyph->advance.x + 32) >> 6);
    blankWidth = std::clamp(blankWidth, 1, widest);

    for (int i = 0; i < CharacterCount; ++i) {
        TCharacter& glyph = set.Characters[i];
        const Ink& ink = inks[i];
        const int width = ink.any ? std::min(ink.width, widest) : blankWidth;
        glyph.Width = static_cast<uint8_t>(width);
        glyph.Height = static_cast<uint8_t>(height);
        glyph.Extra = 0;
        glyph.Pixels.assign(static_cast<size_t>(width) * height, 0);
        for (int r = 0; r < ink.rows; ++r) {
            const int y = lineTop - ink.top + r;
            if (y < 0 || y >= height)
                continue;
            std::copy_n(ink.words.begin() + static_cast<ptrdiff_t>(r) * ink.width, width,
                        glyph.Pixels.begin() + static_cast<ptrdiff_t>(y) * width);
        }
    }
}

} // namespace

const SampleStyle* sampleStyles() {
    return Styles;
}

bool isBlankSampleCode(int code) {
    return code == 0x20 || code == 0xA0 || !windows1252ToUnicode(static_cast<uint8_t>(code));
}

TFontSets renderSampleFont(const std::string& fontPath, SampleSummary& summary) {
    // FreeType reads the face from this buffer for as long as the face lives.
    const std::vector<uint8_t> bytes = readWholeFile(fontPath);

    FT_Library rawLibrary = nullptr;
    if (const FT_Error e = FT_Init_FreeType(&rawLibrary))
        fail("cannot start FreeType", e);
    const Library library(rawLibrary);

    FT_Face rawFace = nullptr;
    if (const FT_Error e = FT_New_Memory_Face(library.get(), bytes.data(),
                                              static_cast<FT_Long>(bytes.size()), 0, &rawFace))
        fail(fontPath + " is not a font FreeType can read", e);
    const Face face(rawFace);
    if (const FT_Error e = FT_Select_Charmap(face.get(), FT_ENCODING_UNICODE))
        fail(fontPath + " has no Unicode character map", e);

    TFontSets sets;
    int missing = 0;
    for (int s = 0; s < SetCount; ++s) {
        sets[s] = std::make_unique<TCharacterSet>();
        renderSet(library.get(), face.get(), Styles[s], *sets[s], missing);
    }
    summary.fontName = std::string(face->family_name ? face->family_name : "unnamed");
    if (face->style_name != nullptr)
        summary.fontName += std::string(" ") + face->style_name;
    summary.missingCharacters = missing;
    return sets;
}

} // namespace glyvern::cli
