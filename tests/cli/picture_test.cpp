// export, import, export-set and import-set against the editor's own glyph commands.
#include "cli_fixtures.h"
#include "run_program.h"
#include "support/bmp_fixtures.h"
#include "support/font_fixtures.h"
#include "support/system_errors.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace glyvern {
namespace {

using test::runCli;
using test::TempDir;

// Compares the picture commands with the editor's own glyph code, used here as the oracle through
// editorExport(), editorImport() and editorImportMessage(). A typical test writes a font file,
// runs one command, applies the same change to sets loaded from the original bytes, and compares
// whole files byte for byte. Fixed sizes, colours and messages are checked beside the oracle in
// places, so that an error shared by both sides would still show. Failure tests also compare the
// font file or the folder's entries, since a refused command must change nothing.
std::string pictureName(int code) {
    char name[16];
    // Pads to three digits, so code 65 gives 065.bmp; the codes 32 to 255 need no more than that.
    std::snprintf(name, sizeof name, "%03d.bmp", code);
    return name;
}

// Lists one folder level, subfolders included as names. The result is sorted because
// directory_iterator promises no order, and the comparisons need one.
std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Set 4 holds glyphs of every shape the export must handle; the rest is random.
struct ExportCase {
    const char* name;
    // A character code, not an index: 65 is Characters[33], since the codes start at 32.
    int code;
    uint8_t width;
    uint8_t height;
    size_t fileSize; // 54 + stride × height, or 0 for a glyph without pixels
};

void PrintTo(const ExportCase& c, std::ostream* os) {
    *os << c.name;
}

// Pixels take two bytes and rows are padded to a multiple of four: 3 pixels are 6 bytes and become
// 8, 2 pixels fill 4 exactly, and 255 pixels are 510 and become 512. A glyph with either side 0
// exports as an empty file, without even a header.
const ExportCase ExportCases[] = {
    {"OnePixel", 65, 1, 1, 54 + 4},
    {"OddWidthPadsRows", 66, 3, 2, 54 + 8 * 2},
    {"WidthFillsRows", 67, 2, 3, 54 + 4 * 3},
    {"WidestGlyph", 68, 255, 128, 54 + 512 * 128},
    {"ZeroByZero", 69, 0, 0, 0},
    {"ZeroWide", 70, 0, 5, 0},
    {"ZeroHigh", 71, 5, 0, 0},
};

// Puts the shapes of ExportCases over the random glyphs of set 4, so a test that exports from this
// file must use set 4 to meet them.
std::vector<uint8_t> exportFile() {
    TFontSets sets = test::setsFromBytes(test::randomFontFile(11, 8));
    // Every case needs a code of its own, or a later one would overwrite the glyph of an earlier
    // one.
    for (const ExportCase& c : ExportCases)
        test::fillGlyph(*sets[4], c.code - FirstCharCode, c.width, c.height, 0x33,
                        static_cast<uint32_t>(c.code));
    return FontFileBytes(sets);
}

class Export : public testing::TestWithParam<ExportCase> {};

// The bytes must equal the editor's, and the size must equal the one worked out by hand in the
// table. The font file is read again afterwards, as an export may only read it.
TEST_P(Export, WritesTheEditorsBytesAndLeavesTheFontFileAlone) {
    TempDir dir;
    const std::vector<uint8_t> font = exportFile();
    test::writeBytes(dir.file("f.mul"), font);
    const ExportCase& c = GetParam();

    const test::ProgramResult r =
        runCli({"export", dir.file("f.mul"), "4", std::to_string(c.code), dir.file("g.bmp")});

    // ASSERT stops here on failure, because the picture read below may then not exist.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<uint8_t> written = test::readBytes(dir.file("g.bmp"));
    EXPECT_EQ(written, test::editorExport(test::setsFromBytes(font), 4, c.code));
    EXPECT_EQ(written.size(), c.fileSize);
    // An empty picture has no first bytes to look at, and indexing the empty vector would be
    // undefined.
    if (c.fileSize > 0) {
        EXPECT_EQ(written[0], 'B');
        EXPECT_EQ(written[1], 'M');
    }
    EXPECT_EQ(test::readBytes(dir.file("f.mul")), font);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"f.mul", "g.bmp"}));
}

INSTANTIATE_TEST_SUITE_P(Glyphs, Export, testing::ValuesIn(ExportCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Pairs a code as typed on the command line with the glyph it must name.
class CodeNotation : public testing::TestWithParam<std::pair<std::string, int>> {};

TEST_P(CodeNotation, NamesTheSameGlyph) {
    TempDir dir;
    const std::vector<uint8_t> font = test::uniformFontFile(21, 3);
    test::writeBytes(dir.file("f.mul"), font);
    const test::ProgramResult r =
        runCli({"export", dir.file("f.mul"), "9", GetParam().first, dir.file("g.bmp")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(test::readBytes(dir.file("g.bmp")),
              test::editorExport(test::setsFromBytes(font), 9, GetParam().second));
}

// A leading zero does not mean octal: 065 is 65, where octal would give 53. The hexadecimal prefix
// and digits work in either case, and 0x020 shows that zeros after the prefix are harmless. 32 and
// 255 are the two ends of the range.
const std::pair<std::string, int> CodeTexts[] = {
    {"32", 32},    {"255", 255},  {"0x41", 65}, {"0X41", 65},
    {"0xff", 255}, {"0xFf", 255}, {"065", 65},  {"0x020", 32},
};

// No name function is given, so these tests are numbered from 0 in the order of the table.
INSTANTIATE_TEST_SUITE_P(Codes, CodeNotation, testing::ValuesIn(CodeTexts));

TEST(Export, ReplacesAnExistingPicture) {
    TempDir dir;
    const std::vector<uint8_t> font = test::uniformFontFile(2, 4);
    test::writeBytes(dir.file("f.mul"), font);
    // The old content is no picture at all, so any byte of it that survived would break the
    // comparison.
    test::writeBytes(dir.file("g.bmp"), std::vector<uint8_t>(1000, 0xEE));
    ASSERT_EQ(runCli({"export", dir.file("f.mul"), "0", "200", dir.file("g.bmp")}).status, 0);
    EXPECT_EQ(test::readBytes(dir.file("g.bmp")),
              test::editorExport(test::setsFromBytes(font), 0, 200));
}

TEST(Export, IntoAMissingFolderFailsWithTheEditorsMessage) {
    TempDir dir;
    test::writeBytes(dir.file("f.mul"), test::uniformFontFile(2, 4));
    // export does not create the folder of its picture, unlike export-set, which makes its whole
    // target path; the entries below show that none appeared.
    const std::string path = dir.file("none/g.bmp");
    const test::ProgramResult r = runCli({"export", dir.file("f.mul"), "0", "65", path});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              test::failureText("Cannot create file " + path + ": " + test::missingFolderReason()));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"f.mul"});
}

// A font file whose set 2 has glyphs with and without buffers, each with a non-zero Extra.
std::vector<uint8_t> importFile() {
    TFontSets sets = test::setsFromBytes(test::randomFontFile(31, 6));
    // Code 65 is the glyph with a buffer, 4 × 3 pixels, and code 66 the one without. ImportCases
    // relies on exactly these two.
    test::fillGlyph(*sets[2], 65 - FirstCharCode, 4, 3, 0x5A, 1);
    TCharacter& empty = sets[2]->Characters[66 - FirstCharCode];
    // The values are width, height, Extra and pixels. The height of 7 shows that an empty import
    // really resets the size, as the glyph must end up 0 × 0.
    empty = TCharacter{0, 7, 0x6B, {}}; // stored 0 wide: no buffer
    return FontFileBytes(sets);
}

struct ImportCase {
    const char* name;
    int code;
    // A function and not the bytes, so each picture is built when its test runs; lambdas without
    // captures convert to this type.
    std::vector<uint8_t> (*picture)();
    uint8_t width, height, extra; // the glyph afterwards
};

void PrintTo(const ImportCase& c, std::ostream* os) {
    *os << c.name;
}

// Colours are 0xRRGGBB. At 3 pixels a row takes 9 bytes, so the file has padding that the import
// must skip. Black and white are the extremes, 0x123456 loses low bits in each channel, and the
// pure colours reveal swapped channels.
std::vector<uint8_t> picture24() {
    return test::bmp24(3, 2, {0x000000, 0xFFFFFF, 0x123456, 0xFF0000, 0x00FF00, 0x0000FF});
}

// Pixels with five bits per channel. 0x8001 has the top bit set, which lies outside the 15 colour
// bits, and 0x4210 is 16 in each channel; the result is compared with what the editor makes of
// them.
std::vector<uint8_t> picture16() {
    return test::bmp16(2, 2, {0x8001, 0x7FFF, 0x0000, 0x4210});
}

// The size comes from the picture, while Extra depends on the old glyph: with a buffer it becomes
// 0, without one it stays. So code 65 ends with 0 in all its cases, and code 66 keeps 0x6B even
// when the imported file is empty.
const ImportCase ImportCases[] = {
    {"TwentyFourBitOverGlyphWithPixels", 65, picture24, 3, 2, 0},
    {"SixteenBitOverGlyphWithPixels", 65, picture16, 2, 2, 0},
    {"IntoGlyphWithoutBufferKeepsExtra", 66, picture16, 2, 2, 0x6B},
    {"EmptyFileMakesTheGlyphEmpty", 65, [] { return std::vector<uint8_t>{}; }, 0, 0, 0},
    {"EmptyFileIntoGlyphWithoutBuffer", 66, [] { return std::vector<uint8_t>{}; }, 0, 0, 0x6B},
};

class Import : public testing::TestWithParam<ImportCase> {};

// Without --output the font file itself is rewritten. The whole file is compared, so a change to
// another glyph, set or header would show as well.
TEST_P(Import, ChangesTheGlyphAsTheEditorDoesAndSavesInPlace) {
    TempDir dir;
    const std::vector<uint8_t> font = importFile();
    test::writeBytes(dir.file("f.mul"), font);
    const std::vector<uint8_t> picture = GetParam().picture();
    test::writeBytes(dir.file("p.bmp"), picture);
    const int code = GetParam().code;

    const test::ProgramResult r =
        runCli({"import", dir.file("f.mul"), "2", std::to_string(code), dir.file("p.bmp")});

    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Loaded afresh from the original bytes, so the expected result owes nothing to the program's
    // own reading or saving.
    TFontSets expected = test::setsFromBytes(font);
    test::editorImport(expected, 2, code, picture);
    const std::vector<uint8_t> saved = test::readBytes(dir.file("f.mul"));
    EXPECT_EQ(saved, FontFileBytes(expected));
    const TFontSets savedSets = test::setsFromBytes(saved);
    const TCharacter& glyph = savedSets[2]->Characters[code - FirstCharCode];
    // These fixed values check the editor's code too, which the comparison above takes as correct.
    EXPECT_EQ(glyph.Width, GetParam().width);
    EXPECT_EQ(glyph.Height, GetParam().height);
    EXPECT_EQ(glyph.Extra, GetParam().extra);
    // Saving in place must leave no temporary file or backup beside the two files.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"f.mul", "p.bmp"}));
}

INSTANTIATE_TEST_SUITE_P(Pictures, Import, testing::ValuesIn(ImportCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Import, ReducesColoursToFiveBitsAndBlackToTransparent) {
    TempDir dir;
    test::writeBytes(dir.file("f.mul"), importFile());
    test::writeBytes(dir.file("p.bmp"), picture24());
    ASSERT_EQ(runCli({"import", dir.file("f.mul"), "2", "0x41", dir.file("p.bmp")}).status, 0);
    const TFontSets saved = test::setsFromBytes(test::readBytes(dir.file("f.mul")));
    // Code 65 is index 33. The command above named the same glyph as 0x41.
    const TCharacter& glyph = saved[2]->Characters[65 - 32];
    // Each 8-bit channel loses its three low bits and red goes to the top: 0x12, 0x34, 0x56 become
    // 2, 6, 10, and 2 << 10 | 6 << 5 | 10 is 0x08CA. White gives 31 in each channel, 0x7FFF, and
    // black gives 0. The order of the list is the order of the glyph's pixels.
    EXPECT_EQ(glyph.Pixels, (std::vector<uint16_t>{0x0000, 0x7FFF,
                                                   (0x12 >> 3) << 10 | (0x34 >> 3) << 5 | 0x56 >> 3,
                                                   0x7C00, 0x03E0, 0x001F}));
}

TEST(Import, WithOutputLeavesTheFontFileAlone) {
    TempDir dir;
    const std::vector<uint8_t> font = importFile();
    test::writeBytes(dir.file("f.mul"), font);
    test::writeBytes(dir.file("p.bmp"), picture16());
    // Relative names, resolved in the folder the program runs in; the message below must repeat
    // them as typed.
    const test::ProgramResult r =
        runCli({"import", "f.mul", "2", "65", "p.bmp", "--output", "new.mul"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "replaced glyph 65 of set 2 with p.bmp (2x2); wrote new.mul\n");
    EXPECT_EQ(test::readBytes(dir.file("f.mul")), font);
    TFontSets expected = test::setsFromBytes(font);
    test::editorImport(expected, 2, 65, picture16());
    // The new file is the complete font with the one glyph changed, not just the changed part.
    EXPECT_EQ(test::readBytes(dir.file("new.mul")), FontFileBytes(expected));
}

// Pictures the editor refuses, each with the message its error box shows.
struct RefusalCase {
    const char* name;
    // Builds the refused picture. The expected message is not stored here, because the test asks
    // the editor's code for it.
    std::vector<uint8_t> (*picture)();
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

// One case for each kind of refusal: wrong signature, a right signature with too little after it,
// a plane count other than 1, JPEG compression, and a side above 255. The width of 256 is the
// smallest that is too large.
const RefusalCase Refusals[] = {
    {"NotABitmap",
     [] {
         return std::vector<uint8_t>{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0,
                                     0,   0,   0,   0,   0,   0,   0, 0, 0, 0};
     }},
    {"TooShortForAHeader",
     [] {
         return std::vector<uint8_t>{'B', 'M', 0, 0, 0};
     }},
    {"TwoPlanes", [] { return test::BmpBuilder(1, 1).planes(2).pixels({0}).bytes(); }},
    {"Jpeg",
     [] { return test::BmpBuilder(2, 2).headerSize(124).bitsPerPixel(0).compression(4).bytes(); }},
    {"WiderThanAGlyph", [] { return test::bmp24(256, 1, std::vector<uint32_t>(256, 0xFFFFFF)); }},
    {"TallerThanAGlyph", [] { return test::bmp24(1, 300, std::vector<uint32_t>(300, 0x808080)); }},
};

class ImportRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(ImportRefusal, FailsWithTheEditorsMessageAndWritesNothing) {
    TempDir dir;
    const std::vector<uint8_t> font = importFile();
    test::writeBytes(dir.file("f.mul"), font);
    const std::vector<uint8_t> picture = GetParam().picture();
    test::writeBytes(dir.file("p.bmp"), picture);
    // The message is taken from the same bytes that go into the file, so the text expected always
    // belongs to this picture.
    const std::string message = test::editorImportMessage(picture);
    // An empty message means that the editor accepts the picture. The case would then test no
    // refusal, so it stops here.
    ASSERT_NE(message, "") << "the editor takes this picture";

    // Both ways of saving are tried on the same files. The second round relies on the first having
    // changed nothing, which the checks at the end of each round confirm.
    for (const bool withOutput : {false, true}) {
        std::vector<std::string> args{"import", dir.file("f.mul"), "2", "65", dir.file("p.bmp")};
        if (withOutput)
            args.insert(args.end(), {"--output", dir.file("o.mul")});
        const test::ProgramResult r = runCli(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, test::failureText(dir.file("p.bmp") + ": " + message));
        EXPECT_EQ(test::readBytes(dir.file("f.mul")), font);
        // Catches an o.mul created before the picture was refused, even if it were empty.
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{"f.mul", "p.bmp"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, ImportRefusal, testing::ValuesIn(Refusals),
                         [](const auto& info) { return std::string(info.param.name); });

// 60 bytes announcing 8192 × 8192: refused with its size, as the editor does, from the header.
TEST(ImportRefusal, AHeaderTooLargeForAGlyphIsRefusedWithItsSize) {
    TempDir dir;
    const std::vector<uint8_t> font = importFile();
    test::writeBytes(dir.file("f.mul"), font);
    std::filesystem::create_directory(dir.file("in"));
    // Only 6 bytes of pixels follow the 54 bytes of headers, where the announced size would need
    // 8192 × 8192 × 3 = 201326592. A check of the data's length made first would therefore give
    // another message than the one about the size.
    const std::vector<uint8_t> header =
        test::BmpBuilder(8192, 8192).bitsPerPixel(24).pixelData({0, 0, 0, 0, 0, 0}).bytes();
    ASSERT_EQ(header.size(), 60u);
    // The name 065.bmp lets the same file serve both commands: import gets its path, and
    // import-set finds it as the picture of code 65.
    test::writeBytes(dir.file("in/065.bmp"), header);
    const std::string message = "Picture is 8192 × 8192 pixels; a glyph can be at most 255 × 255";

    const test::ProgramResult one =
        runCli({"import", dir.file("f.mul"), "2", "65", dir.file("in/065.bmp")});
    EXPECT_EQ(one.status, 1);
    EXPECT_EQ(one.err, test::failureText(dir.file("in/065.bmp") + ": " + message));
    // import-set must give the same message with the picture's path, so the user learns which file
    // of the folder was refused.
    const test::ProgramResult set = runCli({"import-set", dir.file("f.mul"), "2", dir.file("in")});
    EXPECT_EQ(set.status, 1);
    EXPECT_EQ(set.err, test::failureText(dir.file("in/065.bmp") + ": " + message));
    EXPECT_EQ(test::readBytes(dir.file("f.mul")), font);
}

TEST(ImportRefusal, MissingPictureNamesIt) {
    TempDir dir;
    const std::vector<uint8_t> font = importFile();
    test::writeBytes(dir.file("f.mul"), font);
    // The picture is named relative to the folder, and the message must show it as typed and not
    // as a full path.
    const test::ProgramResult r = runCli({"import", "f.mul", "2", "65", "nope.bmp"}, dir.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, test::failureText("Cannot open file nope.bmp: " + test::missingFileReason()));
    EXPECT_EQ(test::readBytes(dir.file("f.mul")), font);
}

// Glyphs with pixels carry Extra 0 (an import sets it so) and empty ones are 0 × 0 (an empty
// picture makes them so); any other Extra of an empty glyph and every Header survive.
std::vector<uint8_t> roundTripFile() {
    // Random glyphs are brought into the form that an export followed by an import produces;
    // without this the file could not come back byte for byte.
    TFontSets sets = test::setsFromBytes(test::randomFontFile(41, 12));
    for (auto& set : sets)
        for (TCharacter& c : set->Characters) {
            // One zero side is enough for a glyph to have no pixels, and then both sides are set
            // to 0. A 0 × 5 glyph would export as an empty file and come back as 0 × 0.
            if (c.Width == 0 || c.Height == 0) {
                c.Width = 0;
                c.Height = 0;
                c.Pixels.clear();
            } else {
                c.Extra = 0;
            }
        }
    return FontFileBytes(sets);
}

// Exports and reimports the ten sets in turn, always into the same font file. Headers are not part
// of the pictures, so they survive only because import-set keeps what it does not replace.
TEST(ExportSet, ThenImportSetReproducesTheFileByteForByte) {
    TempDir dir;
    const std::vector<uint8_t> font = roundTripFile();
    test::writeBytes(dir.file("f.mul"), font);
    for (int set = 0; set < SetCount; ++set) {
        const std::string folder = dir.file("set" + std::to_string(set));
        const test::ProgramResult out =
            runCli({"export-set", dir.file("f.mul"), std::to_string(set), folder});
        ASSERT_EQ(out.status, 0) << out.err;
        const test::ProgramResult in =
            runCli({"import-set", dir.file("f.mul"), std::to_string(set), folder});
        ASSERT_EQ(in.status, 0) << in.err;
        // All 224 glyphs count as replaced, those without pixels too, since their empty files are
        // imported like any other picture.
        EXPECT_EQ(in.out, "replaced 224 glyphs of set " + std::to_string(set) + " from " + folder +
                              "; wrote " + dir.file("f.mul") + "\n");
        // ASSERT and not EXPECT: the next set starts from this file, so one difference would be
        // reported again for every later set.
        ASSERT_EQ(test::readBytes(dir.file("f.mul")), font) << "set " << set;
    }
}

TEST(ExportSet, WritesTheEditorsPictureOfEveryGlyphUnderItsCode) {
    TempDir dir;
    const std::vector<uint8_t> font = exportFile();
    test::writeBytes(dir.file("f.mul"), font);
    // None of the three folders exists, so the command has to create the parents as well.
    const std::string folder = dir.file("a/b/c");
    const test::ProgramResult r = runCli({"export-set", dir.file("f.mul"), "4", folder});
    ASSERT_EQ(r.status, 0) << r.err;
    const TFontSets sets = test::setsFromBytes(font);
    int empty = 0;
    // Runs over the codes 32 to 255, the same numbers that the file names carry.
    for (int code = FirstCharCode; code < FirstCharCode + CharacterCount; ++code) {
        const std::vector<uint8_t> picture = test::readBytes(folder + "/" + pictureName(code));
        EXPECT_EQ(picture, test::editorExport(sets, 4, code)) << code;
        // Counts the empty files as they are found, because random glyphs of set 4 may be without
        // pixels as well as the three placed there.
        empty += picture.empty() ? 1 : 0;
    }
    // ZeroByZero, ZeroWide and ZeroHigh guarantee three, so the message below is tested with a
    // count above zero.
    EXPECT_GE(empty, 3);
    EXPECT_EQ(r.out, "wrote 224 pictures of set 4 to " + folder + " (032.bmp to 255.bmp); " +
                         std::to_string(empty) + " glyphs without pixels are empty files\n");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              CharacterCount);
}

TEST(ExportSet, KeepsOtherFilesAndReplacesOldPictures) {
    TempDir dir;
    const std::vector<uint8_t> font = test::uniformFontFile(3, 2);
    test::writeBytes(dir.file("f.mul"), font);
    std::filesystem::create_directory(dir.file("out"));
    test::writeBytes(dir.file("out/notes.txt"), {'h', 'i'});
    test::writeBytes(dir.file("out/065.bmp"), {1, 2, 3});
    // The folder already exists and is given with a trailing slash; neither may be an error.
    ASSERT_EQ(runCli({"export-set", "f.mul", "1", "out/"}, dir.path()).status, 0);
    // Only names that belong to a glyph may be written, so a foreign file in the folder keeps its
    // content.
    EXPECT_EQ(test::readBytes(dir.file("out/notes.txt")), (std::vector<uint8_t>{'h', 'i'}));
    EXPECT_EQ(test::readBytes(dir.file("out/065.bmp")),
              test::editorExport(test::setsFromBytes(font), 1, 65));
}

TEST(ExportSet, ThatCannotWriteOnePictureWritesNone) {
    TempDir dir;
    test::writeBytes(dir.file("f.mul"), test::uniformFontFile(3, 2));
    // A folder in the place of a picture makes that one target impossible to write. The call
    // creates out as well.
    std::filesystem::create_directories(dir.file("out/100.bmp"));
    test::writeBytes(dir.file("out/065.bmp"), {1, 2, 3});
    const test::ProgramResult r = runCli({"export-set", dir.file("f.mul"), "0", dir.file("out")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, test::failureText("Cannot create file " + dir.file("out/100.bmp") + ": " +
                                       test::folderAsFileReason()));
    // Code 65 comes before 100, so writing the pictures one by one would already have replaced
    // 065.bmp. The exact list also shows that no picture of another code and no temporary file
    // remains.
    EXPECT_EQ(entriesOf(dir.file("out")), (std::vector<std::string>{"065.bmp", "100.bmp"}));
    EXPECT_EQ(test::readBytes(dir.file("out/065.bmp")), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(ExportSet, ThatCannotCreateItsFolderSaysSo) {
    TempDir dir;
    test::writeBytes(dir.file("f.mul"), test::uniformFontFile(3, 2));
    // A plain file stands where a parent folder is needed, so file/out cannot be created.
    test::writeBytes(dir.file("file"), {});
    const test::ProgramResult r =
        runCli({"export-set", dir.file("f.mul"), "0", dir.file("file/out")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "glyvern-cli: Cannot create folder " + dir.file("file/out") + ": Not a directory.\n");
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"f.mul", "file"}));
}

TEST(ImportSet, ReplacesOnlyTheGlyphsWithPicturesAndSavesOnce) {
    TempDir dir;
    const std::vector<uint8_t> font = test::randomFontFile(51, 9);
    test::writeBytes(dir.file("f.mul"), font);
    std::filesystem::create_directory(dir.file("in"));
    // The three pictures take both ends of the code range, 32 and 255, and one code between them.
    // The last is an empty file, which empties its glyph and still counts as a replacement.
    test::writeBytes(dir.file("in/032.bmp"), picture16());
    test::writeBytes(dir.file("in/100.bmp"), picture24());
    test::writeBytes(dir.file("in/255.bmp"), {});
    // Not of the form NNN.bmp for a code from 32 to 255: left alone.
    for (const char* other : {"65.bmp", "031.bmp", "256.bmp", "100.BMP", "100.bmp.txt"}) {
#ifdef _WIN32
        if (other == std::string("100.BMP"))
            continue; // the same name as 100.bmp there
#endif
        // The content is no picture, so reading any of these files would make the command fail
        // instead of passing unnoticed.
        test::writeBytes(dir.file("in/") + other, {'x'});
    }

    const test::ProgramResult r =
        runCli({"import-set", "f.mul", "7", "in", "--output", "o.mul"}, dir.path());

    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "replaced 3 glyphs of set 7 from in; wrote o.mul\n");
    // With --output the changes go to o.mul only, and the source keeps its bytes.
    EXPECT_EQ(test::readBytes(dir.file("f.mul")), font);
    TFontSets expected = test::setsFromBytes(font);
    // Applies the editor's import to exactly the three named codes; any other glyph that changed
    // would break the comparison of the whole file.
    test::editorImport(expected, 7, 32, picture16());
    test::editorImport(expected, 7, 100, picture24());
    test::editorImport(expected, 7, 255, {});
    EXPECT_EQ(test::readBytes(dir.file("o.mul")), FontFileBytes(expected));
}

TEST(ImportSet, FollowsTheEditorsExtraRule) {
    // Extra bytes of glyphs with pixels become 0, as a Load BMP of each would make them.
    TempDir dir;
    // Unlike roundTripFile(), these glyphs are not adjusted first, so their Extra bytes and empty
    // sizes are as the generator made them.
    const std::vector<uint8_t> font = test::randomFontFile(61, 5);
    test::writeBytes(dir.file("f.mul"), font);
    ASSERT_EQ(runCli({"export-set", "f.mul", "3", "d"}, dir.path()).status, 0);
    ASSERT_EQ(runCli({"import-set", "f.mul", "3", "d"}, dir.path()).status, 0);
    TFontSets expected = test::setsFromBytes(font);
    // Repeats the round trip glyph by glyph with the editor's code: export the picture, then
    // import it into the same glyph.
    for (int code = FirstCharCode; code < FirstCharCode + CharacterCount; ++code)
        test::editorImport(expected, 3, code, test::editorExport(expected, 3, code));
    EXPECT_EQ(test::readBytes(dir.file("f.mul")), FontFileBytes(expected));
    // Makes sure the rule had something to do; if the file came back unchanged, the comparison
    // above would prove little.
    EXPECT_NE(test::readBytes(dir.file("f.mul")), font);
}

TEST(ImportSet, WithNoPicturesLeavesTheFileAsItWas) {
    TempDir dir;
    std::vector<uint8_t> font = test::randomFontFile(71, 3);
    font.push_back(0x99); // a save would drop it
    test::writeBytes(dir.file("f.mul"), font);
    std::filesystem::create_directory(dir.file("in"));
    const test::ProgramResult r = runCli({"import-set", "f.mul", "0", "in"}, dir.path());
    // An existing folder without pictures is a success and not an error, while a missing folder
    // fails, as the last test shows.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "no pictures named 032.bmp to 255.bmp in in; f.mul left as it was\n");
    // The extra byte at the end is still there, which proves that the file was not even rewritten
    // with equal glyphs.
    EXPECT_EQ(test::readBytes(dir.file("f.mul")), font);
}

struct BadPictureCase {
    const char* name;
    void (*place)(const std::string& folder); // puts the bad picture at folder/150.bmp
    // Gets the path of the picture, known only once the test has its folder, and returns the text
    // that is then passed to failureText().
    std::string (*message)(const std::string& picture);
};

void PrintTo(const BadPictureCase& c, std::ostream* os) {
    *os << c.name;
}

// The first two fail on their content, and their message starts with the path. The last cannot be
// opened at all, so its message has the form used for files. Each message is made from the same
// bytes that were put in the folder.
const BadPictureCase BadPictures[] = {
    {"NotABitmap",
     [](const std::string& f) {
         test::writeBytes(f + "/150.bmp", {'P', '6', 0});
     },
     [](const std::string& p) {
         return p + ": " + test::editorImportMessage({'P', '6', 0});
     }},
    {"TooWide",
     [](const std::string& f) {
         test::writeBytes(f + "/150.bmp", test::bmp24(400, 1, std::vector<uint32_t>(400, 1)));
     },
     [](const std::string& p) {
         return p + ": " +
                test::editorImportMessage(test::bmp24(400, 1, std::vector<uint32_t>(400, 1)));
     }},
    {"AFolder", [](const std::string& f) { std::filesystem::create_directory(f + "/150.bmp"); },
     [](const std::string& p) { return "Cannot open file " + p + ": not a regular file"; }},
};

class ImportSetBadPicture : public testing::TestWithParam<BadPictureCase> {};

// Checks that import-set takes all its pictures or none: one bad file among 224 must leave the
// font file as it was.
TEST_P(ImportSetBadPicture, StopsBeforeSavingAndNamesThePicture) {
    TempDir dir;
    const std::vector<uint8_t> font = test::randomFontFile(81, 6);
    test::writeBytes(dir.file("f.mul"), font);
    const std::string folder = dir.file("in");
    // Fills the folder with a valid picture for every code of set 5, so that 150.bmp is the only
    // reason to fail.
    ASSERT_EQ(runCli({"export-set", dir.file("f.mul"), "5", folder}).status, 0);
    // Pictures before and after the bad one would change the file.
    test::writeBytes(folder + "/040.bmp", picture24());
    test::writeBytes(folder + "/200.bmp", picture16());
    // Must come before place(): create_directory() cannot make a folder where a file of that name
    // exists.
    std::filesystem::remove(folder + "/150.bmp");
    GetParam().place(folder);

    // Tried with and without --output, as neither the font file nor a new o.mul may be written.
    for (const bool withOutput : {false, true}) {
        std::vector<std::string> args{"import-set", dir.file("f.mul"), "5", folder};
        if (withOutput)
            args.insert(args.end(), {"--output", dir.file("o.mul")});
        const test::ProgramResult r = runCli(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        // The message names 150.bmp with its folder, though the pictures of lower codes were good.
        EXPECT_EQ(r.err, test::failureText(GetParam().message(folder + "/150.bmp")));
        EXPECT_EQ(test::readBytes(dir.file("f.mul")), font);
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{"f.mul", "in"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, ImportSetBadPicture, testing::ValuesIn(BadPictures),
                         [](const auto& info) { return std::string(info.param.name); });

// A missing folder is an error, unlike one without pictures, so a mistyped name is not taken for
// having nothing to do.
TEST(ImportSet, WithoutItsFolderFails) {
    TempDir dir;
    const std::vector<uint8_t> font = test::randomFontFile(91, 3);
    test::writeBytes(dir.file("f.mul"), font);
    const test::ProgramResult r = runCli({"import-set", dir.file("f.mul"), "0", dir.file("in")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "glyvern-cli: Cannot open folder " + dir.file("in") +
                         ": No such file or directory.\n");
    EXPECT_EQ(test::readBytes(dir.file("f.mul")), font);
}

} // namespace
} // namespace glyvern
