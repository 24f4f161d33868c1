// sample: a complete font file drawn from a TrueType font, ready for the editor.
#include "cli/commands.h"
#include "cli/sample_font.h"
#include "run_program.h"
#include "support/font_fixtures.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace glyvern {
namespace {

using test::runCli;
using test::TempDir;

// A second installed typeface, for showing that --font replaces the default one.
constexpr const char* DejaVuSansMono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// The codes whose glyph is blank in 1252 and 1251: the space and the no-break space.
const std::set<int> BlankCodes = {0x20, 0xA0};
// The codes the pages leave undefined, which stand for no character: their glyphs are 0 × 0.
const std::set<int> WesternUndefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
// One undefined code leaves 224 - 1 = 223 characters, the number the Cyrillic test expects in the
// message.
const std::set<int> CyrillicUndefined = {0x98};

// A pixel word of 0 is transparent, so any other value counts as ink. A glyph with no pixels has
// none.
bool hasInk(const TCharacter& c) {
    return std::any_of(c.Pixels.begin(), c.Pixels.end(), [](uint16_t w) { return w != 0; });
}

// Everything the editor needs of a sample: ten full sets of glyphs within the limits, one line
// height per set, ink on every glyph but the blanks, and nothing at the undefined codes.
void expectUsableSample(const std::vector<uint8_t>& bytes, const std::set<int>& undefined) {
    const TFontSets sets = test::setsFromBytes(bytes);
    // Writing the parsed sets out again must give the same bytes, so nothing may be missing from
    // the file or follow its last set. A failed ASSERT leaves only this function; the calling test
    // carries on.
    ASSERT_EQ(FontFileBytes(sets), bytes) << "the file is not exactly its layout";
    std::set<int> heights;
    for (int s = 0; s < SetCount; ++s) {
        const TCharacterSet& set = *sets[s];
        // The space, at index 0, provides the line height that the other defined glyphs of the set
        // must share.
        const int height = set.Characters[0].Height;
        heights.insert(height);
        for (int i = 0; i < CharacterCount; ++i) {
            const TCharacter& c = set.Characters[i];
            const int code = i + FirstCharCode;
            SCOPED_TRACE("set " + std::to_string(s) + ", code " + std::to_string(code));
            // Undefined codes are checked for being empty and then skipped, because the checks
            // below demand a real size.
            if (undefined.count(code) != 0) {
                EXPECT_EQ(c.Width, 0);
                EXPECT_EQ(c.Height, 0);
                EXPECT_EQ(c.Extra, 0);
                continue;
            }
            ASSERT_GT(c.Width, 0);
            ASSERT_GT(c.Height, 0);
            // Sides of up to 255 could make 255 × 255 = 65025 pixels, so this limit has to be
            // checked apart from the sides.
            EXPECT_LE(size_t{c.Width} * c.Height, 32767u);
            EXPECT_EQ(c.Height, height);
            EXPECT_EQ(c.Extra, 0);
            // Works both ways: a blank code must have no ink, and any other defined code must have
            // some.
            EXPECT_EQ(hasInk(c), BlankCodes.count(code) == 0);
        }
        // The no-break space has to advance the line exactly as far as the ordinary space.
        EXPECT_EQ(set.Characters[0xA0 - 32].Width, set.Characters[0].Width);
    }
    // The set keeps distinct values only, so the ten sets must have at least four different line
    // heights between them.
    EXPECT_GE(heights.size(), 4u) << "a few sizes";
}

// Checks the complete message and the complete file. The 219 characters are the 224 codes less the
// five that code page 1252 leaves undefined.
TEST(Sample, WritesAFileTheEditorCanUseAtOnce) {
    TempDir dir;
    const test::ProgramResult r = runCli({"sample", dir.file("Fonts.mul"), "--codepage", "1252"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Read before the message is compared, because the message ends with the size of the file in
    // bytes.
    const std::vector<uint8_t> bytes = test::readBytes(dir.file("Fonts.mul"));
    EXPECT_EQ(r.out, "wrote " + dir.file("Fonts.mul") +
                         ": 10 sets of 224 glyphs, the 219 characters of code page 1252 (Western "
                         "European) drawn from DejaVu Sans Book (" +
                         cli::defaultSampleFont() + "), " + std::to_string(bytes.size()) +
                         " bytes\n");
    expectUsableSample(bytes, WesternUndefined);
    // The finished font must be the only file in the folder, with no temporary file left beside
    // it.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Fonts.mul"});
}

// Compares the file with the style table the tool draws from, entry s of the table describing set
// s.
TEST(Sample, UsesEachSetsStyle) {
    TempDir dir;
    ASSERT_EQ(runCli({"sample", dir.file("Fonts.mul")}).status, 0);
    const TFontSets sets = test::setsFromBytes(test::readBytes(dir.file("Fonts.mul")));
    const cli::SampleStyle* styles = cli::sampleStyles();
    std::set<uint16_t> colours;
    for (int s = 0; s < SetCount; ++s) {
        SCOPED_TRACE("set " + std::to_string(s));
        // A colour of 0 would be transparent, and the whole set would be invisible.
        EXPECT_NE(styles[s].colour, 0);
        colours.insert(styles[s].colour);
        // 'H' is all straight strokes: at full coverage its ink is exactly the set's colour.
        const TCharacter& h = sets[s]->Characters['H' - 32];
        EXPECT_NE(std::find(h.Pixels.begin(), h.Pixels.end(), styles[s].colour), h.Pixels.end());
        // A bigger size gives a taller line.
        for (int t = 0; t < SetCount; ++t) {
            // Sizes within two pixels of each other are not compared: 12 and 14 would be skipped,
            // 12 and 15 compared.
            if (styles[t].pixelSize > styles[s].pixelSize + 2) {
                EXPECT_LT(sets[s]->Characters[0].Height, sets[t]->Characters[0].Height) << t;
            }
        }
    }
    EXPECT_GE(colours.size(), 3u) << "a few colours";
}

// Two separate runs must give identical bytes, so nothing in the file may depend on the time, the
// output name or leftover memory.
TEST(Sample, IsTheSameEveryTime) {
    TempDir dir;
    ASSERT_EQ(runCli({"sample", dir.file("a.mul")}).status, 0);
    ASSERT_EQ(runCli({"sample", dir.file("b.mul")}).status, 0);
    EXPECT_EQ(test::readBytes(dir.file("a.mul")), test::readBytes(dir.file("b.mul")));
}

TEST(Sample, DrawsFromAnotherFontGiven) {
    TempDir dir;
    ASSERT_EQ(runCli({"sample", dir.file("sans.mul")}).status, 0);
    const test::ProgramResult r =
        runCli({"sample", dir.file("mono.mul"), "--font", DejaVuSansMono, "--codepage", "1252"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The name in the message comes from the font file given, so it shows which typeface was
    // really opened.
    EXPECT_NE(r.out.find("drawn from DejaVu Sans Mono Book"), std::string::npos) << r.out;
    const std::vector<uint8_t> mono = test::readBytes(dir.file("mono.mul"));
    // Another typeface must meet the same conditions as the default one, the shared line height
    // and the blank codes included.
    expectUsableSample(mono, WesternUndefined);
    EXPECT_NE(mono, test::readBytes(dir.file("sans.mul")));
}

// In DejaVu Sans the Cyrillic А and а are the Latin A's and a's outlines; я has no Western
// European letter at its code to look like.
TEST(Sample, InCyrillicHoldsCyrillicLettersAtTheirCodes) {
    TempDir dir;
    const test::ProgramResult r =
        runCli({"sample", dir.file("cyrillic.mul"), "--codepage", "1251"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(": 10 sets of 224 glyphs, the 223 characters of code page 1251 "
                         "(Cyrillic) drawn from DejaVu Sans Book ("),
              std::string::npos)
        << r.out;
    const std::vector<uint8_t> bytes = test::readBytes(dir.file("cyrillic.mul"));
    expectUsableSample(bytes, CyrillicUndefined);

    // The same typeface drawn in the Western page gives the glyphs to compare with, set by set.
    ASSERT_EQ(runCli({"sample", dir.file("western.mul"), "--codepage", "1252"}).status, 0);
    const TFontSets cyrillic = test::setsFromBytes(bytes);
    const TFontSets western = test::setsFromBytes(test::readBytes(dir.file("western.mul")));
    const auto pixels = [](const TFontSets& sets, int s, int code) {
        return sets[s]->Characters[code - 32].Pixels;
    };
    for (int s = 0; s < SetCount; ++s) {
        SCOPED_TRACE("set " + std::to_string(s));
        // In code page 1251 the codes 0xC0 and 0xE0 are the capital and small Cyrillic A, so their
        // pixels must equal those of the Latin letters at 'A' and 'a'.
        EXPECT_EQ(pixels(cyrillic, s, 0xC0), pixels(western, s, 'A'));
        EXPECT_EQ(pixels(cyrillic, s, 0xE0), pixels(western, s, 'a'));
        // 0xFF is я in 1251 but ÿ in 1252, so equal pixels would mean that the code page was
        // ignored.
        EXPECT_NE(pixels(cyrillic, s, 0xFF), pixels(western, s, 0xFF));
        // Codes below 0x80 mean the same in both pages, so 'H' must not change.
        EXPECT_EQ(pixels(cyrillic, s, 'H'), pixels(western, s, 'H'));
    }
}

// A file passed to --font that cannot be used, and how the error begins.
struct BadFontCase {
    const char* name;
    std::vector<uint8_t> content; // of the font file given; none when empty and missing is set
    // Tells a file that does not exist from one that exists with no bytes, as content is empty in
    // both cases.
    bool missing;
    // The words between the program's name and the font's path; empty when the message opens with
    // the path.
    std::string messageStart;
};

void PrintTo(const BadFontCase& c, std::ostream* os) {
    *os << c.name;
}

class SampleBadFont : public testing::TestWithParam<BadFontCase> {};

// The output file already exists with valid glyphs, and a font that cannot be used must not cost
// the user that file.
TEST_P(SampleBadFont, FailsAndLeavesAnExistingFileAsItWas) {
    TempDir dir;
    const std::string font = dir.file("font.ttf");
    if (!GetParam().missing)
        test::writeBytes(font, GetParam().content);
    const std::vector<uint8_t> old = test::randomFontFile(1, 4);
    test::writeBytes(dir.file("Fonts.mul"), old);

    const test::ProgramResult r = runCli({"sample", dir.file("Fonts.mul"), "--font=" + font});

    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix. The rest of the message is left open.
    EXPECT_EQ(r.err.rfind("glyvern-cli: " + GetParam().messageStart + font, 0), 0u) << r.err;
    EXPECT_EQ(r.err.back(), '\n');
    EXPECT_EQ(test::readBytes(dir.file("Fonts.mul")), old);
}

// Covers the three ways a font can fail: no file, an empty file, and 500 bytes in no font format.
INSTANTIATE_TEST_SUITE_P(Fonts, SampleBadFont,
                         testing::Values(BadFontCase{"Missing", {}, true, "Cannot open file "},
                                         BadFontCase{"Empty", {}, false, ""},
                                         BadFontCase{"NotAFont", std::vector<uint8_t>(500, 'x'),
                                                     false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain test beside the table: it checks the reason given after the path, and starts with no
// output file.
TEST(SampleBadFont, ThatIsNotAFontSaysSo) {
    TempDir dir;
    test::writeBytes(dir.file("font.ttf"), {'B', 'M', 0, 0});
    const test::ProgramResult r =
        runCli({"sample", dir.file("Fonts.mul"), "--font", dir.file("font.ttf")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(dir.file("font.ttf") + " is not a font FreeType can read"),
              std::string::npos)
        << r.err;
    // Only the bad font remains, so the failed run did not create Fonts.mul.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"font.ttf"});
}

} // namespace
} // namespace glyvern
