#include "fonts/text_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glyvern {
namespace {

CodePage page(int number) {
    return *CodePage::byNumber(number);
}

// The codes of text, -1 for a character the page cannot write.
std::vector<int> codes(std::u32string_view text, int number) {
    std::vector<int> out;
    for (const TextCode& t : encodeText(text, page(number)))
        out.push_back(t.code);
    return out;
}

TEST(ComposeCanonically, ComposesAsUnicodeDoes) {
    struct Case {
        std::u32string in, out;
    };
    const Case cases[] = {
        {U"e\u0301", U"é"},
        {U"A\u030A", U"Å"},
        {U"\u212B", U"Å"},        // the Angstrom sign is the letter
        {U"\u2126", U"Ω"},        // so is the Ohm sign
        {U"a\u0323\u0302", U"ậ"}, // in canonical order
        {U"a\u0302\u0323", U"ậ"}, // and in the other order
        {U"e\u0302\u0301", U"ế"},
        {U"A\u0328", U"Ą"},
        {U"z\u0307", U"ż"},
        {U"\u0438\u0306", U"й"},
        {U"\u0415\u0308", U"Ё"},
        {U"\u03B9\u0308\u0301", U"ΐ"},
        {U"\u0301e", U"\u0301e"},     // a mark before any letter stays
        {U"q\u0301", U"q\u0301"},     // no such letter
        {U"\uFB2A", U"\u05E9\u05C1"}, // Hebrew presentation forms do not compose back
        {U"abc\nd", U"abc\nd"},
        {U"", U""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(composeCanonically(c.in), c.out) << testing::PrintToString(c.in);
}

TEST(EncodeText, EachPageGivesItsOwnLettersCodes) {
    EXPECT_EQ(codes(U"Привет", 1251), (std::vector<int>{0xCF, 0xF0, 0xE8, 0xE2, 0xE5, 0xF2}));
    EXPECT_EQ(codes(U"Привет", 1252), (std::vector<int>(6, -1)));
    EXPECT_EQ(codes(U"Zażółć", 1250), (std::vector<int>{'Z', 'a', 0xBF, 0xF3, 0xB3, 0xE6}));
    EXPECT_EQ(codes(U"Γειά", 1253), (std::vector<int>{0xC3, 0xE5, 0xE9, 0xDC}));
    EXPECT_EQ(codes(U"ğüş", 1254), (std::vector<int>{0xF0, 0xFC, 0xFE}));
    EXPECT_EQ(codes(U"Çà€", 1252), (std::vector<int>{0xC7, 0xE0, 0x80}));
}

TEST(EncodeText, DecomposedInputFindsItsCode) {
    EXPECT_EQ(codes(U"\u0438\u0306", 1251), (std::vector<int>{0xE9})); // й
    EXPECT_EQ(codes(U"z\u0307", 1250), (std::vector<int>{0xBF}));      // ż
    EXPECT_EQ(codes(U"e\u0301", 1252), (std::vector<int>{0xE9}));      // é
}

TEST(EncodeText, VietnameseTonesGoApartFromTheirLetters) {
    // 1258 has â and ê and the tone marks, not the letters with both.
    EXPECT_EQ(codes(U"ế", 1258), (std::vector<int>{0xEA, 0xEC}));
    EXPECT_EQ(codes(U"ậ", 1258), (std::vector<int>{0xE2, 0xF2}));
    EXPECT_EQ(codes(U"a\u0323\u0302", 1258), (std::vector<int>{0xE2, 0xF2}));
    EXPECT_EQ(codes(U"ơ", 1258), (std::vector<int>{0xF5}));
    EXPECT_EQ(codes(U"é", 1258), (std::vector<int>{0xE9}));
    EXPECT_EQ(codes(U"ǘ", 1258), (std::vector<int>{0xFC, 0xEC}));
    const std::vector<TextCode> named = encodeText(U"ế", page(1258));
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(named[0].character, U'ế');
    EXPECT_EQ(named[1].character, U'ế');
}

TEST(EncodeText, WhatThePageCannotWriteIsNamedNotReplaced) {
    // Ą is not A in 1252: drawing the letter without its mark would be another glyph.
    const std::vector<TextCode> text = encodeText(U"A\u0328x\U0001F600\u0007", page(1252));
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[0].character, U'Ą');
    EXPECT_EQ(text[0].code, -1);
    EXPECT_EQ(text[1].code, 'x');
    EXPECT_EQ(text[2].character, U'\U0001F600');
    EXPECT_EQ(text[2].code, -1);
    EXPECT_EQ(text[3].code, 7); // control codes are codes too; the caller decides
}

} // namespace
} // namespace glyvern
