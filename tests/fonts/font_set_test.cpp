/*
 * Checks that a fresh character set is all zero and that freeing one glyph wipes its whole record,
 * buffer included, while its neighbours and calls with indexes past the last one, 223, change
 * nothing.
 */
#include "fonts/font_set.h"
#include "support/font_fixtures.h"

#include <gtest/gtest.h>

namespace glyvern {
namespace {

void expectCleared(const TCharacter& c) {
    EXPECT_EQ(c.Width, 0);
    EXPECT_EQ(c.Height, 0);
    EXPECT_EQ(c.Extra, 0);
    EXPECT_TRUE(c.Pixels.empty());
}

TEST(FontSet, NewSetIsAllZero) {
    TCharacterSet set;
    EXPECT_EQ(set.Header, 0);
    for (const TCharacter& c : set.Characters)
        expectCleared(c);
}

TEST(FontSet, FreeCharacterClearsTheRecordWithOrWithoutPixels) {
    TCharacterSet set;
    test::fillGlyph(set, 5, 3, 4, 0x7F, 1);
    set.Characters[6].Width = 9; // no buffer: 9 × 0 with a third byte
    set.Characters[6].Extra = 0x33;
    set.FreeCharacter(5);
    set.FreeCharacter(6);
    expectCleared(set.Characters[5]);
    expectCleared(set.Characters[6]);
    // An emptied vector may still hold memory; a capacity of 0 shows that the buffer was given
    // back as well.
    EXPECT_EQ(set.Characters[5].Pixels.capacity(), 0u);
}

TEST(FontSet, FreeCharacterLeavesOtherGlyphsAndIgnoresIndexesPastTheSet) {
    TCharacterSet set;
    test::fillGlyph(set, 223, 2, 2, 1, 2);
    set.FreeCharacter(224);
    set.FreeCharacter(255);
    EXPECT_EQ(set.Characters[223].Width, 2);
    EXPECT_EQ(set.Characters[223].Pixels.size(), 4u);
}

} // namespace
} // namespace glyvern
