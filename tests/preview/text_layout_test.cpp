// The preview's layout (which glyph goes where, how wide each line is) and its picture.
#include "platform/bitmap.h"
#include "platform/rgb555.h"
#include "preview/text_layout.h"
#include "preview/text_render.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace glyvern {
namespace {

// Gives one glyph a size and paints all its pixels with the same word. The index is dereferenced
// unchecked, so c must be a character glyphIndexFor knows. Width and height are narrowed to a
// byte, so 255 is the largest either can be.
void setGlyph(TCharacterSet& set, char32_t c, int width, int height, uint16_t word = 0x7FFF) {
    TCharacter& g = set.Characters[static_cast<size_t>(*glyphIndexFor(c))];
    g.Width = static_cast<uint8_t>(width);
    g.Height = static_cast<uint8_t>(height);
    g.Pixels.assign(static_cast<size_t>(width) * height, word);
}

// Set 0: 'a' 3 × 4, 'b' 2 × 6, 'c' 0 × 0, '€' 4 × 2; set 1: 'a' 5 × 5. The rest are 0 × 0.
TFontSets fixtureSets() {
    TFontSets sets;
    // Every slot gets a set of its own, because setGlyph and the tests write through these
    // pointers without checking them.
    for (auto& s : sets)
        s = std::make_unique<TCharacterSet>();
    setGlyph(*sets[0], U'a', 3, 4);
    setGlyph(*sets[0], U'b', 2, 6);
    setGlyph(*sets[0], U'\u20AC', 4, 2);
    setGlyph(*sets[1], U'a', 5, 5);
    return sets;
}

// Holds just the numbers of a PlacedGlyph that the tests check, with equality, so a whole line
// compares in one EXPECT_EQ. An index of -1 stands for the box of a character without a glyph.
struct Placed {
    int index, x, y, width, height;
    friend bool operator==(const Placed&, const Placed&) = default;
};

// One row of the table. The layout writes the text once for each entry of sets, so widths, heights
// and tops hold one number per resulting line. Glyph positions are checked on the first line
// alone.
struct LayoutCase {
    const char* name;
    std::u32string text;
    std::vector<int> sets;
    LayoutOptions options;
    std::vector<int> widths, heights, tops; // per line
    std::vector<Placed> firstLine;
    std::u32string missing;
};

// Glyph indexes start at the space, code 32: 'a' is 97 - 32 = 65. The euro sign goes by its
// Windows-1252 code 0x80, not by U+20AC, which gives 96.
const int A = 'a' - 32, B = 'b' - 32, Euro = 0x80 - 32;

// With bottom alignment, the default, y is the line's height less the glyph's: in "ab" the line is
// 6 tall, so the 4-tall 'a' starts at row 2 and 'b' at row 0. Spacing is added between glyphs that
// have a size: "aba" with 2 is 3 + 2 + 2 + 2 + 3 = 12 wide. A line is as tall as its tallest
// glyph, and a blank one takes the tallest of its set.
const LayoutCase LayoutCases[] = {
    {"side by side, bottom edges",
     U"ab",
     {0},
     {},
     {5},
     {6},
     {0},
     {{A, 0, 2, 3, 4}, {B, 3, 0, 2, 6}},
     U""},
    {"top edges",
     U"ab",
     {0},
     {0, LineAlign::Top, {}},
     {5},
     {6},
     {0},
     {{A, 0, 0, 3, 4}, {B, 3, 0, 2, 6}},
     U""},
    {"spacing between glyphs, none after the last",
     U"aba",
     {0},
     {2, LineAlign::Bottom, {}},
     {12},
     {6},
     {0},
     {{A, 0, 2, 3, 4}, {B, 5, 0, 2, 6}, {A, 9, 2, 3, 4}},
     U""},
    {"a 0 x 0 glyph takes no room, not even spacing",
     U"acb",
     {0},
     {1, LineAlign::Bottom, {}},
     {6},
     {6},
     {0},
     {{A, 0, 2, 3, 4}, {B, 4, 0, 2, 6}},
     U""},
    {"mapped through Windows-1252",
     U"\u20ACa",
     {0},
     {},
     {7},
     {4},
     {0},
     {{Euro, 0, 2, 4, 2}, {A, 4, 0, 3, 4}},
     U""},
    {"unknown characters are boxes, named once",
     U"\u2713a\u2713\t",
     {0},
     {},
     {3 * MissingBoxWidth + 3},
     {MissingBoxHeight},
     {0},
     {{-1, 0, 0, MissingBoxWidth, MissingBoxHeight},
      {A, MissingBoxWidth, 3, 3, 4},
      {-1, MissingBoxWidth + 3, 0, MissingBoxWidth, MissingBoxHeight},
      {-1, 2 * MissingBoxWidth + 3, 0, MissingBoxWidth, MissingBoxHeight}},
     U"\u2713\t"},
    {"several lines, CR LF too, a blank one as tall as the set",
     U"a\r\n\nbb",
     {0},
     {},
     {3, 0, 4},
     {4, 6, 6},
     {0, 4 + LineGap, 4 + 6 + 2 * LineGap},
     {{A, 0, 0, 3, 4}},
     U""},
    {"once per set", U"a", {0, 1}, {}, {3, 5}, {4, 5}, {0, 4 + LineGap}, {{A, 0, 0, 3, 4}}, U""},
};

class LayoutTable : public testing::TestWithParam<LayoutCase> {};

// Gathers the numbers of each line into vectors first, so a failure shows the whole column of
// wrong values beside the expected one.
TEST_P(LayoutTable, PlacesGlyphs) {
    const LayoutCase& c = GetParam();
    const TFontSets sets = fixtureSets();
    const TextLayout layout = layoutText(c.text, sets, c.sets, c.options);
    std::vector<int> widths, heights, tops;
    int widest = 0;
    for (const LayoutLine& line : layout.lines) {
        // No compared font is passed in, so every line must belong to the main font.
        EXPECT_EQ(line.font, LineFont::Main);
        widths.push_back(line.width);
        heights.push_back(line.height);
        tops.push_back(line.top);
        widest = std::max(widest, line.width);
    }
    EXPECT_EQ(widths, c.widths);
    EXPECT_EQ(heights, c.heights);
    EXPECT_EQ(tops, c.tops);
    EXPECT_EQ(layout.width, widest);
    // The height ends with the last line and has no gap after it. back() needs at least one line,
    // so an empty text can't be a row of this table.
    EXPECT_EQ(layout.height, tops.back() + heights.back());
    std::vector<Placed> first;
    for (const PlacedGlyph& g : layout.lines.at(0).glyphs)
        first.push_back({g.index, g.x, g.y, g.width, g.height});
    EXPECT_EQ(first, c.firstLine);
    EXPECT_EQ(layout.missing, c.missing);
}

// GoogleTest accepts only letters, digits and underscores in a case's name, so everything else
// becomes an underscore: "once per set" runs as once_per_set. Two names that differ only in
// punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Cases, LayoutTable, testing::ValuesIn(LayoutCases), [](const auto& info) {
    std::string name;
    for (const char ch : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

// A line without its glyphs: which set and font it belongs to, and the room it takes. The equality
// lets a whole layout be compared as one vector.
struct LineShape {
    int set;
    LineFont font;
    int top, width, height;
    friend bool operator==(const LineShape&, const LineShape&) = default;
};

// GoogleTest finds this by its name and argument type and uses it to print a LineShape when a
// comparison fails. It must stay in the namespace of LineShape to be found.
void PrintTo(const LineShape& l, std::ostream* os) {
    *os << "{set " << l.set << (l.font == LineFont::Compared ? " compared" : " main") << ", top "
        << l.top << ", " << l.width << " x " << l.height << "}";
}

std::vector<LineShape> shapes(const TextLayout& layout) {
    std::vector<LineShape> out;
    for (const LayoutLine& line : layout.lines)
        out.push_back({line.set, line.font, line.top, line.width, line.height});
    return out;
}

std::vector<Placed> placed(const LayoutLine& line) {
    std::vector<Placed> out;
    for (const PlacedGlyph& g : line.glyphs)
        out.push_back({g.index, g.x, g.y, g.width, g.height});
    return out;
}

// A font to compare fixtureSets() with: set 0 'a' 6 × 1 and 'b' 1 × 3, no set 1 at all.
TFontSets comparedSets() {
    TFontSets sets;
    for (auto& s : sets)
        s = std::make_unique<TCharacterSet>();
    setGlyph(*sets[0], U'a', 6, 1);
    setGlyph(*sets[0], U'b', 1, 3);
    // Leaves the slot null, which is a set the font does not have, as opposed to one whose glyphs
    // are all 0 × 0.
    sets[1].reset();
    return sets;
}

// Each top is the previous top plus that line's height and a gap of 2, and the gap is there after
// a line of no height as well: 0 + 5 + 2 = 7, 7 + 0 + 2 = 9. The sets come in the order asked for,
// 1 before 0, and within a set each text line is followed at once by its compared line.
TEST(Layout, ComparedLinesComeUnderEachLineInTheirOwnGlyphs) {
    const TFontSets fonts = fixtureSets();
    const TFontSets compared = comparedSets();
    const TextLayout layout =
        layoutText(U"ab\na", fonts, &compared, {1, 0}, {1, LineAlign::Bottom, {}});
    using enum LineFont;
    // The compared font lacks set 1: its lines there hold nothing and take no rows.
    const std::vector<LineShape> want = {
        {1, Main, 0, 5, 5},  {1, Compared, 7, 0, 0},  {1, Main, 9, 5, 5},  {1, Compared, 16, 0, 0},
        {0, Main, 18, 6, 6}, {0, Compared, 26, 8, 3}, {0, Main, 31, 3, 4}, {0, Compared, 37, 6, 1},
    };
    EXPECT_EQ(shapes(layout), want);
    EXPECT_EQ(layout.width, 8); // a compared line is the widest
    // The last line starts at 37 and is 1 tall.
    EXPECT_EQ(layout.height, 38);
    EXPECT_EQ(placed(layout.lines.at(4)), (std::vector<Placed>{{A, 0, 2, 3, 4}, {B, 4, 0, 2, 6}}))
        << "set 0's own line";
    // The compared line is aligned by its own height of 3, not by that of the line above it: 'a'
    // is 1 tall and drops to row 2. 'b' starts at 6 + 1 for the spacing.
    EXPECT_EQ(placed(layout.lines.at(5)), (std::vector<Placed>{{A, 0, 2, 6, 1}, {B, 7, 0, 1, 3}}))
        << "set 0's compared line";

    // A character with no glyph is named once, though both fonts write it.
    EXPECT_EQ(layoutText(U"\u2713", fonts, &compared, {0}, {}).missing, U"\u2713");
    // Without a compared font the layout is the font's alone.
    EXPECT_EQ(shapes(layoutText(U"ab\na", fonts, nullptr, {1, 0}, {1, LineAlign::Bottom, {}})),
              shapes(layoutText(U"ab\na", fonts, {1, 0}, {1, LineAlign::Bottom, {}})));
}

// Without any text there is not even a blank line, unlike an empty line between two line breaks,
// which keeps its height.
TEST(Layout, EmptyTextHasNoLinesAndAnEmptyPicture) {
    const TextLayout layout = layoutText(U"", fixtureSets(), {0}, {});
    EXPECT_TRUE(layout.lines.empty());
    EXPECT_TRUE(layout.empty());
}

// Indexes run from 0 for the space to 223 for code 0xFF. The refused codes are the last one below
// the space, a control character, 0x81, which Windows-1252 leaves undefined, and characters the
// page doesn't have.
TEST(Layout, CharacterCodesOutsideTheFont) {
    EXPECT_EQ(glyphIndexFor(U' '), 0);
    EXPECT_EQ(glyphIndexFor(U'\u00FF'), 223);
    EXPECT_EQ(glyphIndexFor(U'\u0178'), 0x9F - 32); // Ÿ
    for (const char32_t c : {U'\x1F', U'\n', U'\u0081', U'\u0100', U'\u2713', U'\U0001F600'})
        EXPECT_FALSE(glyphIndexFor(c)) << static_cast<unsigned>(c);
}

TEST(Layout, DecodesOnlyValidUtf8) {
    EXPECT_EQ(decodeUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), U"a\u00E9\u20AC\U0001F600");
    // In order: a byte that never occurs in UTF-8, a lead byte with nothing after it, two overlong
    // forms, a surrogate, a code above U+10FFFF, a continuation byte without a lead, and a
    // sequence cut short. One bad byte refuses the whole text, even after a valid 'a'.
    for (const char* bad : {"\xFF", "\xC3", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80",
                            "\xF4\x90\x80\x80", "a\x80", "\xE2\x82"})
        EXPECT_FALSE(decodeUtf8(bad)) << bad;
}

// The picture of "ab" at 2×: 'a' 2 × 2 with a transparent word 0 at its top right, 'b' 1 × 1,
// on a checkerboard of 2-pixel squares.
TEST(Render, GlyphWordsMagnifiedOverTheFill) {
    TFontSets sets = fixtureSets();
    TCharacter& a = sets[0]->Characters[static_cast<size_t>(A)];
    // The words go row by row: the second is the top right pixel. The last one has bit 15 set and
    // must still be drawn as a colour.
    a.Width = 2, a.Height = 2, a.Pixels = {0x7C00, 0x0000, 0x03E0, 0x801F};
    TCharacter& b = sets[0]->Characters[static_cast<size_t>(B)];
    b.Width = 1, b.Height = 1, b.Pixels = {0x4210};
    const TextLayout layout = layoutText(U"ab", sets, {0}, {});
    const PreviewFill fill{0x112233, 0x445566, 2};
    Bitmap picture;
    renderText(layout, sets, 2, fill, wholePicture(layout, 2), picture);
    ASSERT_EQ(picture.width(), 6);
    ASSERT_EQ(picture.height(), 4);
    // The squares are measured in pixels of the picture, not of the glyphs, so the magnification
    // doesn't enlarge them.
    const auto background = [&](int x, int y) {
        return ((x / 2 + y / 2) & 1) ? fill.second : fill.first;
    };
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            uint32_t want = background(x, y);
            // Magnified twice, the word 0 covers x 2 to 3 and y 0 to 1, where the fill must show
            // through. Elsewhere y / 2 * 2 is the start of the glyph's row: x = 3, y = 2 reads
            // word 2 + 1 = 3.
            if (x < 4 && !(x >= 2 && y < 2)) // 'a' but its word 0
                want = rgbFrom555(a.Pixels[static_cast<size_t>(y / 2 * 2 + x / 2)]);
            if (x >= 4 && y >= 2) // 'b' on the bottom edge
                want = rgbFrom555(0x4210);
            EXPECT_EQ(picture.scanLine32(y)[x], want) << "at " << x << ", " << y;
        }
    }

    // A part of the picture is that part of the whole.
    Bitmap part;
    // The part starts at an odd x and y, in the middle of a magnified pixel and of a square, so
    // both patterns must be counted from the whole picture's corner and not from the part's.
    renderText(layout, sets, 2, fill, {3, 1, 3, 2}, part);
    ASSERT_EQ(part.width(), 3);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(part.scanLine32(y)[x], picture.scanLine32(y + 1)[x + 3]);
}

// 'a' is a red 1 × 1 in the font and a green 2 × 1 in the compared one: at 1× the picture is
// the font's line on row 0, the gap, and the compared line on row 3.
TEST(Render, EachLineIsDrawnFromItsOwnFont) {
    TFontSets fonts = fixtureSets();
    setGlyph(*fonts[0], U'a', 1, 1, 0x7C00);
    TFontSets compared = comparedSets();
    setGlyph(*compared[0], U'a', 2, 1, 0x03E0);
    const TextLayout layout = layoutText(U"a", fonts, &compared, {0}, {});
    const uint32_t white = 0xFFFFFF, red = rgbFrom555(0x7C00), green = rgbFrom555(0x03E0);
    // Both colours are white, which makes the background plain and leaves only the glyphs to tell
    // apart.
    const PreviewFill fill{white, white, 0};
    const auto rows = [](const Bitmap& picture) {
        std::vector<std::vector<uint32_t>> out;
        for (int y = 0; y < picture.height(); ++y)
            out.emplace_back(picture.scanLine32(y), picture.scanLine32(y) + picture.width());
        return out;
    };
    using Rows = std::vector<std::vector<uint32_t>>;

    Bitmap picture;
    renderText(layout, fonts, &compared, 1, fill, wholePicture(layout, 1), picture);
    EXPECT_EQ(rows(picture), (Rows{{red, white}, {white, white}, {white, white}, {green, green}}));

    // A part holding only the compared line.
    Bitmap part;
    // Column 1 of row 3 is the second pixel of the compared 'a', so the part also starts inside a
    // glyph.
    renderText(layout, fonts, &compared, 1, fill, {1, 3, 1, 1}, part);
    EXPECT_EQ(rows(part), (Rows{{green}}));

    // Without the compared font its lines keep their place and show only the fill.
    renderText(layout, fonts, nullptr, 1, fill, wholePicture(layout, 1), picture);
    // The bitmap still held the green row of the first drawing, so this also shows that renderText
    // paints over what was there.
    EXPECT_EQ(rows(picture), (Rows{{red, white}, {white, white}, {white, white}, {white, white}}));
}

TEST(Render, MissingCharacterIsARedBoxOutline) {
    const TFontSets sets = fixtureSets();
    const TextLayout layout = layoutText(U"\u2713", sets, {0}, {});
    Bitmap picture;
    renderText(layout, sets, 1, {0xFFFFFF, 0xFFFFFF, 0}, wholePicture(layout, 1), picture);
    ASSERT_EQ(picture.width(), MissingBoxWidth);
    EXPECT_EQ(picture.scanLine32(0)[0], MissingBoxColor);
    EXPECT_EQ(picture.scanLine32(MissingBoxHeight - 1)[MissingBoxWidth - 1], MissingBoxColor);
    // A pixel inside the box shows the fill: only the edge is drawn.
    EXPECT_EQ(picture.scanLine32(3)[2], 0xFFFFFFu);
}

TEST(Render, TooLargeAPictureIsRefusedByItsSize) {
    TFontSets sets = fixtureSets();
    setGlyph(*sets[0], U'W', 255, 255);
    // At 8× this would be 200 × 255 × 8 = 408000 pixels wide and 255 × 8 = 2040 tall, over 800
    // million pixels. Laying it out must still work; the refusal belongs to the drawing.
    const TextLayout layout = layoutText(std::u32string(200, U'W'), sets, {0}, {});
    Bitmap picture;
    EXPECT_THROW(renderText(layout, sets, 8, {}, wholePicture(layout, 8), picture),
                 std::runtime_error);
}

} // namespace
} // namespace glyvern
