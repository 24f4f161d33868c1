// glyvern-cli recolour and palette, run as a user runs them, against the colour editor's own
// mapping done in the test.
#include "cli_fixtures.h"
#include "recolour/recolour.h"
#include "run_program.h"
#include "support/font_fixtures.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace glyvern {
namespace {

using test::runCli;
using test::TempDir;

// Characters begins at FirstCharCode, so a code's place in the array is the code less that first
// code.
constexpr int IndexOfA = 65 - FirstCharCode;

// Every set: 'A' white, red (once with bit 15) and transparent; 'B' four pixels of 0x0123.
TFontSets colourSets() {
    // The starting file has empty glyphs, so 'A' and 'B' hold all the pixels there are, and the
    // counts in the expected messages follow from the two lists below.
    TFontSets sets = test::setsFromBytes(test::headsOnlyFontFile());
    for (auto& set : sets) {
        TCharacter& a = set->Characters[IndexOfA];
        a.Width = 3;
        a.Height = 2;
        // Of six pixels, two are 0x0000 and stay transparent, two are white and two are red.
        // 0xFC00 is 0x7C00 with bit 15 set; both count as red, which is why recolouring red
        // reports 2 pixels.
        a.Pixels = {0x0000, 0x7FFF, 0x7C00, 0xFC00, 0x0000, 0x7FFF};
        TCharacter& b = set->Characters[IndexOfA + 1];
        b.Width = 2;
        b.Height = 2;
        // One pixel carries bit 15 and still counts as 0x0123, so this glyph gives 4 pixels a set
        // and 40 over the ten sets.
        b.Pixels = {0x0123, 0x0123, 0x8123, 0x0123};
    }
    return sets;
}

// The file the colour editor's Apply would leave.
std::vector<uint8_t> editorRecolour(SetScope scope, const std::map<uint16_t, uint16_t>& swatches,
                                    ColourAdjustments adjust) {
    // Starts from the same glyphs the command is given, so any byte that differs afterwards comes
    // from the recolouring itself.
    TFontSets sets = colourSets();
    RecolourSummary summary;
    // The change is worked out from sets and then applied to those same sets. The summary has to
    // be passed but is not looked at here; the cases spell out the counts by hand.
    recolourChange(sets, scope, RecolourTable(swatches, adjust), summary).apply(sets);
    return FontFileBytes(sets);
}

std::string replaced(std::string text, const std::string& font) {
    // Each turn searches from the start and swaps the six characters of the marker, until none is
    // left. The font path must therefore not contain the marker itself.
    for (size_t at; (at = text.find("@FONT@")) != std::string::npos;)
        text.replace(at, 6, font);
    return text;
}

// One run of the command and what it must do. Failing cases leave expected out, because the test
// then compares the file with its original bytes.
struct RecolourCase {
    const char* name;
    std::vector<std::string> args; // after "recolour FONT"
    int status;
    std::string message;                // standard output when done, the error otherwise
    std::vector<uint8_t> expected = {}; // the file after a success
};

// GoogleTest finds this by argument type and prints the short name in place of the struct's raw
// bytes.
void PrintTo(const RecolourCase& c, std::ostream* os) {
    *os << c.name;
}

// In 5-5-5 colour 0x7C00 is red's five bits all set and 0x03E0 is green's.
const std::map<uint16_t, uint16_t> RedToGreen = {{0x7C00, 0x03E0}};

// The expected files are computed while this table is initialised, so RedToGreen has to stay above
// it. Counts cover changed pixels only: in AllSetsWithAdjustments white is untouched by hue and
// saturation, leaving 2 red and 4 of 0x0123 in each set, 6 × 10 = 60. DarkenedToBlack changes all
// 8 opaque pixels of its set. RgbPairReducedTo555 relies on 8-bit channels losing their low three
// bits, so 0x07 becomes 0 and #ff0707 is 0x7C00.
const RecolourCase Cases[] = {
    {"HexPair",
     {"3", "0x7c00=0x03e0"},
     0,
     "recoloured set 3: 2 pixels in 1 glyph; wrote @FONT@\n",
     editorRecolour({3, false}, RedToGreen, {})},
    {"RgbPairReducedTo555",
     {"3", "#ff0707=#00FF00"},
     0,
     "recoloured set 3: 2 pixels in 1 glyph; wrote @FONT@\n",
     editorRecolour({3, false}, RedToGreen, {})},
    {"AllSetsWithAdjustments",
     {"all", "0x0123=0x7c00", "--hue", "-120", "--saturation=-50"},
     0,
     "recoloured all sets: 60 pixels in 20 glyphs; wrote @FONT@\n",
     editorRecolour({0, true}, {{0x0123, 0x7C00}}, {-120, -50, 0})},
    {"BlackIsLifted",
     {"0", "0x7fff=0x0000"},
     0,
     "recoloured set 0: 2 pixels in 1 glyph; wrote @FONT@\n2 pixels would have become transparent "
     "(0x0000) and are 0x0421 instead\n",
     editorRecolour({0, false}, {{0x7FFF, 0}}, {})},
    {"DarkenedToBlack",
     {"9", "--brightness", "-100"},
     0,
     "recoloured set 9: 8 pixels in 2 glyphs; wrote @FONT@\n8 pixels would have become transparent "
     "(0x0000) and are 0x0421 instead\n",
     editorRecolour({9, false}, {}, {0, 0, -100})},
    // Usage mistakes.
    {"NotAPair",
     {"3", "0x7c00"},
     2,
     "'0x7c00' is not a FROM=TO pair such as 0x7fff=0x7c00 or #ffffff=#ffd700"},
    {"TwoEquals",
     {"3", "0x7c00=0x03e0=0x0001"},
     2,
     "'0x7c00=0x03e0=0x0001' is not a FROM=TO pair such as 0x7fff=0x7c00 or #ffffff=#ffd700"},
    {"NotHex", {"3", "0xzz=0x0001"}, 2, "'0xzz' is not a colour written as 0x7fff or #rrggbb"},
    {"NoPrefix", {"3", "7c00=0x0001"}, 2, "'7c00' is not a colour written as 0x7fff or #rrggbb"},
    {"ShortRgb",
     {"3", "0x7c00=#12345"},
     2,
     "'#12345' is not a colour written as 0x7fff or #rrggbb"},
    {"Bit15",
     {"3", "0x8000=0x0001"},
     2,
     "'0x8000' is not a colour: colours are 0x0000 to 0x7fff, and each pixel keeps its own bit "
     "15"},
    {"FromTransparent",
     {"3", "0x0000=0x7fff"},
     2,
     "'0x0000=0x7fff' recolours 0x0000, which is transparent and stays so"},
    {"FromTwice",
     {"3", "0x7c00=0x0001", "#ff0000=0x0002"},
     2,
     "colour 0x7c00 is recoloured twice ('0x7c00=0x0001' and '#ff0000=0x0002')"},
    {"HueTooFar",
     {"3", "--hue", "181"},
     2,
     "--hue must be a whole number of degrees from -180 to 180, not '181'"},
    {"HueNotANumber",
     {"3", "--hue=12.5"},
     2,
     "--hue must be a whole number of degrees from -180 to 180, not '12.5'"},
    {"SaturationTooLow",
     {"3", "--saturation", "-101"},
     2,
     "--saturation must be a whole number of percent from -100 to 100, not '-101'"},
    {"BrightnessWithoutValue", {"3", "--brightness"}, 2, "--brightness needs a percentage"},
    {"SetTooLarge",
     {"10", "0x7c00=0x03e0"},
     2,
     "SET must be a font set from 0 to 9 or all, not '10'"},
    {"NoSet", {}, 2, "recolour takes FONTFILE SET [FROM=TO ...], but 1 argument was given"},
    {"NothingAsked",
     {"3"},
     2,
     "recolour needs a FROM=TO pair or a non-zero --hue, --saturation or --brightness"},
    {"ZeroAdjustments",
     {"3", "--hue", "0"},
     2,
     "recolour needs a FROM=TO pair or a non-zero --hue, --saturation or --brightness"},
    // Failures.
    {"FromNotUsed",
     {"3", "0x7c00=0x03e0", "0x1111=0x2222"},
     1,
     "set 3 does not use the FROM colour of 0x1111=0x2222, so nothing changed; @FONT@ left as it "
     "was"},
    {"FromUsedByNoSet",
     {"all", "#080808=0x2222"},
     1,
     "no set uses the FROM colour of #080808=0x2222, so nothing changed; @FONT@ left as it was"},
    {"ChangesNothing",
     {"3", "0x7c00=0x7c00"},
     1,
     "the recolouring changes no pixel of set 3; @FONT@ left as it was"},
};

class RecolourCommand : public testing::TestWithParam<RecolourCase> {};

// Runs the tool on a fresh font file. A success must leave exactly the bytes of editorRecolour,
// and a failure exactly the bytes that were there.
TEST_P(RecolourCommand, DoesWhatTheEditorDoesOrWritesNothing) {
    const RecolourCase& c = GetParam();
    TempDir dir;
    const std::string font = dir.file("Fonts.mul");
    const std::vector<uint8_t> original = FontFileBytes(colourSets());
    test::writeBytes(font, original);
    std::vector<std::string> args = {"recolour", font};
    args.insert(args.end(), c.args.begin(), c.args.end());

    const test::ProgramResult r = runCli(args);
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.status == 0) {
        EXPECT_EQ(r.out, replaced(c.message, font));
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(test::readBytes(font), c.expected);
    } else {
        EXPECT_EQ(r.out, "");
        // Keeps the first line with its line break. With no line break at all, npos + 1 wraps to
        // 0, first is empty and the comparison fails.
        const std::string first = r.err.substr(0, r.err.find('\n') + 1);
        EXPECT_EQ(first, test::failureText(replaced(c.message, font)));
        // The usage text must appear for mistakes in the arguments (status 2) and must be absent
        // for failures while working (status 1).
        EXPECT_EQ(r.err.find("usage:") != std::string::npos, c.status == 2);
        EXPECT_EQ(test::readBytes(font), original);
    }
    // The font must be the one entry in the folder, so a temporary file left over from saving
    // fails the test, whether the run succeeded or not.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RecolourCommand, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecolourCommandOutput, WritesAnotherFileAndLeavesTheFontAlone) {
    TempDir dir;
    const std::string font = dir.file("Fonts.mul");
    const std::string gold = dir.file("gold.mul");
    const std::vector<uint8_t> original = FontFileBytes(colourSets());
    test::writeBytes(font, original);
    const test::ProgramResult r =
        runCli({"recolour", font, "0", "0x7fff=#ffd700", "--output", gold});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "recoloured set 0: 2 pixels in 1 glyph; wrote " + gold + "\n");
    // With --output the input is only read, so its bytes must match what was written before the
    // run.
    EXPECT_EQ(test::readBytes(font), original);
    // #ffd700 reduced to five bits a channel is 255 / 8 = 31, 215 / 8 = 26 and 0, which packs to
    // 0x7F40. The mask leaves bit 15 clear.
    EXPECT_EQ(test::readBytes(gold),
              editorRecolour({0, false}, {{0x7FFF, 0x7FFF & (31 << 10 | 26 << 5 | 0)}}, {}));

    // A font file that is not there is a failure, and no output appears.
    const test::ProgramResult missing =
        runCli({"recolour", dir.file("none.mul"), "0", "0x7fff=0x0001", "--output", gold + "2"});
    // Status 1, not 2: the arguments are well formed and only the file is absent.
    EXPECT_EQ(missing.status, 1);
    EXPECT_FALSE(std::filesystem::exists(gold + "2"));
}

TEST(PaletteCommand, ListsGlyphAFirstThenByCount) {
    TempDir dir;
    const std::string font = dir.file("Fonts.mul");
    test::writeBytes(font, FontFileBytes(colourSets()));
    const test::ProgramResult r = runCli({"palette", font, "3"});
    EXPECT_EQ(r.status, 0) << r.err;
    // 0x0123 has the most pixels but comes last, since 'A' does not use it. Its channels 0, 9 and
    // 3 widen to 0x00, 0x4a and 0x18. Transparent pixels get no row.
    EXPECT_EQ(r.out, "colours of set 3 (glyph 'A' of set 3 first, then by pixels):\n"
                     "colour  rgb      pixels\n"
                     "0x7fff  #ffffff  2  A\n"
                     "0x7c00  #ff0000  2  A\n"
                     "0x0123  #004a18  4\n");
    const test::ProgramResult all = runCli({"palette", font, "all"});
    // Four pixels of 0x0123 in each of ten sets add up to 40.
    EXPECT_NE(all.out.find("0x0123  #004a18  40\n"), std::string::npos) << all.out;

    // The leading dash must not turn the value into an unknown option: the complaint has to be
    // about SET.
    const test::ProgramResult bad = runCli({"palette", font, "-1"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err.substr(0, bad.err.find('\n') + 1),
              test::failureText("SET must be a font set from 0 to 9 or all, not '-1'"));
}

} // namespace
} // namespace glyvern
