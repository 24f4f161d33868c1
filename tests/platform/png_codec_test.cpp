/*
 * Encodes small PNG pictures in memory, loads them through Bitmap and compares the resulting
 * 15-bit words. The reader tests cover the alpha and black rules, 16-bit samples and interlacing,
 * and the round trips go through Bitmap's own saving. The tests of refused files also watch peak
 * memory, so a file must be rejected before room is taken for what it claims. The last test runs
 * over the PngSuite folders and is skipped when they are not installed.
 */
#include "fonts/glyph_bitmap.h"
#include "platform/bitmap.h"
#include "platform/errors.h"
#include "platform/png_codec.h"
#include "platform/rgb555.h"

#include "alloc_counter.h"
#include "png_fixtures.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace glyvern {
namespace {

using test::PngPicture;

// The format is not passed in: the bytes' signature selects the reader, so the same helper loads
// PNG and BMP. Errors propagate to the caller as exceptions.
Bitmap load(const std::vector<uint8_t>& file, const PictureUse& use = {}) {
    Bitmap b;
    b.loadFromBytes(file.data(), file.size(), use);
    return b;
}

// The samples need four bytes per pixel, in the order red, green, blue, alpha. Everything else
// stays at PngPicture's defaults.
PngPicture rgba8(uint32_t width, uint32_t height, std::vector<uint8_t> samples) {
    PngPicture p;
    p.width = width;
    p.height = height;
    p.samples = std::move(samples);
    return p;
}

// One RGBA pixel and the word it must give: alpha below 128 is word 0, and a colour that
// reduces to 0 stays 0 (black is transparent, as in BMP).
struct AlphaCase {
    const char* name;
    std::array<uint8_t, 4> rgba;
    uint16_t word;
};

// The pairs sit on both sides of each limit: alpha 127 and 128, and red 7 and 8. In "low bits
// dropped" the channels 0x0F, 0x17 and 0x1F shift down to 1, 2 and 3, where rounding would give 2,
// 3 and 4.
const AlphaCase AlphaCases[] = {
    {"opaque white", {255, 255, 255, 255}, 0x7FFF},
    {"opaque red", {255, 0, 0, 255}, 0x7C00},
    {"low bits dropped", {0x0F, 0x17, 0x1F, 255}, (1 << 10) | (2 << 5) | 3},
    {"alpha 128 is opaque", {0, 0, 255, 128}, 0x001F},
    {"alpha 127 is transparent", {255, 255, 255, 127}, 0},
    {"alpha 0 is transparent", {255, 0, 255, 0}, 0},
    {"opaque black is 0", {0, 0, 0, 255}, 0},
    {"dark enough to reduce to 0", {7, 7, 7, 255}, 0},
    {"one step above black", {8, 0, 0, 255}, 0x0400},
};

TEST(PngReader, ReducesEachPixelByTheAlphaAndBlackRules) {
    for (const AlphaCase& c : AlphaCases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> samples(c.rgba.begin(), c.rgba.end());
        const Bitmap b = load(test::encodeTestPng(rgba8(1, 1, samples)));
        // A wrong format or size ends the test here, before scanLine15 reads a pixel that may not
        // exist.
        ASSERT_EQ(b.pixelFormat(), PixelFormat::Pf15Bit);
        ASSERT_EQ(b.width(), 1);
        EXPECT_EQ(b.scanLine15(0)[0], c.word);
    }
}

TEST(PngReader, SixteenBitSamplesRoundToEightBitsFirst) {
    // Red 0x07FF rounds to 8 (one 5-bit step) where cutting would give 7 (black); 0x077F rounds
    // to 7, which is black; alpha 0x7F7F rounds to 127, which is transparent.
    const std::vector<uint16_t> channels = {0x07FF, 0,      0,      0xFFFF, 0x077F, 0,
                                            0,      0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x7F7F};
    // Scaling 16 bits to 8 is a division by 257: 0x07FF gives 7.96 and 0x077F gives 7.47, on
    // either side of the rounding point, and 0x7F7F is exactly 127.
    PngPicture p;
    p.width = 3;
    p.height = 1;
    p.depth = 16;
    for (uint16_t v : channels) // libspng takes the samples in host order
        p.samples.insert(p.samples.end(), reinterpret_cast<const uint8_t*>(&v),
                         reinterpret_cast<const uint8_t*>(&v) + 2);
    const Bitmap b = load(test::encodeTestPng(p));
    EXPECT_EQ(b.scanLine15(0)[0], 0x0400);
    EXPECT_EQ(b.scanLine15(0)[1], 0);
    EXPECT_EQ(b.scanLine15(0)[2], 0);
}

// Neither 13 nor 11 is a multiple of 8, so the interlace passes end in partial blocks. The flat
// file is the reference, and only the interlacing differs between the two.
TEST(PngReader, InterlacedPicturesGiveTheSamePixels) {
    std::vector<uint8_t> samples;
    for (int i = 0; i < 13 * 11; ++i)
        samples.insert(samples.end(), {static_cast<uint8_t>(i * 8), static_cast<uint8_t>(i * 3),
                                       static_cast<uint8_t>(255 - i), 255});
    PngPicture flat = rgba8(13, 11, samples);
    PngPicture interlaced = flat;
    interlaced.interlaced = true;
    const Bitmap a = load(test::encodeTestPng(flat));
    const Bitmap b = load(test::encodeTestPng(interlaced));
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 13; ++x)
            ASSERT_EQ(a.scanLine15(y)[x], b.scanLine15(y)[x]) << x << "," << y;
}

TEST(PngRoundTrip, GlyphWordsComeBackWithoutBit15) {
    TCharacterSet set;
    TCharacter& c = set.Characters[10];
    c.Width = 4;
    c.Height = 3;
    c.Pixels = {0, 1, 0x7FFF, 0x7C1F, 0x8000, 0x8001, 0xFFFF, 0x03E0, 0x0421, 0, 0x1234, 0x7BDE};
    Bitmap glyph;
    CharacterToBitmap(set, 10, glyph);
    const std::vector<uint8_t> png = glyph.saveToBytes(PictureFormat::Png);
    ASSERT_TRUE(hasPngSignature(png.data(), png.size()));
    const Bitmap back = load(png);
    ASSERT_EQ(back.width(), 4);
    ASSERT_EQ(back.height(), 3);
    // Five bits widened to 8 and cut back must be unchanged, so only bit 15 may differ: 0x8001
    // comes back as 1, and 0x8000 as 0.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(back.scanLine15(i / 4)[i % 4], c.Pixels[static_cast<size_t>(i)] & 0x7FFF) << i;
}

TEST(PngRoundTrip, EmptyPictureIsAnEmptyFileAndSavesSafely) {
    EXPECT_TRUE(Bitmap().saveToBytes(PictureFormat::Png).empty());
    test::TempDir dir;
    Bitmap b;
    b.setSize(2, 2);
    b.scanLine15(1)[1] = 0x7FFF;
    b.saveToFile(dir.file("a.png"), PictureFormat::Png);
    Bitmap back;
    back.loadFromFile(dir.file("a.png"));
    EXPECT_EQ(back.scanLine15(1)[1], 0x7FFF);
    // A pixel that was never written must still be 0 after the round trip.
    EXPECT_EQ(back.scanLine15(0)[0], 0);
}

TEST(PngReader, GlyphSizeCheckRefusesFromTheHeader) {
    PngPicture p = rgba8(300, 300, std::vector<uint8_t>(300 * 300 * 4, 255));
    const std::vector<uint8_t> file = test::encodeTestPng(p);
    test::TempDir dir;
    test::writeBytes(dir.file("wide.png"), file);
    Bitmap b;
    // The watch starts after the picture is encoded and written, so the 360,000 bytes of samples
    // do not count. The limit below is 180,000 bytes, the size of the pixels at 2 bytes each.
    test::AllocationWatch watch;
    try {
        LoadGlyphPicture(dir.file("wide.png"), b);
        FAIL() << "a 300 pixel wide picture loaded as a glyph";
    } catch (const UnsupportedGraphicError& e) {
        EXPECT_STREQ(e.what(), "Picture is 300 × 300 pixels; a glyph can be at most 255 × 255");
    }
    EXPECT_LT(watch.peakGrowth(), size_t{300} * 300 * 2); // no room for the pixels was taken
    EXPECT_TRUE(b.empty());
}

TEST(PngReader, RefusesBadFilesWithClearMessages) {
    const std::vector<uint8_t> good =
        test::encodeTestPng(rgba8(2, 2, std::vector<uint8_t>(16, 200)));
    std::vector<uint8_t> badCrc = good;
    // The signature takes 8 bytes and the header chunk's length, type and data 21 more, so its CRC
    // is bytes 29 to 32 and this flips bits in the second of them.
    badCrc[30] ^= 0x55;
    std::vector<uint8_t> cut = good;
    // The end chunk is 12 bytes long, so removing 20 also takes the image data's CRC and the last
    // 4 bytes before it.
    cut.resize(good.size() - 20);
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        const char* messageStart;
    } cases[] = {
        {"cut short", cut, "Stream read error"},
        {"header cut short", std::vector<uint8_t>(good.begin(), good.begin() + 20),
         "Stream read error"},
        {"bad CRC", badCrc, "PNG image is not valid: "},
        {"over the pixel cap", test::withPngSides(good, 20000, 20000),
         "Picture is 20000 × 20000 pixels; pictures needing more than 256 MiB"},
        {"past libspng's side limit", test::withPngSides(good, 0x7FFFFFFF, 1),
         "PNG picture is too large"},
        {"zero width", test::withPngSides(good, 0, 2), "PNG image is not valid: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::AllocationWatch watch;
        try {
            load(c.file);
            ADD_FAILURE() << "loaded";
        } catch (const Error& e) {
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix. The rest of a message may hold a reason that is not fixed here.
            EXPECT_EQ(std::string(e.what()).rfind(c.messageStart, 0), 0u) << e.what();
        }
        EXPECT_LT(watch.peakGrowth(), size_t{1} << 20);
    }
}

// libspng takes room for some chunks (eXIf) before reading them; a chunk claiming more bytes
// than the file holds is refused as soon as its length is read.
TEST(PngReader, AChunkClaimingMoreThanTheFileHoldsIsRefusedBeforeRoomIsTaken) {
    const std::vector<uint8_t> good =
        test::encodeTestPng(rgba8(2, 2, std::vector<uint8_t>(16, 200)));
    for (const char* type : {"eXIf", "tEXt", "iCCP", "prVt", "IDAT"}) {
        SCOPED_TRACE(type);
        // The chunk holds 4 bytes but claims 15 MiB. The 1 MiB limit below would be passed if room
        // were taken for the claim, even when the load then failed with the right error.
        const std::vector<uint8_t> file =
            test::withChunkAfterHeader(good, test::pngChunk(type, {'k', 0, 0, 1}, 15u << 20));
        test::AllocationWatch watch;
        EXPECT_THROW(load(file), StreamReadError);
        EXPECT_LT(watch.peakGrowth(), size_t{1} << 20);
    }
}

// The reader follows the chunks' lengths through chunks of any length, so a file's own chunks
// are never taken for claims.
TEST(PngReader, ChunksOfAnyLengthAreReadPast) {
    const std::vector<uint8_t> good =
        test::encodeTestPng(rgba8(2, 2, std::vector<uint8_t>(16, 200)));
    for (size_t length : {0, 1, 3, 4, 5, 70000}) {
        SCOPED_TRACE(length);
        std::vector<uint8_t> file = test::withChunkAfterHeader(
            good, test::pngChunk("prVt", std::vector<uint8_t>(length, 0xA5)));
        // The second chunk goes in right after the header, ahead of the first, so the reader has
        // to find the length of one extra chunk after another. A step wrong by a single byte would
        // misread the next length.
        file = test::withChunkAfterHeader(file, test::pngChunk("prVt", {1, 2, 3}));
        const Bitmap b = load(file);
        ASSERT_EQ(b.width(), 2);
        EXPECT_EQ(b.scanLine15(1)[1], wordFromRgb(0xC8C8C8));
    }
}

// The memory tests count libspng's allocations, which are malloc's, not operator new's.
TEST(AllocationWatch, SeesMallocAsWellAsNew) {
#if !defined(__GLIBC__)
    GTEST_SKIP() << "only operator new is counted here";
#endif
    test::AllocationWatch watch;
    // The volatile pointer keeps the compiler from removing a malloc and free pair whose block is
    // never used.
    void* volatile block = std::malloc(size_t{4} << 20);
    std::free(block);
    EXPECT_GE(watch.peakGrowth(), size_t{4} << 20);
}

// Bit 15 tells the two readers apart: BMP keeps 0x8123 whole, while the PNG round trip clears that
// bit.
TEST(PngReader, BmpFilesStillLoadBySignature) {
    Bitmap b;
    b.setSize(3, 1);
    b.scanLine15(0)[2] = 0x8123; // bit 15 survives BMP
    const Bitmap back = load(b.saveToBytes());
    EXPECT_EQ(back.scanLine15(0)[2], 0x8123);
}

// Malformed files that once crashed readers, and palettes shorter than their indexes: each
// a picture or a platform error, never a crash, within the memory cap.
TEST(PngSuiteBadFiles, EveryCrasherAndBadPaletteEndsCleanly) {
    if (test::pngSuiteDir().empty())
        GTEST_SKIP() << "PngSuite not found at " GLYVERN_PNGSUITE_DIR;
    int files = 0;
    for (const char* folder : {"crashers", "badpal"}) {
        for (const std::string& path : test::pngSuiteFiles(folder)) {
            SCOPED_TRACE(path);
            ++files;
            test::AllocationWatch watch;
            // Loading may succeed or throw an Error; any other exception escapes and fails the
            // test.
            try {
                Bitmap b;
                b.loadFromFile(path);
            } catch (const Error& e) {
                EXPECT_GT(std::string(e.what()).size(), 10u);
            }
            EXPECT_LE(watch.peakGrowth(), Bitmap::MaxPixelBytes);
        }
    }
    // Without this count, empty or misnamed folders would let the test pass with nothing loaded.
    EXPECT_GT(files, 20);
}

} // namespace
} // namespace glyvern
