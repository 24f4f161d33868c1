// The pieces of a glyph cell: the character labels, the conversion of a glyph bitmap to the
// image the grid draws, and the cache of those images.
#include "qt_printers.h"

#include "fonts/font_set.h"
#include "platform/bitmap.h"
#include "support/font_fixtures.h"
#include "ui/shared/GlyphCellPainter.h"

#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

namespace glyvern {
namespace {

// Checks the steps from a character code and a glyph's pixels to what a grid cell shows. Tables of
// cases cover the label of a code and the colour of a single 15-bit word; bitmap15 builds the
// small bitmaps that bitmapImage converts. The last test goes through a GlyphCellPainter, which
// keeps converted images, so its steps build on each other: an image must be in the cache before a
// change to the glyph can show whether the old one is kept or dropped.
struct LabelCase {
    int code;
    char16_t character; // 0: no character
};

class CharacterLabel : public testing::TestWithParam<LabelCase> {};

TEST_P(CharacterLabel, IsTheWindows1252Character) {
    const LabelCase& c = GetParam();
    const QString expected = c.character ? QString(QChar(c.character)) : QString();
    EXPECT_EQ(characterLabel(c.code, CodePage()), expected) << "code " << c.code;
}

// Codes 0x80 to 0x9F are where Windows-1252 leaves Latin-1: 0x80 is the euro sign U+20AC, and five
// codes there have no character. From 0xA0 on, code and character agree again. The test names use
// the decimal code, so 0x80 runs as Code128.
INSTANTIATE_TEST_SUITE_P(
    Codes, CharacterLabel,
    testing::Values(LabelCase{32, u' '}, LabelCase{65, u'A'}, LabelCase{126, u'~'},
                    LabelCase{127, 0}, // a control code, no picture
                    LabelCase{0x80, u'\u20AC'}, LabelCase{0x81, 0}, LabelCase{0x8A, u'\u0160'},
                    LabelCase{0x8D, 0}, LabelCase{0x8F, 0}, LabelCase{0x90, 0},
                    LabelCase{0x91, u'\u2018'}, LabelCase{0x99, u'\u2122'}, LabelCase{0x9D, 0},
                    LabelCase{0x9F, u'\u0178'}, LabelCase{0xA0, u'\u00A0'},
                    LabelCase{0xE9, u'\u00E9'}, LabelCase{0xFF, u'\u00FF'}),
    [](const auto& info) { return "Code" + std::to_string(info.param.code); });

// The words go row by row from the top, so in a bitmap 3 wide the pixel x=1, y=1 is words[4].
// There must be at least width * height of them, as the index is not checked.
Bitmap bitmap15(int width, int height, const std::vector<uint16_t>& words, bool transparent) {
    Bitmap bitmap;
    bitmap.setSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.scanLine15(y)[x] = words[static_cast<size_t>(y * width + x)];
    bitmap.transparent = transparent;
    bitmap.transparentColor = 0;
    return bitmap;
}

struct WordCase {
    uint16_t word;
    bool transparent; // the bitmap leaves black out
    QRgb pixel;       // premultiplied ARGB
};

class BitmapImage : public testing::TestWithParam<WordCase> {};

TEST_P(BitmapImage, WidensEachChannelAndLeavesOnlyBlackOut) {
    const WordCase& c = GetParam();
    const QImage image = bitmapImage(bitmap15(1, 1, {c.word}, c.transparent));
    ASSERT_EQ(image.size(), QSize(1, 1));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    // Alpha is either 0 or 0xFF in these cases, so the premultiplied value and the plain one that
    // pixel() returns are the same.
    EXPECT_EQ(image.pixel(0, 0), c.pixel) << std::hex << "word " << c.word;
}

// Five bits become eight by repeating the top bits below: v * 8 + v / 4. A channel of 1 gives 8,
// 16 gives 128 + 4 = 0x84, and 31 gives 248 + 7 = 255, so full colour stays full. Padding with
// zeros would end at 248.
INSTANTIATE_TEST_SUITE_P(
    Words, BitmapImage,
    testing::Values(WordCase{0x0000, true, 0x00000000}, WordCase{0x0000, false, 0xFF000000},
                    // bit 15 is no colour: with it alone the pixel is still black
                    WordCase{0x8000, true, 0x00000000}, WordCase{0x7FFF, true, 0xFFFFFFFF},
                    WordCase{0x7C00, true, 0xFFFF0000}, WordCase{0x03E0, true, 0xFF00FF00},
                    WordCase{0x001F, true, 0xFF0000FF}, WordCase{0x0001, true, 0xFF000008},
                    WordCase{0x4210, true, 0xFF848484}, WordCase{0xFFFF, true, 0xFFFFFFFF}));

TEST(BitmapImageLayout, RowsFromTheTopAndAnEmptyBitmapGivesNoImage) {
    const QImage image = bitmapImage(bitmap15(3, 2, {0x7C00, 0, 0x001F, 0x03E0, 0x7FFF, 0}, true));
    ASSERT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(1, 0), 0x00000000u);
    EXPECT_EQ(image.pixel(2, 0), 0xFF0000FFu);
    EXPECT_EQ(image.pixel(0, 1), 0xFF00FF00u);
    EXPECT_EQ(image.pixel(1, 1), 0xFFFFFFFFu);
    EXPECT_TRUE(bitmapImage(Bitmap()).isNull());
}

TEST(BitmapImageLayout, A32BitBitmapKeysItsOwnTransparentColour) {
    Bitmap bitmap;
    bitmap.setPixelFormat(PixelFormat::Pf32Bit);
    bitmap.setSize(2, 1);
    bitmap.scanLine32(0)[0] = 0x123456;
    bitmap.scanLine32(0)[1] = 0xABCDEF;
    bitmap.transparent = true;
    bitmap.transparentColor = 0xABCDEF;
    const QImage image = bitmapImage(bitmap);
    EXPECT_EQ(image.pixel(0, 0), 0xFF123456u);
    EXPECT_EQ(image.pixel(1, 0), 0x00000000u);
}

TEST(GlyphCellPainter, LabelFontHasAFourteenPixelCharacterCellInTheGridsFace) {
    // The face need not be installed: family() returns the name asked for, and that is what is
    // compared below.
    QFont grid(QStringLiteral("MS Sans Serif"));
    grid.setPixelSize(11);
    const QFont label = GlyphCellPainter::labelFont(grid);
    EXPECT_EQ(label.family(), grid.family());
    const int height = QFontMetrics(label).height();
    EXPECT_LE(height, 14);
    QFont larger = label;
    larger.setPixelSize(label.pixelSize() + 1);
    EXPECT_GT(QFontMetrics(larger).height(), 14) << "not the largest size that fits";
}

// The cache must never show a glyph as it was before a change it was told of, also when the
// changed glyph reuses the old image's memory.
TEST(GlyphCellPainter, CacheShowsChangesItWasToldOf) {
    TCharacterSet set;
    test::fillGlyph(set, 7, 4, 3, 0, 1);
    set.Characters[7].Pixels.assign(12, 0x7C00);
    GlyphCellPainter painter;
    EXPECT_EQ(painter.cellImage(set, 0, 7).pixel(0, 0), 0xFFFF0000u);

    // The pixels change behind the painter's back, at the same size, so the red image is still the
    // right answer until forget(7) drops it.
    set.Characters[7].Pixels.assign(12, 0x001F);
    EXPECT_EQ(painter.cellImage(set, 0, 7).pixel(0, 0), 0xFFFF0000u) << "kept until told";
    painter.forget(7);
    EXPECT_EQ(painter.cellImage(set, 0, 7).pixel(0, 0), 0xFF0000FFu);

    set.Characters[7].Pixels.assign(12, 0x03E0);
    painter.clear();
    EXPECT_EQ(painter.cellImage(set, 0, 7).pixel(3, 2), 0xFF00FF00u);

    // another set index drops everything by itself
    TCharacterSet other;
    test::fillGlyph(other, 7, 2, 2, 0, 2);
    other.Characters[7].Pixels.assign(4, 0x7FFF);
    const QImage& fromOther = painter.cellImage(other, 1, 7);
    EXPECT_EQ(fromOther.size(), QSize(2, 2));
    EXPECT_EQ(fromOther.pixel(1, 1), 0xFFFFFFFFu);

    // Nothing is forgotten by hand here. The set index goes from 1 back to 0, which drops the kept
    // images, and the freed glyph then gives a null image.
    set.FreeCharacter(7);
    EXPECT_TRUE(painter.cellImage(set, 0, 7).isNull());
}

} // namespace
} // namespace glyvern
