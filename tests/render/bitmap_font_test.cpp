// Bitmap fonts (BDF written by the test): drawn at their own size with every pixel as the font
// holds it, other sizes refused naming the font's, and bad files refused clearly.
#include "render/set_renderer.h"

#include "platform/errors.h"
#include "support/bdf_fixtures.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace glyvern::render {
namespace {

// Differs from the outline and shadow colours below, so a picture can tell the three apart.
constexpr uint16_t Fill = 0x7FFF;

RenderOptions at(int pixelSize) {
    RenderOptions o;
    o.pixelSize = pixelSize;
    o.fill = Fill;
    return o;
}

// Returns a reference into the set, which must outlive it. The code is found as index plus
// FirstCharCode, which suits the ASCII characters used here. A glyph that was not drawn throws and
// so fails the test.
const TCharacter& glyphOf(const RenderedSet& set, char32_t code) {
    for (const RenderedGlyph& g : set.glyphs)
        if (g.index + FirstCharCode == static_cast<int>(code))
            return g.glyph;
    throw std::runtime_error("not drawn");
}

// Writes the text into the temporary directory and returns its path. The file is there only as
// long as dir is.
std::string written(const test::TempDir& dir, const std::string& name, const std::string& text) {
    test::writeBytes(dir.file(name), std::vector<uint8_t>(text.begin(), text.end()));
    return dir.file(name);
}

// Turns the outcome into text, so that a size wrongly accepted shows up as "accepted" in the
// comparison. Only Error counts as a refusal; another exception gets through and fails the test.
std::string refusal(const FontFace& face, const RenderOptions& o) {
    try {
        renderSet(face, o, TCharacterSet{});
    } catch (const Error& e) {
        return e.what();
    }
    return "accepted";
}

TEST(BitmapFont, EveryPixelAsTheFontHoldsItOnTheFontsLine) {
    test::TempDir dir;
    const test::BdfFont font = test::eightByThirteen();
    const FontFace face(written(dir, "8x13.bdf", test::bdfText(font)), 0);
    EXPECT_EQ(face.bitmapSizes(), std::vector<int>{13});
    EXPECT_EQ(face.givenName(), "8x13");
    // Smoothed edges too: a bitmap font has no edges to smooth.
    for (const Edges edges : {Edges::Crisp, Edges::Smoothed}) {
        RenderOptions o = at(13);
        o.edges = edges;
        const RenderedSet set = renderSet(face, o, TCharacterSet{});
        EXPECT_EQ(set.lineHeight, 13);
        // 11 of the 13 rows lie above the baseline and 2 below it.
        EXPECT_EQ(set.baseline, 11);
        for (const test::BdfGlyph& g : font.glyphs)
            EXPECT_EQ(test::pictureOf(glyphOf(set, g.code), Fill), test::placedRows(font, g))
                << static_cast<char>(g.code);
        // Only its own: the codes the page leaves undefined are not drawn at all.
        EXPECT_EQ(set.glyphs.size(), font.glyphs.size());
    }
}

TEST(BitmapFont, GreyAboveHalfIsInkAndTheRestIsNot) {
    test::TempDir dir;
    test::BdfFont font;
    font.bitsPerPixel = 8;
    // Each character is one pixel's grey as a hex digit. In the top row 7 falls just short of ink
    // and f and 8 are ink, which gives ".##." and a blank fifth column from the width of 5.
    font.glyphs = {{U'B', 5, 0, 0, {"7f87", "8.f0", "1ff8"}}};
    const FontFace face(written(dir, "grey.bdf", test::bdfText(font)), 0);
    RenderOptions o = at(13);
    o.edges = Edges::Smoothed;
    const RenderedSet set = renderSet(face, o, TCharacterSet{});
    const std::vector<std::string> expected = test::placedRows(font, font.glyphs[0]);
    // Three rows standing on a baseline at 11 take rows 8 to 10, so this is the glyph's top row.
    // Checking it here makes sure the fixture itself cuts at half.
    EXPECT_EQ(expected[8], ".##..");
    EXPECT_EQ(test::pictureOf(glyphOf(set, U'B'), Fill), expected);
}

TEST(BitmapFont, OutlineAndShadowGrowAroundTheExactPixels) {
    test::TempDir dir;
    const FontFace face(written(dir, "8x13.bdf", test::bdfText(test::eightByThirteen())), 0);
    RenderOptions o = at(13);
    // A range with the same character at both ends draws the dot alone.
    o.rangeFrom = o.rangeTo = '.';
    o.characters = CharacterChoice::Range;
    o.outline = 1;
    o.outlineColour = 0x2222;
    o.shadow = true;
    o.shadowColour = 0x1111;
    const RenderedSet set = renderSet(face, o, TCharacterSet{});
    const TCharacter& dot = glyphOf(set, U'.');
    std::vector<std::string> rows;
    for (int y = 0; y < dot.Height; ++y) {
        std::string row;
        for (int x = 0; x < dot.Width; ++x) {
            const uint16_t w = dot.Pixels[static_cast<size_t>(y) * dot.Width + x];
            // A word that is none of the three colours becomes '?', so a blended pixel would spoil
            // the row and be seen.
            row += w == 0 ? '.' : w == Fill ? '#' : w == 0x2222 ? 'o' : w == 0x1111 ? 's' : '?';
        }
        rows.push_back(row);
    }
    // Line: outline 1 above, 11 + 2, outline and shadow 2 below; the pen 1 in for the outline.
    ASSERT_EQ(rows.size(), 16u);
    // The dot is one pixel at column 4, row 11: the last row above the baseline, moved down 1 by
    // the outline. The outline fills the 3 × 3 square around it, and the shadow is that square
    // moved one right and one down, seen only where the outline doesn't cover it.
    EXPECT_EQ(rows[10], "...ooo.....");
    EXPECT_EQ(rows[11], "...o#os....");
    EXPECT_EQ(rows[12], "...ooos....");
    EXPECT_EQ(rows[13], "....sss....");
}

TEST(BitmapFont, SizesTheFontLacksAreRefusedNamingItsOwn) {
    test::TempDir dir;
    // No size is scaled or replaced by the nearest one: 12 is refused just like 200, and so is 0.
    const FontFace face(written(dir, "8x13.bdf", test::bdfText(test::eightByThirteen())), 0);
    for (const int size : {0, 12, 16, 200})
        EXPECT_EQ(refusal(face, at(size)),
                  "8x13 has bitmaps at 13 pixels only, not at " + std::to_string(size));
}

TEST(BitmapFont, TheGivenNameIsTheFileWithoutItsExtensionsOrThePatternsFamily) {
    // A packed font loses both extensions, and the case of an extension doesn't matter. A dot in a
    // directory's name is not an extension. In a pattern the name ends at the colon.
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/share/fonts/X11/misc/10x20-ISO8859-1.pcf.gz", "10x20-ISO8859-1"},
        {"fonts/8x13.BDF", "8x13"},
        {"vga.fon", "vga"},
        {"/fonts/DejaVuSans.ttf", "DejaVuSans"},
        {"a.b/plain", "plain"},
        {"DejaVu Serif:bold", "DejaVu Serif"},
        {"Fixed", "Fixed"},
    };
    for (const auto& [name, given] : cases)
        EXPECT_EQ(givenFontName(name), given) << name;
}

TEST(BitmapFont, ATruncatedFileIsRefusedWithFreeTypesReasonInWords) {
    test::TempDir dir;
    const std::string text = test::bdfText(test::eightByThirteen());
    // Keeps the header and the first glyph's fields, and cuts four characters after the word
    // BITMAP. The file is thus still recognised as a font and fails on its glyphs.
    const std::string path = written(dir, "cut.bdf", text.substr(0, text.find("BITMAP") + 10));
    try {
        FontFace face(path, 0);
        FAIL() << "opened";
    } catch (const Error& e) {
        // The number is the decimal form of FreeType's code 0xBA.
        EXPECT_EQ(std::string(e.what()), path + " is not a font FreeType can read (FreeType error "
                                                "186: Font glyphs corrupted or missing fields)");
    }
}

} // namespace
} // namespace glyvern::render
