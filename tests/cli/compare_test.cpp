// glyvern-cli diff, copy-set and copy, run as a user runs them: diff's report and exit status,
// and copies that write exactly the copied glyphs or, on any mistake, nothing at all.
#include "cli_fixtures.h"
#include "run_program.h"
#include "support/font_fixtures.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace glyvern {
namespace {

using test::runCli;
using test::TempDir;

// Glyph arrays start at the first character code, 32, so 'A' (65) is at 33 and the last code, 255,
// at 223. There is no range check: a code below 32 would give a negative index, so callers pass
// only codes from 32 to 255.
constexpr int Index(int code) {
    return code - FirstCharCode;
}

// text with @1, @2 (diff's files), @A, @B, @O (copy's source, target and output) and @D (the
// folder) replaced.
std::string expanded(std::string text, const TempDir& dir) {
    // Every mark is two characters long, the length the replacement below cuts out. "@D/none.mul"
    // therefore becomes the folder's path followed by "/none.mul", a file no test creates.
    const std::pair<const char*, std::string> names[] = {
        {"@1", dir.file("one.mul")}, {"@2", dir.file("two.mul")}, {"@A", dir.file("from.mul")},
        {"@B", dir.file("to.mul")},  {"@O", dir.file("out.mul")}, {"@D", dir.path()}};
    // Each search starts again at the beginning of the text, so a mark may occur several times, as
    // @B does in the copy messages. The loop ends only because the folder's path does not itself
    // contain the mark being replaced.
    for (const auto& [mark, name] : names)
        for (size_t at; (at = text.find(mark)) != std::string::npos;)
            text.replace(at, 2, name);
    return text;
}

std::vector<std::string> expanded(const std::vector<std::string>& args, const TempDir& dir) {
    std::vector<std::string> out;
    for (const std::string& a : args)
        out.push_back(expanded(a, dir));
    return out;
}

// Heads-only sets with a little in them: glyph 'A' of set 0, the header of set 2 and glyph 'B'
// of set 4.
TFontSets diffBase() {
    // Starting from glyphs that are all empty means that only what is set below takes up pixel
    // bytes or shows in a diff.
    TFontSets sets = test::setsFromBytes(test::headsOnlyFontFile());
    TCharacter& a = sets[0]->Characters[Index('A')];
    a.Width = 3;
    a.Height = 2;
    // Pixels go row by row and must number Width times Height, here 3 × 2 = 6, or the file's
    // layout would not match its heads.
    a.Pixels = {1, 2, 3, 4, 5, 6};
    sets[2]->Header = 5;
    TCharacter& b = sets[4]->Characters[Index('B')];
    b.Width = 2;
    b.Height = 2;
    b.Pixels = {7, 8, 9, 10};
    return sets;
}

// The size is 6750 bytes: ten sets of 1 header byte and 224 heads of 3 bytes make 6730, the 6
// pixels of 'A' add 12 and the 4 of 'B' add 8. The sizes in the truncation messages rest on this
// sum.
std::vector<uint8_t> diffBaseBytes() {
    return FontFileBytes(diffBase());
}

// The base with one pixel of 'A' changed, a third byte given to the empty 'B' of set 0, set 2's
// header changed and 'B' of set 4 widened by a column, its first two columns as they were.
std::vector<uint8_t> changedBytes() {
    TFontSets sets = diffBase();
    // The fifth pixel was 5, so one 16-bit word differs and the report counts 1, however many of
    // its bits changed.
    sets[0]->Characters[Index('A')].Pixels[4] = 0x8005;
    // The glyph stays 0x0, so this case proves that a glyph is listed for its third byte alone,
    // with 0 differing pixel words.
    sets[0]->Characters[Index('B')].Extra = 9;
    sets[2]->Header = 7;
    TCharacter& b = sets[4]->Characters[Index('B')];
    b.Width = 3;
    // The old rows 7 8 and 9 10 each gain a 0. Compared by row and column only the two added
    // pixels differ, which gives the expected 2; compared as flat lists, 9 and 10 would have moved
    // and the count would be higher. An added pixel counts even though it is 0.
    b.Pixels = {7, 8, 0, 9, 10, 0};
    return FontFileBytes(sets);
}

// The base cut in the middle of the pixels of 'A', 108 bytes of the 6742 its sets then need:
// the rest of 'A', the header of set 2 and 'B' of set 4 are missing, and not one set is whole.
std::vector<uint8_t> cutBytes() {
    const std::vector<uint8_t> whole = diffBaseBytes();
    // The pixels of 'A' start after the set's header byte, the heads of the 33 glyphs before it
    // and its own head: 1 + 99 + 3 = 103.
    const size_t pixelsOfA = 1 + Index('A') * 3 + 3;
    // Five bytes keep two pixels and the low byte of the third. The lost high byte reads as 0, so
    // the third pixel is still 3 and only the last three differ. The layout then needs 6742 bytes,
    // not 6750, because the head of 'B' in set 4 is lost along with its 8 bytes of pixels.
    return {whole.begin(), whole.begin() + pixelsOfA + 5};
}

// One pair of files with what diff must say about them. The text holds marks and is expanded
// before it is compared; the JSON names no files and is compared as it stands.
struct DiffCase {
    const char* name;
    std::vector<uint8_t> one;
    std::vector<uint8_t> two;
    int status;
    std::string text;
    std::string json;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const DiffCase& c, std::ostream* os) {
    *os << c.name;
}

// These strings must stay above the table that copies them, because globals of one source file are
// initialized in the order they are defined.
const std::string Changes = "set 0 code 65 'A': 3x2 -> 3x2, extra 0 -> 0, 1 differing pixel word\n"
                            "set 0 code 66 'B': 0x0 -> 0x0, extra 0 -> 9, 0 differing pixel words\n"
                            "set 2 header: 5 -> 7\n"
                            "set 4 code 66 'B': 2x2 -> 3x2, extra 0 -> 0, 2 differing pixel words\n"
                            "@1 and @2 differ: 1 header and 3 glyphs in 3 sets\n";
// Each pair is [first file, second file]. A header that did not change is null, and sets without
// any difference are left out.
const std::string ChangesJson =
    "{\"same\":false,\"truncated\":[false,false],\"sets\":["
    "{\"set\":0,\"header\":null,\"glyphs\":["
    "{\"code\":65,\"width\":[3,3],\"height\":[2,2],\"extra\":[0,0],\"pixels\":1},"
    "{\"code\":66,\"width\":[0,0],\"height\":[0,0],\"extra\":[0,9],\"pixels\":0}]},"
    "{\"set\":2,\"header\":[5,7],\"glyphs\":[]},"
    "{\"set\":4,\"header\":null,\"glyphs\":["
    "{\"code\":66,\"width\":[2,3],\"height\":[2,2],\"extra\":[0,0],\"pixels\":2}]}]}\n";

// Three bytes past the end of the layout: diff must neither report them nor call the file
// truncated.
std::vector<uint8_t> withTrailingBytes() {
    std::vector<uint8_t> bytes = diffBaseBytes();
    bytes.insert(bytes.end(), {'x', 'y', 'z'});
    return bytes;
}

// Ten bytes are the last three heads of set 9 and the final byte of the head before them. Sets 0
// to 8 stay whole, so the message gives the sizes without saying that this is not a font file, as
// it does for the cut file.
std::vector<uint8_t> withoutLastHeads() {
    const std::vector<uint8_t> bytes = diffBaseBytes();
    return {bytes.begin(), bytes.end() - 10};
}

const DiffCase DiffCases[] = {
    {"Same", diffBaseBytes(), diffBaseBytes(), 0, "@1 and @2 hold the same fonts\n",
     "{\"same\":true,\"truncated\":[false,false],\"sets\":[]}\n"},
    {"HeadersAndGlyphs", diffBaseBytes(), changedBytes(), 1, Changes, ChangesJson},
    {"SecondTruncated", diffBaseBytes(), cutBytes(), 1,
     "@2 is not a font file: it holds 108 bytes, but its ten sets need 6742; its missing part "
     "compares as zeros\n"
     "set 0 code 65 'A': 3x2 -> 3x2, extra 0 -> 0, 3 differing pixel words\n"
     "set 2 header: 5 -> 0\n"
     "set 4 code 66 'B': 2x2 -> 0x0, extra 0 -> 0, 4 differing pixel words\n"
     "@1 and @2 differ: 1 header and 2 glyphs in 3 sets\n",
     "{\"same\":false,\"truncated\":[false,true],\"sets\":["
     "{\"set\":0,\"header\":null,\"glyphs\":["
     "{\"code\":65,\"width\":[3,3],\"height\":[2,2],\"extra\":[0,0],\"pixels\":3}]},"
     "{\"set\":2,\"header\":[5,0],\"glyphs\":[]},"
     "{\"set\":4,\"header\":null,\"glyphs\":["
     "{\"code\":66,\"width\":[2,0],\"height\":[2,0],\"extra\":[0,0],\"pixels\":4}]}]}\n"},
    // What is cut off are heads of empty glyphs, which load as they were.
    {"TruncatedButSame", withoutLastHeads(), diffBaseBytes(), 0,
     "@1 holds 6740 bytes, but its ten sets need 6750; its missing part compares as zeros\n"
     "@1 and @2 hold the same fonts\n",
     "{\"same\":true,\"truncated\":[true,false],\"sets\":[]}\n"},
    {"TrailingBytesIgnored", withTrailingBytes(), diffBaseBytes(), 0,
     "@1 and @2 hold the same fonts\n",
     "{\"same\":true,\"truncated\":[false,false],\"sets\":[]}\n"},
};

// The suite is registered as Cases/DiffCommand, which keeps it apart from the plain TEST cases
// named DiffCommand below. GoogleTest does not allow one suite to mix two fixture classes.
class DiffCommand : public testing::TestWithParam<DiffCase> {};

TEST_P(DiffCommand, ListsWhatDiffersAsTextAndAsJson) {
    const DiffCase& c = GetParam();
    TempDir dir;
    test::writeBytes(dir.file("one.mul"), c.one);
    test::writeBytes(dir.file("two.mul"), c.two);
    const test::ProgramResult text = runCli(expanded({"diff", "@1", "@2"}, dir));
    EXPECT_EQ(text.status, c.status) << text.err;
    EXPECT_EQ(text.out, expanded(c.text, dir));
    // The notes on truncated files are part of the report on standard output, so standard error
    // stays empty even for those cases.
    EXPECT_EQ(text.err, "");
    const test::ProgramResult json = runCli(expanded({"diff", "@1", "@2", "--json"}, dir));
    // The format must not change the status: 1 still means different, also where the JSON carries
    // the truncation only as a flag.
    EXPECT_EQ(json.status, c.status) << json.err;
    EXPECT_EQ(json.out, c.json);
    EXPECT_EQ(json.err, "");
}

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DiffCommand, testing::ValuesIn(DiffCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The counts must not depend on the order of the files: 'B' of set 4 now loses a column, and its
// two pixels count just as they did when they were added.
TEST(DiffCommand, SwappedFilesSwapEveryPair) {
    TempDir dir;
    test::writeBytes(dir.file("one.mul"), changedBytes());
    test::writeBytes(dir.file("two.mul"), diffBaseBytes());
    const test::ProgramResult r = runCli(expanded({"diff", "@1", "@2"}, dir));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              expanded("set 0 code 65 'A': 3x2 -> 3x2, extra 0 -> 0, 1 differing pixel word\n"
                       "set 0 code 66 'B': 0x0 -> 0x0, extra 9 -> 0, 0 differing pixel words\n"
                       "set 2 header: 7 -> 5\n"
                       "set 4 code 66 'B': 3x2 -> 2x2, extra 0 -> 0, 2 differing pixel words\n"
                       "@1 and @2 differ: 1 header and 3 glyphs in 3 sets\n",
                       dir));
}

// Trouble is status 2 for diff, a file it cannot read as much as a usage mistake, since 1 says
// "different".
TEST(DiffCommand, TroubleIsStatusTwo) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string message;
        bool usage;
    } cases[] = {
        {"MissingSecond",
         {"diff", "@1", "@D/none.mul"},
         "Cannot open file @D/none.mul: " + test::missingFileReason(),
         false},
        {"FolderFirst", {"diff", "@D", "@1"}, "Cannot open file @D: not a regular file", false},
        {"OneFile", {"diff", "@1"}, "diff takes FONT1 FONT2, but 1 argument was given", true},
        {"UnknownOption", {"diff", "@1", "@1", "--jsn"}, "unknown option '--jsn' for diff", true},
    };
    TempDir dir;
    // Only the first file is created; no case here gets as far as comparing two fonts.
    test::writeBytes(dir.file("one.mul"), diffBaseBytes());
    for (const auto& c : cases) {
        const test::ProgramResult r = runCli(expanded(c.args, dir));
        EXPECT_EQ(r.status, 2) << c.name;
        EXPECT_EQ(r.out, "") << c.name;
        // Only the first line is compared, since usage text may follow it. If there is no newline
        // at all, npos + 1 wraps to 0 and the empty string fails the comparison.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1),
                  test::failureText(expanded(c.message, dir)))
            << c.name;
        EXPECT_EQ(r.err.find("usage:") != std::string::npos, c.usage) << c.name;
    }
}

// The copies run between two random fonts (sides 0 to 8, so nearly every glyph differs between
// them), on a copy of the fonts loaded in the test.
struct Fonts {
    // The counts in the messages, such as 224 glyphs changed, hold for exactly these arguments.
    // Others could give a source and a target glyph that happen to be equal, and the count would
    // drop.
    TFontSets from = test::setsFromBytes(test::randomFontFile(3, 8));
    TFontSets to = test::setsFromBytes(test::randomFontFile(4, 8));
};

// Codes first to last land at target onwards: with 65, 67 and 97, code 66 goes to 97 + 66 - 65 =
// 98. The copy runs upwards and reads as it writes, so a caller whose runs overlap in one set must
// pass a separate copy as the source.
void copyGlyphs(const TCharacterSet& from, int first, int last, TCharacterSet& to, int target) {
    for (int code = first; code <= last; ++code)
        to.Characters[Index(target + code - first)] = from.Characters[Index(code)];
}

// One command line with its outcome. An empty copy function means the target must keep its bytes,
// which covers the failures as well as the copy that changes nothing.
struct CopyCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string message; // standard output when done, the error's first line otherwise
    // What the copy does to the target's sets (the source's given), and the file it writes.
    std::function<void(const TFontSets& from, TFontSets& to)> copy = {};
    // With "@O" the result is expected in out.mul and the target must stay untouched. A failing
    // case keeps the default even if it passes --output, since no output file may appear.
    const char* written = "@B";
};

void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.name;
}

// Both texts stop before the quoted argument, which each case appends as the user typed it.
const std::string BadSet = "SET must be a font set from 0 to 9, not ";
const std::string BadRange = "CODE must be a character code from 32 to 255 or a run of them, "
                             "written as 65, 0x41 or 65-90, not ";

// Successes come first, then usage mistakes with status 2, then file errors with status 1. For a
// run that does not fit, the message names the first code to fall outside: 65-90 copied to 250
// would end at 250 + 25 = 275, and code 71 is the first to pass 255, at 250 + 6 = 256.
const CopyCase CopyCases[] = {
    {"CopySet",
     {"copy-set", "@A", "2", "@B", "5"},
     0,
     "copied set 2 of @A to set 5 of @B: the header and 224 glyphs changed; wrote @B\n",
     [](const TFontSets& from, TFontSets& to) { *to[5] = *from[2]; }},
    {"CopySetWithinTheFile",
     {"copy-set", "@B", "1", "@B", "3"},
     0,
     "copied set 1 of @B to set 3 of @B: the header and 224 glyphs changed; wrote @B\n",
     [](const TFontSets&, TFontSets& to) { *to[3] = *to[1]; }},
    {"CopySetToAnotherFile",
     {"copy-set", "@A", "9", "@B", "0", "--output", "@O"},
     0,
     "copied set 9 of @A to set 0 of @B: the header and 224 glyphs changed; wrote @O\n",
     [](const TFontSets& from, TFontSets& to) { *to[0] = *from[9]; },
     "@O"},
    {"CopyOneGlyph",
     {"copy", "@A", "0", "65", "@B", "0"},
     0,
     "copied code 65 of set 0 of @A to code 65 of set 0 of @B: 1 glyph changed; wrote @B\n",
     [](const TFontSets& from, TFontSets& to) { copyGlyphs(*from[0], 65, 65, *to[0], 65); }},
    {"CopyHexRunElsewhere",
     {"copy", "@A", "3", "0x41-0x43", "@B", "7", "--to", "0x61"},
     0,
     "copied codes 65-67 of set 3 of @A to codes 97-99 of set 7 of @B: 3 glyphs changed; "
     "wrote @B\n",
     [](const TFontSets& from, TFontSets& to) { copyGlyphs(*from[3], 65, 67, *to[7], 97); }},
    // The run overlaps itself: each glyph must come from the file as it was, not from a glyph
    // the copy has just written.
    {"OverlappingRunInPlace",
     {"copy", "@B", "4", "65-70", "@B", "4", "--to=67"},
     0,
     "copied codes 65-70 of set 4 of @B to codes 67-72 of set 4 of @B: 6 glyphs changed; "
     "wrote @B\n",
     [](const TFontSets&, TFontSets& to) {
         // Without this copy the expectation would be wrong itself: 67 would receive the glyph of
         // 65, and 69 would then take that same glyph from 67 instead of the original one.
         const TCharacterSet before = *to[4];
         copyGlyphs(before, 65, 70, *to[4], 67);
     }},
    {"RunEndingAtTheLastCode",
     {"copy", "@A", "1", "200-205", "@B", "1", "--to", "250", "--output", "@O"},
     0,
     "copied codes 200-205 of set 1 of @A to codes 250-255 of set 1 of @B: 6 glyphs changed; "
     "wrote @O\n",
     [](const TFontSets& from, TFontSets& to) { copyGlyphs(*from[1], 200, 205, *to[1], 250); },
     "@O"},
    {"WholeSetAsARun",
     {"copy", "@A", "6", "32-255", "@B", "6"},
     0,
     "copied codes 32-255 of set 6 of @A to codes 32-255 of set 6 of @B: 224 glyphs changed; "
     "wrote @B\n",
     [](const TFontSets& from, TFontSets& to) { copyGlyphs(*from[6], 32, 255, *to[6], 32); }},
    {"NothingChanges",
     {"copy", "@B", "0", "65-70", "@B", "0"},
     0,
     "copied codes 65-70 of set 0 of @B to codes 65-70 of set 0 of @B: nothing changed; @B left "
     "as it was\n"},
    // Usage mistakes, found before any file is read.
    {"SourceSetTen", {"copy-set", "@A", "10", "@B", "0"}, 2, BadSet + "'10'"},
    {"TargetSetLetter", {"copy", "@A", "0", "65", "@B", "x"}, 2, BadSet + "'x'"},
    {"CodeBelow32", {"copy", "@A", "0", "31", "@B", "0"}, 2, BadRange + "'31'"},
    {"CodeNotHex", {"copy", "@A", "0", "0x4g", "@B", "0"}, 2, BadRange + "'0x4g'"},
    {"RunWithoutEnd", {"copy", "@A", "0", "65-", "@B", "0"}, 2, BadRange + "'65-'"},
    {"RunPast255", {"copy", "@A", "0", "250-256", "@B", "0"}, 2, BadRange + "'250-256'"},
    {"RunOfThree", {"copy", "@A", "0", "65-70-75", "@B", "0"}, 2, BadRange + "'65-70-75'"},
    {"RunReversed",
     {"copy", "@A", "0", "90-65", "@B", "0"},
     2,
     "the run 90-65 is reversed: its first code must not come after its last"},
    {"ToNotACode",
     {"copy", "@A", "0", "65", "@B", "0", "--to", "256"},
     2,
     "--to must be a character code from 32 to 255, written as 65 or 0x41, not '256'"},
    {"ToWithoutCode",
     {"copy", "@A", "0", "65", "@B", "0", "--to"},
     2,
     "--to needs a character code"},
    {"TargetPastTheLastCode",
     {"copy", "@A", "0", "65-90", "@B", "0", "--to", "250"},
     2,
     "codes 65-90 copied to 250 would run to 275: code 71 would become 256, which does not fit "
     "(codes run to 255)"},
    {"OneCodePast",
     {"copy", "@A", "0", "0x20-0x21", "@B", "0", "--to", "255", "--output", "@O"},
     2,
     "codes 32-33 copied to 255 would run to 256: code 33 would become 256, which does not fit "
     "(codes run to 255)"},
    {"CopyWithoutTargetSet",
     {"copy", "@A", "0", "65", "@B"},
     2,
     "copy takes FROMFILE SET CODE[-CODE] TOFILE SET, but 4 arguments were given"},
    {"CopySetOptionOfCopy",
     {"copy-set", "@A", "0", "@B", "0", "--to", "65"},
     2,
     "unknown option '--to' for copy-set"},
    // Files that cannot be read or written.
    {"MissingSource",
     {"copy-set", "@D/none.mul", "0", "@B", "0"},
     1,
     "Cannot open file @D/none.mul: " + test::missingFileReason()},
    {"MissingTarget",
     {"copy", "@A", "0", "65", "@D/none.mul", "0"},
     1,
     "Cannot open file @D/none.mul: " + test::missingFileReason()},
    {"SourceIsAFolder",
     {"copy", "@D", "0", "65", "@B", "0"},
     1,
     "Cannot open file @D: not a regular file"},
    {"OutputIsAFolder",
     {"copy-set", "@A", "0", "@B", "0", "--output", "@D"},
     1,
     "Cannot create file @D: "},
};

class CopyCommands : public testing::TestWithParam<CopyCase> {};

TEST_P(CopyCommands, CopyExactlyTheGlyphsOrWriteNothing) {
    const CopyCase& c = GetParam();
    TempDir dir;
    const Fonts fonts;
    // Both files are written from loaded sets in the layout a save produces, so an unchanged
    // target can be compared byte for byte with its sets written out again.
    const std::vector<uint8_t> from = FontFileBytes(fonts.from);
    const std::vector<uint8_t> to = FontFileBytes(fonts.to);
    test::writeBytes(dir.file("from.mul"), from);
    test::writeBytes(dir.file("to.mul"), to);

    const test::ProgramResult r = runCli(expanded(c.args, dir));
    test::expectOutcome(r, c.status, expanded(c.message, dir), c.args[0]);

    // The target is loaded anew because the copy function changes the sets it is given, while the
    // fixture's fonts are const.
    TFontSets expected = test::setsFromBytes(to);
    // Calling an empty std::function would throw, so cases without a copy leave the expected sets
    // as loaded.
    if (c.copy)
        c.copy(fonts.from, expected);
    // The std::string makes this compare characters; two plain pointers would be compared by
    // address.
    const bool toOutput = std::string(c.written) == "@O";
    // The source is checked in every case, so a command that wrote to the wrong file would be
    // caught even when its message is right.
    EXPECT_EQ(test::readBytes(dir.file("from.mul")), from);
    EXPECT_EQ(test::readBytes(dir.file("to.mul")), toOutput ? to : FontFileBytes(expected));
    if (toOutput) {
        EXPECT_EQ(test::readBytes(dir.file("out.mul")), FontFileBytes(expected));
    }
    // The source and the target, plus out.mul after a successful copy to it. Any other number
    // means that a temporary file was left behind or that a failed copy made its output.
    const size_t files = toOutput && c.status == 0 ? 3 : 2;
    EXPECT_EQ(dir.entries().size(), files) << "a stray or missing file";
}

INSTANTIATE_TEST_SUITE_P(Cases, CopyCommands, testing::ValuesIn(CopyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A copy that changes nothing does not rewrite the target: a truncated file stays as short as
// it was, where a save would have written its whole layout.
TEST(CopyCommands, ChangingNothingLeavesATruncatedTargetAsItIs) {
    TempDir dir;
    const std::vector<uint8_t> whole = test::randomFontFile(5, 8);
    // With ten sets of similar size, two thirds of the file end at around set 6: sets 0 and 2 are
    // still there, and set 9 is lost and loads empty.
    const std::vector<uint8_t> cut(whole.begin(), whole.begin() + whole.size() * 2 / 3);
    test::writeBytes(dir.file("to.mul"), cut);
    const test::ProgramResult r = runCli(expanded({"copy-set", "@B", "2", "@B", "2"}, dir));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(
        r.out,
        expanded("copied set 2 of @B to set 2 of @B: nothing changed; @B left as it was\n", dir));
    // The size alone would betray a rewrite, since a save fills in the missing sets.
    EXPECT_EQ(test::readBytes(dir.file("to.mul")), cut);

    // Copying its loaded glyph into another set does write it, whole.
    const test::ProgramResult w = runCli(expanded({"copy", "@B", "0", "65", "@B", "9"}, dir));
    EXPECT_EQ(w.status, 0) << w.err;
    // The expectation starts from the cut bytes, not the whole font: what was lost is saved as
    // empty glyphs, not restored. The copy counts as a change because 'A' of set 9 loaded empty.
    TFontSets expected = test::setsFromBytes(cut);
    expected[9]->Characters[Index(65)] = expected[0]->Characters[Index(65)];
    EXPECT_EQ(test::readBytes(dir.file("to.mul")), FontFileBytes(expected));
}

} // namespace
} // namespace glyvern
