/*
 * Checks the way from a choice of colours to changed glyphs. A RecolourTable first maps swatches,
 * then applies the hue, saturation and brightness shifts, and keeps bit 15 and transparency as
 * they were. recolourChange runs the glyphs in scope through that table and returns a GlyphChange
 * with a summary; the font itself changes only when apply is called. Most tests of the change
 * therefore keep a copy from before and compare pixel by pixel.
 */
#include "recolour/recolour.h"

#include "platform/rgb555.h"
#include "support/font_fixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace glyvern::test {
namespace {

// Packs three levels of 0 to 31 into a word with bit 15 clear: word(31, 0, 0) is 0x7C00. A larger
// level would spill into its neighbour.
uint16_t word(int r, int g, int b) {
    return static_cast<uint16_t>(r << 10 | g << 5 | b);
}

TEST(RecolourTable, SwatchesMapTheirColourAndKeepBit15) {
    const RecolourTable table({{0x1234, 0x7C00}, {0x0001, 0x0002}}, {});
    EXPECT_EQ(table.word(0x1234), 0x7C00);
    // 0x9234 is 0x1234 with bit 15 set: the colour is looked up without the bit, which is then put
    // back, so 0x7C00 becomes 0xFC00.
    EXPECT_EQ(table.word(0x9234), 0xFC00);
    EXPECT_EQ(table.word(0x8001), 0x8002);
    EXPECT_EQ(table.word(0x4321), 0x4321); // not a swatch
    EXPECT_EQ(table.word(0x0000), 0x0000);
    EXPECT_EQ(table.word(0x8000), 0x8000); // colour 0 stays transparent
    EXPECT_FALSE(table.identity());
    EXPECT_TRUE(RecolourTable({}, {}).identity());
}

TEST(RecolourTable, NoNonZeroColourBecomesTransparent) {
    // Mapped to black, or darkened to it: both give 0x0421 and say so.
    const RecolourTable toBlack({{0x7FFF, 0x0000}}, {});
    // A colour of 0 would read as transparent and punch a hole in the glyph, so the table gives
    // the darkest grey instead, level 1 in each channel.
    EXPECT_EQ(toBlack.word(0x7FFF), LiftedBlack);
    EXPECT_EQ(toBlack.word(0xFFFF), 0x8000 | LiftedBlack);
    EXPECT_TRUE(toBlack.lifted(0x7FFF));
    EXPECT_FALSE(toBlack.lifted(0x1234));
    EXPECT_TRUE(toBlack.anyLifted());

    const RecolourTable dark({}, {0, 0, -100});
    // Starts at 1 because colour 0 is the one that must stay 0. ASSERT stops at the first wrong
    // colour instead of reporting thousands.
    for (uint32_t colour = 1; colour < ColourCount; ++colour)
        ASSERT_EQ(dark.colour(static_cast<uint16_t>(colour)), LiftedBlack) << colour;
    EXPECT_EQ(dark.colour(0), 0);
}

struct AdjustCase {
    const char* what;
    uint16_t colour;
    ColourAdjustments adjust;
    uint16_t expected;
};

class AdjustColour : public testing::TestWithParam<AdjustCase> {};

TEST_P(AdjustColour, GivesTheExpectedWord) {
    const AdjustCase& c = GetParam();
    // Calls adjustColour directly, without a table. That is why brightness -100 may give a plain 0
    // here: lifting black is the table's work.
    EXPECT_EQ(adjustColour(c.colour, c.adjust), c.expected) << c.what;
}

// Brightness +100 scales the colour until its largest channel is full: 10 becomes 31 and 5 becomes
// 15.5, rounded to 16. Saturation leaves the largest channel alone and moves the others, so red at
// -100 turns white and not a middle grey.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdjustColour,
    testing::Values(
        AdjustCase{"red +120 is green", word(31, 0, 0), {120, 0, 0}, word(0, 31, 0)},
        AdjustCase{"red -120 is blue", word(31, 0, 0), {-120, 0, 0}, word(0, 0, 31)},
        AdjustCase{"red 180 is cyan", word(31, 0, 0), {180, 0, 0}, word(0, 31, 31)},
        AdjustCase{"brightness +100 is full", word(10, 5, 0), {0, 0, 100}, word(31, 16, 0)},
        AdjustCase{"brightness -100 is black", word(31, 31, 31), {0, 0, -100}, 0},
        AdjustCase{"white stays white brightened", 0x7FFF, {0, 0, 100}, 0x7FFF},
        AdjustCase{"saturation -100 is grey", word(31, 0, 0), {0, -100, 0}, word(31, 31, 31)},
        AdjustCase{"saturation +100 of pink is red", word(31, 15, 15), {0, 100, 0}, word(31, 0, 0)},
        AdjustCase{"grey has no hue to shift", word(12, 12, 12), {90, 0, 0}, word(12, 12, 12)}));

TEST(RecolourTable, AdjustmentsComeAfterTheSwatchesAndAreCheckedForRange) {
    // 0x0001 becomes pure red first, then the hue shift makes it green.
    const RecolourTable table({{0x0001, word(31, 0, 0)}}, {120, 0, 0});
    EXPECT_EQ(table.colour(0x0001), word(0, 31, 0));
    EXPECT_EQ(table.colour(word(0, 0, 31)), word(31, 0, 0)); // blue shifted by 120 is red

    // Hue goes from -180 to 180, the other two from -100 to 100. Each line is one past an end, and
    // the last check shows that the ends themselves are allowed.
    EXPECT_THROW(RecolourTable({}, {181, 0, 0}), std::out_of_range);
    EXPECT_THROW(RecolourTable({}, {0, -101, 0}), std::out_of_range);
    EXPECT_THROW(RecolourTable({}, {0, 0, 101}), std::out_of_range);
    EXPECT_NO_THROW(RecolourTable({}, {-180, 100, -100}));
}

TEST(RecolourTable, HueShiftsRoundTripEveryLevelOfGrey) {
    // Every grey and every pure primary survives a full turn in two half-turns.
    for (int v = 0; v < 32; ++v) {
        const uint16_t grey = word(v, v, v);
        // Words have only 32 levels per channel, so a rounding error in either direction would
        // show up as a neighbouring level.
        EXPECT_EQ(adjustColour(adjustColour(grey, {180, 0, 0}), {-180, 0, 0}), grey) << v;
        const uint16_t red = word(v, 0, 0);
        EXPECT_EQ(adjustColour(adjustColour(red, {120, 0, 0}), {-120, 0, 0}), red) << v;
    }
}

TEST(RecolourChange, TouchesOnlyTheScopeAndChangedGlyphs) {
    TFontSets sets = setsFromBytes(randomFontFile(7, 8));
    // Goes through the file's bytes to get an independent copy, since the sets are held by
    // pointers. It is taken before glyph 10 is replaced, so it still has the old glyph there.
    const TFontSets before = setsFromBytes(FontFileBytes(sets));
    sets[3]->Characters[10].Width = 1; // a glyph of one pixel the table maps
    sets[3]->Characters[10].Height = 1;
    sets[3]->Characters[10].Pixels = {0x9234};
    // The same glyph in a second set: it must stay as it is while set 3 alone is in scope, and
    // change once all sets are.
    sets[5]->Characters[10] = sets[3]->Characters[10];
    const RecolourTable table({{0x1234, 0x7C00}}, {});

    RecolourSummary one;
    GlyphChange change = recolourChange(sets, {3, false}, table, one);
    // At least the glyph planted above; the random ones may hold the colour too.
    EXPECT_GE(one.glyphs, 1u);
    for (const GlyphReplacement& r : change.glyphs())
        EXPECT_EQ(r.set, 3);
    change.apply(sets);
    EXPECT_EQ(sets[3]->Characters[10].Pixels, std::vector<uint16_t>{0xFC00});
    EXPECT_EQ(sets[5]->Characters[10].Pixels, std::vector<uint16_t>{0x9234});

    RecolourSummary all;
    // Set 3 goes through the table a second time. That does no harm because 0x7C00 is not itself a
    // swatch, so one pass and two give the same words.
    GlyphChange everywhere = recolourChange(sets, {3, true}, table, all);
    everywhere.apply(sets);
    EXPECT_EQ(sets[5]->Characters[10].Pixels, std::vector<uint16_t>{0xFC00});
    // Every pixel of every set went through the table.
    for (int s = 0; s < SetCount; ++s)
        for (int i = 0; i < CharacterCount; ++i) {
            // These two glyphs were replaced after the copy was made and have been checked above.
            if (i == 10 && (s == 3 || s == 5))
                continue;
            const TCharacter& was = before[s]->Characters[i];
            const TCharacter& now = sets[s]->Characters[i];
            // The sizes must agree before the loop below indexes both vectors.
            ASSERT_EQ(now.Pixels.size(), was.Pixels.size());
            for (size_t p = 0; p < was.Pixels.size(); ++p)
                ASSERT_EQ(now.Pixels[p], table.word(was.Pixels[p])) << s << " " << i;
            EXPECT_EQ(now.Extra, was.Extra);
        }
}

TEST(RecolourChange, AGlyphSelectionRecoloursThoseGlyphsOfTheSetAndNoOthers) {
    const TFontSets before = setsFromBytes(uniformFontFile(11, 3));
    const std::vector<int> chosen{0, 33, 223};
    const SetScope scope{4, false, glyphSelection(chosen)};
    // Everything darkened to black: every non-zero pixel changes, and is lifted.
    const RecolourTable table({}, {0, 0, -100});
    size_t visible = 0;
    for (const int i : chosen)
        for (const uint16_t w : before[4]->Characters[i].Pixels)
            visible += (w & ColourMask) != 0;
    // If the chosen glyphs had no visible pixel, all the counts below would agree at 0 and prove
    // nothing.
    ASSERT_GT(visible, 0u);

    RecolourSummary summary;
    GlyphChange change = recolourChange(before, scope, table, summary);
    EXPECT_EQ(summary.glyphs, change.glyphs().size());
    EXPECT_LE(summary.glyphs, chosen.size());
    EXPECT_EQ(summary.pixels, visible);
    EXPECT_EQ(summary.lifted, visible);
    // The same number worked out from the colour counts alone, without building a change.
    EXPECT_EQ(liftedPixels(ColourUsage(before, scope), table), visible);

    TFontSets sets = setsFromBytes(FontFileBytes(before));
    change.apply(sets);
    for (int s = 0; s < SetCount; ++s)
        for (int i = 0; i < CharacterCount; ++i) {
            // Set and glyph must both match: the same indexes in other sets are out of scope.
            const bool inScope = s == 4 && (i == 0 || i == 33 || i == 223);
            const TCharacter& was = before[s]->Characters[i];
            const TCharacter& now = sets[s]->Characters[i];
            ASSERT_EQ(now.Pixels.size(), was.Pixels.size());
            for (size_t p = 0; p < was.Pixels.size(); ++p)
                ASSERT_EQ(now.Pixels[p], inScope ? table.word(was.Pixels[p]) : was.Pixels[p])
                    << s << " " << i;
        }
}

TEST(RecolourChange, CountsThePixelsItLifts) {
    TFontSets sets = setsFromBytes(headsOnlyFontFile());
    // The reference is used again after apply, so the change has to be written into this same
    // glyph object.
    TCharacter& c = sets[0]->Characters[0];
    c.Width = 4;
    c.Height = 1;
    c.Pixels = {0x7FFF, 0xFFFF, 0x0000, 0x1111};
    const RecolourTable table({{0x7FFF, 0x0000}}, {});
    RecolourSummary summary;
    GlyphChange change = recolourChange(sets, {0, false}, table, summary);
    EXPECT_EQ(summary.glyphs, 1u);
    // 0x7FFF is there with and without bit 15, which makes two. The transparent pixel and 0x1111,
    // which no swatch names, are not counted.
    EXPECT_EQ(summary.pixels, 2u);
    EXPECT_EQ(summary.lifted, 2u);
    // Has to come before apply, after which no pixel of the mapped colour is left to count.
    EXPECT_EQ(liftedPixels(ColourUsage(sets, {0, false}), table), 2u);
    change.apply(sets);
    EXPECT_EQ(c.Pixels, (std::vector<uint16_t>{0x0421, 0x8421, 0x0000, 0x1111}));

    // Nothing to change: an empty change, nothing counted.
    EXPECT_TRUE(
        recolourChange(sets, {0, false}, RecolourTable({{0x2222, 1}}, {}), summary).empty());
    // The summary still held the numbers of the first call, so recolourChange must start it
    // afresh.
    EXPECT_EQ(summary.pixels, 0u);
}

// Widens each 5-bit level to 8 bits and back. A value one off the widened level must still round
// to the same level.
TEST(Rgb555, RoundedReductionKeepsEveryLevel) {
    for (uint32_t v = 0; v < 32; ++v) {
        const uint32_t w = widen5(v);
        EXPECT_EQ(wordFromRgbRounded(w << 16 | w << 8 | w), word(v, v, v));
        // At 0 the unsigned subtraction would wrap around.
        if (w > 0) {
            EXPECT_EQ(wordFromRgbRounded((w - 1) << 16), word(v, 0, 0)) << v;
        }
        // 255 + 1 would carry out of blue into green.
        if (w < 255) {
            EXPECT_EQ(wordFromRgbRounded(w + 1), word(0, 0, v)) << v;
        }
    }
}

} // namespace
} // namespace glyvern::test
