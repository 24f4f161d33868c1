// The comparison of fonts: the rule for counting differing pixel words, and the streaming
// comparison of file data against the comparison of the sets the reader loads from it.
#include "fonts/font_compare.h"

#include "platform/byte_source.h"
#include "support/font_fixtures.h"

#include <gtest/gtest.h>

#include <random>

namespace glyvern {

// Readable failures: the differences as the tool's text would show them.
void PrintTo(const GlyphDifference& g, std::ostream* os) {
    *os << "{index " << g.index << ", " << int{g.width[0]} << "x" << int{g.height[0]} << " / "
        << int{g.width[1]} << "x" << int{g.height[1]} << ", extra " << int{g.extra[0]} << " / "
        << int{g.extra[1]} << ", " << g.pixels << " words}";
}

void PrintTo(const SetDifference& s, std::ostream* os) {
    *os << "{set " << s.set << ", header " << int{s.header[0]} << " / " << int{s.header[1]} << ", "
        << testing::PrintToString(s.glyphs) << "}";
}

namespace {

using test::FontFileBuilder;

TCharacter glyph(uint8_t width, uint8_t height, std::vector<uint16_t> pixels) {
    TCharacter c;
    c.Width = width;
    c.Height = height;
    c.Pixels.assign(pixels.begin(), pixels.end());
    return c;
}

struct PixelCase {
    const char* name;
    TCharacter a;
    TCharacter b;
    uint64_t differing;
};

void PrintTo(const PixelCase& c, std::ostream* os) {
    *os << c.name;
}

const PixelCase PixelCases[] = {
    {"SameSizeEqual", glyph(2, 2, {1, 2, 3, 4}), glyph(2, 2, {1, 2, 3, 4}), 0},
    {"SameSizeTwoDiffer", glyph(2, 2, {1, 2, 3, 4}), glyph(2, 2, {1, 9, 9, 4}), 2},
    // Only bit 15 differs: still another word.
    {"Bit15", glyph(1, 1, {0x7FFF}), glyph(1, 1, {0xFFFF}), 1},
    // The rows of a wider glyph start further apart: compared row by row, only the third column
    // differs; compared as one run of words, all but the first two would.
    {"WiderSameRows", glyph(2, 2, {1, 2, 3, 4}), glyph(3, 2, {1, 2, 0, 3, 4, 0}), 2},
    {"NarrowerSameRows", glyph(3, 2, {1, 2, 7, 3, 4, 7}), glyph(2, 2, {1, 2, 3, 4}), 2},
    {"TallerSameRows", glyph(2, 1, {1, 2}), glyph(2, 3, {1, 2, 0, 0, 5, 6}), 4},
    // 2 × 3 against 3 × 2: a union of 8 positions, 4 shared (one of them differing), 2 only in
    // each.
    {"Crossed", glyph(2, 3, {1, 2, 3, 4, 5, 6}), glyph(3, 2, {1, 2, 0, 3, 9, 0}), 5},
    {"AgainstEmpty", glyph(0, 0, {}), glyph(3, 2, {0, 0, 0, 0, 0, 0}), 6},
    {"WidthOnlyNoPixels", glyph(5, 0, {}), glyph(0, 7, {}), 0},
    // A glyph short of its words counts the missing ones as the zeros the writer would write.
    {"ShortBufferAsZeros", glyph(2, 2, {1, 2}), glyph(2, 2, {1, 2, 0, 5}), 1},
};

class DifferingPixels : public testing::TestWithParam<PixelCase> {};

TEST_P(DifferingPixels, CountsTheUnionOfBothRectanglesFromTheTopLeft) {
    const PixelCase& c = GetParam();
    EXPECT_EQ(DifferingPixelWords(c.a, c.b), c.differing);
    EXPECT_EQ(DifferingPixelWords(c.b, c.a), c.differing);
}

INSTANTIATE_TEST_SUITE_P(Cases, DifferingPixels, testing::ValuesIn(PixelCases),
                         [](const auto& info) { return std::string(info.param.name); });

FontDifference compareBytes(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    MemorySource sa(a.data(), a.size());
    MemorySource sb(b.data(), b.size());
    return CompareFontData(sa, sb);
}

// The glyphs of a random font changed in every way a glyph can change, in several sets.
TFontSets changedSets(const std::vector<uint8_t>& bytes) {
    TFontSets sets = test::setsFromBytes(bytes);
    sets[0]->Header ^= 0x55;
    sets[2]->Characters[0].Extra ^= 1;
    test::fillGlyph(*sets[2], 10, 40, 3, sets[2]->Characters[10].Extra, 5); // new size
    TCharacter& c = sets[5]->Characters[223];
    if (!c.Pixels.empty())
        c.Pixels.back() ^= 0x8000;
    sets[7]->Characters[100] = TCharacter{};
    sets[9]->Header ^= 1;
    sets[9]->Characters[50].Width = 0;
    sets[9]->Characters[50].Pixels.clear();
    return sets;
}

TEST(CompareFontData, FindsWhatComparingTheLoadedSetsFinds) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        const std::vector<uint8_t> original = test::randomFontFile(seed, 30);
        const TFontSets changed = changedSets(original);
        const FontDifference expected = CompareFontSets(test::setsFromBytes(original), changed);
        ASSERT_GE(expected.sets.size(), 3u);

        const FontDifference streamed = compareBytes(original, FontFileBytes(changed));
        EXPECT_EQ(streamed.sets, expected.sets) << "seed " << seed;
        EXPECT_EQ(streamed.truncated, (std::array<bool, 2>{false, false}));
        EXPECT_TRUE(compareBytes(original, original).same());
    }
}

TEST(CompareFontData, ReportsEachGlyphWithBothHeadsAndItsPixelCount) {
    FontFileBuilder a;
    FontFileBuilder b;
    a.header(1).glyph(2, 2, 7, {1, 2, 3, 4}).glyph(1, 1, 0, {5});
    b.header(2).glyph(3, 2, 8, {1, 2, 0, 3, 4, 0}).glyph(1, 1, 0, {5});
    const FontDifference d = compareBytes(a.bytes(), b.bytes());
    ASSERT_EQ(d.sets.size(), 1u);
    const SetDifference& s = d.sets[0];
    EXPECT_EQ(s.set, 0);
    EXPECT_TRUE(s.headerDiffers);
    EXPECT_EQ(s.header, (std::array<uint8_t, 2>{1, 2}));
    GlyphDifference g;
    g.index = 0;
    g.width = {2, 3};
    g.height = {2, 2};
    g.extra = {7, 8};
    g.pixels = 2;
    EXPECT_EQ(s.glyphs, std::vector<GlyphDifference>{g});
    // Both files are cut after the second glyph, so both are truncated, and equally.
    EXPECT_EQ(d.truncated, (std::array<bool, 2>{true, true}));
}

TEST(CompareFontData, TellsAFileCutShortFromOneOfItsWholeLayout) {
    const std::vector<uint8_t> whole = test::randomFontFile(11, 12);
    std::vector<uint8_t> trailing = whole;
    trailing.insert(trailing.end(), {1, 2, 3});
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        bool truncated;
    } cases[] = {
        {"Whole", whole, false},
        {"TrailingBytes", trailing, false},
        {"OneByteShort", {whole.begin(), whole.end() - 1}, true},
        {"HalfOfIt", {whole.begin(), whole.begin() + whole.size() / 2}, true},
        {"Empty", {}, true},
    };
    for (const auto& c : cases) {
        const FontDifference d = compareBytes(whole, c.bytes);
        EXPECT_EQ(d.truncated, (std::array<bool, 2>{false, c.truncated})) << c.name;
        // The cut part compares as the reader loads it, trailing bytes not at all.
        EXPECT_EQ(d.sets,
                  CompareFontSets(test::setsFromBytes(whole), test::setsFromBytes(c.bytes)).sets)
            << c.name;
    }
    // Heads-only data cut in its last heads loses only zeros: cut, but the same.
    const std::vector<uint8_t> heads = test::headsOnlyFontFile();
    const FontDifference d = compareBytes({heads.begin(), heads.end() - 100}, heads);
    EXPECT_TRUE(d.same());
    EXPECT_EQ(d.truncated, (std::array<bool, 2>{true, false}));
}

TEST(CompareFontSets, TakesANullSlotForAnEmptySet) {
    TFontSets loaded = test::setsFromBytes(test::headsOnlyFontFile());
    TFontSets sparse;
    sparse[3] = std::make_unique<TCharacterSet>();
    EXPECT_TRUE(CompareFontSets(loaded, sparse).same());

    test::fillGlyph(*loaded[6], 33, 2, 1, 0, 9);
    const FontDifference d = CompareFontSets(sparse, loaded);
    ASSERT_EQ(d.sets.size(), 1u);
    EXPECT_EQ(d.sets[0].set, 6);
    ASSERT_EQ(d.sets[0].glyphs.size(), 1u);
    EXPECT_EQ(d.sets[0].glyphs[0].index, 33);
    EXPECT_EQ(d.sets[0].glyphs[0].pixels, 2u);
}

} // namespace
} // namespace glyvern
