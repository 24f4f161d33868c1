// info and new, and what every command does with a font file it cannot open.
#include "cli_fixtures.h"
#include "run_program.h"
#include "support/font_fixtures.h"
#include "support/system_errors.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace glyvern {
namespace {

using test::FontFileBuilder;
using test::runCli;
using test::TempDir;

// Runs the command-line program on font files built in a temporary folder and compares its exit
// status, output and error text with exact expectations. knownFile() supplies the bytes and
// knownTable() the table that info prints for them, so a change to one needs the same change in
// the other. The info tests use those bytes whole, cut short or extended, and the JSON tests check
// the same figures in machine-readable form. The remaining tests cover the file that new writes
// and the failure of the listed commands when their font file is missing. Tests share no state,
// since each makes its own folder.
constexpr size_t EmptySetBytes = 1 + CharacterCount * 3;

// Set 0: header 0xA5, a 3 × 2 glyph, a 10 × 1 glyph, a 0 × 5 glyph (no pixels) with Extra 9;
// sets 1 to 9 empty with header 3 × s. 705 + 9 × 673 = 6762 bytes.
std::vector<uint8_t> knownFile() {
    // The builder appends in call order, so each set must be its header followed by exactly
    // CharacterCount glyphs; one glyph too many or too few would shift every later set.
    FontFileBuilder file;
    file.header(0xA5)
        .glyph(3, 2, 7, {1, 2, 3, 4, 5, 6})
        .glyph(10, 1, 0, std::vector<uint16_t>(10, 0x7FFF))
        .glyph(0, 5, 9, {});
    // Starts at 3 because three glyphs of set 0 are already written; they take 32 bytes of pixels
    // (6 × 2 + 10 × 2), which makes the set 673 + 32 = 705 bytes.
    for (int i = 3; i < CharacterCount; ++i)
        file.emptyGlyph();
    for (int s = 1; s < SetCount; ++s) {
        // A different header per set, 3 for set 1 up to 27 for set 9, shows up a reader that mixes
        // sets up or loses its place.
        file.header(static_cast<uint8_t>(3 * s));
        for (int i = 0; i < CharacterCount; ++i)
            file.emptyGlyph();
    }
    return file.bytes();
}

// Builds the table expected for knownFile(). Only the byte count of set 9 varies, because the
// tests cut the file inside that set; the path is repeated exactly as it was given on the command
// line.
std::string knownTable(const std::string& path, size_t lastSetBytes) {
    // The row of set 0 counts only glyphs with pixels: the 0 × 5 glyph is not among the 2, and its
    // height of 5 does not raise the largest height above 2.
    std::string text = path + "\n" +
                       "set  header  glyphs with pixels  largest width  largest height    bytes\n"
                       "  0     165                   2             10               2      705\n";
    for (int s = 1; s < SetCount; ++s) {
        // A row takes 72 characters with its newline as long as the numbers fit their columns, so
        // 128 leaves room.
        char line[128];
        std::snprintf(line, sizeof line, "%3d  %6d  %18d  %13d  %14d  %7zu\n", s, 3 * s, 0, 0, 0,
                      s == 9 ? lastSetBytes : EmptySetBytes);
        text += line;
    }
    return text;
}

// The plain case: 6762 bytes on disk and 6762 in the layout, so the closing line reports neither
// missing nor trailing bytes.
TEST(Info, TabulatesTheSetsAndSaysTheFileIsExactlyItsLayout) {
    TempDir dir;
    test::writeBytes(dir.file("f.mul"), knownFile());
    const test::ProgramResult r = runCli({"info", dir.file("f.mul")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, knownTable(dir.file("f.mul"), EmptySetBytes) +
                         "file: 6762 bytes, exactly its layout\n");
}

// A short file is still a success for info, with status 0; the shortage is told in the output and
// not as an error.
TEST(Info, TellsHowMuchAShortFileLacks) {
    TempDir dir;
    std::vector<uint8_t> bytes = knownFile();
    // Set 9 starts at 6089 and has 673 bytes, so 573 of them remain. The cut falls inside a
    // three-byte glyph head (573 = 1 + 190 × 3 + 2), not between two glyphs.
    bytes.resize(bytes.size() - 100);
    test::writeBytes(dir.file("f.mul"), bytes);
    const test::ProgramResult r = runCli({"info", dir.file("f.mul")});
    EXPECT_EQ(r.status, 0) << r.err;
    // The row of set 9 shows the bytes present, 573, while the line below the table gives the full
    // layout of 6762. The header 27 of set 9 is still read, as it lies before the cut.
    EXPECT_EQ(r.out, knownTable(dir.file("f.mul"), EmptySetBytes - 100) +
                         "file: 6662 bytes, 100 bytes shorter than its layout (6762 bytes); what "
                         "is missing loads as empty glyphs\n"
                         "not a whole font file: it ends inside set 9, after 9 whole sets\n");
}

TEST(Info, TellsOfTrailingBytes) {
    TempDir dir;
    std::vector<uint8_t> bytes = knownFile();
    // Six bytes after the last set belong to no set, so the table is the same as for the exact
    // file and only the closing line changes.
    bytes.insert(bytes.end(), {1, 2, 3, 4, 5, 6});
    test::writeBytes(dir.file("f.mul"), bytes);
    const test::ProgramResult r = runCli({"info", dir.file("f.mul")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, knownTable(dir.file("f.mul"), EmptySetBytes) +
                         "file: 6768 bytes, 6 trailing bytes after set 9 (a save drops them)\n");
}

// Counts matches by searching again one character after each hit, so overlapping matches count
// too. The search ends when find() returns npos.
size_t occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(InfoJson, GivesTheSameFiguresAndEveryGlyphOnOneLine) {
    TempDir dir;
    test::writeBytes(dir.file("f.mul"), knownFile());
    // The program runs inside the folder and gets a relative name, so the JSON must hold "f.mul"
    // as typed and not a full path.
    const test::ProgramResult r = runCli({"info", "--json", "f.mul"}, dir.path());
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string& json = r.out;
    // rfind() with position 0 can match only at the start, so a result of 0 means that the output
    // begins with this text. The glyph list keeps the stored 0 × 5 size and Extra 9 of code 34,
    // though that glyph is not counted in glyphsWithPixels.
    EXPECT_EQ(json.rfind("{\"file\":\"f.mul\",\"size\":6762,\"layoutSize\":6762,\"short\":false,"
                         "\"missingBytes\":0,\"trailingBytes\":0,\"wholeSets\":10,"
                         "\"fontFile\":true,\"sets\":[{\"index\":0,"
                         "\"header\":165,\"offset\":0,\"bytes\":705,\"layoutBytes\":705,"
                         "\"glyphsWithPixels\":2,\"largestWidth\":10,\"largestHeight\":2,"
                         "\"glyphs\":[{\"code\":32,\"width\":3,\"height\":2,\"extra\":7},"
                         "{\"code\":33,\"width\":10,\"height\":1,\"extra\":0},"
                         "{\"code\":34,\"width\":0,\"height\":5,\"extra\":9},"
                         "{\"code\":35,\"width\":0,\"height\":0,\"extra\":0},",
                         0),
              0u)
        << json.substr(0, 600);
    // Offsets are running sums of the set sizes: set 1 starts at 705 and set 9 at 705 + 8 × 673 =
    // 6089.
    EXPECT_NE(json.find("{\"index\":1,\"header\":3,\"offset\":705,\"bytes\":673,"),
              std::string::npos);
    EXPECT_NE(json.find("{\"index\":9,\"header\":27,\"offset\":6089,"), std::string::npos);
    // 10 × 224 = 2240 glyph objects, with code 255 once in each set, so no set stops early or runs
    // past its last code.
    EXPECT_EQ(occurrences(json, "{\"code\":"), size_t{SetCount * CharacterCount});
    EXPECT_EQ(occurrences(json, "{\"code\":255,"), size_t{SetCount});
    // The single newline is the one that ends the output, which keeps the whole document on one
    // line for tools that read by line.
    EXPECT_EQ(occurrences(json, "\n"), 1u);
    EXPECT_EQ(json.substr(json.size() - 4), "}]}\n");
}

TEST(InfoJson, MarksAShortFile) {
    TempDir dir;
    // The head of set 0 and 3 of the 6 pixels of its first glyph.
    test::writeBytes(dir.file("f.mul"), {0x11, 3, 2, 0, 1, 0, 2, 0, 3, 0});
    // Here --json follows the file name, while the test above puts it first; both orders must
    // work.
    const test::ProgramResult r = runCli({"info", dir.file("f.mul"), "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The layout counts pixels that a glyph head announces even if they are missing: 6730 + 6 × 2
    // = 6742 bytes, of which 10 are there and 6732 are not.
    EXPECT_NE(r.out.find("\"size\":10,\"layoutSize\":6742,\"short\":true,\"missingBytes\":6732,"
                         "\"trailingBytes\":0,\"wholeSets\":0,\"fontFile\":false,"),
              std::string::npos)
        << r.out.substr(0, 300);
    EXPECT_NE(r.out.find("\"header\":17,\"offset\":0,\"bytes\":10,\"layoutBytes\":685,"),
              std::string::npos);
    // Sets past the end are still listed, at the offset they would have (673 + 12 = 685), with
    // header 0 and no bytes.
    EXPECT_NE(r.out.find("{\"index\":1,\"header\":0,\"offset\":685,\"bytes\":0,"),
              std::string::npos);
}

// A file name and the JSON string, quotes included, that info must print for it. The name field
// also becomes part of the test's name, so it may hold only letters, digits and underscores.
struct JsonNameCase {
    const char* name;
    std::string fileName;
    std::string literal;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it, a
// failure would show the raw bytes of the struct.
void PrintTo(const JsonNameCase& c, std::ostream* os) {
    *os << c.name;
}

class InfoJsonFileName : public testing::TestWithParam<JsonNameCase> {};

TEST_P(InfoJsonFileName, IsAValidJsonString) {
#ifdef _WIN32
    // The other names cannot be created there as they are written, so only the valid UTF-8 name
    // runs on Windows.
    if (GetParam().name != std::string("Utf8Kept"))
        GTEST_SKIP() << "no such file name on Windows: names are UTF-16 without \" \\ or controls";
#endif
    TempDir dir;
    test::writeBytes(dir.file(GetParam().fileName), test::headsOnlyFontFile());
    const test::ProgramResult r = runCli({"info", "--json", GetParam().fileName}, dir.path());
    EXPECT_EQ(r.status, 0) << r.err;
    // Checks only the start of the output, up to the size: 6730 is ten sets of 673 bytes with no
    // pixels.
    EXPECT_EQ(r.out.rfind("{\"file\":" + GetParam().literal + ",\"size\":6730,", 0), 0u)
        << r.out.substr(0, 100);
}

INSTANTIATE_TEST_SUITE_P(
    Names, InfoJsonFileName,
    testing::Values(JsonNameCase{"Quote", "a\"b.mul", "\"a\\\"b.mul\""},
                    JsonNameCase{"Backslash", "a\\b.mul", "\"a\\\\b.mul\""},
                    JsonNameCase{"ControlCharacters", "a\nb\tc.mul", "\"a\\u000ab\\u0009c.mul\""},
                    JsonNameCase{"Utf8Kept", "f\xC3\xA9.mul", "\"f\xC3\xA9.mul\""},
                    JsonNameCase{"Latin1ByteReplaced", "f\xE9.mul", "\"f\\ufffd.mul\""},
                    JsonNameCase{"OverlongReplaced", "f\xC0\xAF.mul", "\"f\\ufffd\\ufffd.mul\""},
                    JsonNameCase{"CutSequenceReplaced", "f\xE2\x82", "\"f\\ufffd\\ufffd\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(New, WritesTenSetsOfEmptyGlyphs) {
    TempDir dir;
    const test::ProgramResult r = runCli({"new", dir.file("new.mul")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "wrote " + dir.file("new.mul") + ": 10 sets of 224 empty glyphs, 6730 bytes\n");
    EXPECT_EQ(test::readBytes(dir.file("new.mul")), test::headsOnlyFontFile());
}

TEST(New, ReplacesAnExistingFileWhole) {
    TempDir dir;
    // The old file must not show through: leftovers after the new 6730 bytes would break the
    // comparison, and a temporary file left behind would appear in the folder's entries.
    test::writeBytes(dir.file("f.mul"), test::randomFontFile(5, 20));
    EXPECT_EQ(runCli({"new", dir.file("f.mul")}).status, 0);
    EXPECT_EQ(test::readBytes(dir.file("f.mul")), test::headsOnlyFontFile());
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"f.mul"});
}

TEST(New, IntoAMissingFolderFailsWithTheEditorsMessage) {
    TempDir dir;
    // Two folder levels are missing. The empty folder at the end shows that new creates neither of
    // them on its way to failing.
    const std::string path = dir.file("no/such/new.mul");
    const test::ProgramResult r = runCli({"new", path});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              test::failureText("Cannot create file " + path + ": " + test::missingFolderReason()));
    EXPECT_TRUE(dir.entries().empty());
}

// The parameter is a command line without its font file, which the test inserts after the
// command's name.
class MissingFontFile : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(MissingFontFile, FailsWithTheEditorsMessageAndWritesNothing) {
    TempDir dir;
    // The picture exists so that import has nothing else to complain of than the font file.
    test::writeBytes(dir.file("pic.bmp"), {});
    const std::string missing = dir.file("missing.mul");
    std::vector<std::string> args = GetParam();
    // Position 1 is right after the command, so {"info", "--json"} becomes info, the missing path,
    // --json. For a lone "info" this is the end of the list, which insert() accepts.
    args.insert(args.begin() + 1, missing);
    const test::ProgramResult r = runCli(args, dir.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              test::failureText("Cannot open file " + missing + ": " + test::missingFileReason()));
    // Relative outputs such as out.bmp, o.mul and the folder out would land here, as the program
    // runs in this folder; the picture alone means none was begun.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"pic.bmp"});
}

INSTANTIATE_TEST_SUITE_P(
    Commands, MissingFontFile,
    testing::Values(std::vector<std::string>{"info"}, std::vector<std::string>{"info", "--json"},
                    std::vector<std::string>{"export", "0", "65", "out.bmp"},
                    std::vector<std::string>{"import", "0", "65", "pic.bmp"},
                    std::vector<std::string>{"import", "0", "65", "pic.bmp", "--output", "o.mul"},
                    std::vector<std::string>{"export-set", "0", "out"},
                    std::vector<std::string>{"import-set", "0", "."}));

// A plain TEST may reuse the fixture's name, because the parameterized tests are registered under
// Commands/MissingFontFile.
TEST(MissingFontFile, AFolderCannotBeOpenedAsOne) {
    TempDir dir;
    const test::ProgramResult r = runCli({"info", dir.path()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "glyvern-cli: Cannot open file " + dir.path() + ": not a regular file.\n");
}

} // namespace
} // namespace glyvern
