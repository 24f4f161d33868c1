/*
 * Checks how Bitmap stores pixels: its starting state, sizing, row access, conversion between
 * 15-bit words and 32-bit colours, and the memory limit on its size. Pixels are written through
 * the scan line call that fits the current format, then the size or format is changed and the rows
 * are read back. Setting the size clears the pixels while setting the format converts them, so the
 * conversion tests size the picture first, write, and change the format last.
 */
#include "platform/bitmap.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace glyvern {
namespace {

TEST(Bitmap, StartsEmptyIn15Bit) {
    const Bitmap b;
    EXPECT_TRUE(b.empty());
    EXPECT_EQ(b.width(), 0);
    EXPECT_EQ(b.height(), 0);
    EXPECT_EQ(b.pixelFormat(), PixelFormat::Pf15Bit);
    EXPECT_FALSE(b.transparent);
}

TEST(Bitmap, ResizingClearsThePixelsInEitherFormat) {
    Bitmap b;
    b.setSize(3, 2);
    b.scanLine15(1)[2] = 0x7FFF;
    b.setSize(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(b.scanLine15(y)[x], 0);
    b.setPixelFormat(PixelFormat::Pf32Bit);
    b.scanLine32(2)[3] = 0xFFFFFF;
    // The picture already has this size; setting it again must clear it all the same.
    b.setSize(4, 3);
    EXPECT_EQ(b.scanLine32(2)[3], 0u);
}

TEST(Bitmap, ScanLinesAreRowsFromTheTop) {
    Bitmap b;
    b.setSize(2, 3);
    b.scanLine15(0)[0] = 1;
    b.scanLine15(2)[1] = 2;
    // Rows of two pixels start two words apart, so there is no fill between them.
    EXPECT_EQ(b.scanLine15(1) - b.scanLine15(0), 2);
    EXPECT_EQ(b.scanLine15(0)[0], 1);
    EXPECT_EQ(b.scanLine15(2)[1], 2);
}

TEST(Bitmap, AScanLineOfTheWrongFormatOrRowIsRefused) {
    Bitmap b;
    b.setSize(2, 2);
    // std::out_of_range derives from std::logic_error and would pass here too, so the row is a
    // valid one and only the format is wrong.
    EXPECT_THROW(b.scanLine32(0), std::logic_error);
    EXPECT_THROW(b.scanLine15(2), std::out_of_range);
    EXPECT_THROW(b.scanLine15(-1), std::out_of_range);
    b.setPixelFormat(PixelFormat::Pf32Bit);
    EXPECT_THROW(b.scanLine15(0), std::logic_error);
}

// rgb is 0xRRGGBB; word has five bits a channel, with red from bit 10, green from bit 5 and blue
// from bit 0. To15Bit goes from rgb to word, To32Bit from word to rgb.
struct Conversion {
    uint32_t rgb;
    uint16_t word;
};

class To15Bit : public testing::TestWithParam<Conversion> {};

// Dropping the low 3 bits: never rounding up, each channel to its own place.
TEST_P(To15Bit, DropsTheLowBits) {
    Bitmap b;
    b.setPixelFormat(PixelFormat::Pf32Bit);
    b.setSize(1, 1);
    b.scanLine32(0)[0] = GetParam().rgb;
    b.setPixelFormat(PixelFormat::Pf15Bit);
    ASSERT_EQ(b.width(), 1);
    EXPECT_EQ(b.scanLine15(0)[0], GetParam().word);
}

// 0x123456 gives 0x12 >> 3 = 2, 0x34 >> 3 = 6 and 0x56 >> 3 = 10, and 2 << 10 | 6 << 5 | 10 is
// 0x08CA. 0xFF000000 has only its top byte set, which belongs to no channel.
INSTANTIATE_TEST_SUITE_P(Colours, To15Bit,
                         testing::Values(Conversion{0x000000, 0x0000}, Conversion{0xFFFFFF, 0x7FFF},
                                         Conversion{0x070707, 0x0000}, Conversion{0x080808, 0x0421},
                                         Conversion{0xFF0000, 0x7C00}, Conversion{0x00FF00, 0x03E0},
                                         Conversion{0x0000FF, 0x001F}, Conversion{0xFF000000, 0},
                                         Conversion{0x123456, 0x08CA},
                                         Conversion{0xFEDCBA, 0x7F77}));

class To32Bit : public testing::TestWithParam<Conversion> {};

// Widening repeats the top bits, so full channels stay full; bit 15 has nowhere to go.
TEST_P(To32Bit, WidensEachChannel) {
    Bitmap b;
    b.setSize(1, 1);
    b.scanLine15(0)[0] = GetParam().word;
    b.setPixelFormat(PixelFormat::Pf32Bit);
    EXPECT_EQ(b.scanLine32(0)[0], GetParam().rgb);
}

// Five bits v become v << 3 | v >> 2: 16 gives 128 | 4 = 0x84, 1 gives 8 and 31 gives 255.
INSTANTIATE_TEST_SUITE_P(Words, To32Bit,
                         testing::Values(Conversion{0x000000, 0x0000}, Conversion{0xFFFFFF, 0x7FFF},
                                         Conversion{0x000000, 0x8000}, Conversion{0xFF0000, 0x7C00},
                                         Conversion{0x00FF00, 0x03E0}, Conversion{0x0000FF, 0x001F},
                                         Conversion{0x848484, 0x4210},
                                         Conversion{0x080808, 0x0421}));

TEST(Bitmap, WideningAndDroppingAgainGivesTheWordsBackWithoutBit15) {
    Bitmap b;
    b.setSize(256, 256);
    // 256 × 256 pixels have room for each 16-bit word exactly once.
    for (int i = 0; i < 65536; ++i)
        b.scanLine15(i / 256)[i % 256] = static_cast<uint16_t>(i);
    b.setPixelFormat(PixelFormat::Pf32Bit);
    b.setPixelFormat(PixelFormat::Pf15Bit);
    for (int i = 0; i < 65536; ++i)
        ASSERT_EQ(b.scanLine15(i / 256)[i % 256], i & 0x7FFF) << i;
}

// The sides are 64 bits wide so that a case can go beyond what an int holds.
struct SizeCase {
    int64_t width;
    int64_t height;
    PixelFormat format;
    bool fits;
};

class SizeLimit : public testing::TestWithParam<SizeCase> {};

TEST_P(SizeLimit, AllowsUpTo256MiBOfPixels) {
    const SizeCase& c = GetParam();
    if (c.fits)
        EXPECT_NO_THROW(Bitmap::checkSize(c.width, c.height, c.format));
    else
        EXPECT_THROW(Bitmap::checkSize(c.width, c.height, c.format), UnsupportedGraphicError);
}

// The limit of 268435456 bytes is itself allowed: 16384 × 8192 pixels of 2 bytes reach it exactly,
// and one more row is refused. 2147483648 × 0 needs no memory and is still refused, so a side has
// a limit of its own.
INSTANTIATE_TEST_SUITE_P(Sizes, SizeLimit,
                         testing::Values(SizeCase{0, 0, PixelFormat::Pf15Bit, true},
                                         SizeCase{16384, 8192, PixelFormat::Pf15Bit, true},
                                         SizeCase{16384, 8193, PixelFormat::Pf15Bit, false},
                                         SizeCase{8192, 8192, PixelFormat::Pf32Bit, true},
                                         SizeCase{8193, 8192, PixelFormat::Pf32Bit, false},
                                         SizeCase{134217728, 1, PixelFormat::Pf15Bit, true},
                                         SizeCase{1, 134217729, PixelFormat::Pf15Bit, false},
                                         SizeCase{2147483647, 2147483647, PixelFormat::Pf32Bit,
                                                  false},
                                         SizeCase{2147483648, 0, PixelFormat::Pf15Bit, false},
                                         SizeCase{-1, 1, PixelFormat::Pf15Bit, false},
                                         SizeCase{1, -1, PixelFormat::Pf32Bit, false}));

TEST(Bitmap, ARefusedSizeNamesItAndKeepsThePicture) {
    Bitmap b;
    b.setSize(2, 2);
    b.scanLine15(1)[1] = 0x1234;
    try {
        b.setSize(100000, 100000);
        ADD_FAILURE();
    } catch (const UnsupportedGraphicError& e) {
        EXPECT_STREQ(e.what(), "Picture is 100000 × 100000 pixels; pictures needing more than "
                               "256 MiB of memory are not supported");
    }
    try {
        b.setSize(-3, 4);
        ADD_FAILURE();
    } catch (const UnsupportedGraphicError& e) {
        EXPECT_STREQ(e.what(), "Invalid picture size: -3 × 4 pixels");
    }
    // Two refused sizes came before this, and neither may have resized or cleared the picture.
    ASSERT_EQ(b.width(), 2);
    EXPECT_EQ(b.scanLine15(1)[1], 0x1234);
}

} // namespace
} // namespace glyvern
