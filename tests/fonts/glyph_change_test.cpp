// Glyph changes as undo steps record them, and the exact glyph bytes of the clipboard.
#include "fonts/glyph_change.h"
#include "fonts/glyph_clip.h"

#include "support/font_fixtures.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace glyvern {
namespace {

// The same arguments give the same glyph again, so a test can rebuild an expected glyph instead of
// keeping a copy. The sides must be set before pixelCount(c) is called, since it decides how many
// random words are made.
TCharacter makeGlyph(uint8_t width, uint8_t height, uint8_t extra, uint32_t seed) {
    std::mt19937 rng(seed);
    TCharacter c;
    c.Width = width;
    c.Height = height;
    c.Extra = extra;
    const std::vector<uint16_t> pixels = test::randomPixels(rng, pixelCount(c));
    c.Pixels.assign(pixels.begin(), pixels.end());
    return c;
}

TEST(GlyphChange, ApplyThenRevertGivesBackTheFileByteForByte) {
    TFontSets sets = test::setsFromBytes(test::randomFontFile(3, 9));
    const std::vector<uint8_t> before = FontFileBytes(sets);
    GlyphChange change;
    // The first two replacements use the outermost places, set 0 glyph 0 and set 9 glyph 223.
    change.replace(0, 0, makeGlyph(255, 2, 7, 1));
    change.replace(9, 223, TCharacter{});
    change.replace(4, 100, makeGlyph(1, 1, 0, 2));
    // the same glyph twice in one change: the later replacement wins, revert undoes both
    change.replace(4, 100, makeGlyph(3, 5, 9, 3));

    change.apply(sets);
    // The expected font is put together by hand from the saved bytes, without GlyphChange. For the
    // glyph replaced twice, only the later one, 3 × 5, is put in.
    TFontSets expected = test::setsFromBytes(before);
    expected[0]->Characters[0] = makeGlyph(255, 2, 7, 1);
    expected[9]->Characters[223] = TCharacter{};
    expected[4]->Characters[100] = makeGlyph(3, 5, 9, 3);
    const std::vector<uint8_t> after = FontFileBytes(sets);
    EXPECT_EQ(after, FontFileBytes(expected));

    // Repeated to show that a reverted change can be applied again, and an applied one reverted
    // again, with the same bytes each time.
    for (int round = 0; round < 3; ++round) {
        change.revert(sets);
        EXPECT_EQ(FontFileBytes(sets), before);
        change.apply(sets);
        EXPECT_EQ(FontFileBytes(sets), after);
    }
}

TEST(GlyphChange, RefusesPlacesOutsideTheFontAndEmptySlots) {
    GlyphChange change;
    // Sets run from 0 to 9 and glyphs from 0 to 223, and each call steps just past one bound. A
    // refused replacement must not be recorded, which empty() confirms.
    EXPECT_THROW(change.replace(10, 0, {}), std::out_of_range);
    EXPECT_THROW(change.replace(-1, 0, {}), std::out_of_range);
    EXPECT_THROW(change.replace(0, 224, {}), std::out_of_range);
    EXPECT_TRUE(change.empty());

    TFontSets sets = test::setsFromBytes(test::randomFontFile(4, 3));
    sets[5].reset();
    const std::vector<uint8_t> set0 = FontFileBytes(sets);
    // replace is not given the font, so the empty slot 5 comes to light only in apply. The valid
    // replacement for set 0 is recorded first: if apply wrote as it went, set 0 would already be
    // changed when slot 5 stopped it.
    change.replace(0, 1, makeGlyph(2, 2, 0, 5));
    change.replace(5, 1, makeGlyph(2, 2, 0, 6));
    EXPECT_THROW(change.apply(sets), std::logic_error);
    EXPECT_EQ(FontFileBytes(sets), set0); // nothing half done
}

TEST(GlyphChange, KnowsItsMemoryAndWhetherItCoversASet) {
    GlyphChange change;
    for (int i = 0; i < CharacterCount; ++i)
        change.replace(2, i, makeGlyph(10, 10, 0, static_cast<uint32_t>(i)));
    change.replace(3, 0, TCharacter{});
    EXPECT_TRUE(change.coversSet(2));
    EXPECT_FALSE(change.coversSet(3));
    // 224 glyphs of 100 two-byte words are 44800 bytes, the least the change can hold. The upper
    // bound leaves 64 KiB for everything around the pixels, about 290 bytes for each replacement.
    EXPECT_GE(change.bytes(), size_t{CharacterCount} * 100 * 2);
    EXPECT_LT(change.bytes(), size_t{CharacterCount} * 100 * 2 + 64 * 1024);
}

TEST(GlyphClip, RoundTripsEveryFieldExactly) {
    // 0 × 0 and 7 × 0 have no pixels but do have an Extra, and 7 × 0 a width, so these fields must
    // be stored even when no pixel data follows.
    for (const TCharacter& glyph : {makeGlyph(255, 255, 0xFF, 1), makeGlyph(1, 1, 0, 2),
                                    makeGlyph(0, 0, 0x42, 3), makeGlyph(7, 0, 1, 4)}) {
        const std::vector<uint8_t> bytes = EncodeGlyphClip(glyph);
        const auto back = DecodeGlyphClip(bytes.data(), bytes.size());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Width, glyph.Width);
        EXPECT_EQ(back->Height, glyph.Height);
        EXPECT_EQ(back->Extra, glyph.Extra);
        EXPECT_EQ(back->Pixels, glyph.Pixels);
    }
}

TEST(GlyphClip, RefusesBytesItDidNotMake) {
    const std::vector<uint8_t> good = EncodeGlyphClip(makeGlyph(2, 3, 1, 9));
    // The last entry is still a valid clip here; it becomes a bad one only when the extra byte is
    // appended below.
    std::vector<std::vector<uint8_t>> bad{{},
                                          {'G', 'L', 'Y'},
                                          {'G', 'L', 'Y', '2', 0, 0, 0},
                                          std::vector<uint8_t>(good.begin(), good.end() - 1),
                                          good};
    bad.back().push_back(0); // one byte too many
    for (const auto& bytes : bad)
        EXPECT_FALSE(DecodeGlyphClip(bytes.data(), bytes.size())) << bytes.size() << " bytes";
    EXPECT_FALSE(DecodeGlyphClip(nullptr, 0));
}

// A set and a run of glyphs for the clipboard: back exactly, and every cut or extended copy of
// their bytes refused (a damaged clipboard must change nothing).
TEST(SetAndRunClips, RoundTripAndRefuseEveryCutAndAnExtraByte) {
    TCharacterSet set;
    set.Header = 0xA5;
    // The remainders mix empty and filled glyphs: index 0 is 0 × 0, index 5 is 0 × 2 and index 7
    // is 2 × 1.
    for (int i = 0; i < CharacterCount; ++i)
        set.Characters[static_cast<size_t>(i)] =
            makeGlyph(static_cast<uint8_t>(i % 5), static_cast<uint8_t>(i % 3),
                      static_cast<uint8_t>(i), static_cast<uint32_t>(i));
    const std::vector<uint8_t> setBytes = EncodeSetClip(set);
    const auto setBack = DecodeSetClip(setBytes.data(), setBytes.size());
    ASSERT_TRUE(setBack);
    EXPECT_EQ(setBack->Header, 0xA5);
    for (int i = 0; i < CharacterCount; ++i)
        EXPECT_EQ(setBack->Characters[static_cast<size_t>(i)].Pixels,
                  set.Characters[static_cast<size_t>(i)].Pixels);

    // The middle glyph has no pixels, so the decoder must step over an empty one and still find
    // the third.
    const std::vector<TCharacter> run{makeGlyph(3, 2, 7, 1), makeGlyph(0, 0, 9, 2),
                                      makeGlyph(1, 1, 0, 3)};
    const std::vector<uint8_t> runBytes = EncodeGlyphRunClip(run);
    const auto runBack = DecodeGlyphRunClip(runBytes.data(), runBytes.size());
    ASSERT_TRUE(runBack);
    ASSERT_EQ(runBack->size(), 3u);
    EXPECT_EQ((*runBack)[0].Pixels, run[0].Pixels);
    EXPECT_EQ((*runBack)[1].Extra, 9);

    for (size_t cut = 0; cut < runBytes.size(); ++cut)
        EXPECT_FALSE(DecodeGlyphRunClip(runBytes.data(), cut)) << cut;
    // The much longer set clip is cut only at every 97th length. That can step over the cut of a
    // single byte, so it is tried separately below.
    for (size_t cut = 0; cut < setBytes.size(); cut += 97)
        EXPECT_FALSE(DecodeSetClip(setBytes.data(), cut)) << cut;
    EXPECT_FALSE(DecodeSetClip(setBytes.data(), setBytes.size() - 1));
    std::vector<uint8_t> longer = setBytes;
    longer.push_back(0);
    EXPECT_FALSE(DecodeSetClip(longer.data(), longer.size()));
    longer = runBytes;
    longer.push_back(0);
    EXPECT_FALSE(DecodeGlyphRunClip(longer.data(), longer.size()));
}

} // namespace
} // namespace glyvern
