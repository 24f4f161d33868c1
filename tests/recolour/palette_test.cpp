/*
 * Checks which colours a palette lists, in what order and with what counts. Each test fills a few
 * glyphs with known words, counts them into a ColourUsage for a scope, and has makePalette turn
 * the counts into swatches. The colours of the current set's 'A' come first in reading order, the
 * others follow by falling count. The same scope must go to both steps, since the counts come from
 * the first and the leading glyph is looked up in the second.
 */
#include "recolour/palette.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace glyvern::test {
namespace {

constexpr int IndexOfA = PaletteReferenceCode - FirstCharCode;

// The pixels are listed row by row. Nothing checks their number, so the caller must pass width ×
// height of them.
TCharacter glyphOf(uint8_t width, uint8_t height, std::vector<uint16_t> pixels) {
    TCharacter c;
    c.Width = width;
    c.Height = height;
    c.Pixels.assign(pixels.begin(), pixels.end());
    return c;
}

// Every slot holds a set whose glyphs have no pixels, so only what a test puts in is counted.
TFontSets emptySets() {
    TFontSets sets;
    for (auto& set : sets)
        set = std::make_unique<TCharacterSet>();
    return sets;
}

// Keeps the order of the swatches, which is what most of these tests are about.
std::vector<uint16_t> coloursOf(const Palette& palette) {
    std::vector<uint16_t> colours;
    for (const Swatch& s : palette.swatches)
        colours.push_back(s.colour);
    return colours;
}

TEST(Palette, GlyphALeadsInReadingOrderThenTheRestByCount) {
    TFontSets sets = emptySets();
    // 'A' reads 0x0300, 0x0100, then 0x8200 (colour 0x0200), with 0 and repeats between.
    sets[2]->Characters[IndexOfA] = glyphOf(3, 2, {0x0000, 0x0300, 0x0100, 0x8300, 0x8200, 0x0100});
    // Other glyphs: 0x0005 used 5 times, 0x0006 3 times, 0x0100 many more times than 'A' colours.
    sets[2]->Characters[0] = glyphOf(4, 2, {5, 5, 5, 5, 5, 6, 6, 6});
    // The word 0x8000 is colour 0 with bit 15 set. It counts as transparent and gets no swatch.
    sets[2]->Characters[1] = glyphOf(2, 2, {0x0100, 0x0100, 0x0100, 0x8000});
    sets[3]->Characters[0] = glyphOf(1, 1, {0x7FFF}); // another set: not in scope
    const ColourUsage usage(sets, {2, false});
    const Palette palette = makePalette(sets, {2, false}, usage);

    // 0x0100 has 2 + 3 = 5 pixels and 0x0300 only 2, yet 0x0300 stays first because 'A' reads it
    // first. 0x0200 has a single pixel and still comes before colour 5 with its five.
    EXPECT_EQ(coloursOf(palette), (std::vector<uint16_t>{0x0300, 0x0100, 0x0200, 5, 6}));
    ASSERT_EQ(palette.swatches.size(), 5u);
    EXPECT_TRUE(palette.swatches[2].inReferenceGlyph);
    EXPECT_FALSE(palette.swatches[3].inReferenceGlyph);
    EXPECT_EQ(palette.swatches[0].pixels, 2u); // 0x0300 and 0x8300
    EXPECT_EQ(palette.swatches[1].pixels, 5u);
    EXPECT_EQ(palette.swatches[3].pixels, 5u);
    EXPECT_EQ(palette.unlisted, 0u);
}

TEST(Palette, AllSetsCountsEverySetAndStillLeadsWithTheCurrentSetsA) {
    TFontSets sets = emptySets();
    sets[4]->Characters[IndexOfA] = glyphOf(1, 1, {0x0001});
    // This 'A' lies in another set than the current one, so its colour gets no lead: with one
    // pixel it ends up behind 0x0003, which has two.
    sets[0]->Characters[IndexOfA] = glyphOf(1, 1, {0x0002});
    sets[9]->Characters[5] = glyphOf(2, 1, {0x0003, 0x0003});
    const ColourUsage usage(sets, {4, true});
    EXPECT_EQ(coloursOf(makePalette(sets, {4, true}, usage)),
              (std::vector<uint16_t>{0x0001, 0x0003, 0x0002}));
}

TEST(Palette, AtMostSixFromAAndNeverTransparent) {
    TFontSets sets = emptySets();
    // Eight colours in 'A', black (both with and without bit 15) among them.
    sets[0]->Characters[IndexOfA] = glyphOf(10, 1, {0, 8, 7, 0x8000, 6, 5, 4, 3, 2, 1});
    const ColourUsage usage(sets, {0, false});
    const Palette palette = makePalette(sets, {0, false}, usage);
    // The glyph has two transparent pixels, 0 and 0x8000, and neither is counted.
    EXPECT_EQ(usage.count(0), 0u);
    // Six from 'A' in reading order, then the two left over (one pixel each) in colour order.
    EXPECT_EQ(coloursOf(palette), (std::vector<uint16_t>{8, 7, 6, 5, 4, 3, 1, 2}));
    // Colour 1 is in 'A' as well, but past the first six, so it is listed by count and not marked
    // as a reference colour.
    EXPECT_FALSE(palette.swatches[6].inReferenceGlyph);
}

TEST(Palette, ThousandsOfColoursAreCappedAtTheMostUsed) {
    TFontSets sets = emptySets();
    // 1000 colours; colour c is used c times in the glyph, so the most used are the highest.
    std::vector<uint16_t> pixels;
    // Adds c pixels of colour c, 500500 in all, so no two colours tie and the expected order is
    // unique.
    for (uint16_t c = 1; c <= 1000; ++c)
        pixels.insert(pixels.end(), c, c);
    const size_t side = MaxGlyphSide * MaxGlyphSide;
    // Rounds up to whole glyphs and pads with 0, which is transparent and leaves the counts alone.
    // The glyphs are filled from index 0 and must not reach 'A', whose colours would otherwise
    // lead.
    pixels.resize((pixels.size() + side - 1) / side * side, 0);
    for (size_t g = 0; g * side < pixels.size(); ++g)
        sets[1]->Characters[g] =
            glyphOf(MaxGlyphSide, MaxGlyphSide,
                    std::vector<uint16_t>(pixels.begin() + static_cast<long>(g * side),
                                          pixels.begin() + static_cast<long>((g + 1) * side)));
    const ColourUsage usage(sets, {1, false});
    const Palette palette = makePalette(sets, {1, false}, usage);
    ASSERT_EQ(palette.swatches.size(), PaletteCap);
    EXPECT_EQ(palette.unlisted, 1000 - PaletteCap);
    EXPECT_EQ(palette.swatches.front().colour, 1000);
    // The counts fall by one from colour to colour, so the cap cuts off the low end: the last one
    // listed is PaletteCap - 1 below 1000.
    EXPECT_EQ(palette.swatches.back().colour, 1000 - PaletteCap + 1);
}

TEST(Palette, AGlyphSelectionCountsOnlyItsGlyphsAndLeadsWithAOnlyWhenItIsChosen) {
    TFontSets sets = emptySets();
    sets[2]->Characters[IndexOfA] = glyphOf(2, 1, {0x0300, 0x0100});
    // 0x8005 is colour 5 with bit 15, so this glyph gives colour 5 three pixels.
    sets[2]->Characters[0] = glyphOf(3, 1, {5, 5, 0x8005});
    sets[2]->Characters[1] = glyphOf(2, 1, {6, 6}); // not chosen
    sets[2]->Characters[223] = glyphOf(1, 1, {7});
    // Counts for nothing while set 2 alone is in scope. With every set in scope it raises colour 5
    // from 3 to 4.
    sets[3]->Characters[0] = glyphOf(1, 1, {5}); // chosen, but in another set

    const SetScope without{2, false, glyphSelection({0, 223})};
    const ColourUsage usage(sets, without);
    EXPECT_EQ(usage.count(5), 3u);
    EXPECT_EQ(usage.count(6), 0u);
    EXPECT_EQ(usage.count(0x0300), 0u);
    const Palette palette = makePalette(sets, without, usage);
    EXPECT_EQ(coloursOf(palette), (std::vector<uint16_t>{5, 7}));
    EXPECT_FALSE(palette.swatches[0].inReferenceGlyph);

    // Now 'A' is among the chosen glyphs, so its two colours lead with one pixel each, ahead of
    // colour 5 with three.
    const SetScope with{2, false, glyphSelection({0, IndexOfA})};
    const Palette led = makePalette(sets, with, ColourUsage(sets, with));
    EXPECT_EQ(coloursOf(led), (std::vector<uint16_t>{0x0300, 0x0100, 5}));
    EXPECT_TRUE(led.swatches[1].inReferenceGlyph);

    // Across every set the same glyphs count wherever they are.
    EXPECT_EQ(ColourUsage(sets, {2, true, glyphSelection({0})}).count(5), 4u);
}

TEST(Palette, GlyphSelectionTakesOnlyGlyphIndexes) {
    // An index given twice is one glyph: 3, 0 and 223 are left.
    EXPECT_EQ(glyphSelection({3, 3, 0, 223}).count(), 3u);
    EXPECT_TRUE(glyphSelection({}).none());
    // One below the first index, one past the last, and a code taken for an index. A single bad
    // entry refuses the selection, though 0 beside it is valid.
    for (const int bad : {-1, CharacterCount, 255})
        EXPECT_THROW(glyphSelection({0, bad}), std::out_of_range) << bad;
}

TEST(Palette, EmptySlotsAndEmptySetsGiveNone) {
    // No slot is filled here: every set is a null pointer, and both counting and listing must pass
    // over them.
    TFontSets sets;
    const ColourUsage usage(sets, {0, true});
    const Palette palette = makePalette(sets, {0, true}, usage);
    EXPECT_TRUE(palette.swatches.empty());
    EXPECT_EQ(palette.unlisted, 0u);
}

} // namespace
} // namespace glyvern::test
