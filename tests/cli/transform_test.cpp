// glyvern-cli transform, run as a user runs it: the operations in order on the codes and sets
// asked for, and on any mistake or a glyph that would pass 255 pixels, nothing written at all.
#include "cli_fixtures.h"
#include "drawing/glyph_operations.h"
#include "run_program.h"
#include "support/font_fixtures.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace glyvern {
namespace {

using test::runCli;
using test::TempDir;

constexpr int Index(int code) {
    return code - FirstCharCode;
}

TCharacter glyph(uint8_t width, uint8_t height, uint8_t extra, std::vector<uint16_t> pixels) {
    TCharacter g;
    g.Width = width;
    g.Height = height;
    g.Extra = extra;
    g.Pixels.assign(pixels.begin(), pixels.end());
    return g;
}

// Heads-only sets with a few glyphs: in set 0 'A' 2 × 1, 'B' 1 × 3 (bit 15 on one word) and a
// 130 × 1 glyph at code 250; in set 4 'A' 3 × 2, 'z' 1 × 5 and a 200 × 1 glyph at code 200.
// Every other glyph is 0 × 0, and so stays.
TFontSets fixture() {
    TFontSets sets = test::setsFromBytes(test::headsOnlyFontFile());
    TCharacterSet& zero = *sets[0];
    zero.Characters[Index('A')] = glyph(2, 1, 5, {0x7FFF, 0x7C00});
    zero.Characters[Index('B')] = glyph(1, 3, 6, {0x03E0, 0x001F, 0x801F});
    zero.Characters[Index(250)] = glyph(130, 1, 0, std::vector<uint16_t>(130, 0x7FFF));
    TCharacterSet& four = *sets[4];
    four.Characters[Index('A')] = glyph(3, 2, 1, {1, 2, 3, 4, 5, 6});
    four.Characters[Index('z')] = glyph(1, 5, 2, {7, 0, 8, 0, 9});
    four.Characters[Index(200)] = glyph(200, 1, 0, std::vector<uint16_t>(200, 0x001F));
    return sets;
}

// The glyphs of codes first to last of set after words, by the editor's own transform.
void transformed(TFontSets& sets, int set, int first, int last, const std::string& words) {
    std::istringstream in(words);
    std::vector<std::string> split;
    for (std::string w; in >> w;)
        split.push_back(w);
    std::vector<TCharacter> glyphs;
    std::vector<int> codes;
    for (int code = first; code <= last; ++code) {
        glyphs.push_back(sets[set]->Characters[Index(code)]);
        codes.push_back(code);
    }
    const std::vector<TCharacter> after =
        TransformGlyphs(glyphs, codes, ParseGlyphOperations(split));
    for (size_t i = 0; i < after.size(); ++i)
        sets[set]->Characters[Index(codes[i])] = after[i];
}

// text with @F (the font), @O (the output) and @D (the folder) replaced.
std::string expanded(std::string text, const TempDir& dir) {
    const std::pair<const char*, std::string> names[] = {
        {"@F", dir.file("font.mul")}, {"@O", dir.file("out.mul")}, {"@D", dir.path()}};
    for (const auto& [mark, name] : names)
        for (size_t at; (at = text.find(mark)) != std::string::npos;)
            text.replace(at, 2, name);
    return text;
}

struct TransformCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string message; // standard output when done, the error's first line otherwise
    std::function<void(TFontSets&)> change = {}; // what the command does to the sets
    const char* written = "@F";
};

void PrintTo(const TransformCase& c, std::ostream* os) {
    *os << c.name;
}

const std::string BadChars = "--chars must be a character code from 32 to 255 or a run of them, "
                             "written as 65, 0x41 or 65-90, not ";
const std::string Operations = "the operations are shift, flip, crop, pad, same-height, outline, "
                               "shadow, bold, italic, scale, scale2x, scale3x and recolour";

const TransformCase TransformCases[] = {
    // The operations in the order given, exactly.
    {"PadThenFlip",
     {"transform", "@F", "0", "pad", "0,0,1,0", "flip", "h", "--chars", "65-66"},
     0,
     "transformed codes 65-66 of set 0: 2 glyphs changed; wrote @F\n",
     [](TFontSets& s) {
         s[0]->Characters[Index('A')] = glyph(3, 1, 5, {0, 0x7C00, 0x7FFF});
         s[0]->Characters[Index('B')] = glyph(2, 3, 6, {0, 0x03E0, 0, 0x001F, 0, 0x801F});
     }},
    // Negative values are values, not options.
    {"NegativeValues",
     {"transform", "@F", "4", "shift", "-1,0", "shadow", "-1,-1:#000000", "--chars=0x41"},
     0,
     "transformed code 65 of set 4: 1 glyph changed; wrote @F\n",
     [](TFontSets& s) {
         s[4]->Characters[Index('A')] =
             glyph(4, 3, 1, {0x0421, 0x0421, 0, 0, 0x0421, 2, 3, 0, 0, 5, 6, 0});
     }},
    // Each set on its own: same-height takes the tallest of each set's glyphs.
    {"EverySetEachOnItsOwn",
     {"transform", "@F", "all", "same-height", "bottom"},
     0,
     "transformed codes 32-255 of every set: 4 glyphs changed; wrote @F\n",
     [](TFontSets& s) {
         s[0]->Characters[Index('A')] = glyph(2, 3, 5, {0, 0, 0, 0, 0x7FFF, 0x7C00});
         s[0]->Characters[Index(250)] = glyph(130, 3, 0, [] {
             std::vector<uint16_t> p(390, 0);
             std::fill(p.begin() + 260, p.end(), 0x7FFF);
             return p;
         }());
         s[4]->Characters[Index('A')] =
             glyph(3, 5, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6});
         transformed(s, 4, 200, 200, "pad 0,4,0,0");
     }},
    {"ManyOperationsOnARun",
     {"transform", "@F", "4", "crop", "outline", "1:0x7c00", "bold", "italic", "2", "scale2x",
      "recolour", "0x7c00=#00ff00", "0x0001=0x0000", "--chars", "65-122"},
     0,
     "transformed codes 65-122 of set 4: 2 glyphs changed; wrote @F\n",
     [](TFontSets& s) {
         transformed(s, 4, 65, 122,
                     "crop outline 1:0x7c00 bold italic 2 scale2x recolour 0x7c00=0x03e0 "
                     "0x0001=0x0000");
     }},
    {"ScaleToAnotherFile",
     {"transform", "@F", "0", "scale", "2", "--chars", "65-67", "--output", "@O"},
     0,
     "transformed codes 65-67 of set 0: 2 glyphs changed; wrote @O\n",
     [](TFontSets& s) { transformed(s, 0, 65, 67, "scale 2"); },
     "@O"},
    // 0 × 0 glyphs stay so: nothing changes, and the file is not rewritten.
    {"NothingChanges",
     {"transform", "@F", "9", "pad", "1,1,1,1", "outline", "2:#ffffff"},
     0,
     "transformed codes 32-255 of set 9: nothing changed; @F left as it was\n"},
    // Usage mistakes, found before the file is read.
    {"NoOperation",
     {"transform", "@F", "0"},
     2,
     "transform needs an operation after SET, such as scale 2"},
    {"NoSet",
     {"transform", "@F"},
     2,
     "transform takes FONTFILE SET|all OP ..., but 1 argument "
     "was given"},
    {"UnknownOperation",
     {"transform", "@F", "0", "crop", "rotate", "90"},
     2,
     "'rotate' is not an operation; " + Operations},
    {"OutlineTooWide",
     {"transform", "@F", "0", "outline", "4:#000000"},
     2,
     "The outline's width must be 1 to 3, not 4"},
    {"ValueMissing", {"transform", "@F", "0", "crop", "italic"}, 2, "italic needs K, as italic 3"},
    {"ShadowTooFar",
     {"transform", "@F", "0", "shadow", "9,0:#000000"},
     2,
     "The shadow's DX must be -8 to 8, not 9"},
    {"CharsBelow32", {"transform", "@F", "0", "crop", "--chars", "31"}, 2, BadChars + "'31'"},
    {"CharsPast255",
     {"transform", "@F", "0", "crop", "--chars", "200-256"},
     2,
     BadChars + "'200-256'"},
    {"CharsEmpty",
     {"transform", "@F", "0", "crop", "--chars", "90-65"},
     2,
     "the run 90-65 is reversed: its first code must not come after its last"},
    {"CharsWithoutValue",
     {"transform", "@F", "0", "crop", "--chars"},
     2,
     "--chars needs a character code or a run of them"},
    {"SetTen",
     {"transform", "@F", "10", "crop"},
     2,
     "SET must be a font set from 0 to 9 or all, not '10'"},
    {"BadOperationBeforeMissingFile",
     {"transform", "@D/none.mul", "0", "scale", "5"},
     2,
     "The scale must be 2 to 4, not 5"},
    // Failures: nothing written.
    {"WiderThan255",
     {"transform", "@F", "0", "scale", "2"},
     1,
     "Code 250 would be 260x2 pixels after scale 2, more than the 255 a glyph's side can be "
     "(set 0); @F left as it was"},
    // Set 0 fits (130 + 60); set 4 does not (200 + 60), and the file keeps set 0 as it was too.
    {"OneSetOfAllTooWide",
     {"transform", "@F", "all", "pad", "0,0,60,0", "--output", "@O"},
     1,
     "Code 200 would be 260x1 pixels after pad 0,0,60,0, more than the 255 a glyph's side can "
     "be (set 4); @F left as it was"},
    {"MissingFile",
     {"transform", "@D/none.mul", "0", "crop"},
     1,
     "Cannot open file @D/none.mul: " + test::missingFileReason()},
    {"OutputIsAFolder",
     {"transform", "@F", "0", "crop", "--output", "@D"},
     1,
     "Cannot create file @D: "},
};

class TransformCommand : public testing::TestWithParam<TransformCase> {};

TEST_P(TransformCommand, WritesExactlyTheTransformedGlyphsOrNothing) {
    const TransformCase& c = GetParam();
    TempDir dir;
    const std::vector<uint8_t> before = FontFileBytes(fixture());
    test::writeBytes(dir.file("font.mul"), before);
    std::vector<std::string> args;
    for (const std::string& a : c.args)
        args.push_back(expanded(a, dir));

    const test::ProgramResult r = runCli(args);
    test::expectOutcome(r, c.status, expanded(c.message, dir), c.args[0]);

    TFontSets expected = fixture();
    if (c.change)
        c.change(expected);
    const bool toOutput = c.status == 0 && std::string(c.written) == "@O";
    EXPECT_EQ(test::readBytes(dir.file("font.mul")), toOutput ? before : FontFileBytes(expected));
    if (toOutput) {
        EXPECT_EQ(test::readBytes(dir.file("out.mul")), FontFileBytes(expected));
    }
    EXPECT_EQ(dir.entries().size(), toOutput ? 2u : 1u) << "a stray or missing file";
}

INSTANTIATE_TEST_SUITE_P(Cases, TransformCommand, testing::ValuesIn(TransformCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace glyvern
