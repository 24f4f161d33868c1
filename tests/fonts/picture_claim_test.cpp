// Pictures whose headers claim far more than their files hold, through each way a picture
// comes in: refused from the header, before memory is taken for the pixels.
#include "fonts/glyph_bitmap.h"
#include "fonts/glyph_sheet.h"
#include "platform/alloc_counter.h"
#include "platform/bitmap.h"
#include "platform/errors.h"
#include "platform/png_fixtures.h"
#include "support/bmp_fixtures.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace glyvern {
namespace {

using test::BmpBuilder;

// What a refused load may take: the file's read buffer, libspng's context and the exception.
constexpr size_t HeaderOnly = size_t{1} << 20;

struct Claim {
    const char* name;
    int width;
    int height;
    std::function<std::vector<uint8_t>()> file;
    const char* fileName;
    // What a plain picture load says; empty when it takes the picture (compressed, and within
    // the pixel cap).
    std::string plainLoad;
};

void PrintTo(const Claim& c, std::ostream* os) {
    *os << c.name;
}

std::vector<uint8_t> tinyPng() {
    Bitmap b;
    b.setSize(2, 2);
    return b.saveToBytes(PictureFormat::Png);
}

const Claim Claims[] = {
    {"bmp_7900_by_7900_in_62_bytes", 7900, 7900,
     [] {
         return BmpBuilder(7900, 7900).bitsPerPixel(1).palette({0, 0xFFFFFF}).pixelData({}).bytes();
     },
     "claim.bmp",
     "File holds 0 bytes of pixel data; its header claims 7900 × 7900 pixels, which need "
     "7805200 bytes"},
    {"bmp_5963776_by_4_in_259_bytes", 5963776, 4,
     [] { return BmpBuilder(5963776, 4).pixelData(std::vector<uint8_t>(205, 0x5A)).bytes(); },
     "claim.bmp",
     "File holds 205 bytes of pixel data; its header claims 5963776 × 4 pixels, which need "
     "71565312 bytes"},
    {"rle8_7900_by_7900", 7900, 7900,
     [] {
         return BmpBuilder(7900, 7900)
             .bitsPerPixel(8)
             .compression(test::BmpRle8)
             .palette({0, 0xFFFFFF})
             .pixelData({4, 1, 0, 1})
             .bytes();
     },
     "claim.bmp", ""},
    {"png_7900_by_7900", 7900, 7900, [] { return test::withPngSides(tinyPng(), 7900, 7900); },
     "claim.png", ""},
    {"png_60000_by_60000", 60000, 60000, [] { return test::withPngSides(tinyPng(), 60000, 60000); },
     "claim.png",
     "Picture is 60000 × 60000 pixels; pictures needing more than 256 MiB of memory are not "
     "supported"},
};

std::string sheetRefusal(const Claim& c) {
    return "Picture is " + std::to_string(c.width) + " × " + std::to_string(c.height) +
           " pixels; a sheet can be at most 4096 × 3584 (16 columns × 14 rows of cells of at "
           "most 256 × 256)";
}

std::string glyphRefusal(const Claim& c) {
    return "Picture is " + std::to_string(c.width) + " × " + std::to_string(c.height) +
           " pixels; a glyph can be at most 255 × 255";
}

// Loads path one way, expecting message, within the memory a header takes; the bitmap stays.
void expectRefused(const std::function<void(Bitmap&)>& load, const std::string& message) {
    Bitmap b;
    b.setSize(2, 1);
    test::AllocationWatch watch;
    try {
        load(b);
        ADD_FAILURE() << "loaded a " << b.width() << " × " << b.height() << " picture";
    } catch (const Error& e) {
        EXPECT_EQ(e.what(), message);
    }
    EXPECT_LT(watch.peakGrowth(), HeaderOnly);
    EXPECT_EQ(b.width(), 2);
}

class HugeClaim : public testing::TestWithParam<Claim> {
protected:
    void SetUp() override { test::writeBytes(path, GetParam().file()); }
    test::TempDir dir;
    const std::string path = dir.file(GetParam().fileName);
};

TEST_P(HugeClaim, IsRefusedFromItsHeaderBySheetImport) {
    expectRefused([this](Bitmap& b) { LoadSheetPicture(path, b); }, sheetRefusal(GetParam()));
}

TEST_P(HugeClaim, IsRefusedFromItsHeaderByGlyphImport) {
    expectRefused([this](Bitmap& b) { LoadGlyphPicture(path, b); }, glyphRefusal(GetParam()));
}

std::string claimName(const testing::TestParamInfo<Claim>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Claims, HugeClaim, testing::ValuesIn(Claims), claimName);

// A plain load has no use to bound it: it refuses what the file cannot hold, and what the
// pixel cap does not take.
class HugeClaimPlainLoad : public HugeClaim {};

TEST_P(HugeClaimPlainLoad, IsRefusedFromItsHeader) {
    expectRefused([this](Bitmap& b) { b.loadFromFile(path); }, GetParam().plainLoad);
}

std::vector<Claim> refusedByAPlainLoad() {
    std::vector<Claim> claims;
    for (const Claim& c : Claims)
        if (!c.plainLoad.empty())
            claims.push_back(c);
    return claims;
}

INSTANTIATE_TEST_SUITE_P(Claims, HugeClaimPlainLoad, testing::ValuesIn(refusedByAPlainLoad()),
                         claimName);

// The largest sheet loads, taking no more than its pixels; one pixel more either way is
// refused from the header.
TEST(SheetPicture, TheLargestSheetLoadsAndALargerOneIsRefused) {
    test::TempDir dir;
    const auto oneBit = [&dir](int width, int height) {
        const size_t stride = (static_cast<size_t>(width) + 31) / 32 * 4;
        const std::string path = dir.file(std::to_string(width) + "x" + std::to_string(height));
        test::writeBytes(path, BmpBuilder(width, height)
                                   .bitsPerPixel(1)
                                   .palette({0, 0xFFFFFF})
                                   .pixelData(std::vector<uint8_t>(stride * height, 0xFF))
                                   .bytes());
        return path;
    };
    const std::string largest = oneBit(4096, 3584);
    Bitmap sheet;
    test::AllocationWatch watch;
    LoadSheetPicture(largest, sheet);
    EXPECT_LE(watch.peakGrowth(), size_t{4096} * 3584 * 4 + HeaderOnly);
    EXPECT_EQ(sheet.width(), 4096);
    EXPECT_EQ(sheet.height(), 3584);

    for (auto [width, height] : {std::pair{4097, 14}, std::pair{16, 3585}}) {
        Claim c{"", width, height, {}, "", ""};
        const std::string path = oneBit(width, height);
        expectRefused([&path](Bitmap& b) { LoadSheetPicture(path, b); }, sheetRefusal(c));
    }
}

} // namespace
} // namespace glyvern
