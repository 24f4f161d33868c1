// PNG pictures of single glyphs (by extension and --format), and export-sheet / import-sheet:
// round trips, edited sheets, every sheet refusal and the usage mistakes of the new options.
#include "cli_fixtures.h"
#include "run_program.h"
#include "support/bitmap_words.h"
#include "support/bmp_fixtures.h"
#include "support/font_fixtures.h"
#include "support/temp_dir.h"

#include "fonts/glyph_bitmap.h"
#include "fonts/glyph_sheet.h"
#include "platform/bitmap.h"
#include "platform/errors.h"
#include "platform/png_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace glyvern {
namespace {

using test::runCli;
using test::TempDir;

// Runs the command-line program in a fresh temporary folder on generated fonts and checks its exit
// status, its two output streams and the files it leaves. Tables of cases feed the parameterised
// tests; plain tests cover in-place imports, chosen cell sizes and edited sheets. An expected font
// is made by parsing the original bytes, changing the glyphs concerned and writing it out again
// with FontFileBytes, so a whole-file comparison also catches a change to any other glyph. PNG
// cannot carry bit 15 of a pixel word and BMP can, which is why many expectations depend on the
// picture's format.
bool isPng(const std::vector<uint8_t>& bytes) {
    return hasPngSignature(bytes.data(), bytes.size());
}

// The two-byte test is enough to tell a BMP from a PNG, whose first byte is 0x89; the size check
// keeps an empty or one-byte file from being read past its end.
bool isBmp(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

// Converts whatever was loaded to 15-bit pixels, so that scanLine15 and words15 can read the
// result whether the bytes were BMP or PNG. A load that fails throws, which loadMessage below
// relies on.
Bitmap pictureOf(const std::vector<uint8_t>& bytes) {
    Bitmap bitmap;
    bitmap.loadFromBytes(bytes.data(), bytes.size());
    bitmap.setPixelFormat(PixelFormat::Pf15Bit);
    return bitmap;
}

// Changes the sets in place. Masking with 0x7FFF keeps the three 5-bit colour channels and drops
// the top bit: 0x8421 becomes 0x0421, and 0x7FFF stays as it is.
void clearBit15(TFontSets& sets) {
    for (auto& set : sets)
        for (TCharacter& c : set->Characters)
            for (uint16_t& word : c.Pixels)
                word &= 0x7FFF;
}

// Gives the font as it would be after its pixels had passed through PNG. Writing the parsed sets
// out again makes the result comparable byte for byte with a font file.
std::vector<uint8_t> withoutBit15(const std::vector<uint8_t>& font) {
    TFontSets sets = test::setsFromBytes(font);
    clearBit15(sets);
    return FontFileBytes(sets);
}

// Set 6's glyph 'A' is 4 × 3 with bit 15 in one word and black in another; Extra 0, as an import
// leaves a glyph with pixels.
constexpr int GlyphSet = 6;
// Characters is indexed from FirstCharCode, so this code must have FirstCharCode subtracted before
// it is used as an index.
constexpr int GlyphCode = 65;
// Words run row by row, four to a row. Index 4, the first word of the second row, is 0x8421 and
// the only one with bit 15 set; the round-trip test changes that index by number, so a reordering
// here must be carried over there.
const std::vector<uint16_t> GlyphWords = {0x7C00, 0x03E0, 0x001F, 0x7FFF, 0x8421, 0x0000,
                                          0x1234, 0x4210, 0x0001, 0x7C1F, 0x2108, 0x5555};

// Puts the known glyph into an otherwise generated font, so that the neighbouring glyphs hold data
// that a misplaced write would disturb. The same bytes must come out of each call, as tests
// compare files with the font they wrote earlier.
std::vector<uint8_t> glyphFont() {
    TFontSets sets = test::setsFromBytes(test::randomFontFile(17, 7));
    TCharacter& c = sets[GlyphSet]->Characters[GlyphCode - FirstCharCode];
    c = TCharacter{4, 3, 0, PixelWords(GlyphWords.begin(), GlyphWords.end())};
    // The pixel count must stay Width times Height: 4 × 3 gives the 12 words above.
    return FontFileBytes(sets);
}

// ----- export and import of one glyph -----

struct PictureCase {
    // Becomes the end of the test's name through the generator given to INSTANTIATE_TEST_SUITE_P,
    // so names must be unique within the table and use only letters, digits and underscores.
    const char* name;
    const char* file;
    const char* format; // the --format value, or nullptr
    bool png;           // what the file must be
};

// GoogleTest finds this by argument lookup and prints the case's name in its reports instead of a
// dump of the struct's bytes.
void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

// The rules held here: --format wins over the file name; without it a .png extension in either
// case gives PNG, and any other name, or one without an extension, gives BMP.
const PictureCase PictureCases[] = {
    {"PngByExtension", "g.png", nullptr, true},
    {"PngByUpperCaseExtension", "g.PNG", nullptr, true},
    {"BmpByExtension", "g.bmp", nullptr, false},
    {"BmpWithoutExtension", "g", nullptr, false},
    {"BmpForAnyOtherExtension", "g.gif", nullptr, false},
    {"FormatPngOverBmpName", "g.bmp", "png", true},
    {"FormatBmpOverPngName", "g.png", "bmp", false},
    {"FormatPngWithoutExtension", "g", "png", true},
};

class GlyphPicture : public testing::TestWithParam<PictureCase> {};

// Exports the known glyph, checks the picture itself, then imports that picture into a second file
// and compares the whole font. The import gets the same --format as the export, so "g.bmp" holding
// a PNG is read back with --format png.
TEST_P(GlyphPicture, ExportWritesTheFormatAndImportTakesItBack) {
    TempDir dir;
    const std::vector<uint8_t> font = glyphFont();
    test::writeBytes(dir.file("f.mul"), font);
    const PictureCase& c = GetParam();
    // Stays empty when the case has no --format, so the insertions below then add nothing to
    // either command line.
    std::vector<std::string> format;
    if (c.format)
        format = {"--format", c.format};

    std::vector<std::string> args{"export", "f.mul", "6", "65", c.file};
    args.insert(args.end(), format.begin(), format.end());
    const test::ProgramResult out = runCli(args, dir.path());
    ASSERT_EQ(out.status, 0) << out.err;
    EXPECT_EQ(out.out, std::string("wrote ") + c.file + ": glyph 65 of set 6, 4x3\n");
    const std::vector<uint8_t> written = test::readBytes(dir.file(c.file));
    // Both signatures are checked, so a file that is neither PNG nor BMP fails even in a case that
    // expects BMP.
    EXPECT_EQ(isPng(written), c.png);
    EXPECT_EQ(isBmp(written), !c.png);
    const Bitmap picture = pictureOf(written);
    ASSERT_EQ(picture.width(), 4);
    ASSERT_EQ(picture.height(), 3);
    // The one list serves both checks: the words seen in the picture and the words the import must
    // put into the font.
    std::vector<uint16_t> expected = GlyphWords;
    if (c.png)
        expected[4] = 0x0421; // bit 15 does not survive PNG
    EXPECT_EQ(test::words15(picture), expected);
    EXPECT_EQ(test::readBytes(dir.file("f.mul")), font);

    // With --output the import writes o.mul, and the last check can prove that f.mul kept its
    // bytes.
    args = {"import", "f.mul", "6", "65", c.file, "--output", "o.mul"};
    args.insert(args.end(), format.begin(), format.end());
    const test::ProgramResult in = runCli(args, dir.path());
    ASSERT_EQ(in.status, 0) << in.err;
    // Only the pixels are replaced in the expected font; width, height and Extra stay 4, 3 and 0,
    // since the glyph comes back at its old size.
    TFontSets back = test::setsFromBytes(font);
    back[GlyphSet]->Characters[GlyphCode - FirstCharCode].Pixels.assign(expected.begin(),
                                                                        expected.end());
    EXPECT_EQ(test::readBytes(dir.file("o.mul")), FontFileBytes(back));
    EXPECT_EQ(test::readBytes(dir.file("f.mul")), font);
}

INSTANTIATE_TEST_SUITE_P(Names, GlyphPicture, testing::ValuesIn(PictureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The file is named .bmp but holds a PNG, so the import succeeds only if it goes by the content.
// There is no --output either, so the font file itself is rewritten.
TEST(GlyphPicture, ImportTellsAPngFromABmpByItsContentWithoutFormat) {
    TempDir dir;
    const std::vector<uint8_t> font = glyphFont();
    test::writeBytes(dir.file("f.mul"), font);
    Bitmap picture;
    picture.setSize(2, 1);
    // Neither word has bit 15 set, so both come through PNG unchanged and can be expected exactly.
    picture.scanLine15(0)[0] = 0x1111;
    picture.scanLine15(0)[1] = 0x2222;
    test::writeBytes(dir.file("png.bmp"), picture.saveToBytes(PictureFormat::Png));
    const test::ProgramResult r = runCli({"import", "f.mul", "6", "65", "png.bmp"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    TFontSets expected = test::setsFromBytes(font);
    // The glyph takes the picture's size, going from 4 × 3 to 2 × 1, rather than being fitted into
    // the old one.
    expected[GlyphSet]->Characters[GlyphCode - FirstCharCode] =
        TCharacter{2, 1, 0, {0x1111, 0x2222}};
    EXPECT_EQ(test::readBytes(dir.file("f.mul")), FontFileBytes(expected));
}

// A picture whose content disagrees with the --format given for importing it.
struct ContradictionCase {
    const char* name;
    const char* file;
    bool pngContent;
    const char* format;
    const char* kind; // what the message says the file is not
};

void PrintTo(const ContradictionCase& c, std::ostream* os) {
    *os << c.name;
}

// Each kind of content is tried under both file names, which shows that the refusal follows from
// content and option and not from the extension.
const ContradictionCase Contradictions[] = {
    {"BmpContentAskedAsPng", "p.bmp", false, "png", "PNG"},
    {"BmpContentInPngNameAskedAsPng", "p.png", false, "png", "PNG"},
    {"PngContentAskedAsBmp", "p.png", true, "bmp", "BMP"},
    {"PngContentInBmpNameAskedAsBmp", "p.bmp", true, "bmp", "BMP"},
};

class FormatContradiction : public testing::TestWithParam<ContradictionCase> {};

// The command line is well formed, so the refusal is a failure with status 1, not a usage mistake
// with status 2.
TEST_P(FormatContradiction, IsRefusedAndWritesNothing) {
    TempDir dir;
    const std::vector<uint8_t> font = glyphFont();
    test::writeBytes(dir.file("f.mul"), font);
    const ContradictionCase& c = GetParam();
    Bitmap picture;
    picture.setSize(2, 2);
    std::fill_n(picture.scanLine15(0), 2, uint16_t{0x3333});
    test::writeBytes(dir.file(c.file),
                     picture.saveToBytes(c.pngContent ? PictureFormat::Png : PictureFormat::Bmp));

    // The refusal must leave the font alone when importing in place, and must not create o.mul
    // when an output is named.
    for (const bool withOutput : {false, true}) {
        std::vector<std::string> args{"import",         dir.file("f.mul"), "6",     "65",
                                      dir.file(c.file), "--format",        c.format};
        if (withOutput)
            args.insert(args.end(), {"--output", dir.file("o.mul")});
        const test::ProgramResult r = runCli(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        // The message repeats the path just as it was passed, here a full one because the program
        // is run without a working folder.
        EXPECT_EQ(r.err, test::failureText(dir.file(c.file) + " is not a " + c.kind + " picture"));
        EXPECT_EQ(test::readBytes(dir.file("f.mul")), font);
        // The listing is compared exactly, so a leftover partial or temporary file would fail the
        // test too.
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{"f.mul", c.file}));
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, FormatContradiction, testing::ValuesIn(Contradictions),
                         [](const auto& info) { return std::string(info.param.name); });

// ----- export-sheet and import-sheet -----

constexpr int MaxSide = 12;

// One sheet format paired with a font that does or does not use bit 15.
struct RoundTripCase {
    const char* name;
    const char* sheet;
    bool png;
    bool withBit15; // whether the font keeps its bit-15 words
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

// BMP must give back the file unchanged even with bit 15 in use. PNG must do so for a font without
// that bit, and for a font with it may lose that bit and nothing else.
const RoundTripCase RoundTrips[] = {
    {"BmpKeepsBit15", "s.bmp", false, true},
    {"PngWithoutBit15", "s.png", true, false},
    {"PngDropsBit15Only", "s.png", true, true},
};

class SheetRoundTrip : public testing::TestWithParam<RoundTripCase> {};

// For three sets, exports a sheet, checks its report and size, imports it into a file of its own
// and compares that file with the expected font.
TEST_P(SheetRoundTrip, ExportThenImportGivesBackTheFile) {
    TempDir dir;
    const RoundTripCase& c = GetParam();
    const std::vector<uint8_t> random = test::randomFontFile(23, MaxSide);
    const std::vector<uint8_t> font = c.withBit15 ? random : withoutBit15(random);
    // Guards the fixture: without any bit-15 word, the cases that differ in that bit would all
    // test the same thing.
    ASSERT_NE(withoutBit15(random), random) << "the fixture must use bit 15";
    test::writeBytes(dir.file("f.mul"), font);
    // For BMP this is the font itself; for PNG it is the font with bit 15 cleared in all its sets,
    // from which the loop takes just the set it imported.
    const std::vector<uint8_t> expected = c.png ? withoutBit15(font) : font;

    // The first, a middle and the last set, 0 to 9 being the range that SET accepts.
    for (const int set : {0, 5, 9}) {
        const std::string s = std::to_string(set);
        const test::ProgramResult out = runCli({"export-sheet", "f.mul", s, c.sheet}, dir.path());
        ASSERT_EQ(out.status, 0) << out.err;
        // The program was given no --cell, so the cell it reports must be the default worked out
        // from this set's own glyphs.
        const SheetCell cell = DefaultSheetCell(*test::setsFromBytes(font)[set]);
        EXPECT_EQ(out.out, std::string("wrote ") + c.sheet + ": set " + s +
                               " as a sheet of 16 x 14 cells of " + std::to_string(cell.width) +
                               "x" + std::to_string(cell.height) + " pixels\n");
        const std::vector<uint8_t> sheet = test::readBytes(dir.file(c.sheet));
        EXPECT_EQ(isPng(sheet), c.png);
        const Bitmap picture = pictureOf(sheet);
        // The sheet has one cell for each code from 32 to 255: 16 × 14 is 224 cells.
        EXPECT_EQ(picture.width(), 16 * cell.width);
        EXPECT_EQ(picture.height(), 14 * cell.height);
        EXPECT_EQ(test::readBytes(dir.file("f.mul")), font) << "export changed the font";

        const test::ProgramResult in =
            runCli({"import-sheet", "f.mul", s, c.sheet, "--output", "o" + s + ".mul"}, dir.path());
        ASSERT_EQ(in.status, 0) << in.err;
        // Only the set imported into loses its bit 15.
        TFontSets want = test::setsFromBytes(font);
        // The temporary sets live until the end of this statement, so one set can be moved out of
        // them.
        want[set] = std::move(test::setsFromBytes(expected)[set]);
        EXPECT_EQ(test::readBytes(dir.file("o" + s + ".mul")), FontFileBytes(want)) << "set " << s;
    }
    // A single sheet is listed because each export overwrites the one before, while the imports go
    // to three separate files.
    EXPECT_EQ(dir.entries(),
              (std::vector<std::string>{"f.mul", "o0.mul", "o5.mul", "o9.mul", c.sheet}));
}

INSTANTIATE_TEST_SUITE_P(Formats, SheetRoundTrip, testing::ValuesIn(RoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

// Imports an unedited sheet over the font it came from. BMP is used because a PNG would lose bit
// 15 and so change glyphs.
TEST(SheetRoundTrip, ABmpSheetImportedInPlaceLeavesTheFileByteForByte) {
    TempDir dir;
    const std::vector<uint8_t> font = test::randomFontFile(29, MaxSide);
    test::writeBytes(dir.file("f.mul"), font);
    ASSERT_EQ(runCli({"export-sheet", "f.mul", "3", "s.bmp"}, dir.path()).status, 0);
    const test::ProgramResult r = runCli({"import-sheet", "f.mul", "3", "s.bmp"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    // The count covers glyphs that really changed, so it is 0 here even though the whole sheet was
    // read.
    EXPECT_EQ(r.out, "replaced 0 glyphs of set 3 from s.bmp; wrote f.mul\n");
    EXPECT_EQ(test::readBytes(dir.file("f.mul")), font);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"f.mul", "s.bmp"}));
}

// The import is not told the cell size and must work it out from the picture: 640 × 420 divided by
// 16 columns and 14 rows gives cells of 40 × 30. The unused room around a glyph must not become
// part of it.
TEST(SheetCell, ALargerCellLeavesRoomAndStillRoundTrips) {
    TempDir dir;
    const std::vector<uint8_t> font = test::randomFontFile(31, MaxSide);
    test::writeBytes(dir.file("f.mul"), font);
    // 256 is the largest side allowed and is written with a capital X, which the option accepts
    // too; 13 is one more than MaxSide.
    for (const char* cell : {"40x30", "256X256", "13x13"}) {
        const test::ProgramResult out =
            runCli({"export-sheet", "f.mul", "2", "s.bmp", "--cell", cell}, dir.path());
        ASSERT_EQ(out.status, 0) << out.err;
        std::string text = cell;
        // The report uses a small x whichever was typed, and the splitting below looks for a small
        // one as well.
        std::replace(text.begin(), text.end(), 'X', 'x');
        EXPECT_EQ(out.out,
                  "wrote s.bmp: set 2 as a sheet of 16 x 14 cells of " + text + " pixels\n");
        const int width = std::stoi(text.substr(0, text.find('x')));
        const int height = std::stoi(text.substr(text.find('x') + 1));
        const Bitmap sheet = pictureOf(test::readBytes(dir.file("s.bmp")));
        EXPECT_EQ(sheet.width(), 16 * width);
        EXPECT_EQ(sheet.height(), 14 * height);
        const test::ProgramResult in =
            runCli({"import-sheet", "f.mul", "2", "s.bmp", "--output", "o.mul"}, dir.path());
        ASSERT_EQ(in.status, 0) << in.err;
        EXPECT_EQ(test::readBytes(dir.file("o.mul")), font) << cell;
    }
}

// Unlike a cell that is out of range, which is a usage mistake, this one is valid as text but too
// small for the glyphs of the set, so the status is 1.
TEST(SheetCell, SmallerThanTheSetsGlyphsIsRefusedAndWritesNothing) {
    TempDir dir;
    const std::vector<uint8_t> font = test::randomFontFile(37, MaxSide);
    test::writeBytes(dir.file("f.mul"), font);
    const SheetCell least = DefaultSheetCell(*test::setsFromBytes(font)[4]);
    // With both sides above 2, taking one off still leaves a cell the option accepts, and 1 × 1 is
    // a case apart from the other two.
    ASSERT_GT(least.width, 2);
    ASSERT_GT(least.height, 2);
    const std::string leastText =
        std::to_string(least.width) + " × " + std::to_string(least.height);
    // The first is too narrow only, the second too low only and the third both, so each side is
    // shown to be checked on its own.
    const struct {
        int width, height;
    } cells[] = {{least.width - 1, least.height}, {least.width, least.height - 1}, {1, 1}};
    for (const auto& cell : cells) {
        // The option is written with a plain x, while the message has a spaced multiplication
        // sign, so the two texts are built separately.
        const std::string text = std::to_string(cell.width) + "x" + std::to_string(cell.height);
        const test::ProgramResult r =
            runCli({"export-sheet", "f.mul", "4", "s.png", "--cell", text}, dir.path());
        EXPECT_EQ(r.status, 1) << text;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err,
                  test::failureText("A sheet cell of this set must be at least " + leastText +
                                    " pixels, not " + std::to_string(cell.width) + " × " +
                                    std::to_string(cell.height)));
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"f.mul"});
    }
    EXPECT_EQ(test::readBytes(dir.file("f.mul")), font);
}

// The sheet of set 1 of a file whose glyphs are 0 × 0 but for 'A' (3 × 2), 'B' (2 × 2) and 'C'
// (2 × 1), with Extra bytes that must survive; its cells are 4 × 3.
std::vector<uint8_t> editFont() {
    // A heads-only file has no pixels, so glyphs other than the three set below are empty.
    TFontSets sets = test::setsFromBytes(test::headsOnlyFontFile());
    for (int i = 0; i < CharacterCount; ++i)
        sets[1]->Characters[i].Extra = static_cast<uint8_t>(i);
    // At 3 × 2 this is the largest glyph of the set, and the default cell is one pixel larger each
    // way.
    sets[1]->Characters[65 - 32] =
        TCharacter{3, 2, 9, {0x7C00, 0x0000, 0x001F, 0x03E0, 0x8421, 0x0001}};
    sets[1]->Characters[66 - 32] = TCharacter{2, 2, 8, {0x1111, 0x2222, 0x3333, 0x4444}};
    sets[1]->Characters[67 - 32] = TCharacter{2, 1, 7, {0x5555, 0x6666}};
    // A header that is not zero shows up in the whole-file comparison if an import resets it.
    sets[1]->Header = 0x5A;
    return FontFileBytes(sets);
}

uint16_t& cellPixel(Bitmap& sheet, int code, int x, int y) {
    const int i = code - FirstCharCode;
    return sheet.scanLine15((i / 16) * 3 + y)[(i % 16) * 4 + x];
}

// Edits an exported sheet in four ways and expects the glyphs to follow: each becomes the
// rectangle from its cell's top-left corner to its furthest pixel that is not the outside colour.
// Extra, the header and the untouched glyphs must stay.
TEST(ImportSheet, OfAnEditedSheetGrowsShrinksAndRecoloursWithOutputLeavingTheOriginal) {
    TempDir dir;
    const std::vector<uint8_t> font = editFont();
    test::writeBytes(dir.file("f.mul"), font);
    ASSERT_EQ(runCli({"export-sheet", "f.mul", "1", "s.bmp"}, dir.path()).status, 0);
    Bitmap sheet = pictureOf(test::readBytes(dir.file("s.bmp")));
    // The size confirms the 4 × 3 cells that cellPixel counts on: 16 * 4 = 64 and 14 * 3 = 42.
    ASSERT_EQ(sheet.width(), 64);
    ASSERT_EQ(sheet.height(), 42);
    // This is the sheet's bottom-right pixel, from which the import takes the outside colour, so
    // the edits below must leave it alone.
    ASSERT_EQ(cellPixel(sheet, 255, 3, 2), SheetMagenta);
    cellPixel(sheet, 65, 3, 2) = 0x0F0F;       // 'A' drawn into its last column and row
    cellPixel(sheet, 66, 0, 0) = SheetMagenta; // 'B' erased...
    cellPixel(sheet, 66, 1, 0) = SheetMagenta;
    cellPixel(sheet, 66, 0, 1) = SheetMagenta;
    cellPixel(sheet, 66, 1, 1) = SheetMagenta; // ...to the outside colour
    cellPixel(sheet, 67, 1, 0) = 0x7FFF;       // 'C' recoloured
    cellPixel(sheet, 100, 1, 1) = 0x0000;      // a 0 × 0 glyph given a transparent pixel
    // The edited sheet is saved as PNG although it was exported as BMP; the import needs no word
    // about the change.
    test::writeBytes(dir.file("e.png"), sheet.saveToBytes(PictureFormat::Png));

    const test::ProgramResult r =
        runCli({"import-sheet", "f.mul", "1", "e.png", "--output", "o.mul"}, dir.path());

    ASSERT_EQ(r.status, 0) << r.err;
    // The four are 'A', 'B', 'C' and code 100.
    EXPECT_EQ(r.out, "replaced 4 glyphs of set 1 from e.png; wrote o.mul\n");
    EXPECT_EQ(test::readBytes(dir.file("f.mul")), font);
    TFontSets expected = test::setsFromBytes(font);
    // PNG loses bit 15 of 'A''s 0x8421; the outside pixels inside the new rectangle are word 0.
    expected[1]->Characters[65 - 32] = TCharacter{
        4, 3, 9, {0x7C00, 0x0000, 0x001F, 0, 0x03E0, 0x0421, 0x0001, 0, 0, 0, 0, 0x0F0F}};
    // With each pixel back at the outside colour the glyph becomes 0 × 0, but its Extra of 8
    // stays.
    expected[1]->Characters[66 - 32] = TCharacter{0, 0, 8, {}};
    expected[1]->Characters[67 - 32] = TCharacter{2, 1, 7, {0x5555, 0x7FFF}};
    // The drawn pixel is at (1, 1), so the glyph becomes 2 × 2 with four zero words; being black
    // or transparent does not make a pixel count as outside.
    expected[1]->Characters[100 - 32] = TCharacter{2, 2, 100 - 32, {0, 0, 0, 0}};
    EXPECT_EQ(test::readBytes(dir.file("o.mul")), FontFileBytes(expected));
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"e.png", "f.mul", "o.mul", "s.bmp"}));
}

// A sheet of cells 4 × 3 holding only the outside colour but where a case changes it.
Bitmap plainSheet(int width = 64, int height = 42) {
    Bitmap sheet;
    sheet.setSize(width, height);
    // Fills row by row, since scanLine15 gives access to one line at a time.
    for (int y = 0; y < height; ++y)
        std::fill_n(sheet.scanLine15(y), width, SheetMagenta);
    return sheet;
}

// Returns the picture loader's own message, so the cases below check that the program puts the
// path in front of it without repeating its wording. It gives an empty string if the bytes load
// after all.
std::string loadMessage(const std::vector<uint8_t>& bytes) {
    try {
        pictureOf(bytes);
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

// Follows the path and the size in the messages, so the text starts with a space.
const std::string SheetRule = " pixels; a sheet must be 16 columns × 14 rows of equal cells of at "
                              "most 256 × 256 pixels (a multiple of 16 wide and of 14 high)";

// Holds functions instead of finished data, so a sheet is built only when its own test runs; one
// of them is 4096 × 3584 pixels.
struct BadSheetCase {
    const char* name;
    const char* file;
    // A null pointer means that no file is written, which makes the missing-file case.
    std::vector<uint8_t> (*bytes)();
    std::string (*message)(const std::string& path); // "" when the file is missing
};

void PrintTo(const BadSheetCase& c, std::ostream* os) {
    *os << c.name;
}

// Half the bytes keep the PNG signature, so the file is still taken for a PNG and fails later,
// while being decoded.
std::vector<uint8_t> truncatedPng() {
    std::vector<uint8_t> bytes = plainSheet().saveToBytes(PictureFormat::Png);
    bytes.resize(bytes.size() / 2);
    return bytes;
}

std::vector<uint8_t> badCrcPng() {
    std::vector<uint8_t> bytes = plainSheet().saveToBytes(PictureFormat::Png);
    // The CRC starts at byte 29, after the 8-byte signature, 8 bytes of chunk length and type and
    // 13 bytes of header data. Flipping all bits of one byte is sure to make it wrong.
    bytes[8 + 8 + 13] ^= 0xFF; // the IHDR chunk's CRC
    return bytes;
}

const BadSheetCase BadSheets[] = {
    {"OneColumnTooWide", "s.bmp", [] { return plainSheet(65, 42).saveToBytes(); },
     [](const std::string& p) { return p + " is 65 × 42" + SheetRule; }},
    {"RowsNotAMultipleOf14", "s.png",
     [] { return plainSheet(64, 43).saveToBytes(PictureFormat::Png); },
     [](const std::string& p) { return p + " is 64 × 43" + SheetRule; }},
    // refused from its header, before its pixels are read
    {"CellsOver256", "s.bmp", [] { return plainSheet(16 * 257, 14).saveToBytes(); },
     [](const std::string& p) {
         // Here 16 * 257 = 4112 exceeds the widest sheet, 16 * 256 = 4096, while the height of 14
         // is allowed.
         return p + ": Picture is 4112 × 14 pixels; a sheet can be at most 4096 × 3584 (16 "
                    "columns × 14 rows of cells of at most 256 × 256)";
     }},
    {"EmptyFile", "s.bmp", [] { return std::vector<uint8_t>{}; },
     [](const std::string& p) { return p + " is 0 × 0" + SheetRule; }},
    {"NotAPicture", "s.png",
     [] {
         // Sixteen bytes that start like a GIF, so there is content to reject, unlike in the
         // empty-file case.
         return std::vector<uint8_t>{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
     },
     [](const std::string& p) {
         return p + ": " +
                loadMessage({'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
     }},
    {"TruncatedPng", "s.png", truncatedPng,
     [](const std::string& p) { return p + ": " + loadMessage(truncatedPng()); }},
    {"PngWithBadCrc", "s.png", badCrcPng,
     [](const std::string& p) { return p + ": " + loadMessage(badCrcPng()); }},
    {"BlackOutsideColour", "s.bmp",
     [] {
         Bitmap sheet = plainSheet();
         sheet.scanLine15(41)[63] = 0;
         return sheet.saveToBytes();
     },
     [](const std::string& p) {
         return p + ": the bottom-right pixel (in the cell of code 255), which gives the colour "
                    "outside the glyphs, is transparent or black, which glyphs use too; it must "
                    "be a colour of its own";
     }},
    {"TransparentOutsideColour", "s.png",
     [] {
         Bitmap sheet = plainSheet();
         sheet.scanLine15(41)[63] = 0; // alpha 0 in PNG
         return sheet.saveToBytes(PictureFormat::Png);
     },
     [](const std::string& p) {
         return p + ": the bottom-right pixel (in the cell of code 255), which gives the colour "
                    "outside the glyphs, is transparent or black, which glyphs use too; it must "
                    "be a colour of its own";
     }},
    {"GlyphOver255", "s.png",
     [] {
         // Cells of 256 × 256; code 100's first row filled to the cell's right edge.
         Bitmap sheet = plainSheet(16 * 256, 14 * 256);
         const int i = 100 - FirstCharCode;
         std::fill_n(sheet.scanLine15((i / 16) * 256) + (i % 16) * 256, 256, uint16_t{0x1234});
         return sheet.saveToBytes(PictureFormat::Png);
     },
     [](const std::string& p) {
         return p + ": the glyph of code 100 would be 256 × 1 pixels; a glyph can be at most "
                    "255 × 255";
     }},
    {"MissingFile", "s.png", nullptr,
     [](const std::string& p) {
         return "Cannot open file " + p + ": " + test::missingFileReason();
     }},
};

class BadSheet : public testing::TestWithParam<BadSheetCase> {};

// Tries each bad sheet in place and with --output; both must give the same message and leave the
// folder as it was.
TEST_P(BadSheet, FailsNamingTheFileAndChangesNothing) {
    TempDir dir;
    const std::vector<uint8_t> font = editFont();
    test::writeBytes(dir.file("f.mul"), font);
    const BadSheetCase& c = GetParam();
    // The listing expected after the failed imports; the sheet joins it only if the case writes
    // one.
    std::vector<std::string> before{"f.mul"};
    if (c.bytes) {
        test::writeBytes(dir.file(c.file), c.bytes());
        before.push_back(c.file);
    }
    std::sort(before.begin(), before.end());
    // Built from the same full path that goes on the command line, since the message must name the
    // file that way.
    const std::string message = c.message(dir.file(c.file));

    for (const bool withOutput : {false, true}) {
        std::vector<std::string> args{"import-sheet", dir.file("f.mul"), "1", dir.file(c.file)};
        if (withOutput)
            args.insert(args.end(), {"--output", dir.file("o.mul")});
        const test::ProgramResult r = runCli(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, test::failureText(message));
        EXPECT_EQ(test::readBytes(dir.file("f.mul")), font);
        EXPECT_EQ(dir.entries(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, BadSheet, testing::ValuesIn(BadSheets),
                         [](const auto& info) { return std::string(info.param.name); });

// ----- usage mistakes of the new commands and options -----

struct UsageCase {
    const char* name;
    std::vector<std::string> args; // FONT stands for the font file
    std::string message;           // standard error's first line after "glyvern-cli: "
};

void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

// Must stay above UsageCases: both are built at start-up in the order they stand in the file, and
// the table copies this text.
const std::string BadCell = "--cell must be WIDTHxHEIGHT, each 1 to 256, as 32x40, not ";

// Covers values out of range or malformed, options the command does not have, and missing
// arguments. "-4x4" must be taken as the value of --cell and not as another option. "PNG" is
// refused here although a file extension may be in capitals. The argument counts in the messages
// leave out the command's own name.
const UsageCase UsageCases[] = {
    {"CellZeroWide", {"export-sheet", "FONT", "0", "s.png", "--cell", "0x5"}, BadCell + "'0x5'"},
    {"CellOver256", {"export-sheet", "FONT", "0", "s.png", "--cell", "257x5"}, BadCell + "'257x5'"},
    {"CellWithoutHeight", {"export-sheet", "FONT", "0", "s.png", "--cell", "5x"}, BadCell + "'5x'"},
    {"CellOneNumber", {"export-sheet", "FONT", "0", "s.png", "--cell", "32"}, BadCell + "'32'"},
    {"CellNegative", {"export-sheet", "FONT", "0", "s.png", "--cell", "-4x4"}, BadCell + "'-4x4'"},
    {"CellOnImportSheet",
     {"import-sheet", "FONT", "0", "s.png", "--cell", "8x8"},
     "unknown option '--cell' for import-sheet."},
    {"ExportFormatGif",
     {"export", "FONT", "0", "65", "g.png", "--format", "gif"},
     "--format must be bmp or png, not 'gif'"},
    {"ImportFormatGif",
     {"import", "FONT", "0", "65", "g.png", "--format", "gif"},
     "--format must be bmp or png, not 'gif'"},
    {"FormatUpperCase",
     {"export", "FONT", "0", "65", "g.png", "--format", "PNG"},
     "--format must be bmp or png, not 'PNG'"},
    {"FormatOnExportSheet",
     {"export-sheet", "FONT", "0", "s.png", "--format", "png"},
     "unknown option '--format' for export-sheet."},
    {"ExportSheetWithoutSheet",
     {"export-sheet", "FONT", "0"},
     "export-sheet takes FONTFILE SET OUT.png, but 2 arguments were given."},
    {"ImportSheetWithoutSheet",
     {"import-sheet", "FONT", "0"},
     "import-sheet takes FONTFILE SET SHEET, but 2 arguments were given."},
    {"ImportSheetWithoutSet",
     {"import-sheet", "FONT"},
     "import-sheet takes FONTFILE SET SHEET, but 1 argument was given."},
    {"ExportSheetBadSet",
     {"export-sheet", "FONT", "10", "s.png"},
     "SET must be a font set from 0 to 9, not '10'"},
};

class SheetUsage : public testing::TestWithParam<UsageCase> {};

// The pictures named in the cases do not exist, so status 2 also shows that the command line is
// checked before any picture is opened.
TEST_P(SheetUsage, ExitsWithTwoAndWritesNothing) {
    TempDir dir;
    const std::vector<uint8_t> font = editFont();
    test::writeBytes(dir.file("f.mul"), font);
    // A copy, as the shared case must keep its FONT mark.
    std::vector<std::string> args = GetParam().args;
    // Replaces only arguments equal to FONT as a whole, which is the mark's one use in the table.
    std::replace(args.begin(), args.end(), std::string("FONT"), dir.file("f.mul"));

    // Runs inside the folder, so that an output with a relative name such as s.png would show up
    // in the listing below if it were written.
    const test::ProgramResult r = runCli(args, dir.path());

    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "glyvern-cli: " + GetParam().message + "\n" + test::usageAfterMistake(args[0]));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"f.mul"});
    EXPECT_EQ(test::readBytes(dir.file("f.mul")), font);
}

INSTANTIATE_TEST_SUITE_P(Cases, SheetUsage, testing::ValuesIn(UsageCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace glyvern
