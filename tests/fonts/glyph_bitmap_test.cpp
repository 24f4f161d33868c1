/*
 * Takes glyphs out to 15-bit bitmaps and back, through BMP bytes and through a file on disk, and
 * compares sides, pixel words and the Extra byte. A glyph that had pixels comes back with Extra 0,
 * while one without a buffer keeps its Extra, so each import test first prepares its target glyph
 * for the rule it checks. The exported file is also read field by field. Pictures over 255 on a
 * side must be refused, and the target is then compared with its earlier state to show that
 * nothing was half changed.
 */
#include "fonts/glyph_bitmap.h"

#include "platform/alloc_counter.h"
#include "platform/bitmap.h"
#include "platform/errors.h"
#include "support/bitmap_words.h"
#include "support/bmp_fixtures.h"
#include "support/font_fixtures.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace glyvern {
namespace {

// Also called with an empty vector: zero bytes load as an empty picture, which the tests of empty
// glyphs rely on.
Bitmap loaded(const std::vector<uint8_t>& bytes) {
    Bitmap b;
    b.loadFromBytes(bytes.data(), bytes.size());
    return b;
}

// --- Export then import --------------------------------------------------------------------

struct Side {
    uint8_t width;
    uint8_t height;
};

// gtest finds this by argument-dependent lookup and names a failing case by its sides. Without the
// casts to int, uint8_t values would be printed as characters.
std::ostream& operator<<(std::ostream& os, const Side& s) {
    return os << int(s.width) << " x " << int(s.height);
}

class GlyphRoundTrip : public testing::TestWithParam<Side> {};

// Glyph → bitmap → BMP bytes → bitmap → glyph: the same words, bit 15 included; Extra 0.
TEST_P(GlyphRoundTrip, GivesTheSameWordsAndExtraZero) {
    const Side s = GetParam();
    TCharacterSet set;
    // The last argument differs for each pair of sides, because the height stays below 1000: 17 ×
    // 9 gives 17009.
    test::fillGlyph(set, 33, s.width, s.height, 0xA7, s.width * 1000u + s.height);
    // A copy, since the import below writes to the same slot 33 and would overwrite what it is
    // compared with.
    const TCharacter before = set.Characters[33];

    Bitmap exported;
    CharacterToBitmap(set, 33, exported);
    ASSERT_EQ(exported.pixelFormat(), PixelFormat::Pf15Bit);
    ASSERT_EQ(exported.width(), s.width);
    ASSERT_EQ(exported.height(), s.height);
    EXPECT_EQ(test::words15(exported), before.Pixels);

    Bitmap imported = loaded(exported.saveToBytes());
    SetCharacterFromBitmap(set, imported, 33);
    const TCharacter& after = set.Characters[33];
    EXPECT_EQ(after.Width, s.width);
    EXPECT_EQ(after.Height, s.height);
    EXPECT_EQ(after.Extra, 0);
    EXPECT_EQ(after.Pixels, before.Pixels);
}

std::vector<Side> roundTripSides() {
    // The fixed sizes cover single pixels, rows and columns, the limit of 255, and odd widths,
    // whose rows need fill bytes: 17 words are 34 bytes, padded to 36.
    std::vector<Side> sides = {{1, 1},  {1, 255},   {255, 1},   {2, 3},    {3, 2},
                               {17, 9}, {128, 128}, {181, 181}, {255, 255}};
    // The fixed seed keeps the extra sizes the same from run to run, so a failure can be repeated.
    // Sides start at 1 because glyphs without pixels follow another rule for Extra, and the
    // distribution is over int because the standard does not allow uint8_t there.
    std::mt19937 rng(2024);
    std::uniform_int_distribution<int> side(1, 255);
    for (int i = 0; i < 8; ++i)
        sides.push_back({static_cast<uint8_t>(side(rng)), static_cast<uint8_t>(side(rng))});
    return sides;
}

INSTANTIATE_TEST_SUITE_P(Sides, GlyphRoundTrip, testing::ValuesIn(roundTripSides()));

TEST(GlyphRoundTrip, ThroughAFileOnDisk) {
    TCharacterSet set;
    test::fillGlyph(set, 0, 255, 255, 9, 77);
    const PixelWords pixels = set.Characters[0].Pixels;
    test::TempDir dir;
    const std::string path = dir.file("glyph.bmp");
    {
        // This bitmap is gone before the file is read, so the pixels compared below come from
        // disk. They go into slot 223 rather than back into slot 0, so the old glyph cannot pass
        // for the imported one.
        Bitmap b;
        CharacterToBitmap(set, 0, b);
        b.saveToFile(path);
    }
    Bitmap b;
    b.loadFromFile(path);
    SetCharacterFromBitmap(set, b, 223);
    EXPECT_EQ(set.Characters[223].Width, 255);
    EXPECT_EQ(set.Characters[223].Height, 255);
    EXPECT_EQ(set.Characters[223].Pixels, pixels);
}

class EmptyGlyph : public testing::TestWithParam<Side> {};

// A glyph without pixels exports as an empty picture and an empty file, and comes back 0 × 0
// with its Extra kept, as a glyph without a buffer always keeps it.
TEST_P(EmptyGlyph, ComesBackZeroByZeroWithExtraKept) {
    TCharacterSet set;
    TCharacter& c = set.Characters[5];
    c.Width = GetParam().width;
    c.Height = GetParam().height;
    c.Extra = 0x5A;

    Bitmap exported;
    exported.setSize(4, 4); // whatever the bitmap held before goes
    CharacterToBitmap(set, 5, exported);
    EXPECT_TRUE(exported.empty());
    const std::vector<uint8_t> bytes = exported.saveToBytes();
    EXPECT_TRUE(bytes.empty());

    Bitmap imported = loaded(bytes);
    SetCharacterFromBitmap(set, imported, 5);
    EXPECT_EQ(c.Width, 0);
    EXPECT_EQ(c.Height, 0);
    EXPECT_EQ(c.Extra, 0x5A);
    EXPECT_TRUE(c.Pixels.empty());
}

// In each pair at least one side is 0, so there are no pixels. The other side is lost on the way,
// since an empty file has no place for it: 0 × 7 comes back as 0 × 0.
INSTANTIATE_TEST_SUITE_P(Sides, EmptyGlyph,
                         testing::Values(Side{0, 0}, Side{0, 7}, Side{9, 0}, Side{0, 255}));

// --- The exported file ---------------------------------------------------------------------

TEST(GlyphExport, A3By2GlyphIsWrittenFieldByField) {
    TCharacterSet set;
    TCharacter& c = set.Characters[1];
    c.Width = 3;
    c.Height = 2;
    c.Pixels = {0x8001, 0x7FFF, 0x1234, // top row
                0x0000, 0xFFFF, 0x4321};
    Bitmap b;
    CharacterToBitmap(set, 1, b);
    const std::vector<uint8_t> bytes = b.saveToBytes();

    // Fields are stored low byte first, so the file size of 70 reads 46 00 00 00 in hex. With
    // at(), a file that is too short throws instead of being read past its end.
    const auto u16 = [&](size_t at) { return bytes.at(at) | bytes.at(at + 1) << 8; };
    const auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at) | u16(at + 2) << 16); };
    // stride: 3 × 2 = 6 bytes, rounded up to 8
    ASSERT_EQ(bytes.size(), 54u + 8 * 2);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(u32(2), 54u + 8 * 2) << "file size";
    EXPECT_EQ(u16(6), 0) << "reserved";
    EXPECT_EQ(u16(8), 0) << "reserved";
    EXPECT_EQ(u32(10), 54u) << "pixel offset";
    EXPECT_EQ(u32(14), 40u) << "header size";
    EXPECT_EQ(u32(18), 3u) << "width";
    EXPECT_EQ(u32(22), 2u) << "height, positive: bottom-up";
    EXPECT_EQ(u16(26), 1) << "planes";
    EXPECT_EQ(u16(28), 16) << "bits per pixel";
    EXPECT_EQ(u32(30), 0u) << "compression: none";
    EXPECT_EQ(u32(34), 16u) << "image size";
    EXPECT_EQ(u32(38), 0u) << "horizontal resolution";
    EXPECT_EQ(u32(42), 0u) << "vertical resolution";
    EXPECT_EQ(u32(46), 0u) << "colours used";
    EXPECT_EQ(u32(50), 0u) << "important colours";
    // the bottom row first, words unchanged, then two zero fill bytes
    const std::vector<int> bottom = {u16(54), u16(56), u16(58), u16(60)};
    // The top row starts one stride after the bottom one, at 54 + 8 = 62.
    const std::vector<int> top = {u16(62), u16(64), u16(66), u16(68)};
    EXPECT_EQ(bottom, (std::vector<int>{0x0000, 0xFFFF, 0x4321, 0}));
    EXPECT_EQ(top, (std::vector<int>{0x8001, 0x7FFF, 0x1234, 0}));
}

TEST(GlyphExport, LeavesTransparencyAsTheCallerSetIt) {
    TCharacterSet set;
    test::fillGlyph(set, 2, 4, 4, 0, 5);
    Bitmap b;
    // The bitmap starts with its own transparency, another format and another size: the export
    // must keep the first and replace the other two.
    b.transparent = true;
    b.transparentColor = 0;
    b.setPixelFormat(PixelFormat::Pf32Bit);
    b.setSize(100, 100);
    CharacterToBitmap(set, 2, b);
    EXPECT_TRUE(b.transparent);
    EXPECT_EQ(b.transparentColor, 0u);
    EXPECT_EQ(b.pixelFormat(), PixelFormat::Pf15Bit);
    EXPECT_EQ(b.width(), 4);
    EXPECT_EQ(test::words15(b), set.Characters[2].Pixels);
}

// --- Import --------------------------------------------------------------------------------

TEST(GlyphImport, A24BitPictureIsReducedAndTakesItsOwnSize) {
    TCharacterSet set;
    test::fillGlyph(set, 10, 8, 8, 0x33, 1);
    // Each channel loses its low three bits: 0x07FF07 becomes 0, 31, 0, which is the word 0x03E0,
    // and 0x89ABCD becomes 17, 21, 25. A channel of 0x07 is the largest that still gives 0, so a
    // conversion that rounds to the nearest step would fail here.
    Bitmap b = loaded(test::bmp24(3, 1, {0x000000, 0x07FF07, 0x89ABCD}));
    ASSERT_EQ(b.pixelFormat(), PixelFormat::Pf32Bit);
    SetCharacterFromBitmap(set, b, 10);
    const TCharacter& c = set.Characters[10];
    EXPECT_EQ(c.Width, 3);
    EXPECT_EQ(c.Height, 1);
    EXPECT_EQ(c.Extra, 0) << "the glyph had pixels";
    // pure black becomes word 0, the grid's transparent colour
    EXPECT_EQ(c.Pixels, (std::vector<uint16_t>{0x0000, 0x03E0, 17 << 10 | 21 << 5 | 25}));
    EXPECT_EQ(b.pixelFormat(), PixelFormat::Pf15Bit) << "the bitmap is converted";
}

TEST(GlyphImport, IntoAGlyphWithoutPixelsKeepsExtra) {
    TCharacterSet set;
    set.Characters[7].Width = 0;
    set.Characters[7].Height = 12; // stored 0 wide with a non-zero third byte
    set.Characters[7].Extra = 0xEE;
    // The last word has bit 15 set, which a 16-bit picture must carry into the glyph as it is.
    Bitmap b = loaded(test::bmp16(2, 2, {1, 2, 3, 0x8004}));
    SetCharacterFromBitmap(set, b, 7);
    EXPECT_EQ(set.Characters[7].Extra, 0xEE);
    EXPECT_EQ(set.Characters[7].Width, 2);
    EXPECT_EQ(set.Characters[7].Pixels, (std::vector<uint16_t>{1, 2, 3, 0x8004}));
}

TEST(GlyphImport, AnEmptyPictureEmptiesTheGlyph) {
    TCharacterSet set;
    test::fillGlyph(set, 3, 5, 5, 0x44, 3);
    Bitmap b = loaded({});
    SetCharacterFromBitmap(set, b, 3);
    EXPECT_EQ(set.Characters[3].Width, 0);
    EXPECT_EQ(set.Characters[3].Height, 0);
    // Extra is cleared because this glyph had pixels. The same empty picture imported into a glyph
    // without a buffer leaves Extra alone.
    EXPECT_EQ(set.Characters[3].Extra, 0);
    EXPECT_TRUE(set.Characters[3].Pixels.empty());
}

struct TooLarge {
    int width;
    int height;
    std::string message;
};

std::ostream& operator<<(std::ostream& os, const TooLarge& t) {
    return os << t.width << " x " << t.height;
}

class TooLargePicture : public testing::TestWithParam<TooLarge> {};

// The glyph's sides are bytes: a larger picture is refused whole, glyph and bitmap untouched.
TEST_P(TooLargePicture, IsRefusedAndChangesNothing) {
    const TooLarge& t = GetParam();
    TCharacterSet set;
    test::fillGlyph(set, 100, 6, 4, 0x21, 8);
    const TCharacter before = set.Characters[100];
    Bitmap b;
    b.setPixelFormat(PixelFormat::Pf32Bit);
    b.setSize(t.width, t.height);
    // Caught by hand so that the message can be compared too. Since t.message is a std::string,
    // the texts are compared and not the pointers.
    try {
        SetCharacterFromBitmap(set, b, 100);
        ADD_FAILURE();
    } catch (const UnsupportedGraphicError& e) {
        EXPECT_EQ(e.what(), t.message);
    }
    const TCharacter& after = set.Characters[100];
    EXPECT_EQ(after.Width, before.Width);
    EXPECT_EQ(after.Height, before.Height);
    EXPECT_EQ(after.Extra, before.Extra);
    EXPECT_EQ(after.Pixels, before.Pixels);
    // An accepted picture would have been converted to 15 bits, so the old format shows that the
    // size is checked before the conversion.
    EXPECT_EQ(b.pixelFormat(), PixelFormat::Pf32Bit);
}

// 256 is the first side over the limit and is tried on each side alone. 256 × 0 has no pixels, yet
// it is refused and not taken for an empty picture.
INSTANTIATE_TEST_SUITE_P(
    Sizes, TooLargePicture,
    testing::Values(
        TooLarge{300, 20, "Picture is 300 × 20 pixels; a glyph can be at most 255 × 255"},
        TooLarge{256, 1, "Picture is 256 × 1 pixels; a glyph can be at most 255 × 255"},
        TooLarge{1, 256, "Picture is 1 × 256 pixels; a glyph can be at most 255 × 255"},
        TooLarge{512, 512, "Picture is 512 × 512 pixels; a glyph can be at most 255 × 255"},
        TooLarge{256, 0, "Picture is 256 × 0 pixels; a glyph can be at most 255 × 255"}));

// Headers alone, announcing pictures no glyph can hold: refused from the header, before the
// pixels are read or memory is taken for them (8192 × 8192 at 32 bits would be 256 MiB).
struct OversizedHeader {
    int width, height;
    uint16_t bitsPerPixel;
    bool topDown;
};

class OversizedPictureHeader : public testing::TestWithParam<OversizedHeader> {};

TEST_P(OversizedPictureHeader, IsRefusedBeforeItsPixelsAreAllocated) {
    const OversizedHeader& h = GetParam();
    test::TempDir dir;
    const std::string file = dir.file("big.bmp");
    // A negative height marks a BMP stored top-down, but the message must still give it as a
    // positive number. The six pixel bytes are too few for every size tried here.
    test::writeBytes(file, test::BmpBuilder(h.width, h.topDown ? -h.height : h.height)
                               .bitsPerPixel(h.bitsPerPixel)
                               .pixelData({0, 0, 0, 0, 0, 0})
                               .bytes());
    Bitmap bitmap;
    bitmap.setSize(2, 1);
    // Started after the file is written and the bitmap has its first size, so that only the load
    // itself is measured.
    test::AllocationWatch watch;
    try {
        LoadGlyphPicture(file, bitmap);
        ADD_FAILURE() << "loaded";
    } catch (const UnsupportedGraphicError& e) {
        EXPECT_EQ(e.what(), "Picture is " + std::to_string(h.width) + " × " +
                                std::to_string(h.height) +
                                " pixels; a glyph can be at most 255 × 255");
    }
    EXPECT_LT(watch.peakGrowth(), size_t{1} << 20);
    EXPECT_EQ(bitmap.width(), 2); // unchanged
}

INSTANTIATE_TEST_SUITE_P(Headers, OversizedPictureHeader,
                         testing::Values(OversizedHeader{8192, 8192, 24, false},
                                         OversizedHeader{8192, 8192, 32, true},
                                         OversizedHeader{256, 1, 16, false},
                                         OversizedHeader{1, 300, 8, true},
                                         OversizedHeader{65535, 2, 1, false}));

// 255 on both sides is still accepted, so together with the refusals above this fixes the limit
// between 255 and 256.
TEST(GlyphBitmap, LoadGlyphPictureTakesTheLargestGlyph) {
    test::TempDir dir;
    const std::string file = dir.file("full.bmp");
    test::writeBytes(file, test::bmp24(255, 255, std::vector<uint32_t>(255 * 255, 0xFFFFFF)));
    Bitmap bitmap;
    LoadGlyphPicture(file, bitmap);
    EXPECT_EQ(bitmap.width(), 255);
    EXPECT_EQ(bitmap.height(), 255);
}

// The argument is a character code, not an index into the set: index 0 is code 32 and index 223 is
// code 255. With the leading zero, names sort in code order.
TEST(GlyphBitmap, PictureNamesAreTheCodeInThreeDigits) {
    EXPECT_EQ(GlyphPictureName(32), "032.bmp");
    EXPECT_EQ(GlyphPictureName(65), "065.bmp");
    EXPECT_EQ(GlyphPictureName(255), "255.bmp");
}

TEST(GlyphBitmap, AnIndexPastTheSetIsRefused) {
    TCharacterSet set;
    Bitmap b;
    EXPECT_THROW(CharacterToBitmap(set, 224, b), std::out_of_range);
    // The bitmap is empty, which a valid index accepts, so the exception comes from the index. 255
    // is a character code but too high for an index, which ends at 223.
    EXPECT_THROW(SetCharacterFromBitmap(set, b, 255), std::out_of_range);
}

} // namespace
} // namespace glyvern
