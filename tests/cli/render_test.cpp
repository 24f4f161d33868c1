// render: a set drawn from a font by the tool, saved safely, and its bad inputs.
#include "cli_fixtures.h"
#include "run_program.h"
#include "support/bdf_fixtures.h"
#include "support/font_fixtures.h"
#include "support/installed_fonts.h"
#include "support/system_errors.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace glyvern {
namespace {

using test::runCli;
using test::TempDir;

// An installed font for the cases about options and SET, so that the argument under test is the
// only thing wrong.
constexpr const char* DejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Draws 'A' to 'Z' of set 2 with every styling option in use, then compares all glyphs of all sets
// before and after.
TEST(Render, DrawsTheChosenGlyphsOfOneSetAndSavesInPlace) {
    TempDir dir;
    // Starts from a file with random glyphs, so that a glyph wrongly redrawn or cleared elsewhere
    // shows up as a difference.
    const std::vector<uint8_t> old = test::randomFontFile(3, 4);
    test::writeBytes(dir.file("Fonts.mul"), old);
    const test::ProgramResult r =
        runCli({"render", dir.file("Fonts.mul"), "2", "DejaVu Sans:bold", "--size", "16", "--fill",
                "#FFD700", "--outline", "1:#000000", "--shadow=1,1:0x0842", "--chars", "65-90",
                "--codepage", "1252"});
    // Stops here on failure, with the tool's own error shown, because the checks below need a file
    // that was rendered.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "rendered 26 glyphs of set 2 in code page 1252 (Western European) from "
                     "DejaVu Sans Bold (" +
                         test::installedFont("DejaVuSans-Bold.ttf") +
                         ") at 16 pixels, line 22, baseline 16; wrote " + dir.file("Fonts.mul") +
                         "\n");
    const TFontSets before = test::setsFromBytes(old);
    const TFontSets after = test::setsFromBytes(test::readBytes(dir.file("Fonts.mul")));
    for (int s = 0; s < SetCount; ++s)
        for (int i = 0; i < CharacterCount; ++i) {
            // Index i stands for code i + 32, so codes 65 to 90 are indexes 33 to 58, the 26
            // glyphs the message reports.
            const bool chosen = s == 2 && i + 32 >= 65 && i + 32 <= 90;
            const TCharacter& a = before[s]->Characters[i];
            const TCharacter& b = after[s]->Characters[i];
            // Checks both directions at once: a chosen glyph must have changed in pixels or width,
            // and any other must have kept both.
            EXPECT_EQ(chosen, a.Pixels != b.Pixels || a.Width != b.Width) << s << " " << i;
            if (chosen) {
                // A drawn glyph is as tall as the whole line, the 22 in the message, whatever the
                // height of the letter's own ink.
                EXPECT_EQ(b.Height, 22);
            }
        }
}

TEST(Render, ListsTheCharactersTheFontLacksAndWritesOutput) {
    TempDir dir;
    // A new font has nothing drawn in it, so --chars missing selects each code that the page
    // defines and the typeface can draw.
    ASSERT_EQ(runCli({"new", dir.file("Fonts.mul")}).status, 0);
    const std::vector<uint8_t> old = test::readBytes(dir.file("Fonts.mul"));
    const test::ProgramResult r =
        runCli({"render", dir.file("Fonts.mul"), "0",
                "/usr/share/fonts/truetype/dejavu/DejaVuSans-ExtraLight.ttf", "--chars", "missing",
                "--smooth", "#000000", "--output", dir.file("new.mul"), "--codepage", "1252"});
    ASSERT_EQ(r.status, 0) << r.err;
    // 224 codes less the five the page leaves undefined and the three the font lacks.
    EXPECT_NE(r.out.find("rendered 216 glyphs of set 0 in code page 1252 (Western European)"),
              std::string::npos)
        << r.out;
    // The list gives each code with the Unicode character the code page assigns to it, since it is
    // that character the font lacks.
    EXPECT_NE(r.out.find("\nthe font lacks 3 characters, left as they were: 0x7F U+2302, "
                         "0x95 U+2022, 0x99 U+2122\n"),
              std::string::npos)
        << r.out;
    // The result goes to new.mul, so the file read from must stay byte for byte the same.
    EXPECT_EQ(test::readBytes(dir.file("Fonts.mul")), old);
    const TFontSets sets = test::setsFromBytes(test::readBytes(dir.file("new.mul")));
    // 0x7F is one of the three characters the font lacks, so its glyph stays empty, while 'A'
    // shows that drawing did take place.
    EXPECT_EQ(sets[0]->Characters[0x7F - 32].Width, 0);
    EXPECT_GT(sets[0]->Characters['A' - 32].Width, 0);
}

// A bitmap font is drawn at its own size only, each glyph's pixels exactly as the font has them.
TEST(Render, ABitmapFontAtItsSizeEveryPixelOtherSizesRefusedNamingIt) {
    TempDir dir;
    const test::BdfFont font = test::eightByThirteen();
    const std::string bdf = test::bdfText(font);
    // The font is built in memory and written out as BDF text, so the expected pixels below come
    // from the same description the tool reads.
    test::writeBytes(dir.file("8x13.bdf"), std::vector<uint8_t>(bdf.begin(), bdf.end()));
    ASSERT_EQ(runCli({"new", dir.file("Fonts.mul")}).status, 0);
    const std::vector<uint8_t> old = test::readBytes(dir.file("Fonts.mul"));

    // No --size is given, so the tool asks for 16 pixels, which this font does not have.
    const test::ProgramResult refused =
        runCli({"render", dir.file("Fonts.mul"), "4", dir.file("8x13.bdf")});
    // A size the font lacks counts as a mistake in the arguments: status 2, with the usage of
    // render after the message.
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "glyvern-cli: 8x13 has bitmaps at 13 pixels only, not at 16.\n" +
                               test::usageAfterMistake("render"));
    // The refusal must come before anything is saved, so the font still holds the bytes that new
    // wrote.
    EXPECT_EQ(test::readBytes(dir.file("Fonts.mul")), old);

    const test::ProgramResult r =
        runCli({"render", dir.file("Fonts.mul"), "4", dir.file("8x13.bdf"), "--size", "13",
                "--fill", "0x7C00", "--codepage", "1252"});
    // At 13 pixels the same font is accepted, which shows that the size alone caused the refusal
    // above.
    ASSERT_EQ(r.status, 0) << r.err;
    // The font's four characters; the codes the page leaves undefined are not drawn.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              "rendered 4 glyphs of set 4 in code page 1252 (Western European) from Glyvern Test "
              "Regular (" +
                  dir.file("8x13.bdf") + ") at 13 pixels, line 13, baseline 11; wrote " +
                  dir.file("Fonts.mul"));
    const TFontSets sets = test::setsFromBytes(test::readBytes(dir.file("Fonts.mul")));
    // Compares the rows of each glyph the font defines with the picture stored at its code,
    // treating 0x7C00, the --fill colour, as ink.
    for (const test::BdfGlyph& g : font.glyphs)
        EXPECT_EQ(test::pictureOf(sets[4]->Characters[g.code - 32], 0x7C00),
                  test::placedRows(font, g))
            << static_cast<char>(g.code);
}

// One bad command line with the status and message it must give. The word TEXT stands for the path
// of a file that is no font, which is known only once the test has made its folder.
struct BadRenderCase {
    const char* name;
    // The first element is SET itself, since the test supplies only the command and FONTFILE ahead
    // of these.
    std::vector<std::string> extra; // after FONTFILE SET
    // 1 when the typeface cannot be found or read, 2 when the arguments themselves are wrong.
    int status;
    std::string message; // the first line of the error output, after "glyvern-cli: "
};

// Lets GoogleTest show the case's name in its output instead of a dump of bytes.
void PrintTo(const BadRenderCase& c, std::ostream* os) {
    *os << c.name;
}

class RenderBadInput : public testing::TestWithParam<BadRenderCase> {};

// Whatever the mistake, the tool must print nothing on standard output, explain itself in the
// first error line and leave the folder as it found it.
TEST_P(RenderBadInput, IsRefusedAndChangesNothing) {
    TempDir dir;
    const std::vector<uint8_t> old = test::randomFontFile(5, 3);
    test::writeBytes(dir.file("Fonts.mul"), old);
    // Three hundred letters x: the file exists and can be opened, but has no font format in it.
    test::writeBytes(dir.file("text.ttf"), std::vector<uint8_t>(300, 'x'));
    std::vector<std::string> args = {"render", dir.file("Fonts.mul")};
    // TEXT is replaced only where it is a whole argument; the rest pass through unchanged.
    for (const std::string& a : GetParam().extra)
        args.push_back(a == "TEXT" ? dir.file("text.ttf") : a);
    const test::ProgramResult r = runCli(args);
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_EQ(r.out, "");
    // A copy, because the case is const and the path has to be put into the message. One
    // replacement is enough, as no message holds TEXT twice.
    std::string message = GetParam().message;
    if (const auto at = message.find("TEXT"); at != std::string::npos)
        message.replace(at, 4, dir.file("text.ttf"));
    // Only the first line is compared, without its line break, so usage text after it does not
    // matter here.
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "glyvern-cli: " + message);
    EXPECT_EQ(test::readBytes(dir.file("Fonts.mul")), old);
    // Exactly the two files made above may remain; a half-written or temporary file would add a
    // third name.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"Fonts.mul", "text.ttf"}));
}

// The numeric rows sit just outside their limits: 5 and 129 around 6 to 128, an outline of 4
// against 3, a shadow offset of 9 against 8. Size is given both as two arguments and with an
// equals sign, so both spellings are covered. The text for a missing file is taken from the
// system, so the row does not depend on its wording.
INSTANTIATE_TEST_SUITE_P(
    Table, RenderBadInput,
    testing::Values(
        BadRenderCase{
            "NotAFont",
            {"0", "TEXT"},
            1,
            "TEXT is not a font FreeType can read (FreeType error 2: unknown file format)"},
        BadRenderCase{"MissingFile",
                      {"0", "/nonexistent/x.ttf"},
                      1,
                      "Cannot open file /nonexistent/x.ttf: " +
                          systemErrorText(test::MissingFolderError) + "."},
        BadRenderCase{"UnknownFamily",
                      {"0", "Glyvern Nonesuch"},
                      1,
                      test::unknownFamilyMessage("Glyvern Nonesuch") + "."},
        BadRenderCase{"SizeSmall",
                      {"0", DejaVuSans, "--size", "5"},
                      2,
                      "The pixel size must be 6 to 128, not 5."},
        BadRenderCase{"SizeLarge",
                      {"0", DejaVuSans, "--size=129"},
                      2,
                      "The pixel size must be 6 to 128, not 129."},
        BadRenderCase{"SizeText",
                      {"0", DejaVuSans, "--size", "big"},
                      2,
                      "--size needs a size in pixels, not 'big'"},
        BadRenderCase{"Colour",
                      {"0", DejaVuSans, "--fill", "gold"},
                      2,
                      "--fill: 'gold' is not a colour; write #RRGGBB or a 5-5-5 word as 0x7FFF."},
        BadRenderCase{"OutlineShape",
                      {"0", DejaVuSans, "--outline", "2"},
                      2,
                      "--outline needs N:COLOUR, not '2'"},
        BadRenderCase{"OutlineWide",
                      {"0", DejaVuSans, "--outline", "4:#000000"},
                      2,
                      "The outline must be 0 to 3, not 4."},
        BadRenderCase{"ShadowFar",
                      {"0", DejaVuSans, "--shadow", "9,0:#000000"},
                      2,
                      "The shadow's x offset must be -8 to 8, not 9."},
        BadRenderCase{"ShadowShape",
                      {"0", DejaVuSans, "--shadow", "1:#000000"},
                      2,
                      "--shadow needs X,Y:COLOUR, not '1:#000000'"},
        BadRenderCase{"Backdrop",
                      {"0", DejaVuSans, "--smooth", "#12345"},
                      2,
                      "--smooth: '#12345' is not a colour; write #RRGGBB or a 5-5-5 word as "
                      "0x7FFF."},
        BadRenderCase{"Chars",
                      {"0", DejaVuSans, "--chars", "90-65"},
                      2,
                      "--chars takes all, missing or FROM-TO with codes from 32 to 255, FROM not "
                      "above TO, not '90-65'"},
        BadRenderCase{"Width",
                      {"0", DejaVuSans, "--width", "wide"},
                      2,
                      "--width takes advance or ink, not 'wide'"},
        BadRenderCase{"Set", {"10", DejaVuSans}, 2, "SET must be a font set from 0 to 9, not '10'"},
        BadRenderCase{"NoValue", {"0", DejaVuSans, "--size"}, 2, "--size needs a value."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace glyvern
