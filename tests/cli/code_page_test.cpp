// --codepage: which character each code stands for in the commands that read or name
// characters, and the system's page when it is not given.
#include "cli_fixtures.h"
#include "run_program.h"
#include "support/bdf_fixtures.h"
#include "support/font_fixtures.h"
#include "support/temp_dir.h"

#include "fonts/code_page.h"

#include <gtest/gtest.h>

namespace glyvern {
namespace {

using test::runCli;
using test::TempDir;

// The tests that draw from this outline font need it installed at this path.
constexpr const char* DejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Its callers are in the part left out on Windows, where it would otherwise be reported as unused.
[[maybe_unused]] std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

bool same(const TCharacter& a, const TCharacter& b) {
    return a.Width == b.Width && a.Height == b.Height && a.Extra == b.Extra && a.Pixels == b.Pixels;
}

// diff's report of two files that differ in set 0 at codes 127, 152, 192 and 253, each a 1 × 1
// glyph in the second, under the page given.
struct DiffNameCase {
    const char* page;
    std::string names[4]; // of codes 127, 152, 192 and 253
};

// GoogleTest finds this by argument-dependent lookup and prints the page for a failing case
// instead of the struct's raw bytes.
void PrintTo(const DiffNameCase& c, std::ostream* os) {
    *os << c.page;
}

// The other glyphs stay as in the heads-only file, so a diff against that file has exactly these
// four to report.
std::vector<uint8_t> withGlyphsAtNamedCodes() {
    TFontSets sets = test::setsFromBytes(test::headsOnlyFontFile());
    for (const int code : {127, 152, 192, 253}) {
        TCharacter& c = sets[0]->Characters[code - FirstCharCode];
        c.Width = c.Height = 1;
        // One pixel word for a 1 × 1 glyph, which is the "1 differing pixel word" of the report.
        c.Pixels = {0x7FFF};
    }
    return FontFileBytes(sets);
}

class DiffNames : public testing::TestWithParam<DiffNameCase> {};

TEST_P(DiffNames, NameEachGlyphWithItsCharacterInThePageAndKeepTheJson) {
    TempDir dir;
    test::writeBytes(dir.file("one.mul"), test::headsOnlyFontFile());
    test::writeBytes(dir.file("two.mul"), withGlyphsAtNamedCodes());
    // The arguments without a page are kept apart, because the JSON comparison at the end runs the
    // tool both ways.
    const std::vector<std::string> args = {"diff", dir.file("one.mul"), dir.file("two.mul")};
    std::vector<std::string> withPage = args;
    withPage.insert(withPage.end(), {"--codepage", GetParam().page});

    const test::ProgramResult r = runCli(withPage);

    // Status 1 is diff's answer for files that differ, not a failure.
    EXPECT_EQ(r.status, 1) << r.err;
    std::string expected;
    // The four lines differ in the name alone and come in ascending order of code, the order of
    // names in the case.
    for (const std::string& name : GetParam().names)
        expected += "set 0 " + name + ": 0x0 -> 1x1, extra 0 -> 0, 1 differing pixel word\n";
    expected +=
        dir.file("one.mul") + " and " + dir.file("two.mul") + " differ: 4 glyphs in 1 set\n";
    EXPECT_EQ(r.out, expected);

    std::vector<std::string> json = args;
    json.push_back("--json");
    std::vector<std::string> jsonWithPage = withPage;
    jsonWithPage.push_back("--json");
    // The run without the option uses the system's page, so equal output shows that neither page
    // reaches the JSON.
    EXPECT_EQ(runCli(jsonWithPage).out, runCli(json).out) << "JSON names codes alone";
}

// Each page's characters at those codes; 127 is drawn as a picture, not as its character, and a
// combining mark sits on a dotted circle.
INSTANTIATE_TEST_SUITE_P(
    EveryPage, DiffNames,
    testing::Values(
        DiffNameCase{"874", {"code 127", "code 152", "code 192 '\u0E20'", "code 253"}},
        DiffNameCase{"1250", {"code 127", "code 152", "code 192 '\u0154'", "code 253 '\u00FD'"}},
        DiffNameCase{"1251", {"code 127", "code 152", "code 192 '\u0410'", "code 253 '\u044D'"}},
        DiffNameCase{"1252",
                     {"code 127", "code 152 '\u02DC'", "code 192 '\u00C0'", "code 253 '\u00FD'"}},
        DiffNameCase{"1253", {"code 127", "code 152", "code 192 '\u0390'", "code 253 '\u03CD'"}},
        DiffNameCase{"1254",
                     {"code 127", "code 152 '\u02DC'", "code 192 '\u00C0'", "code 253 '\u0131'"}},
        DiffNameCase{
            "1255",
            {"code 127", "code 152 '\u02DC'", "code 192 '\u25CC\u05B0'", "code 253 U+200E"}},
        DiffNameCase{"1256",
                     {"code 127", "code 152 '\u06A9'", "code 192 '\u06C1'", "code 253 U+200E"}},
        DiffNameCase{"1257", {"code 127", "code 152", "code 192 '\u0104'", "code 253 '\u017C'"}},
        DiffNameCase{"1258",
                     {"code 127", "code 152 '\u02DC'", "code 192 '\u00C0'", "code 253 '\u01B0'"}}),
    [](const auto& info) { return std::string("Page") + info.param.page; });

// The table above covers the option and its value as two arguments; this covers them joined. Code
// 192 tells the pages apart: it is U+0410 in 1251 but U+00C0 in 1252.
TEST(CodePageOption, IsTakenWithAnEqualsSignToo) {
    TempDir dir;
    test::writeBytes(dir.file("one.mul"), test::headsOnlyFontFile());
    test::writeBytes(dir.file("two.mul"), withGlyphsAtNamedCodes());
    const test::ProgramResult r =
        runCli({"diff", dir.file("one.mul"), dir.file("two.mul"), "--codepage=1251"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.out.find("set 0 code 192 '\u0410': "), std::string::npos) << r.out;
}

// A bitmap font of four letters outside Windows-1252, whose glyphs land at exactly the codes
// the page gives their characters.
test::BdfFont fourLetters() {
    // The page decides which letter can be reached: Ж and я through 1251, Ł through 1250, Ω
    // through 1253, and none of them through 1252.
    test::BdfFont f;
    f.glyphs = {
        {U'\u0416', 8, 0, 0, {"#..#..#", ".#.#.#.", "..###..", ".#.#.#.", "#..#..#"}}, // Ж
        {U'\u044F', 8, 1, 0, {".####", "#...#", ".####", "..#.#", "##..#"}},           // я
        {U'\u0141', 8, 0, 0, {".#...", ".#...", "##...", ".#...", ".####"}},           // Ł
        {U'\u03A9', 8, 0, 0, {".###.", "#...#", "#...#", ".#.#.", "##.##"}},           // Ω
    };
    return f;
}

struct RenderPageCase {
    const char* name;
    const char* page;
    const char* chars;
    // 0 cannot be mistaken for a code, because the codes start at 32.
    int drawnCode; // where the font's letter lands, or 0 for none
    // Not read when drawnCode is 0, so those rows leave it 0 as well.
    char32_t drawnLetter;
    std::string report;  // the first line, after "rendered "
    std::string lacking; // the second line
};

void PrintTo(const RenderPageCase& c, std::ostream* os) {
    *os << c.name;
}

class RenderInPage : public testing::TestWithParam<RenderPageCase> {};

// Renders into set 4 of a font file that already has content, then checks three things: the
// report, that the other glyphs are unchanged, and that the drawn glyph has the rows of the font's
// letter.
TEST_P(RenderInPage, DrawsEachCodesCharacterAndNamesTheCodesLeftAsTheyWere) {
    const RenderPageCase& c = GetParam();
    TempDir dir;
    const test::BdfFont font = fourLetters();
    const std::string bdf = test::bdfText(font);
    test::writeBytes(dir.file("letters.bdf"), std::vector<uint8_t>(bdf.begin(), bdf.end()));
    const std::vector<uint8_t> old = test::randomFontFile(8, 6);
    test::writeBytes(dir.file("Fonts.mul"), old);

    const test::ProgramResult r =
        runCli({"render", dir.file("Fonts.mul"), "4", dir.file("letters.bdf"), "--size", "13",
                "--fill", "0x7C00", "--chars", c.chars, "--codepage", c.page});

    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "rendered " + c.report + " from Glyvern Test Regular (" +
                         dir.file("letters.bdf") + ") at 13 pixels, line 13, baseline 11; wrote " +
                         dir.file("Fonts.mul") + "\n" + c.lacking + "\n");
    // The command has no --output and writes over Fonts.mul, so the state before it has to come
    // from the bytes kept in memory.
    const TFontSets before = test::setsFromBytes(old);
    const TFontSets after = test::setsFromBytes(test::readBytes(dir.file("Fonts.mul")));
    for (int s = 0; s < SetCount; ++s)
        for (int i = 0; i < CharacterCount; ++i) {
            // Skips the one glyph that was meant to change. When drawnCode is 0 nothing is
            // skipped, and the whole file must hold the glyphs it had.
            if (s == 4 && i + FirstCharCode == c.drawnCode)
                continue;
            ASSERT_TRUE(same(after[s]->Characters[i], before[s]->Characters[i]))
                << "set " << s << ", code " << i + FirstCharCode;
        }
    if (c.drawnCode != 0) {
        // The walk stops at the matching letter alone, so drawnLetter must be one of those in
        // fourLetters.
        const auto* glyph = &font.glyphs[0];
        while (glyph->code != c.drawnLetter)
            ++glyph;
        // The picture is read back with the colour passed as --fill, so the two must stay the same
        // value.
        EXPECT_EQ(test::pictureOf(after[4]->Characters[c.drawnCode - FirstCharCode], 0x7C00),
                  test::placedRows(font, *glyph));
    }
}

// Each range reaches at most one letter of the font. In 1251, 0xC0-0xC6 stands for U+0410 to
// U+0416: Ж is drawn at 0xC6, and the six codes before it are listed as lacking. A range that
// draws nothing still ends with status 0 and a report of 0 glyphs.
INSTANTIATE_TEST_SUITE_P(
    Table, RenderInPage,
    testing::Values(
        RenderPageCase{"CyrillicZhe", "1251", "0xC0-0xC6", 0xC6, U'\u0416',
                       "1 glyph of set 4 in code page 1251 (Cyrillic)",
                       "the font lacks 6 characters, left as they were: 0xC0 U+0410, "
                       "0xC1 U+0411, 0xC2 U+0412, 0xC3 U+0413, 0xC4 U+0414, 0xC5 U+0415"},
        RenderPageCase{"CyrillicYa", "1251", "0xFE-0xFF", 0xFF, U'\u044F',
                       "1 glyph of set 4 in code page 1251 (Cyrillic)",
                       "the font lacks 1 character, left as they were: 0xFE U+044E"},
        // 0x98 is undefined in 1251: neither drawn nor listed.
        RenderPageCase{"CyrillicUndefined", "1251", "0x97-0x99", 0, 0,
                       "0 glyphs of set 4 in code page 1251 (Cyrillic)",
                       "the font lacks 2 characters, left as they were: 0x97 U+2014, "
                       "0x99 U+2122"},
        RenderPageCase{"PolishL", "1250", "0xA3-0xA4", 0xA3, U'\u0141',
                       "1 glyph of set 4 in code page 1250 (Central European)",
                       "the font lacks 1 character, left as they were: 0xA4 U+00A4"},
        RenderPageCase{"GreekOmega", "1253", "0xD8-0xD9", 0xD9, U'\u03A9',
                       "1 glyph of set 4 in code page 1253 (Greek)",
                       "the font lacks 1 character, left as they were: 0xD8 U+03A8"},
        RenderPageCase{"WesternHasNone", "1252", "0xC6-0xC6", 0, 0,
                       "0 glyphs of set 4 in code page 1252 (Western European)",
                       "the font lacks 1 character, left as they were: 0xC6 U+00C6"}),
    [](const auto& info) { return std::string(info.param.name); });

// In DejaVu Sans the Cyrillic А is the Latin A's outline, while я has nothing in Western
// European at its code (ÿ).
TEST(RenderInPage, AnOutlineFontsCyrillicLettersAtTheirCodes) {
    TempDir dir;
    ASSERT_EQ(runCli({"new", dir.file("Fonts.mul")}).status, 0);
    // Both calls read the same new Fonts.mul and write to a file of their own, so the second page
    // does not start from what the first one drew.
    const auto render = [&](const char* page, const std::string& output) {
        const test::ProgramResult r = runCli({"render", dir.file("Fonts.mul"), "1", DejaVuSans,
                                              "--codepage", page, "--output", dir.file(output)});
        EXPECT_EQ(r.status, 0) << r.err;
        return test::setsFromBytes(test::readBytes(dir.file(output)));
    };
    const TFontSets cyrillic = render("1251", "1251.mul");
    const TFontSets western = render("1252", "1252.mul");
    // The return type is spelled out to hand back a reference; a plain lambda would copy the
    // glyph.
    const auto glyph = [](const TFontSets& sets, int code) -> const TCharacter& {
        return sets[1]->Characters[code - FirstCharCode];
    };
    // Without this, two empty glyphs would pass the comparison on the next line.
    EXPECT_GT(glyph(cyrillic, 0xC0).Width, 0);
    EXPECT_TRUE(same(glyph(cyrillic, 0xC0), glyph(western, 'A')));
    EXPECT_TRUE(same(glyph(cyrillic, 0xE0), glyph(western, 'a')));
    // The same code under the two pages must give different glyphs: я against ÿ at 0xFF, and А
    // against À at 0xC0.
    EXPECT_FALSE(same(glyph(cyrillic, 0xFF), glyph(western, 0xFF)));
    EXPECT_FALSE(same(glyph(cyrillic, 0xC0), glyph(western, 0xC0)));
}

// Every code from 32 to 255 has a glyph as wide as its code less 31 and 1 high, so that a line's
// width says which codes it drew.
TFontSets widthIsCodeSets() {
    TFontSets sets = test::setsFromBytes(test::headsOnlyFontFile());
    for (int i = 0; i < CharacterCount; ++i) {
        TCharacter& c = sets[0]->Characters[i];
        // Index 0 is code 32 and gets width 1; code 255 is index 223 and gets width 224, which
        // still fits in a byte.
        c.Width = static_cast<uint8_t>(i + 1);
        c.Height = 1;
        // With a height of 1, the glyph needs as many pixel words as it is wide.
        c.Pixels.assign(c.Width, 0x7FFF);
    }
    return sets;
}

struct TextCase {
    const char* name;
    const char* text;
    const char* page;
    // The test adds up their widths, so a wrong code shows as a wrong total; the order of the
    // codes does not affect it.
    std::vector<int> codes;       // the text's codes in that page
    std::string missingInWestern; // render-text's line for it under 1252
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class RenderTextInPage : public testing::TestWithParam<TextCase> {};

// Draws the text twice. In its own page the image's width must equal the sum of the expected
// glyphs' widths; under 1252 the characters that page lacks must be named.
TEST_P(RenderTextInPage, DrawsThePagesGlyphsAndUnder1252NamesThemMissing) {
    const TextCase& c = GetParam();
    TempDir dir;
    test::writeBytes(dir.file("f.mul"), FontFileBytes(widthIsCodeSets()));

    const test::ProgramResult r = runCli(
        {"render-text", dir.file("f.mul"), "0", c.text, dir.file("o.png"), "--codepage", c.page});

    ASSERT_EQ(r.status, 0) << r.err;
    int width = 0;
    // For the Cyrillic case, 0xC6 is 198 and gives 167, 0xFF is 255 and gives 224, so the line is
    // 391 pixels wide.
    for (const int code : c.codes)
        width += code - 31;
    EXPECT_EQ(r.out, "wrote " + dir.file("o.png") + ": " + std::to_string(width) +
                         " x 1 pixels\nset 0: " + std::to_string(width) + " pixels wide\n");

    const test::ProgramResult western = runCli(
        {"render-text", dir.file("f.mul"), "0", c.text, dir.file("o.png"), "--codepage", "1252"});
    // Characters without a glyph are reported in the output and do not make the command fail.
    ASSERT_EQ(western.status, 0) << western.err;
    // The newline in front and the text behind pin down the whole list, so an extra or absent
    // character fails the test.
    EXPECT_NE(western.out.find("\nno glyph for: " + c.missingInWestern + " (drawn as red boxes)\n"),
              std::string::npos)
        << western.out;
}

// Characters that 1252 has too are not in the missing list: of the four Polish ones, ó and d drop
// out. The Greek μ is U+03BC, not the micro sign U+00B5 of 1252, so it is listed.
INSTANTIATE_TEST_SUITE_P(
    Scripts, RenderTextInPage,
    testing::Values(
        TextCase{"Cyrillic", "\u0416\u044F", "1251", {0xC6, 0xFF}, "U+0416 U+044F"},
        TextCase{"Polish", "\u0141\u00F3d\u017A", "1250", {0xA3, 0xF3, 'd', 0x9F}, "U+0141 U+017A"},
        TextCase{"Greek",
                 "\u03A9\u03BC\u03AD\u03B3\u03B1",
                 "1253",
                 {0xD9, 0xEC, 0xDD, 0xE3, 0xE1},
                 "U+03A9 U+03BC U+03AD U+03B3 U+03B1"}),
    [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32
// On POSIX the page comes from the locale, the first set of LC_ALL, LC_CTYPE and LANG; on
// Windows from the ANSI code page, which a test cannot change.
struct LocaleCase {
    const char* name;
    // In the order LC_ALL, LC_CTYPE, LANG, where {} leaves a variable unset and "" sets it to
    // nothing.
    test::LocaleVariables::Values locale;
    int page;
    std::string at192; // what diff names code 192 in that page
};

void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.name;
}

class SystemCodePage : public testing::TestWithParam<LocaleCase> {};

TEST_P(SystemCodePage, FollowsTheLocaleVariables) {
    // Must live until the page has been read; its destructor then restores the variables for the
    // tests that follow.
    const test::LocaleVariables locale(GetParam().locale);
    EXPECT_EQ(systemCodePage().number(), GetParam().page);
}

// Defined before the table that copies it, since objects in one file are initialized in order.
// 1252 and 1254 share this character, so for the Turkish case it is the page number in
// SystemCodePage that tells them apart.
const std::string Latin192 = "code 192 '\u00C0'";

// An empty variable is passed over, but "C" counts as set: with LC_ALL at "C" the Russian LANG is
// ignored and the page is 1252. The modifier matters as well, as sr_RS with @latin gives the
// Central European page. A language with no page here, such as Japanese, falls back to 1252.
const LocaleCase LocaleCases[] = {
    {"NoneSet", {}, 1252, Latin192},
    {"Lang", {{}, {}, "ru_RU.UTF-8"}, 1251, "code 192 '\u0410'"},
    {"CtypeOverLang", {{}, "pl_PL.UTF-8", "ru_RU.UTF-8"}, 1250, "code 192 '\u0154'"},
    {"AllOverTheRest", {"el_GR.UTF-8", "pl_PL.UTF-8", "ru_RU.UTF-8"}, 1253, "code 192 '\u0390'"},
    {"EmptyOnesSkipped", {"", "", "tr_TR.UTF-8"}, 1254, Latin192},
    {"COverLang", {"C", {}, "ru_RU.UTF-8"}, 1252, Latin192},
    {"Posix", {{}, {}, "POSIX"}, 1252, Latin192},
    {"Modifier", {{}, {}, "sr_RS.UTF-8@latin"}, 1250, "code 192 '\u0154'"},
    {"NoPageOfItsOwn", {{}, {}, "ja_JP.UTF-8"}, 1252, Latin192},
    {"Thai", {"th_TH.UTF-8", {}, {}}, 874, "code 192 '\u0E20'"},
};

// The same cases serve two suites: here the page is read inside the test's own process, and in
// DefaultCodePage it is seen through the tool's output.
INSTANTIATE_TEST_SUITE_P(Locales, SystemCodePage, testing::ValuesIn(LocaleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The tool started under a locale: diff names code 192 in the locale's page unless --codepage
// says otherwise.
class DefaultCodePage : public testing::TestWithParam<LocaleCase> {};

TEST_P(DefaultCodePage, IsTheLocalesAndTheOptionWins) {
    TempDir dir;
    test::writeBytes(dir.file("one.mul"), test::headsOnlyFontFile());
    test::writeBytes(dir.file("two.mul"), withGlyphsAtNamedCodes());
    // Set before the first run, because the tool takes its environment from this process when it
    // starts.
    const test::LocaleVariables locale(GetParam().locale);
    const std::vector<std::string> args = {"diff", dir.file("one.mul"), dir.file("two.mul")};

    const test::ProgramResult r = runCli(args);
    // The newline in front can be relied on: the lines for codes 127 and 152 come before this one.
    EXPECT_NE(r.out.find("\nset 0 " + GetParam().at192 + ": "), std::string::npos) << r.out;

    std::vector<std::string> given = args;
    // None of the locale cases leads to 1257, so U+0104 at code 192 can come from the option
    // alone.
    given.insert(given.end(), {"--codepage", "1257"});
    const test::ProgramResult g = runCli(given);
    EXPECT_NE(g.out.find("\nset 0 code 192 '\u0104': "), std::string::npos) << g.out;
}

INSTANTIATE_TEST_SUITE_P(Locales, DefaultCodePage, testing::ValuesIn(LocaleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every command that reads characters takes the locale's page when none is given.
TEST(DefaultCodePage, EachCommandFollowsARussianLocale) {
    TempDir dir;
    const test::LocaleVariables locale({"ru_RU.UTF-8", {}, {}});

    const test::ProgramResult sample = runCli({"sample", dir.file("sample.mul")});
    ASSERT_EQ(sample.status, 0) << sample.err;
    // Codes 32 to 255 are 224 in number, and 1251 leaves 0x98 undefined, which makes 223.
    EXPECT_NE(firstLine(sample.out).find(", the 223 characters of code page 1251 (Cyrillic) "),
              std::string::npos)
        << sample.out;

    // Draws into the file that sample has just written, so the order of the two commands matters.
    // The range 0xC0-0xFF is 64 codes, which 1251 fills with the letters А to я.
    const test::ProgramResult render =
        runCli({"render", dir.file("sample.mul"), "0", DejaVuSans, "--chars", "0xC0-0xFF"});
    ASSERT_EQ(render.status, 0) << render.err;
    // Compares the start of the line alone, as the font's name and path follow.
    EXPECT_EQ(firstLine(render.out)
                  .rfind("rendered 64 glyphs of set 0 in code page 1251 "
                         "(Cyrillic) from ",
                         0),
              0u)
        << render.out;

    // In 1251 Ж is 0xC6, or 198, so its glyph is 198 - 31 = 167 pixels wide. Another page would
    // give another width or a box for a missing glyph.
    test::writeBytes(dir.file("f.mul"), FontFileBytes(widthIsCodeSets()));
    const test::ProgramResult text =
        runCli({"render-text", dir.file("f.mul"), "0", "\u0416", dir.file("o.png")});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out,
              "wrote " + dir.file("o.png") + ": 167 x 1 pixels\nset 0: 167 pixels wide\n");
}
#endif

} // namespace
} // namespace glyvern
