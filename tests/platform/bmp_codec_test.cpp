/*
 * Checks reading BMP files into a Bitmap and writing them out again. Readable files come from
 * bmpVariants with the words they must give, and refused ones from the Refusals table with their
 * error and message. The files are built in memory and passed to loadFromBytes, and pixels are
 * compared as 15-bit words, after a conversion where the reader chose 32 bits. Loads that may fail
 * start from the picture made by sentinel, and expectSentinel then checks that none of it changed.
 * Several writing tests load the saved bytes back and so depend on the reader as well.
 */
#include "platform/bitmap.h"
#include "platform/bmp_codec.h"
#include "platform/errors.h"

#include "alloc_counter.h"
#include "bmp_variants.h"
#include "support/bitmap_words.h"
#include "support/bmp_fixtures.h"
#include "support/child_process.h"
#include "support/system_errors.h"
#include "support/system_skips.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>

namespace glyvern {
namespace {

using test::BmpBuilder;
using test::BmpVariant;

// Loads into a fresh picture, so the result shows only what the file gave; an error goes on to the
// caller.
Bitmap load(const std::vector<uint8_t>& bytes) {
    Bitmap b;
    b.loadFromBytes(bytes.data(), bytes.size());
    return b;
}

// A picture a failed load must leave exactly as it was.
Bitmap sentinel() {
    // 0x8123 has bit 15 set, which a trip through 32 bits loses, so even a picture converted there
    // and back by a failed load would be noticed.
    Bitmap b;
    b.setSize(2, 1);
    b.scanLine15(0)[0] = 0x8123;
    b.scanLine15(0)[1] = 0x7FFF;
    b.transparent = true;
    b.transparentColor = 0x00123456;
    return b;
}

// The format and size are settled before the words are read. A failed ASSERT leaves only this
// function, so the calling test goes on after it.
void expectSentinel(const Bitmap& b) {
    ASSERT_EQ(b.pixelFormat(), PixelFormat::Pf15Bit);
    ASSERT_EQ(b.width(), 2);
    ASSERT_EQ(b.height(), 1);
    EXPECT_EQ(test::words15(b), (std::vector<uint16_t>{0x8123, 0x7FFF}));
    EXPECT_TRUE(b.transparent);
    EXPECT_EQ(b.transparentColor, 0x00123456u);
}

// --- Accepted variants ---------------------------------------------------------------------

class AcceptedBmp : public testing::TestWithParam<BmpVariant> {};

TEST_P(AcceptedBmp, LoadsTheExpectedWords) {
    const BmpVariant& v = GetParam();
    // Starting from a picture with other contents shows that the load replaces the size and all
    // pixels, not just those of an empty picture.
    Bitmap b = sentinel();
    b.loadFromBytes(v.file.data(), v.file.size());
    ASSERT_EQ(b.width(), v.width);
    ASSERT_EQ(b.height(), v.height);
    EXPECT_EQ(b.pixelFormat(), v.loadedFormat);
    EXPECT_TRUE(b.transparent) << "loading keeps the drawing settings";
    // A variant may load in 32 bits while its expected words are 15-bit, so the loaded format has
    // to be checked before this conversion.
    b.setPixelFormat(PixelFormat::Pf15Bit);
    EXPECT_EQ(test::words15(b), v.expected);
}

TEST_P(AcceptedBmp, LoadsTheSameFromAFile) {
    const BmpVariant& v = GetParam();
    test::TempDir dir;
    const std::string path = dir.file("picture.bmp");
    test::writeBytes(path, v.file);
    Bitmap fromFile;
    fromFile.loadFromFile(path);
    fromFile.setPixelFormat(PixelFormat::Pf15Bit);
    ASSERT_EQ(fromFile.width(), v.width);
    ASSERT_EQ(fromFile.height(), v.height);
    EXPECT_EQ(test::words15(fromFile), v.expected);
}

// Every accepted picture, cut after any number of bytes, gives a picture or a clear error.
TEST_P(AcceptedBmp, EveryPrefixLoadsOrFailsCleanly) {
    const BmpVariant& v = GetParam();
    // The full length is left out, as LoadsTheExpectedWords covers it. A prefix of 0 bytes gives
    // the empty picture. A longer one may still load, for example when only the fill of the last
    // row is missing, but then it must have its full size and not just the rows that were there.
    for (size_t n = 0; n < v.file.size(); ++n) {
        Bitmap b = sentinel();
        try {
            b.loadFromBytes(v.file.data(), n);
            EXPECT_TRUE(b.empty() || (b.width() == v.width && b.height() == v.height)) << n;
        } catch (const StreamReadError&) {
            // The load may have read a good part of the file before it failed, yet nothing of that
            // may show. An error that is not a StreamReadError is not caught here and fails the
            // test.
            expectSentinel(b);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, AcceptedBmp, testing::ValuesIn(test::bmpVariants()),
                         [](const testing::TestParamInfo<BmpVariant>& info) {
                             // GoogleTest puts this into the test's name, so names must be unique
                             // and made of letters, digits and underscores.
                             return info.param.name;
                         });

TEST(BmpReader, AnEmptyFileIsAnEmptyPicture) {
    Bitmap b = sentinel();
    // A null pointer is accepted with a size of 0, and the old picture gives way to an empty one
    // instead of being kept as after an error.
    b.loadFromBytes(nullptr, 0);
    EXPECT_TRUE(b.empty());
    EXPECT_EQ(b.width(), 0);
    EXPECT_EQ(b.height(), 0);
}

TEST(BmpReader, ZeroWidthOrHeightGivesAnEmptyPicture) {
    for (auto [w, h] : {std::pair{0, 3}, std::pair{4, 0}}) {
        // Unlike the empty file, these have a header, and a single side of 0 is enough to make the
        // picture empty without an error.
        const Bitmap b = load(BmpBuilder(w, h).bitsPerPixel(24).bytes());
        EXPECT_TRUE(b.empty()) << w << " x " << h;
    }
}

// Run-length data may leave most of a picture black, so a huge picture in a small file is
// taken; it allocates only the picture.
TEST(BmpReader, AHugeButAllowedRunLengthPictureLoadsBlackWhereItHasNoRuns) {
    const std::vector<uint8_t> file = BmpBuilder(8192, 8192)
                                          .bitsPerPixel(8)
                                          .compression(test::BmpRle8)
                                          .palette({0, 0xFFFFFF})
                                          .pixelData({1, 1, 0, 1}) // one white pixel, the end
                                          .bytes();
    // Started after the file is built, so that the file's own bytes do not count as growth.
    test::AllocationWatch watch;
    Bitmap b = load(file);
    // 8192 × 8192 pixels of 4 bytes are 268435456 bytes, the whole allowance. The extra 1 MiB is
    // for small blocks, so a second copy of the picture would break the bound.
    EXPECT_LE(watch.peakGrowth(), Bitmap::MaxPixelBytes + (1u << 20));
    ASSERT_EQ(b.width(), 8192);
    ASSERT_EQ(b.height(), 8192);
    // the only pixel present is the first of the bottom row
    EXPECT_EQ(b.scanLine32(8191)[0], 0x00FFFFFFu);
    // The pixel beside the run and the far corner were never painted, so they show that the rest
    // of the picture is cleared.
    EXPECT_EQ(b.scanLine32(8191)[1], 0u);
    EXPECT_EQ(b.scanLine32(0)[0], 0u);
}

// --- Refused files -------------------------------------------------------------------------

enum class Kind { Invalid, StreamRead, MissingPixels, Unsupported };

// file is a function, so a picture is built when its test runs and not while the table is set up.
// kind stands for the exception class expected, and message must equal the whole text of what().
struct Refusal {
    std::string name;
    std::function<std::vector<uint8_t>()> file;
    Kind kind;
    std::string message;
};

// GoogleTest prints a parameter with this operator, which it finds because it stands in the same
// namespace as Refusal.
std::ostream& operator<<(std::ostream& os, const Refusal& r) {
    return os << r.name;
}

// size must not exceed the length of bytes, because resize would then add zeros instead of
// cutting.
std::vector<uint8_t> cut(std::vector<uint8_t> bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

// Overwrites without changing the length. The new bytes must fit between at and the end, since
// std::copy does not check.
std::vector<uint8_t> patched(std::vector<uint8_t> bytes, size_t at, std::vector<uint8_t> with) {
    std::copy(with.begin(), with.end(), bytes.begin() + static_cast<ptrdiff_t>(at));
    return bytes;
}

// Three pixels take 9 bytes, filled up to 12, so the file has 54 + 2 × 12 = 78 bytes. The last
// row's fill is not needed, which leaves 12 + 9 = 21 bytes of pixel data that are.
std::vector<uint8_t> picture24() {
    return test::bmp24(3, 2, {0x112233, 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF, 0x102030});
}

// The offset field is four bytes at position 10, lowest first: 78 is written as 4E 00 00 00.
std::vector<uint8_t> withPixelOffset(std::vector<uint8_t> bytes, uint32_t offset) {
    return patched(
        std::move(bytes), 10,
        {uint8_t(offset), uint8_t(offset >> 8), uint8_t(offset >> 16), uint8_t(offset >> 24)});
}

// Counts 0, 1, 2 and so on; the cast starts again at 0 after 255.
std::vector<uint8_t> rising(size_t count) {
    std::vector<uint8_t> bytes(count);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<uint8_t>(i);
    return bytes;
}

// The table holds two colours whatever coloursUsed claims, so a larger claim makes the table run
// into the pixels and past the end of the file. offset is the value for the header field, and it
// may be a wrong one.
std::vector<uint8_t> picture8(uint32_t coloursUsed, uint32_t offset) {
    return BmpBuilder(4, 2)
        .bitsPerPixel(8)
        .palette({0x112233, 0x445566})
        .coloursUsed(coloursUsed)
        .pixelOffsetField(offset)
        .pixels({0, 1, 1, 0, 1, 0, 0, 1})
        .bytes();
}

// These two strings must stay above Refusals: its entries copy them, and such objects within one
// file are initialised in the order they are defined.
const std::string NotValid = "Bitmap image is not valid";
const std::string ReadError = "Stream read error";

// Where a file has two faults, the expected error also fixes the order of the reader's checks.
// Thirteen bytes of X are a read error and not a bad signature, so the 14-byte file header must be
// whole before its letters are judged. JPEG and PNG pictures of depth 0 are refused for their
// compression, so that is looked at before the depth. A change to that order in the reader shows
// up here as a wrong kind or message.
const std::vector<Refusal> Refusals = {
    {"one_byte", [] { return cut(picture24(), 1); }, Kind::StreamRead, ReadError},
    {"two_bytes_BM", [] { return cut(picture24(), 2); }, Kind::StreamRead, ReadError},
    {"thirteen_bytes", [] { return cut(picture24(), 13); }, Kind::StreamRead, ReadError},
    {"thirteen_bytes_not_BM", [] { return std::vector<uint8_t>(13, 'X'); }, Kind::StreamRead,
     ReadError},
    {"file_header_only", [] { return cut(picture24(), 14); }, Kind::StreamRead, ReadError},
    {"cut_in_header_size", [] { return cut(picture24(), 16); }, Kind::StreamRead, ReadError},
    {"cut_in_info_header", [] { return cut(picture24(), 40); }, Kind::StreamRead, ReadError},
    {"cut_in_core_header", [] { return cut(BmpBuilder(2, 2).headerSize(12).bytes(), 22); },
     Kind::StreamRead, ReadError},
    {"cut_in_v5_header", [] { return cut(BmpBuilder(2, 2).headerSize(124).bytes(), 100); },
     Kind::StreamRead, ReadError},
    {"header_size_past_the_end",
     [] {
         // Positions 14 to 17 hold the header size. 0x7FFFFFFF reaches far past the 78 bytes of
         // the file, so it counts as a file cut short, unlike the sizes 0, 16 and 39 below, which
         // are refused as unsupported.
         return patched(picture24(), 14, {0xFF, 0xFF, 0xFF, 0x7F});
     },
     Kind::StreamRead, ReadError},
    {"cut_in_masks",
     [] {
         // The masks follow the 14 and 40 bytes of the two headers and run from 54 to 66, so a cut
         // at 60 falls inside the second of them.
         return cut(BmpBuilder(2, 2).bitsPerPixel(16).masks(0xF800, 0x07E0, 0x001F).bytes(), 60);
     },
     Kind::StreamRead, ReadError},
    {"cut_in_colour_table_offset_0", [] { return cut(picture8(2, 0), 58); }, Kind::StreamRead,
     ReadError},
    {"cut_in_core_colour_table",
     [] {
         // A 12-byte header is followed by colours of 3 bytes each, so 256 of them run from 26 to
         // 794, and a cut at 300 leaves the table unfinished.
         return cut(BmpBuilder(2, 2)
                        .headerSize(12)
                        .bitsPerPixel(8)
                        .palette(std::vector<uint32_t>(256))
                        .pixelOffsetField(0)
                        .bytes(),
                    300);
     },
     Kind::StreamRead, ReadError},
    {"colour_table_of_305402420_entries_offset_0", [] { return picture8(305402420, 0); },
     Kind::StreamRead, ReadError},
    {"colour_table_of_4294967295_entries_offset_past_end",
     [] { return picture8(0xFFFFFFFF, 0xFFFFFFFF); }, Kind::StreamRead, ReadError},

    {"signature_XM",
     [] {
         return patched(picture24(), 0, {'X', 'M'});
     },
     Kind::Invalid, NotValid},
    {"signature_BA",
     [] {
         // The first letter is right here; both must match.
         return patched(picture24(), 0, {'B', 'A'});
     },
     Kind::Invalid, NotValid},
    {"signature_lower_case",
     [] {
         return patched(picture24(), 0, {'b', 'm'});
     },
     Kind::Invalid, NotValid},
    {"planes_0", [] { return BmpBuilder(2, 2).planes(0).bytes(); }, Kind::Invalid, NotValid},
    {"planes_2", [] { return BmpBuilder(2, 2).planes(2).bytes(); }, Kind::Invalid, NotValid},
    {"planes_30000", [] { return BmpBuilder(2, 2).planes(30000).bytes(); }, Kind::Invalid,
     NotValid},
    {"core_planes_3", [] { return BmpBuilder(2, 2).headerSize(12).planes(3).bytes(); },
     Kind::Invalid, NotValid},

    {"header_size_0",
     [] {
         return patched(picture24(), 14, {0, 0, 0, 0});
     },
     Kind::Unsupported, "Unsupported bitmap header size: 0 bytes"},
    {"header_size_16", [] { return BmpBuilder(2, 2).headerSize(16).bytes(); }, Kind::Unsupported,
     "Unsupported bitmap header size: 16 bytes"},
    {"header_size_39", [] { return BmpBuilder(2, 2).headerSize(39).bytes(); }, Kind::Unsupported,
     "Unsupported bitmap header size: 39 bytes"},
    {"depth_0", [] { return BmpBuilder(2, 2).bitsPerPixel(0).bytes(); }, Kind::Unsupported,
     "Unsupported bitmap depth: 0 bits per pixel"},
    {"depth_2",
     [] {
         // Four colours are all that 2 bits can choose from, so the table is complete and only the
         // depth is left to refuse.
         return BmpBuilder(2, 2).bitsPerPixel(2).palette({0, 1, 2, 3}).bytes();
     },
     Kind::Unsupported, "Unsupported bitmap depth: 2 bits per pixel"},
    {"depth_64", [] { return BmpBuilder(2, 2).bitsPerPixel(64).bytes(); }, Kind::Unsupported,
     "Unsupported bitmap depth: 64 bits per pixel"},
    {"depth_30000", [] { return BmpBuilder(2, 2).bitsPerPixel(30000).bytes(); }, Kind::Unsupported,
     "Unsupported bitmap depth: 30000 bits per pixel"},
    {"core_depth_2", [] { return BmpBuilder(2, 2).headerSize(12).bitsPerPixel(2).bytes(); },
     Kind::Unsupported, "Unsupported bitmap depth: 2 bits per pixel"},
    {"compression_jpeg", [] { return BmpBuilder(2, 2).headerSize(124).compression(4).bytes(); },
     Kind::Unsupported, "Unsupported bitmap compression: JPEG"},
    {"compression_png", [] { return BmpBuilder(2, 2).headerSize(124).compression(5).bytes(); },
     Kind::Unsupported, "Unsupported bitmap compression: PNG"},
    // As such pictures are written: the depth is 0, the compressed stream says it.
    {"compression_jpeg_depth_0",
     [] { return BmpBuilder(2, 2).headerSize(124).bitsPerPixel(0).compression(4).bytes(); },
     Kind::Unsupported, "Unsupported bitmap compression: JPEG"},
    {"compression_png_depth_0",
     [] { return BmpBuilder(2, 2).headerSize(124).bitsPerPixel(0).compression(5).bytes(); },
     Kind::Unsupported, "Unsupported bitmap compression: PNG"},
    {"compression_alpha_bit_fields",
     [] { return BmpBuilder(2, 2).bitsPerPixel(32).compression(6).bytes(); }, Kind::Unsupported,
     "Unsupported bitmap compression: alpha bit fields"},
    {"compression_os2_rle24", [] { return BmpBuilder(2, 2).headerSize(64).compression(4).bytes(); },
     Kind::Unsupported, "Unsupported bitmap compression: RLE24"},
    {"compression_os2_huffman",
     [] { return BmpBuilder(8, 2).headerSize(64).bitsPerPixel(1).compression(3).bytes(); },
     Kind::Unsupported, "Unsupported bitmap compression: Huffman 1D"},
    {"compression_99", [] { return BmpBuilder(2, 2).compression(99).bytes(); }, Kind::Unsupported,
     "Unsupported bitmap compression: type 99"},
    {"bit_fields_at_8bpp",
     [] { return BmpBuilder(2, 2).bitsPerPixel(8).masks(0xE0, 0x1C, 0x03).bytes(); },
     Kind::Unsupported, "Unsupported bitmap: bit fields compression at 8 bits per pixel"},
    {"bit_fields_at_24bpp",
     [] { return BmpBuilder(2, 2).bitsPerPixel(24).masks(0xFF0000, 0xFF00, 0xFF).bytes(); },
     Kind::Unsupported, "Unsupported bitmap: bit fields compression at 24 bits per pixel"},
    {"rle8_at_4bpp", [] { return BmpBuilder(2, 2).bitsPerPixel(4).compression(1).bytes(); },
     Kind::Unsupported, "Unsupported bitmap: RLE8 compression at 4 bits per pixel"},
    {"rle4_at_8bpp", [] { return BmpBuilder(2, 2).bitsPerPixel(8).compression(2).bytes(); },
     Kind::Unsupported, "Unsupported bitmap: RLE4 compression at 8 bits per pixel"},
    {"rle8_at_1bpp", [] { return BmpBuilder(2, 2).bitsPerPixel(1).compression(1).bytes(); },
     Kind::Unsupported, "Unsupported bitmap: RLE8 compression at 1 bit per pixel"},
    // Uncompressed pixels the file cannot hold: refused before they are allocated.
    {"claims_7900_by_7900_in_62_bytes",
     [] {
         // A row of 7900 one-bit pixels takes 988 bytes, already a multiple of 4, and 988 × 7900 =
         // 7805200. In memory the picture would be within the limit, so it is the missing data
         // that refuses it.
         return BmpBuilder(7900, 7900).bitsPerPixel(1).palette({0, 0xFFFFFF}).pixelData({}).bytes();
     },
     Kind::MissingPixels,
     "File holds 0 bytes of pixel data; its header claims 7900 × 7900 pixels, which need "
     "7805200 bytes"},
    {"claims_5963776_by_4_in_259_bytes",
     [] { return BmpBuilder(5963776, 4).pixelData(rising(205)).bytes(); }, Kind::MissingPixels,
     "File holds 205 bytes of pixel data; its header claims 5963776 × 4 pixels, which need "
     "71565312 bytes"},
    {"top_down_claim",
     [] {
         // A negative height marks rows stored from the top. The message gives it without the
         // sign, and the need is 4000 × 4000 × 4 = 64000000 bytes.
         return BmpBuilder(4000, -4000).bitsPerPixel(32).pixelData({1, 2}).bytes();
     },
     Kind::MissingPixels,
     "File holds 2 bytes of pixel data; its header claims 4000 × 4000 pixels, which need "
     "64000000 bytes"},
    {"cut_in_the_middle_row",
     [] { return cut(test::bmp24(5, 3, std::vector<uint32_t>(15)), 54 + 25); }, Kind::MissingPixels,
     "File holds 25 bytes of pixel data; its header claims 5 × 3 pixels, which need 47 bytes"},
    // the last row needs its pixels, if not its padding
    {"one_byte_of_the_last_row_missing",
     [] { return cut(test::bmp24(5, 3, std::vector<uint32_t>(15)), 54 + 46); }, Kind::MissingPixels,
     "File holds 46 bytes of pixel data; its header claims 5 × 3 pixels, which need 47 bytes"},
    {"pixel_offset_at_the_end",
     [] { return withPixelOffset(picture24(), static_cast<uint32_t>(picture24().size())); },
     Kind::MissingPixels,
     "File holds 0 bytes of pixel data; its header claims 3 × 2 pixels, which need 21 bytes"},
    {"core_header_claim",
     [] { return BmpBuilder(65535, 600).headerSize(12).bitsPerPixel(8).pixelData({7}).bytes(); },
     Kind::MissingPixels,
     "File holds 1 byte of pixel data; its header claims 65535 × 600 pixels, which need "
     "39321599 bytes"},

    {"width_negative", [] { return BmpBuilder(-127, 3).bytes(); }, Kind::Unsupported,
     "Invalid picture size: -127 × 3 pixels"},
    {"height_most_negative", [] { return BmpBuilder(5, INT32_MIN).pixelData({}).bytes(); },
     Kind::Unsupported, "Invalid picture size: 5 × 2147483648 pixels"},
    {"width_most_negative", [] { return BmpBuilder(INT32_MIN, 1).pixelData({}).bytes(); },
     Kind::Unsupported, "Invalid picture size: -2147483648 × 1 pixels"},
    {"3000000_by_2000000",
     [] {
         // This picture is both too large and short of data, and the size is what gets reported,
         // so the limit is checked first. The two cases just over the limit, 8192 × 8193 × 4 and
         // 16384 × 8193 × 2, both come to 268468224 bytes against 268435456 allowed; the 24-bit
         // file is measured at the 4 bytes a pixel it would take once loaded.
         return BmpBuilder(3000000, 2000000).pixelData({1, 2, 3}).bytes();
     },
     Kind::Unsupported,
     "Picture is 3000000 × 2000000 pixels; pictures needing more than 256 MiB of memory are not "
     "supported"},
    {"largest_sides",
     [] { return BmpBuilder(INT32_MAX, INT32_MAX).bitsPerPixel(32).pixelData({}).bytes(); },
     Kind::Unsupported,
     "Picture is 2147483647 × 2147483647 pixels; pictures needing more than 256 MiB of memory "
     "are not supported"},
    {"just_over_the_cap_at_32_bits",
     [] { return BmpBuilder(8192, 8193).bitsPerPixel(24).pixelData({}).bytes(); },
     Kind::Unsupported,
     "Picture is 8192 × 8193 pixels; pictures needing more than 256 MiB of memory are not "
     "supported"},
    {"just_over_the_cap_at_16_bits",
     [] { return BmpBuilder(16384, 8193).bitsPerPixel(16).pixelData({}).bytes(); },
     Kind::Unsupported,
     "Picture is 16384 × 8193 pixels; pictures needing more than 256 MiB of memory are not "
     "supported"},
    {"core_65535_by_65535",
     [] { return BmpBuilder(65535, 65535).headerSize(12).pixelData({}).bytes(); },
     Kind::Unsupported,
     "Picture is 65535 × 65535 pixels; pictures needing more than 256 MiB of memory are not "
     "supported"},
};

class RefusedBmp : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedBmp, GivesItsMessageAndChangesNothing) {
    const Refusal& r = GetParam();
    const std::vector<uint8_t> file = r.file();
    Bitmap b = sentinel();
    // Started after the file and the sentinel exist, so that only what the load itself allocates
    // is measured.
    test::AllocationWatch watch;
    // Handlers are tried from the top, so an error class has to come before any class it derives
    // from. An exception that fits none of them leaves the test and fails it.
    try {
        b.loadFromBytes(file.data(), file.size());
        ADD_FAILURE() << "loaded a " << b.width() << " × " << b.height() << " picture";
    } catch (const InvalidGraphicError& e) {
        EXPECT_EQ(r.kind, Kind::Invalid);
        EXPECT_EQ(e.what(), r.message);
    } catch (const MissingPixelDataError& e) {
        EXPECT_EQ(r.kind, Kind::MissingPixels);
        EXPECT_EQ(e.what(), r.message);
    } catch (const StreamReadError& e) {
        EXPECT_EQ(r.kind, Kind::StreamRead);
        EXPECT_EQ(e.what(), r.message);
    } catch (const UnsupportedGraphicError& e) {
        EXPECT_EQ(r.kind, Kind::Unsupported);
        EXPECT_EQ(e.what(), r.message);
    }
    // refused before the pixels were allocated
    EXPECT_LT(watch.peakGrowth(), size_t{1} << 20);
    expectSentinel(b);
}

INSTANTIATE_TEST_SUITE_P(Errors, RefusedBmp, testing::ValuesIn(Refusals),
                         [](const testing::TestParamInfo<Refusal>& info) {
                             return info.param.name;
                         });

TEST(BmpReader, AFileThatCannotBeOpenedIsNamed) {
    test::TempDir dir;
    // The missing file is reported by name alone, while the folder, which does exist, is reported
    // with the reason it cannot be read as a picture.
    const std::pair<std::string, std::string> cases[] = {
        {dir.file("missing.bmp"), "Cannot open file " + dir.file("missing.bmp")},
        {dir.path(), "Cannot open file " + dir.path() + ": not a regular file"},
    };
    for (const auto& [path, message] : cases) {
        Bitmap b = sentinel();
        try {
            b.loadFromFile(path);
            ADD_FAILURE() << path;
        } catch (const FileOpenError& e) {
            EXPECT_EQ(e.what(), message);
        }
        expectSentinel(b);
    }
}

// --- The offset field ----------------------------------------------------------------------

// With a plausible offset a colour table cut short ends there: its missing entries are black,
// and the pixels are not shifted into the table.
TEST(BmpReader, AColourTableCutByThePixelOffsetEndsThere) {
    // The header claims 200 colours but only two are there: 0xF80000 drops to 0x7C00 and 0x00F800
    // to 0x03E0. Indexes 2 and 199 are within the claim but beyond the table, so both give 0.
    // Reading all 800 claimed bytes would take the pixels for colours.
    const std::vector<uint8_t> file = BmpBuilder(4, 1)
                                          .bitsPerPixel(8)
                                          .palette({0xF80000, 0x00F800})
                                          .coloursUsed(200)
                                          .pixels({0, 1, 2, 199})
                                          .bytes();
    Bitmap b = load(file);
    b.setPixelFormat(PixelFormat::Pf15Bit);
    EXPECT_EQ(test::words15(b), (std::vector<uint16_t>{0x7C00, 0x03E0, 0, 0}));
}

// The same table with an implausible offset must be whole: cut inside, it is a read error.
TEST(BmpReader, AColourTableCutWithoutAPlausibleOffsetIsAReadError) {
    // Offsets 0 and 20 point into the headers and 0xFFFFFFFF past the end, so none of them can say
    // where the table stops. The claim of 200 colours then stands, and its 800 bytes are more than
    // the file has.
    for (uint32_t offset : {0u, 20u, 0xFFFFFFFFu}) {
        const std::vector<uint8_t> file = BmpBuilder(4, 1)
                                              .bitsPerPixel(8)
                                              .palette({0xF80000, 0x00F800})
                                              .coloursUsed(200)
                                              .pixelOffsetField(offset)
                                              .pixels({0, 1, 2, 199})
                                              .bytes();
        EXPECT_THROW(load(file), StreamReadError) << offset;
    }
}

// --- Run-length data that runs wild --------------------------------------------------------

struct RleCase {
    std::string name;
    // Chooses RLE4 with 4-bit pixels when true, and RLE8 with 8-bit pixels when false.
    bool four;
    // Only the compressed stream. It paints from the bottom row up, so what comes first here
    // stands last in expected.
    std::vector<uint8_t> data;
    std::vector<uint32_t> expected; // palette indexes, rows from the top; 99 is black
};

std::ostream& operator<<(std::ostream& os, const RleCase& c) {
    return os << c.name;
}

class RleEdges : public testing::TestWithParam<RleCase> {};

TEST_P(RleEdges, ClipsAtTheEdgesAndStopsAtTheEnd) {
    const RleCase& c = GetParam();
    // Index 0 is not quite black: 0x000008 drops to the word 1. A picture wrongly filled with
    // index 0 therefore differs from one whose unpainted pixels are 0.
    const std::vector<uint32_t> colours = {0x000008, 0x0000F8, 0x00F800, 0xF80000};
    const std::vector<uint8_t> file = BmpBuilder(3, 2)
                                          .bitsPerPixel(c.four ? 4 : 8)
                                          .compression(c.four ? test::BmpRle4 : test::BmpRle8)
                                          .palette(colours)
                                          .pixelData(c.data)
                                          .bytes();
    Bitmap b = load(file);
    b.setPixelFormat(PixelFormat::Pf15Bit);
    std::vector<uint16_t> expected;
    // 99 is no index into the four colours, so it has to become 0 before the lookup.
    for (uint32_t i : c.expected)
        expected.push_back(i == 99 ? 0 : test::drop555(colours[i]));
    EXPECT_EQ(test::words15(b), expected);
}

// In the first case 200, 1 paints the three pixels of the bottom row with index 1, and the other
// 197 are dropped, not carried into the next row. Then 0, 0 ends the row and 2, 2 paints two
// pixels above it, which gives 2 2 99 over 1 1 1. The delta 0, 2, 0, 200 moves 200 rows up, so the
// run after it paints nothing. In RLE4 a run alternates two indexes: 9, 0x12 gives 1 2 1, and 3,
// 0xF1 gives 15 1 15, where 15 is past the table and black.
INSTANTIATE_TEST_SUITE_P(
    Cases, RleEdges,
    testing::Values(
        RleCase{"run_past_the_row_is_cut", false, {200, 1, 0, 0, 2, 2}, {2, 2, 99, 1, 1, 1}},
        RleCase{"literal_past_the_row_is_cut",
                false,
                {0, 5, 3, 2, 1, 3, 2, 0, 0, 1},
                {99, 99, 99, 3, 2, 1}},
        RleCase{"rows_past_the_top_are_dropped",
                false,
                {3, 1, 0, 0, 3, 2, 0, 0, 3, 3, 0, 0, 3, 3},
                {2, 2, 2, 1, 1, 1}},
        RleCase{
            "delta_past_the_top_ends_it", false, {0, 2, 0, 200, 3, 3}, {99, 99, 99, 99, 99, 99}},
        RleCase{"data_ending_mid_pair", false, {2, 1, 3}, {99, 99, 99, 1, 1, 99}},
        RleCase{"data_ending_in_a_literal", false, {0, 3, 1, 2}, {99, 99, 99, 1, 2, 99}},
        RleCase{"data_ending_in_a_delta", false, {1, 1, 0, 2, 1}, {99, 99, 99, 1, 99, 99}},
        RleCase{"nothing_after_end_of_picture", false, {1, 1, 0, 1, 3, 2}, {99, 99, 99, 1, 99, 99}},
        RleCase{"rle4_run_past_the_row", true, {9, 0x12, 0, 0, 3, 0x33}, {3, 3, 3, 1, 2, 1}},
        RleCase{"rle4_literal_past_the_row", true, {0, 6, 0x12, 0x31, 0x23}, {99, 99, 99, 1, 2, 3}},
        RleCase{"rle4_index_past_the_table_is_black", true, {3, 0xF1}, {99, 99, 99, 99, 1, 99}}),
    [](const testing::TestParamInfo<RleCase>& info) { return info.param.name; });

// --- Writing -------------------------------------------------------------------------------

TEST(BmpWriter, AnEmptyPictureIsAnEmptyFile) {
    // One side of 0 is enough, even when the other is 5.
    for (auto [w, h] : {std::pair{0, 0}, std::pair{0, 5}, std::pair{5, 0}}) {
        Bitmap b;
        b.setSize(w, h);
        EXPECT_TRUE(b.saveToBytes().empty());
        test::TempDir dir;
        const std::string path = dir.file("empty.bmp");
        // The file has contents beforehand, so finding it empty shows that saving replaced it and
        // did not merely skip the write.
        test::writeBytes(path, {1, 2, 3});
        b.saveToFile(path);
        EXPECT_TRUE(test::readBytes(path).empty());
    }
}

// Random pictures from 1 × 1 up, each width's padding included, come back word for word.
TEST(BmpWriter, SavedPicturesLoadBackUnchanged) {
    // The fixed seed gives the same pictures on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    // A row has 2 bytes a pixel and is filled to a multiple of 4, so odd widths have 2 fill bytes
    // and even ones none. Heights above 1 show whether the next row is found after the fill.
    for (int w : {1, 2, 3, 4, 5, 17, 255})
        for (int h : {1, 2, 9}) {
            Bitmap b;
            b.setSize(w, h);
            // The cast keeps the low 16 bits of each number, bit 15 included, so that bit must
            // survive the file as well.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    b.scanLine15(y)[x] = static_cast<uint16_t>(rng());
            const std::vector<uint8_t> bytes = b.saveToBytes();
            const Bitmap back = load(bytes);
            ASSERT_EQ(back.pixelFormat(), PixelFormat::Pf15Bit);
            ASSERT_EQ(back.width(), w);
            ASSERT_EQ(back.height(), h);
            EXPECT_EQ(test::words15(back), test::words15(b)) << w << " x " << h;
        }
}

TEST(BmpWriter, FillBytesAreZero) {
    Bitmap b;
    b.setSize(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            b.scanLine15(y)[x] = 0xFFFF;
    // Three pixels take 6 bytes, filled to 8, so two rows make 16 bytes after the 54 of the
    // headers, with the fill at bytes 6 and 7 of each row. All pixels are 0xFFFF, so a pixel byte
    // in the wrong place could not pass for fill.
    const std::vector<uint8_t> bytes = b.saveToBytes();
    ASSERT_EQ(bytes.size(), 54u + 16u);
    for (size_t row = 0; row < 2; ++row) {
        EXPECT_EQ(bytes[54 + row * 8 + 6], 0);
        EXPECT_EQ(bytes[54 + row * 8 + 7], 0);
    }
}

TEST(BmpWriter, A32BitPictureIsReducedOnTheWay) {
    Bitmap b;
    b.setPixelFormat(PixelFormat::Pf32Bit);
    b.setSize(2, 1);
    // 0xF8 keeps all five of its upper bits, while each 0x07 lies wholly in the three bits that
    // are dropped, so the word is 31 << 10 = 0x7C00.
    b.scanLine32(0)[0] = 0x00F80707;
    b.scanLine32(0)[1] = 0x00123456;
    const Bitmap back = load(b.saveToBytes());
    EXPECT_EQ(test::words15(back), (std::vector<uint16_t>{0x7C00, test::drop555(0x123456)}));
    EXPECT_EQ(b.pixelFormat(), PixelFormat::Pf32Bit) << "saving leaves the picture as it is";
}

TEST(BmpWriter, SaveToFileWritesTheSameBytes) {
    Bitmap b;
    b.setSize(5, 3);
    b.scanLine15(1)[2] = 0x8001;
    test::TempDir dir;
    const std::string path = dir.file("glyph.bmp");
    b.saveToFile(path);
    EXPECT_EQ(test::readBytes(path), b.saveToBytes());
    // The picture must be the only entry, so a helper file used while saving may not stay behind.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"glyph.bmp"});
}

TEST(BmpWriter, AFileThatCannotBeCreatedIsNamedAndNothingIsLeft) {
    test::TempDir dir;
    Bitmap b;
    b.setSize(2, 2);
    // Three folders on this path do not exist. The message must name the picture's whole path, and
    // the empty listing at the end shows that saving made none of the folders.
    const std::string path = dir.file("no/such/folder/x.bmp");
    try {
        b.saveToFile(path);
        ADD_FAILURE();
    } catch (const FileCreateError& e) {
        EXPECT_EQ(e.what(), "Cannot create file " + path + ": " + test::missingFolderReason());
    }
    EXPECT_TRUE(dir.entries().empty());
}

TEST(BmpWriter, AFailedWriteLeavesTheOldFile) {
    SKIP_ON_WINDOWS("a file-size limit stands in for the full disk");
    test::TempDir dir;
    const std::string path = dir.file("old.bmp");
    test::writeBytes(path, {1, 2, 3});
    // The outcome comes back as text, so a save that wrongly succeeds returns "saved" and fails
    // the comparison below.
    const std::string error = test::runWithFileSizeLimit(4096, [&] {
        try {
            Bitmap b;
            // A row of 510 bytes is filled to 512, so the file would take 512 × 255 + 54 = 130614
            // bytes, far beyond the limit of 4096.
            b.setSize(255, 255);
            b.saveToFile(path);
            return std::string("saved");
        } catch (const FileWriteError& e) {
            return std::string(e.what());
        }
    });
    EXPECT_EQ(error, "Cannot write file " + path + ": File too large");
    // The old three bytes must still be there, so the new picture may not be written straight over
    // them, and the listing shows that no half-written file is left beside the old one.
    EXPECT_EQ(test::readBytes(path), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"old.bmp"});
}

} // namespace
} // namespace glyvern
