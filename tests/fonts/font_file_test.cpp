#include "fonts/font_file.h"

#include "platform/byte_source.h"
#include "platform/errors.h"
#include "support/child_process.h"
#include "support/font_fixtures.h"
#include "support/system_errors.h"
#include "support/system_skips.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <thread>

namespace glyvern {
namespace {

using test::FontFileBuilder;
using test::TempDir;

constexpr size_t HeadsOnlySize = SetCount * (1 + CharacterCount * 3);

// Every glyph must hold exactly Width × Height words, whatever the file held.
void expectConsistent(const TFontSets& sets) {
    for (const auto& set : sets) {
        ASSERT_TRUE(set);
        for (const TCharacter& c : set->Characters)
            ASSERT_EQ(c.Pixels.size(), pixelCount(c));
    }
}

std::vector<uint8_t> loadAndSave(const TempDir& dir, const std::vector<uint8_t>& bytes) {
    const std::string in = dir.file("in.mul");
    const std::string out = dir.file("out.mul");
    test::writeBytes(in, bytes);
    TFontSets sets;
    ReadFontFile(in, sets);
    expectConsistent(sets);
    WriteFontFile(out, sets);
    return test::readBytes(out);
}

// A file whose every 37th glyph is 255 × 255 (more pixels than a 16-bit byte count holds), the
// others random up to 40 × 40.
std::vector<uint8_t> fileWithLargestGlyphs() {
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> side(0, 40);
    FontFileBuilder file;
    for (int s = 0; s < SetCount; ++s) {
        file.header(static_cast<uint8_t>(s * 17));
        for (int i = 0; i < CharacterCount; ++i) {
            const bool big = (s * CharacterCount + i) % 37 == 0;
            const auto w = static_cast<uint8_t>(big ? 255 : side(rng));
            const auto h = static_cast<uint8_t>(big ? 255 : side(rng));
            file.glyph(w, h, static_cast<uint8_t>(i), test::randomPixels(rng, size_t{w} * h));
        }
    }
    return file.bytes();
}

// Glyphs with no pixels for one side 0 (0 × 200, 200 × 0) between 255 × 255 ones, and glyphs
// of the size read straight into the glyph (128 × 64, 16,384 bytes) and just under (63 × 130).
// 5.5 MB: files cut in its first part are read as small files are, the others as large ones.
std::vector<uint8_t> fileWithEdgeSizes() {
    std::mt19937 rng(31);
    FontFileBuilder file;
    const std::pair<int, int> sides[] = {{0, 200},   {255, 255}, {200, 0},  {255, 255},
                                         {128, 64},  {63, 130},  {1, 1},    {0, 0},
                                         {255, 255}, {3, 2},     {255, 255}};
    for (int s = 0; s < SetCount; ++s) {
        file.header(static_cast<uint8_t>(s));
        for (int i = 0; i < CharacterCount; ++i) {
            const auto [w, h] = i < 11 ? sides[i] : std::pair<int, int>{i % 5, i % 3};
            file.glyph(static_cast<uint8_t>(w), static_cast<uint8_t>(h), static_cast<uint8_t>(i),
                       test::randomPixels(rng, size_t(w) * h));
        }
    }
    return file.bytes();
}

// One whole set of the largest glyphs, 224 × 255 × 255, then nine sets of heads only.
std::vector<uint8_t> fileWithALargestSet() {
    std::mt19937 rng(41);
    FontFileBuilder file;
    file.header(0x5A);
    for (int i = 0; i < CharacterCount; ++i)
        file.glyph(255, 255, static_cast<uint8_t>(i), test::randomPixels(rng, 255 * 255));
    for (int s = 1; s < SetCount; ++s) {
        file.header(static_cast<uint8_t>(s));
        for (int i = 0; i < CharacterCount; ++i)
            file.emptyGlyph(static_cast<uint8_t>(i));
    }
    return file.bytes();
}

struct RoundTripCase {
    const char* name;
    std::vector<uint8_t> (*make)();
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

class FontFileRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(FontFileRoundTrip, LoadAndSaveReproducesEveryByte) {
    TempDir dir;
    const std::vector<uint8_t> original = GetParam().make();
    EXPECT_EQ(loadAndSave(dir, original), original);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FontFileRoundTrip,
    testing::Values(RoundTripCase{"Random", [] { return test::randomFontFile(7, 40); }},
                    RoundTripCase{"LargestGlyphs", fileWithLargestGlyphs},
                    RoundTripCase{"HeadsOnly", test::headsOnlyFontFile},
                    RoundTripCase{"EdgeSizes", fileWithEdgeSizes},
                    RoundTripCase{"LargestSet", fileWithALargestSet},
                    RoundTripCase{"Uniform100", [] { return test::uniformFontFile(9, 100); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FontFileRead, FieldsLandInTheirPlaces) {
    FontFileBuilder file;
    file.header(0xA5)
        .glyph(2, 1, 0xEE, {0x8001, 0x7FFF})
        .glyph(255, 255, 3, std::vector<uint16_t>(255 * 255, 0x1234));
    file.glyph(1, 1, 0x5A, {0xBEEF});
    const TFontSets sets = test::setsFromBytes(file.bytes());
    const TCharacterSet& set = *sets[0];
    EXPECT_EQ(set.Header, 0xA5);
    EXPECT_EQ(set.Characters[0].Width, 2);
    EXPECT_EQ(set.Characters[0].Height, 1);
    EXPECT_EQ(set.Characters[0].Extra, 0xEE);
    EXPECT_EQ(set.Characters[0].Pixels, (std::vector<uint16_t>{0x8001, 0x7FFF}));
    EXPECT_EQ(set.Characters[1].Pixels.size(), 255u * 255u);
    // The glyph after a 255 × 255 one is found at its true place.
    EXPECT_EQ(set.Characters[2].Width, 1);
    EXPECT_EQ(set.Characters[2].Extra, 0x5A);
    EXPECT_EQ(set.Characters[2].Pixels, std::vector<uint16_t>{0xBEEF});
}

TEST(FontFileRead, EmptyFileGivesTenAllZeroSetsAndSavesAsHeadsOnly) {
    TempDir dir;
    const std::vector<uint8_t> saved = loadAndSave(dir, {});
    EXPECT_EQ(saved, test::headsOnlyFontFile());
    EXPECT_EQ(saved.size(), HeadsOnlySize);
}

TEST(FontFileRead, FileCutInsidePixelsKeepsTheCutGlyphsSize) {
    FontFileBuilder file;
    file.header(9).glyph(1, 1, 1, {0x0101}).glyph(3, 2, 7, {1, 2, 3, 4, 5, 6});
    std::vector<uint8_t> bytes = file.bytes();
    bytes.resize(bytes.size() - 5); // two and a half pixels of the second glyph are lost
    const TFontSets sets = test::setsFromBytes(bytes);
    expectConsistent(sets);
    const TCharacter& cut = sets[0]->Characters[1];
    EXPECT_EQ(cut.Width, 3);
    EXPECT_EQ(cut.Height, 2);
    EXPECT_EQ(cut.Extra, 7);
    EXPECT_EQ(cut.Pixels[0], 1);
    EXPECT_EQ(cut.Pixels[2], 3);
    EXPECT_EQ(cut.Pixels[4], 0);
    EXPECT_EQ(cut.Pixels[5], 0);
    for (int i = 2; i < CharacterCount; ++i)
        EXPECT_EQ(pixelCount(sets[0]->Characters[i]), 0u) << i;
    for (int s = 1; s < SetCount; ++s)
        EXPECT_EQ(sets[s]->Header, 0);
}

// A file cut anywhere loads as what it holds with zeros for what is missing: a save of it writes
// the bytes it held, then zeros to the size its sets need. The cuts fall where the reader works
// differently: inside a large glyph read straight into its buffer (at an odd byte too), just
// after one (inside the few bytes read along with it), inside a small glyph read through the
// buffer, and in heads.
struct CutCase {
    const char* name;
    size_t (*cut)(const std::vector<uint8_t>& whole); // the bytes kept
};

void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.name;
}

// Where glyph index of set 0 of fileWithEdgeSizes() begins: 1 + the blocks before it.
size_t glyphStart(const std::vector<uint8_t>& whole, int index) {
    size_t at = 1;
    for (int i = 0; i < index; ++i)
        at += 3 + size_t{whole[at]} * whole[at + 1] * 2;
    return at;
}

class FontFileCut : public testing::TestWithParam<CutCase> {};

TEST_P(FontFileCut, LoadsWhatItHoldsAndSavesItWithZerosAfter) {
    const std::vector<uint8_t> whole = fileWithEdgeSizes();
    const size_t kept = GetParam().cut(whole);
    ASSERT_LT(kept, whole.size());
    const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(kept));
    TempDir dir;
    test::writeBytes(dir.file("cut.mul"), cut);
    TFontSets sets;
    const FontFileExtent extent = ReadFontFile(dir.file("cut.mul"), sets);
    expectConsistent(sets);
    WriteFontFile(dir.file("saved.mul"), sets);
    const std::vector<uint8_t> saved = test::readBytes(dir.file("saved.mul"));

    EXPECT_EQ(saved.size(), extent.setsSize);
    ASSERT_GE(saved.size(), cut.size());
    EXPECT_TRUE(std::equal(cut.begin(), cut.end(), saved.begin()));
    const auto firstNonZero = std::find_if(saved.begin() + static_cast<long>(cut.size()),
                                           saved.end(), [](uint8_t b) { return b != 0; });
    EXPECT_EQ(firstNonZero, saved.end())
        << "byte " << (firstNonZero - saved.begin()) << " after the cut is not zero";
    // The same as from the bytes in memory, read without the file's block reads.
    EXPECT_EQ(FontFileBytes(sets), FontFileBytes(test::setsFromBytes(cut)));
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, FontFileCut,
    testing::Values(
        CutCase{"InsideALargeGlyph", [](const auto& w) { return glyphStart(w, 1) + 3 + 70000; }},
        CutCase{"AtAnOddByteOfALargeGlyph",
                [](const auto& w) { return glyphStart(w, 3) + 3 + 130049; }},
        CutCase{"AfterALargeGlyphsPixels", [](const auto& w) { return glyphStart(w, 2); }},
        CutCase{"InsideTheHeadAfterALargeGlyph",
                [](const auto& w) { return glyphStart(w, 2) + 1; }},
        CutCase{"InsideTheHeadAfterALargeGlyphLater",
                [](const auto& w) { return glyphStart(w, 4) + 2; }},
        CutCase{"InsideAGlyphJustUnderTheDirectSize",
                [](const auto& w) { return glyphStart(w, 5) + 3 + 9000; }},
        CutCase{"InsideASmallGlyph", [](const auto& w) { return glyphStart(w, 9) + 3 + 5; }},
        CutCase{"InsideALargeGlyphOfTheLastSet", [](const auto& w) { return w.size() - 300000; }},
        CutCase{"LastByteMissing", [](const auto& w) { return w.size() - 1; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The glyphs' buffers of a file share one block of memory; each is still a buffer of its own:
// moved out, copied, grown and freed in any order and on another thread, the rest unharmed.
TEST(FontFileRead, GlyphsReadFromAFileOutliveTheirSetsAndChangeAsAnyOther) {
    TempDir dir;
    const std::vector<uint8_t> bytes = fileWithALargestSet();
    test::writeBytes(dir.file("f.mul"), bytes);
    const TFontSets expected = test::setsFromBytes(bytes);
    const PixelWords& glyph5 = expected[0]->Characters[5].Pixels;

    TFontSets sets;
    ReadFontFile(dir.file("f.mul"), sets);
    PixelWords moved = std::move(sets[0]->Characters[5].Pixels);
    const TCharacter copied = sets[0]->Characters[6];
    sets[0]->Characters[7].Pixels[100] ^= 0x7FFF;         // changed where it lies
    sets[0]->Characters[8].Pixels.resize(100000, 0x1234); // moved to a buffer of its own
    TFontSets again;
    ReadFontFile(dir.file("f.mul"), again);
    std::thread([&] { sets = {}; }).join();

    EXPECT_EQ(moved, glyph5);
    EXPECT_EQ(copied.Pixels, expected[0]->Characters[6].Pixels);
    moved.resize(moved.size() + 1, 7);
    EXPECT_TRUE(std::equal(glyph5.begin(), glyph5.end(), moved.begin()));
    EXPECT_EQ(moved.back(), 7);
    EXPECT_EQ(FontFileBytes(again), bytes);
    again = {};
    EXPECT_EQ(moved.size(), glyph5.size() + 1);
}

TEST(FontFileRead, FileCutBetweenWidthAndHeightLeavesHeightZero) {
    FontFileBuilder file;
    file.header(1).raw({12});
    const TFontSets sets = test::setsFromBytes(file.bytes());
    EXPECT_EQ(sets[0]->Characters[0].Width, 12);
    EXPECT_EQ(sets[0]->Characters[0].Height, 0);
    EXPECT_TRUE(sets[0]->Characters[0].Pixels.empty());
}

TEST(FontFileRead, TrailingBytesAreDroppedBySave) {
    TempDir dir;
    const std::vector<uint8_t> original = test::randomFontFile(3, 12);
    std::vector<uint8_t> padded = original;
    padded.insert(padded.end(), {1, 2, 3, 4, 5});
    EXPECT_EQ(loadAndSave(dir, padded), original);
}

TEST(FontFileRead, ForeignFileLoadsAsHeadsAndPixels) {
    TempDir dir;
    std::vector<uint8_t> picture = {'B', 'M', 0x36, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0, 40, 0};
    std::mt19937 rng(5);
    for (int i = 0; i < 5000; ++i)
        picture.push_back(static_cast<uint8_t>(rng()));
    const TFontSets sets = test::setsFromBytes(picture);
    expectConsistent(sets);
    EXPECT_EQ(sets[0]->Header, 'B');
    EXPECT_EQ(sets[0]->Characters[0].Width, 'M');
    EXPECT_EQ(sets[0]->Characters[0].Height, 0x36);
    // What it holds is saved back as the layout says: the original up to where it ended.
    const std::vector<uint8_t> saved = loadAndSave(dir, picture);
    EXPECT_TRUE(std::equal(saved.begin(), saved.begin() + 16, picture.begin()));
}

TEST(FontFileRead, MissingFileOrFolderCannotBeOpened) {
    TempDir dir;
    const std::pair<std::string, std::string> cases[] = {
        {dir.file("missing.mul"), ""},
        {dir.path(), ": not a regular file"},
    };
    for (const auto& [path, reason] : cases) {
        TFontSets sets;
        try {
            ReadFontFile(path, sets);
            ADD_FAILURE() << "no error for " << path;
        } catch (const FileOpenError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot open file " + path + reason);
        }
        EXPECT_FALSE(sets[0]);
    }
}

// How much of its sets a file holds, as both readers tell it. Heads-only sets are 673 bytes
// each, so a cut's place is plain to see.
struct ExtentCase {
    const char* name;
    std::vector<uint8_t> bytes;
    uint64_t setsSize;
    int wholeSets;
    bool fontFile;
};

void PrintTo(const ExtentCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr size_t HeadsOnlySetSize = 1 + CharacterCount * 3;

std::vector<uint8_t> headsOnlyCutTo(size_t size) {
    std::vector<uint8_t> bytes = test::headsOnlyFontFile();
    bytes.resize(size);
    return bytes;
}

std::vector<uint8_t> withTrailingBytes() {
    std::vector<uint8_t> bytes = test::headsOnlyFontFile();
    bytes.insert(bytes.end(), {1, 2, 3});
    return bytes;
}

// A 3 × 2 glyph cut after one of its pixels: 6 bytes of a block of 15.
std::vector<uint8_t> cutInsideFirstGlyph() {
    std::vector<uint8_t> bytes =
        FontFileBuilder().header(7).glyph(3, 2, 0, {1, 2, 3, 4, 5, 6}).bytes();
    bytes.resize(1 + 3 + 2);
    return bytes;
}

// The start of a PNG picture: its first glyph would be 'P' × 'N' (80 × 78) pixels.
std::vector<uint8_t> pictureStart() {
    return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
}

const ExtentCase ExtentCases[] = {
    {"Whole", test::headsOnlyFontFile(), HeadsOnlySize, SetCount, true},
    {"TrailingBytes", withTrailingBytes(), HeadsOnlySize, SetCount, true},
    {"LastByteMissing", headsOnlyCutTo(HeadsOnlySize - 1), HeadsOnlySize, SetCount - 1, true},
    {"EndsWithSetTwo", headsOnlyCutTo(3 * HeadsOnlySetSize), HeadsOnlySize, 3, true},
    {"EndsOneByteShortOfSetTwo", headsOnlyCutTo(3 * HeadsOnlySetSize - 1), HeadsOnlySize, 2, true},
    {"EndsWithSetZero", headsOnlyCutTo(HeadsOnlySetSize), HeadsOnlySize, 1, true},
    {"EndsInsideSetZero", headsOnlyCutTo(HeadsOnlySetSize - 1), HeadsOnlySize, 0, false},
    {"CutInsideTheFirstGlyph", cutInsideFirstGlyph(), HeadsOnlySize + 12, 0, false},
    {"Picture", pictureStart(), HeadsOnlySize + 80 * 78 * 2, 0, false},
    {"Empty", {}, HeadsOnlySize, 0, false},
};

class FontFileExtentOf : public testing::TestWithParam<ExtentCase> {};

TEST_P(FontFileExtentOf, TellsWhatTheFileHoldsAgainstWhatItsSetsNeed) {
    const ExtentCase& c = GetParam();
    TempDir dir;
    test::writeBytes(dir.file("f.mul"), c.bytes);
    TFontSets whole;
    const FontFileExtent read = ReadFontFile(dir.file("f.mul"), whole);
    TFontSets heads;
    uint64_t fileSize = 0;
    const FontFileExtent layout = ReadFontLayout(dir.file("f.mul"), heads, -1, fileSize);

    for (const FontFileExtent& e : {read, layout}) {
        EXPECT_EQ(e.fileSize, c.bytes.size());
        EXPECT_EQ(e.setsSize, c.setsSize);
        EXPECT_EQ(e.wholeSets, c.wholeSets);
        EXPECT_EQ(e.complete(), c.wholeSets == SetCount);
        EXPECT_EQ(e.isFontFile(), c.fontFile);
        EXPECT_EQ(e.missingBytes() + c.bytes.size(), c.setsSize + e.trailingBytes());
    }
    // What a save of the loaded sets writes is what the sets were said to need.
    EXPECT_EQ(FontFileBytes(whole).size(), c.setsSize);
    EXPECT_EQ(MeasureFontFile(whole, c.bytes.size()).wholeSets, c.wholeSets);
}

INSTANTIATE_TEST_SUITE_P(Files, FontFileExtentOf, testing::ValuesIn(ExtentCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Fails like a disk that stops answering after some bytes.
class FailingSource : public ByteSource {
public:
    explicit FailingSource(size_t goodBytes) : left_(goodBytes) {}
    size_t read(void* dst, size_t n) override {
        if (n > left_)
            throw FileReadError("disk.mul", EIO);
        std::fill_n(static_cast<uint8_t*>(dst), n, uint8_t{1});
        left_ -= n;
        return n;
    }

private:
    size_t left_;
};

TEST(FontFileRead, ReadErrorIsReportedAndLeavesTheOldSets) {
    TFontSets sets = test::setsFromBytes(test::randomFontFile(11, 5));
    const std::vector<uint8_t> before = FontFileBytes(sets);
    FailingSource source(3000);
    EXPECT_THROW(ReadFontData(source, sets), FileReadError);
    EXPECT_EQ(FontFileBytes(sets), before);
    EXPECT_EQ(std::string(FileReadError("disk.mul", test::DeviceError).what()),
              "Cannot read file disk.mul: " + systemErrorText(test::DeviceError));
}

TEST(FontFileWrite, NullSlotsAreWrittenAsEmptySets) {
    TFontSets sets;
    EXPECT_EQ(FontFileBytes(sets), test::headsOnlyFontFile());
}

TEST(FontFileWrite, CannotCreateInMissingFolderOrOverAFolder) {
    TempDir dir;
    const TFontSets sets = test::setsFromBytes(test::headsOnlyFontFile());
    const std::pair<std::string, std::string> cases[] = {
        {dir.file("no/such/folder/Fonts.mul"), test::missingFolderReason()},
        {dir.path(), test::folderAsFileReason()},
    };
    for (const auto& [path, reason] : cases) {
        try {
            WriteFontFile(path, sets);
            ADD_FAILURE() << "no error for " << path;
        } catch (const FileCreateError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot create file " + path + ": " + reason);
        }
    }
}

TEST(FontFileWrite, SaveThatFailsPartWayLeavesTheOldFileWhole) {
    SKIP_ON_WINDOWS("a file-size limit stands in for the full disk");
    TempDir dir;
    const std::string path = dir.file("Fonts.mul");
    const std::vector<uint8_t> old = test::randomFontFile(21, 20);
    test::writeBytes(path, old);
    const TFontSets sets = test::setsFromBytes(test::randomFontFile(22, 30));

    const std::string error = test::runWithFileSizeLimit(100000, [&] {
        try {
            WriteFontFile(path, sets);
            return std::string("saved");
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
    });
    EXPECT_EQ(error, "Cannot write file " + path + ": File too large");
    EXPECT_EQ(test::readBytes(path), old);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Fonts.mul"});
}

// The file's blocks go to the system a thousand at a time; the disk fills at its first bytes,
// inside a large glyph's pixels, halfway (in a later call) and one byte short of the end. A
// limit of the whole size is no fault.
TEST(FontFileWrite, SaveCutShortAnywhereLeavesTheOldFileWhole) {
    SKIP_ON_WINDOWS("a file-size limit stands in for the full disk");
    const TFontSets sets = test::setsFromBytes(fileWithEdgeSizes());
    const std::vector<uint8_t> bytes = FontFileBytes(sets);
    const long limits[] = {2, 600, static_cast<long>(glyphStart(bytes, 1)) + 50000,
                           static_cast<long>(bytes.size() / 2),
                           static_cast<long>(bytes.size()) - 1};
    for (const long limit : limits) {
        TempDir dir;
        const std::string path = dir.file("Fonts.mul");
        const std::vector<uint8_t> old = test::randomFontFile(23, 10);
        test::writeBytes(path, old);
        const std::string error = test::runWithFileSizeLimit(limit, [&] {
            try {
                WriteFontFile(path, sets);
                return std::string("saved");
            } catch (const std::exception& e) {
                return std::string(e.what());
            }
        });
        EXPECT_EQ(error, "Cannot write file " + path + ": File too large") << limit;
        EXPECT_EQ(test::readBytes(path), old) << limit;
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"Fonts.mul"}) << limit;
    }
    TempDir dir;
    const std::string path = dir.file("Fonts.mul");
    const std::string result = test::runWithFileSizeLimit(static_cast<long>(bytes.size()), [&] {
        WriteFontFile(path, sets);
        return std::string("saved");
    });
    EXPECT_EQ(result, "saved");
    EXPECT_EQ(test::readBytes(path), bytes);
}

#ifndef _WIN32 // Windows has attributes instead: see the Windows file tests
TEST(FontFileWrite, ReplacingKeepsTheFilesPermissions) {
    TempDir dir;
    const std::string path = dir.file("Fonts.mul");
    test::writeBytes(path, {1, 2, 3});
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    WriteFontFile(path, test::setsFromBytes({}));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(test::readBytes(path).size(), HeadsOnlySize);
}
#endif

} // namespace
} // namespace glyvern
