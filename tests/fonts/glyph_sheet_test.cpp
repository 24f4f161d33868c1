/*
 * Writes a character set as one picture of 16 columns by 14 rows of equal cells and reads the
 * glyphs back from it, as BMP and as PNG. The area outside the glyphs has a colour that the set
 * does not use; the import takes it from the bottom-right pixel and finds the extent of each glyph
 * by it. The import is also given the old set, and each glyph must come back with the Extra it has
 * there. Further tests edit a sheet, in memory and with ImageMagick, and check what export and
 * import refuse.
 */
#include "fonts/glyph_sheet.h"

#include "platform/bitmap.h"
#include "platform/errors.h"
#include "support/font_fixtures.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace glyvern {
namespace {

bool sameGlyph(const TCharacter& a, const TCharacter& b) {
    return a.Width == b.Width && a.Height == b.Height && a.Extra == b.Extra && a.Pixels == b.Pixels;
}

// The result expected from a PNG, which returns only the 15 colour bits: 0x9234 comes back as
// 0x1234. The parameter is a copy, so the set itself keeps its words.
TCharacter withoutBit15(TCharacter c) {
    for (uint16_t& w : c.Pixels)
        w &= 0x7FFF;
    return c;
}

// The set back from its sheet written as format and read again.
std::vector<TCharacter> roundTrip(const TCharacterSet& set, PictureFormat format,
                                  SheetCell cell = {}) {
    const std::vector<uint8_t> file = SheetFromSet(set, cell).saveToBytes(format);
    Bitmap sheet;
    sheet.loadFromBytes(file.data(), file.size());
    // The name is the same for BMP bytes, since the picture is already decoded here; the import
    // puts it at the start of its error messages.
    return GlyphsFromSheet(set, sheet, "sheet.png");
}

TCharacterSet realisticSet() {
    // random sides up to 20 (0 × 5 and 5 × 0 among them), random pixels with bit 15 set in
    // some, and random third bytes
    return *test::setsFromBytes(test::randomFontFile(7, 20))[3];
}

// Random words would use every colour at 255 × 255, leaving a sheet none for the outside;
// glyphs use a few thousand here (bit 15 among them), as drawn fonts use fewer still.
TCharacterSet setOfOneSide(int side) {
    TCharacterSet set;
    for (int i = 0; i < CharacterCount; ++i) {
        test::fillGlyph(set, i, static_cast<uint8_t>(side), static_cast<uint8_t>(side),
                        static_cast<uint8_t>(i), static_cast<uint32_t>(i + 1));
        // The mask keeps bit 15 and 11 of the 15 colour bits, so a set uses at most 2048 of the
        // 32768 colours.
        for (uint16_t& w : set.Characters[i].Pixels)
            w &= 0x9EF7;
    }
    return set;
}

// Holds a function rather than a finished set, so each set is built only when its case runs: the
// 255 × 255 one has 224 × 65025 words, about 29 MB.
struct RoundTripCase {
    const char* name;
    std::function<TCharacterSet()> make;
};

const RoundTripCase RoundTripCases[] = {
    {"realistic", realisticSet},
    {"0 x 0", [] { return setOfOneSide(0); }},
    {"1 x 1", [] { return setOfOneSide(1); }},
    {"255 x 255", [] { return setOfOneSide(255); }},
};

TEST(SheetRoundTrip, BmpGivesBackTheSetExactlyAndPngAllButBit15) {
    for (const RoundTripCase& c : RoundTripCases) {
        SCOPED_TRACE(c.name);
        const TCharacterSet set = c.make();
        const std::vector<TCharacter> bmp = roundTrip(set, PictureFormat::Bmp);
        const std::vector<TCharacter> png = roundTrip(set, PictureFormat::Png);
        ASSERT_EQ(bmp.size(), size_t{CharacterCount});
        for (int i = 0; i < CharacterCount; ++i) {
            EXPECT_TRUE(sameGlyph(bmp[i], set.Characters[i])) << "BMP, code " << i + 32;
            EXPECT_TRUE(sameGlyph(png[i], withoutBit15(set.Characters[i])))
                << "PNG, code " << i + 32;
        }
        // SheetChange records only glyphs that differ from the set, so an exact copy must give an
        // empty change. The BMP result is used because it keeps bit 15.
        EXPECT_TRUE(SheetChange(set, 3, bmp).empty());
    }
}

TEST(SheetLayout, CellsFollowTheWidestAndTallestGlyphOrTheGivenCell) {
    TCharacterSet set;
    test::fillGlyph(set, 0, 3, 2, 0, 1);
    test::fillGlyph(set, 223, 1, 6, 0, 2);
    const Bitmap sheet = SheetFromSet(set);
    // The width comes from one glyph and the height from another. The largest sides, 3 and 6, each
    // get one pixel more for the outside colour, which makes cells of 4 × 7.
    EXPECT_EQ(sheet.width(), 16 * 4);
    EXPECT_EQ(sheet.height(), 14 * 7);
    // This pixel lies in the spare column and row of the last cell, where no glyph can cover it,
    // so the import can rely on it for the outside colour.
    EXPECT_EQ(sheet.scanLine15(sheet.height() - 1)[sheet.width() - 1], SheetMagenta);
    // code 255's glyph at the top-left corner of the last cell
    EXPECT_EQ(sheet.scanLine15(13 * 7)[15 * 4], set.Characters[223].Pixels[0]);
    const Bitmap big = SheetFromSet(set, {40, 30});
    EXPECT_EQ(big.width(), 640);
    EXPECT_EQ(big.height(), 420);
    // 256 × 256 is the largest cell allowed; a small glyph in it must still come back with its own
    // sides.
    const std::vector<TCharacter> back = roundTrip(set, PictureFormat::Png, {256, 256});
    EXPECT_TRUE(sameGlyph(back[0], withoutBit15(set.Characters[0])));
}

TEST(SheetLayout, OutsideColourAvoidsColoursTheSetUses) {
    TCharacterSet set;
    test::fillGlyph(set, 5, 2, 1, 0, 1);
    // With bit 15 dropped, the first word is magenta, so magenta is taken even though no word
    // equals it exactly. 0 is never chosen either, used or not, because it stands for transparent.
    set.Characters[5].Pixels = {0x8000 | SheetMagenta, 0x7FFF};
    const uint16_t outside = SheetOutsideColour(set);
    EXPECT_NE(outside, SheetMagenta);
    EXPECT_NE(outside, 0x7FFF);
    EXPECT_NE(outside, 0);
    const std::vector<TCharacter> back = roundTrip(set, PictureFormat::Bmp);
    EXPECT_TRUE(sameGlyph(back[5], set.Characters[5]));
}

// What a paint program does to an exported sheet: glyph 'A' drawn one pixel larger, 'B'
// erased to the outside colour, 'C' recoloured, and a space given a pixel.
void expectEditsImported(const TCharacterSet& set, const std::vector<TCharacter>& glyphs) {
    const TCharacter& a = glyphs[65 - 32];
    EXPECT_EQ(a.Width, 5);
    EXPECT_EQ(a.Height, 7);
    // Pixel x 4, y 6 in rows of five has index 6 × 5 + 4 = 34, the last of 35.
    EXPECT_EQ(a.Pixels[static_cast<size_t>(6 * 5 + 4)], 0x7FFF);
    EXPECT_EQ(a.Pixels[4], 0); // outside pixels inside the rectangle become 0
    EXPECT_EQ(a.Extra, set.Characters[65 - 32].Extra);
    const TCharacter& b = glyphs[66 - 32];
    EXPECT_EQ(b.Width, 0);
    EXPECT_EQ(b.Height, 0);
    EXPECT_TRUE(b.Pixels.empty());
    EXPECT_EQ(b.Extra, set.Characters[66 - 32].Extra);
    const TCharacter& c = glyphs[67 - 32];
    EXPECT_EQ(c.Width, 4);
    EXPECT_EQ(c.Height, 6);
    for (uint16_t w : c.Pixels)
        EXPECT_EQ(w, 0x03E0);
    EXPECT_EQ(glyphs[0].Width, 1);
    EXPECT_EQ(glyphs[0].Height, 1);
    const GlyphChange change = SheetChange(set, 2, glyphs);
    // Only the space, 'A', 'B' and 'C' differ from the set; the other 220 glyphs must not be
    // recorded.
    EXPECT_EQ(change.glyphs().size(), 4u);
}

TCharacterSet editableSet() {
    TCharacterSet set;
    for (int code : {65, 66, 67}) {
        test::fillGlyph(set, code - 32, 4, 6, 9, static_cast<uint32_t>(code));
        // Words end up between 0x1000 and 0x1FFF. Bit 15 is clear, so a PNG loses nothing and
        // unedited glyphs come back equal, and neither 0x7FFF nor 0x03E0 occurs before the edits
        // put them in.
        for (uint16_t& w : set.Characters[code - 32].Pixels)
            w = static_cast<uint16_t>(0x1000 | (w & 0x0FFF)); // no black, no magenta
    }
    return set;
}

TEST(SheetImport, EditedSheetGrowsShrinksAndRecolours) {
    const TCharacterSet set = editableSet();
    Bitmap sheet = SheetFromSet(set); // cells 5 × 7
    // Returns a reference into the sheet's own row, so assigning to it paints the sheet. Code 65
    // is index 33, in row 2 and column 1: its cell starts at x 5, y 14, and its pixel 4, 6 is x 9,
    // y 20.
    auto cellPixel = [&sheet](int code, int x, int y) -> uint16_t& {
        const int i = code - 32;
        return sheet.scanLine15((i / 16) * 7 + y)[(i % 16) * 5 + x];
    };
    // This is the corner of the spare column and row, so the 4 × 6 glyph grows to 5 × 7 and fills
    // its cell.
    cellPixel(65, 4, 6) = 0x7FFF;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x) {
            cellPixel(66, x, y) = SheetMagenta;
            cellPixel(67, x, y) = 0x03E0;
        }
    cellPixel(32, 0, 0) = 0x1234;
    const std::vector<uint8_t> png = sheet.saveToBytes(PictureFormat::Png);
    Bitmap edited;
    edited.loadFromBytes(png.data(), png.size());
    expectEditsImported(set, GlyphsFromSheet(set, edited, "edited.png"));
}

// The same edits made by ImageMagick, which writes PNG files of its own choosing.
TEST(SheetImport, SheetEditedByImageMagickImports) {
    if (std::system("convert -version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    const TCharacterSet set = editableSet();
    test::TempDir dir;
    // The colours drawn below match the edits in memory once each channel has five bits: #00FF00
    // becomes 0, 31, 0, which is 0x03E0. The rectangles include both corners, so 10,14 to 13,19
    // covers 4 × 6 pixels.
    SheetFromSet(set).saveToFile(dir.file("sheet.png"), PictureFormat::Png);
    // cells 5 × 7: 'A' is cell 33 (x 5, y 14), 'B' cell 34 (x 10), 'C' cell 35 (x 15), space 0
    const std::string command = "convert " + dir.file("sheet.png") +
                                " -fill '#FFFFFF' -draw 'point 9,20'"
                                " -fill '#FF00FF' -draw 'rectangle 10,14 13,19'"
                                " -fill '#00FF00' -draw 'rectangle 15,14 18,19'"
                                " -fill '#102030' -draw 'point 0,0' " +
                                dir.file("edited.png");
    ASSERT_EQ(std::system(command.c_str()), 0);
    Bitmap edited;
    edited.loadFromFile(dir.file("edited.png"));
    std::vector<TCharacter> glyphs = GlyphsFromSheet(set, edited, "edited.png");
    expectEditsImported(set, glyphs);
}

TEST(SheetImport, RefusesBadSheetsNamingTheFileAndCode) {
    const TCharacterSet set = editableSet();
    Bitmap wrongSize;
    // 98 is 14 rows of 7, but 81 does not divide by 16, so the width alone makes this sheet wrong.
    wrongSize.setSize(81, 98);
    Bitmap blackCorner = SheetFromSet(set);
    blackCorner.scanLine15(blackCorner.height() - 1)[blackCorner.width() - 1] = 0;
    Bitmap tooLarge;
    // 4112 × 14 divides evenly into cells of 257 × 1, so only the limit of 256 on a cell's side
    // can refuse it.
    tooLarge.setSize(16 * 257, 14);
    Bitmap tooWide;
    tooWide.setSize(16 * 256, 14 * 256);
    for (int y = 0; y < tooWide.height(); ++y)
        std::fill_n(tooWide.scanLine15(y), tooWide.width(), SheetMagenta);
    // Row 2, column 3 is index 2 × 16 + 3 = 35. A glyph is measured from the top-left corner of
    // its cell, so one pixel in the last column of the top line makes it 256 × 1.
    tooWide.scanLine15(256 * 2)[256 * 3 + 255] = 0x1234; // code 32 + 35 = 67 grows to 256 wide
    Bitmap empty;
    struct Case {
        const char* name;
        Bitmap* sheet;
        const char* message;
    } cases[] = {
        {"wrong size", &wrongSize,
         "s.png is 81 × 98 pixels; a sheet must be 16 columns × 14 rows of equal cells"},
        {"empty", &empty, "s.png is 0 × 0 pixels; a sheet must be"},
        {"cells over 256", &tooLarge, "s.png is 4112 × 14 pixels; a sheet must be"},
        {"ambiguous outside colour", &blackCorner,
         "s.png: the bottom-right pixel (in the cell of code 255), which gives the colour outside "
         "the glyphs, is transparent or black"},
        {"glyph over 255", &tooWide,
         "s.png: the glyph of code 67 would be 256 × 1 pixels; a glyph can be at most 255 × 255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            GlyphsFromSheet(set, *c.sheet, "s.png");
            ADD_FAILURE() << "imported";
        } catch (const Error& e) {
            // rfind with position 0 looks only at the start of the text, so a result of 0 means
            // that the message begins with c.message. Two of the cases give only the beginning.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

TEST(SheetExport, RefusesCellsTooSmallOrTooLargeAndSetsWithoutAFreeColour) {
    TCharacterSet set;
    test::fillGlyph(set, 0, 10, 4, 0, 1);
    EXPECT_THROW(SheetFromSet(set, {10, 5}), Error); // no outside column
    EXPECT_THROW(SheetFromSet(set, {257, 10}), Error);
    TCharacterSet full;
    TCharacter& c = full.Characters[0];
    c.Width = 255;
    // 255 × 129 is 32895 pixels, just enough for i % 0x8000 to run through all 32768 colours; 128
    // rows would give only 32640.
    c.Height = 129;
    c.Pixels.resize(255 * 129);
    for (size_t i = 0; i < c.Pixels.size(); ++i)
        c.Pixels[i] = static_cast<uint16_t>(i % 0x8000);
    try {
        SheetFromSet(full);
        ADD_FAILURE() << "a sheet without an outside colour";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(),
                     "This set uses every colour, so a sheet has none left for outside its glyphs");
    }
}

} // namespace
} // namespace glyvern
