// The transforms over many glyphs: each operation on small glyphs with every word it must leave,
// the outline and shadow against the renderer's own for the same ink, the size refusal, and the
// operations' words read and written back. Glyphs are rows of letters: '.' is word 0, '#' 0x7FFF,
// 'r' 0x7C00, 'g' 0x03E0, 'b' 0x001F, 'B' 0x801F (blue with bit 15 set), 'k' 0x8000, 'n' 0x0421
// (what a drawn 0 becomes) and 'N' 0x8421.
#include "drawing/glyph_operations.h"

#include "render/set_renderer.h"
#include "support/bdf_fixtures.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace glyvern {
namespace {

using Kind = GlyphOperation::Kind;
// Both glyph builders set this and text() prints it, so each comparison through text() also
// demands that Extra comes out of an operation unchanged. It is not 0, so a result that reset
// Extra to 0 would differ from the expected one.
constexpr uint8_t TestExtra = 7;

// The words come in pairs that differ in bit 15 alone ('b' and 'B', 'n' and 'N', '.' and 'k'), so
// a case can tell a lost or invented bit 15 from a wrong colour.
uint16_t wordOf(char c) {
    switch (c) {
    case '.':
        return 0;
    case '#':
        return 0x7FFF;
    case 'r':
        return 0x7C00;
    case 'g':
        return 0x03E0;
    case 'b':
        return 0x001F;
    case 'B':
        return 0x801F;
    case 'k':
        return 0x8000;
    case 'n':
        return 0x0421;
    case 'N':
        return 0x8421;
    default:
        // A mistyped letter must not pass as some word. OperationCases is filled before main,
        // where an exception that leaves an initialiser ends the program, so a bad letter there
        // stops the whole run and not one test.
        throw std::invalid_argument(std::string("no word for '") + c + "'");
    }
}

// The words go in row by row from the top: {"#r.", "gbB"} gives 3x2, with '#' at index 0 and 'g'
// at index 3. The rows must be equally long and number at most 255: the width is read from the
// first row alone, and neither is checked here.
TCharacter glyph(const std::vector<std::string>& rows) {
    TCharacter g;
    g.Height = static_cast<uint8_t>(rows.size());
    // An empty list has no first row to measure, so it gives a width of 0.
    g.Width = rows.empty() ? 0 : static_cast<uint8_t>(rows[0].size());
    g.Extra = TestExtra;
    for (const std::string& row : rows)
        for (const char c : row)
            g.Pixels.push_back(wordOf(c));
    return g;
}

// A glyph with a size and no ink, or 0 × 0.
TCharacter blank(int width, int height) {
    // The sizes are cut to a byte unchecked, so both must be 0 to 255; 256 would turn into 0. One
    // side may be 0 without the other, as in blank(2, 0).
    TCharacter g;
    g.Width = static_cast<uint8_t>(width);
    g.Height = static_cast<uint8_t>(height);
    g.Extra = TestExtra;
    // Width and Height must be set by now, as the count is taken from the glyph itself.
    g.Pixels.assign(pixelCount(g), 0);
    return g;
}

// Size, Extra and every word, for the failure messages.
std::string text(const TCharacter& g) {
    std::ostringstream out;
    // The sizes and Extra are bytes, which a stream would write as characters, so they are widened
    // to int. The switch to hex comes after them: they read in decimal and the words in hex.
    out << int{g.Width} << "x" << int{g.Height} << " extra " << int{g.Extra} << " {" << std::hex;
    // A bar opens each row: glyph({"#r", "g."}) reads "2x2 extra 7 { | 7fff 7c00 | 3e0 0 }". The
    // width is tested first because a remainder by 0 is undefined, and a faulty result could hold
    // words with a width of 0.
    for (size_t i = 0; i < g.Pixels.size(); ++i)
        out << (g.Width && i % g.Width == 0 ? " |" : "") << " " << g.Pixels[i];
    out << " }";
    return out.str();
}

// Cuts at any run of white space, so an empty string gives no words at all. "outline 1:0x03e0"
// gives two: the operation's name and its value.
std::vector<std::string> split(const std::string& words) {
    std::istringstream in(words);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// Parses the words and runs them over the glyphs. Nothing is caught here: a refused word or size
// leaves as an exception and fails the test that called.
std::vector<TCharacter> transformed(const std::vector<TCharacter>& glyphs,
                                    const std::string& words) {
    std::vector<int> codes;
    // TransformGlyphs takes a code beside each glyph, so consecutive ones are made up from
    // FirstCharCode on. The tests that come through here look at the glyphs alone; those about
    // codes call TransformGlyphs with their own.
    for (size_t i = 0; i < glyphs.size(); ++i)
        codes.push_back(static_cast<int>(FirstCharCode + i));
    return TransformGlyphs(glyphs, codes, ParseGlyphOperations(split(words)));
}

struct OperationCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores, as GoogleTest requires.
    const char* name;
    const char* operations;
    TCharacter before;
    TCharacter after;
};

// GoogleTest finds this through the type's namespace when it prints a parameter. Without it a
// failing case would be shown as the raw bytes of the struct.
void PrintTo(const OperationCase& c, std::ostream* os) {
    *os << c.name;
}

// Sizes follow from the words. "pad 1,0,2,1" on the 2x1 "#B" gives 2+1+2 = 5 wide and 1+0+1 = 2
// high. "italic 2" on five rows moves them, from the bottom up, by 0, 0, 1, 1 and 2, so the glyph
// grows by the top row's 2, from 1 to 3 wide.
const OperationCase OperationCases[] = {
    // Shift: size kept, what leaves is dropped.
    {"ShiftRightUp", "shift 1,-1", glyph({"#r.", "gbB", "..k"}), glyph({".gb", "...", "..."})},
    {"ShiftOutOfTheGlyph", "shift -3,0", glyph({"#r.", "gbB"}), blank(3, 2)},
    {"ShiftOnePixel", "shift 0,1", glyph({"B"}), glyph({"."})},
    // Flips: bit 15 travels with its word.
    {"FlipH", "flip h", glyph({"#rk", "gbB"}), glyph({"kr#", "Bbg"})},
    {"FlipV", "flip v", glyph({"#rk", "gbB", "..."}), glyph({"...", "gbB", "#rk"})},
    // Crop: 0x8000 is ink.
    {"CropToInkAt0x8000", "crop", glyph({"....", ".k..", "..#.", "...."}), glyph({"k.", ".#"})},
    {"CropWithoutInk", "crop", blank(3, 2), blank(0, 0)},
    // Pad: negative cuts; cut to nothing on a side leaves 0 × 0.
    {"PadEverySide", "pad 1,0,2,1", glyph({"#B"}), glyph({".#B..", "....."})},
    {"PadCutsLeftAndBottom", "pad -1,0,0,-1", glyph({"#rg", "bBk"}), glyph({"rg"})},
    {"PadCutsAndGrows", "pad -2,1,1,0", glyph({"#rg"}), glyph({"..", "g."})},
    {"PadCutToNothing", "pad 0,0,-3,0", glyph({"#rg"}), blank(0, 0)},
    {"PadBlank", "pad 1,1,1,1", blank(1, 1), blank(3, 3)},
    // Outline: n 1 reaches the diagonals (2 <= 2), n 2 not (2,2) (8 > 6) but (2,1) (5 <= 6);
    // ink of any word, 0x8000 too, casts it, and the ink keeps its words.
    {"Outline1", "outline 1:0x03e0", glyph({"B"}), glyph({"ggg", "gBg", "ggg"})},
    {"Outline2", "outline 2:0x03e0", glyph({"k"}),
     glyph({".ggg.", "ggggg", "ggkgg", "ggggg", ".ggg."})},
    {"Outline3Reach", "outline 3:0x03e0", glyph({"#"}),
     glyph({"..ggg..", ".ggggg.", "ggggggg", "ggg#ggg", "ggggggg", ".ggggg.", "..ggg.."})},
    {"OutlineBlackIsDrawnNearBlack", "outline 1:#000000", glyph({"#.#"}),
     glyph({"nnnnn", "n#n#n", "nnnnn"})},
    {"OutlineOfBlank", "outline 1:0x03e0", blank(2, 1), blank(4, 3)},
    // Shadow: under the ink, the glyph grown towards the offset.
    {"ShadowDownRight", "shadow 1,1:0x03e0", glyph({"#.", "B#"}), glyph({"#..", "B#.", ".gg"})},
    {"ShadowUpLeft", "shadow -2,-1:0x03e0", glyph({"#k"}), glyph({"gg..", "..#k"})},
    {"ShadowUnderInk", "shadow 1,0:#000000", glyph({"#r.b"}), glyph({"#rnbn"})},
    {"ShadowInPlace", "shadow 0,0:0x03e0", glyph({"#."}), glyph({"#."})},
    // Bold: the copy goes under the ink already there.
    {"Bold", "bold", glyph({"#r.b", "...k"}), glyph({"#rrbb", "...kk"})},
    // Italic: row r from the bottom moves floor(r / k) right.
    {"Italic2", "italic 2", glyph({"#", "r", "g", "b", "B"}),
     glyph({"..#", ".r.", ".g.", "b..", "B.."})},
    {"Italic8OneRow", "italic 8", glyph({"#k"}), glyph({"#k"})},
    {"Italic3", "italic 3", glyph({"#.", ".#", "#.", ".#"}), glyph({".#.", ".#.", "#..", ".#."})},
    // Scale: blocks.
    {"Scale2", "scale 2", glyph({"#B", "k."}), glyph({"##BB", "##BB", "kk..", "kk.."})},
    {"Scale3OnePixel", "scale 3", glyph({"k"}), glyph({"kkk", "kkk", "kkk"})},
    // Scale2x: the outer corner of the L takes the word 0 beside it, the inner corner the ink;
    // a lone pixel and a pixel between equal neighbours take nothing.
    {"Scale2xCorners", "scale2x", glyph({"##", "#."}), glyph({".###", "####", "###.", "##.."})},
    {"Scale2xLonePixel", "scale2x", glyph({"B"}), glyph({"BB", "BB"})},
    {"Scale2xCross", "scale2x", glyph({".#.", "#r#", ".#."}),
     glyph({"..##..", ".####.", "##rr##", "##rr##", ".####.", "..##.."})},
    // Whole words compared: 0x801F and 0x001F are different words, so the inner corner takes
    // neither.
    {"Scale2xBit15Differs", "scale2x", glyph({"Bb", "B."}),
     glyph({".Bbb", "BBbb", "BB..", "BB.."})},
    {"Scale2xChequer", "scale2x", glyph({"r#", "#r"}), glyph({".r#.", "r#r#", "#r#r", ".#r."})},
    // Scale3x: the corners as Scale2x's; an edge's middle takes the neighbour unless the pixel
    // equals the far corner (the inner corner's top middle stays 0, as its top-right is 0).
    {"Scale3xCorners", "scale3x", glyph({"##", "#."}),
     glyph({"..####", ".#####", "######", "####..", "###...", "###..."})},
    {"Scale3xCross", "scale3x", glyph({".#.", "#r#", ".#."}),
     glyph({"...###...", "...###...", "..#####..", "###rrr###", "###rrr###", "###rrr###",
            "..#####..", "...###...", "...###..."})},
    {"Scale3xStairs", "scale3x", glyph({"#..", "##.", "###"}),
     glyph({"###......", "###......", "####.....", "#####....", "######...", "#######..",
            "#########", ".########", "..#######"})},
    {"Scale3xBit15Differs", "scale3x", glyph({"Bb", "B."}),
     glyph({"..Bbbb", ".BBbbb", "BBBbbb", "BBB...", "BBB...", "BBB..."})},
    // Recolour: colours compared on 15 bits, bit 15 kept, a TO of 0 drawn as 0x0421.
    {"Recolour", "recolour 0x7fff=0x7c00 #0000ff=0x0000", glyph({"#bB", "k.g"}),
     glyph({"rnN", "k.g"})},
    // In sequence, each operation on what the last left.
    {"PadThenFlip", "pad 0,0,1,0 flip h", glyph({"#r"}), glyph({".r#"})},
    {"FlipThenPad", "flip h pad 0,0,1,0", glyph({"#r"}), glyph({"r#."})},
    {"CropPadOutline", "crop pad 1,0,0,0 outline 1:0x03e0", glyph({"...", ".#.", "..."}),
     glyph({".ggg", ".g#g", ".ggg"})},
    // The block of scale 2 has corners, which Scale2x rounds.
    {"ScaleThenScale2x", "scale 2 scale2x", glyph({"#"}), glyph({".##.", "####", "####", ".##."})},
};

class Operation : public testing::TestWithParam<OperationCase> {};

// One glyph goes in and the result is compared as text, so a failure shows both sizes, both Extras
// and the two sets of words side by side.
TEST_P(Operation, LeavesExactlyTheExpectedWords) {
    const OperationCase& c = GetParam();
    const std::vector<TCharacter> after = transformed({c.before}, c.operations);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(text(after[0]), text(c.after));
    // The texts would also agree if a case's expected rows were uneven and the result had the same
    // wrong number of words. This ties the count to the glyph's own size.
    EXPECT_EQ(after[0].Pixels.size(), pixelCount(after[0]));
}

// The prefix makes these run as the suite "Cases/Operation". The plain test below, which has no
// parameter, stays in "Operation", so the two kinds do not mix in one suite.
INSTANTIATE_TEST_SUITE_P(Cases, Operation, testing::ValuesIn(OperationCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A 0 × 0 glyph is one the set lacks: no operation gives it a size.
TEST(Operation, LeavesAGlyphOfNoSizeWithoutOne) {
    // Holds all thirteen operation names the parser lists, flip in both directions. A new
    // operation needs an entry here to be held to the same rule.
    const char* every[] = {"shift 1,1",
                           "flip h",
                           "flip v",
                           "crop",
                           "pad 2,2,2,2",
                           "same-height top",
                           "outline 3:0x03e0",
                           "shadow 2,2:0x03e0",
                           "bold",
                           "italic 2",
                           "scale 4",
                           "scale2x",
                           "scale3x",
                           "recolour 0x7fff=0x001f"};
    for (const char* words : every) {
        // The second glyph is there for same-height: with the 0 × 0 glyph alone the tallest would
        // be 0 and there would be nothing to grow to. Its three rows give the empty glyph a height
        // it must not take.
        const std::vector<TCharacter> after =
            transformed({blank(0, 0), glyph({"#", "#", "#"})}, words);
        EXPECT_EQ(text(after[0]), text(blank(0, 0))) << words;
    }
}

// The glyphs are 1, 3, 0 and 0 high, so the target is 3. The last two differ in width: 0 × 0 stays
// as it is, while 2 × 0 has a size and becomes 2 × 3 of word 0.
TEST(SameHeight, EveryGlyphAsTallAsTheTallestGiven) {
    const std::vector<TCharacter> glyphs = {glyph({"#B"}), glyph({"r", "g", "k"}), blank(0, 0),
                                            blank(2, 0)};
    // Bottom alignment puts the new rows above the ink, top alignment below it.
    const std::vector<TCharacter> bottom = transformed(glyphs, "same-height bottom");
    EXPECT_EQ(text(bottom[0]), text(glyph({"..", "..", "#B"})));
    EXPECT_EQ(text(bottom[1]), text(glyphs[1]));
    EXPECT_EQ(text(bottom[2]), text(blank(0, 0)));
    EXPECT_EQ(text(bottom[3]), text(blank(2, 3)));
    const std::vector<TCharacter> top = transformed(glyphs, "same-height top");
    EXPECT_EQ(text(top[0]), text(glyph({"#B", "..", ".."})));
    EXPECT_EQ(text(top[3]), text(blank(2, 3)));
    // The tallest is taken when the operation comes, after what went before it.
    const std::vector<TCharacter> padded = transformed(glyphs, "pad 0,1,0,0 same-height top");
    // The pad adds a row on top, making the heights 2, 4, 0 and 1, so the target is now 4. "#B"
    // keeps its new row above and gets two more below.
    EXPECT_EQ(text(padded[0]), text(glyph({"..", "#B", "..", ".."})));
    EXPECT_EQ(text(padded[1]), text(glyph({".", "r", "g", "k"})));
    EXPECT_EQ(text(padded[3]), text(blank(2, 4)));
}

// ---- The size refusal

std::string refusal(const std::vector<TCharacter>& glyphs, const std::vector<int>& codes,
                    const std::string& words, int& code) {
    // The message is returned and the code goes out through the parameter, both from the same
    // exception. With no refusal the code is left untouched and the text is "accepted", which
    // equals no expected message. Other exceptions pass through.
    try {
        TransformGlyphs(glyphs, codes, ParseGlyphOperations(split(words)));
    } catch (const GlyphTooLargeError& e) {
        code = e.code;
        return e.what();
    }
    return "accepted";
}

// The message gives the size reached at the operation that breaks the limit, and that operation in
// DescribeOperation's spelling: 0x001f typed for the shadow comes back as #0000FF.
TEST(SizeRefusal, NamesTheFirstCodeInTheOrderGivenWhoseResultWouldNotFit) {
    // In FirstInOrderNotFirstToFail code 90 goes 130+100 = 230, which fits, then 460; code 91 is
    // already at 300 after the pad. ItalicPast has 255 rows, so the top one moves floor(254 / 2) =
    // 127 and the width is 250+127 = 377. PadPast's first pad adds 1 and cuts 1, and passes
    // because the net width stays 255.
    const struct {
        const char* name;
        std::vector<TCharacter> glyphs;
        std::vector<int> codes;
        const char* operations;
        int code;
        const char* message;
    } cases[] = {
        {"WiderThan255",
         {blank(10, 1), blank(128, 1), blank(200, 1)},
         {70, 71, 72},
         "scale 2",
         71,
         "Code 71 would be 256x2 pixels after scale 2, more than the 255 a glyph's side can be"},
        {"TallerThan255",
         {blank(1, 86)},
         {40},
         "scale3x",
         40,
         "Code 40 would be 3x258 pixels after scale3x, more than the 255 a glyph's side can be"},
        // Code 90 fails at the second operation, 91 already at the first: 90 comes first in the
        // order given.
        {"FirstInOrderNotFirstToFail",
         {blank(130, 1), blank(200, 1)},
         {90, 91},
         "pad 0,0,100,0 scale 2",
         90,
         "Code 90 would be 460x2 pixels after scale 2, more than the 255 a glyph's side can be"},
        {"OrderIsTheCallersNotTheCodes",
         {blank(254, 1), blank(254, 1)},
         {200, 100},
         "bold bold",
         200,
         "Code 200 would be 256x1 pixels after bold, more than the 255 a glyph's side can be"},
        {"Outline3Past",
         {blank(250, 1)},
         {33},
         "outline 3:#000000",
         33,
         "Code 33 would be 256x7 pixels after outline 3:#000000, more than the 255 a glyph's "
         "side can be"},
        {"ShadowPast",
         {blank(3, 250)},
         {34},
         "shadow 0,-6:0x001f",
         34,
         "Code 34 would be 3x256 pixels after shadow 0,-6:#0000FF, more than the 255 a "
         "glyph's side can be"},
        {"ItalicPast",
         {blank(250, 255)},
         {35},
         "italic 2",
         35,
         "Code 35 would be 377x255 pixels after italic 2, more than the 255 a glyph's side can "
         "be"},
        {"PadPast",
         {blank(255, 1)},
         {36},
         "pad 1,0,-1,0 pad 0,0,1,0",
         36,
         "Code 36 would be 256x1 pixels after pad 0,0,1,0, more than the 255 a glyph's side can "
         "be"},
    };
    for (const auto& c : cases) {
        // No case uses code 0, so a 0 left here shows that nothing was refused.
        int code = 0;
        EXPECT_EQ(refusal(c.glyphs, c.codes, c.operations, code), c.message) << c.name;
        EXPECT_EQ(code, c.code) << c.name;
    }
}

// The other side of the limit, from the largest inputs that still fit: an outline of 3 adds 6 to
// 249, a shadow of 8 adds 8 to 247, and italic 2 over 255 rows adds 127 to 128. Scale2x gives even
// sides, so 254 is the widest it can reach.
TEST(SizeRefusal, ExactlyTwoHundredFiftyFiveFits) {
    const struct {
        TCharacter glyph;
        const char* operations;
        int width, height;
    } cases[] = {
        {blank(127, 85), "scale2x", 254, 170},
        {blank(85, 85), "scale3x", 255, 255},
        {blank(249, 249), "outline 3:0x7fff", 255, 255},
        {blank(254, 1), "bold", 255, 1},
        {blank(247, 247), "shadow -8,8:0x7fff", 255, 255},
        {blank(1, 1), "pad 0,254,254,0", 255, 255},
        {blank(128, 255), "italic 2", 255, 255},
    };
    for (const auto& c : cases) {
        const std::vector<TCharacter> after = transformed({c.glyph}, c.operations);
        EXPECT_EQ(after[0].Width, c.width) << c.operations;
        EXPECT_EQ(after[0].Height, c.height) << c.operations;
    }
}

// ---- The outline and the shadow as the renderer draws them

// Glyphs with ink at the edges of their boxes, in holes and in lone pixels, so that each reach
// of the rounded outline shows.
test::BdfFont inkFont() {
    // The space has a box but no ink, which tests that neither an outline nor a shadow appears
    // from nothing. The 'o' has a lone pixel inside its ring, and the '|' a gap of one row.
    test::BdfFont f;
    f.glyphs = {
        {U' ', 4, 0, 0, {"."}},
        {U'A', 8, 0, 0, {"..##..", ".#..#.", "#....#", "######", "#....#", "#....#", "#....#"}},
        {U'o', 7, 1, 0, {".###.", "#...#", "#.#.#", "#...#", ".###."}},
        {U'.', 3, 0, 0, {"#"}},
        {U'g', 8, 1, -2, {".####", "#...#", ".####", "....#", ".###."}},
        {U'x', 9, 0, 0, {"#.....#", ".#...#.", "...#...", ".#...#.", "#.....#"}},
        {U'|', 2, 0, -2, {"#", "#", "#", ".", "#", "#", "#", "#", "#", "#", "#", "#", "#"}},
    };
    return f;
}

// Pixel size and fill are fixed here, so two calls with the same face differ in the outline and
// the shadow alone. That makes the ink of the plain drawing comparable with the ink under the
// effects.
render::RenderedSet drawn(const render::FontFace& face, int outline, bool shadow, int sx, int sy,
                          uint16_t ring, uint16_t shade) {
    render::RenderOptions o;
    o.pixelSize = 13;
    o.fill = 0x7FFF;
    o.outline = outline;
    o.outlineColour = ring;
    o.shadow = shadow;
    o.shadowX = sx;
    o.shadowY = sy;
    o.shadowColour = shade;
    return render::renderSet(face, o, TCharacterSet{});
}

// The font is drawn once without effects and those glyphs are put through the operations. It is
// then drawn again with the renderer's own outline and shadow, and the two results must match.
// Neither side has a hand-written expectation, so a change to the reach or the colours on one side
// must be made on the other too.
TEST(AsTheRenderer, OutlineAndShadowOfTheSameInkAreTheRenderersWordForWord) {
    test::TempDir dir;
    const std::string bdf = test::bdfText(inkFont());
    test::writeBytes(dir.file("ink.bdf"), std::vector<uint8_t>(bdf.begin(), bdf.end()));
    const render::FontFace face(dir.file("ink.bdf"), 0);
    const render::RenderedSet plain = drawn(face, 0, false, 0, 0, 0, 0);
    std::vector<TCharacter> glyphs;
    std::vector<int> codes;
    for (const render::RenderedGlyph& g : plain.glyphs) {
        glyphs.push_back(g.glyph);
        // The renderer numbers glyphs from 0 while the transforms take character codes, so the
        // index is moved up by FirstCharCode.
        codes.push_back(g.index + FirstCharCode);
    }
    // Without this check an empty drawing would pass, as the loops below would have nothing to
    // compare.
    ASSERT_EQ(glyphs.size(), inkFont().glyphs.size()); // codes the page leaves undefined stay
    // Each row says the same effect twice, as render options and as operation words, and the two
    // must be kept in step. In the last row the shadow operation works on what the outline left,
    // so the ring casts a shadow as the ink does.
    const struct {
        int outline;
        bool shadow;
        int sx, sy;
        uint16_t ring, shade;
        const char* operations;
    } cases[] = {
        {1, false, 0, 0, 0x03E0, 0, "outline 1:0x03e0"},
        {2, false, 0, 0, 0x03E0, 0, "outline 2:0x03e0"},
        {3, false, 0, 0, 0x0000, 0, "outline 3:#000000"},
        {0, true, 2, 1, 0, 0x001F, "shadow 2,1:0x001f"},
        {0, true, -3, -2, 0, 0x0000, "shadow -3,-2:0x0000"},
        {2, true, 1, -1, 0x03E0, 0x7C00, "outline 2:0x03e0 shadow 1,-1:0x7c00"},
    };
    for (const auto& c : cases) {
        const render::RenderedSet expected =
            drawn(face, c.outline, c.shadow, c.sx, c.sy, c.ring, c.shade);
        const std::vector<TCharacter> after =
            TransformGlyphs(glyphs, codes, ParseGlyphOperations(split(c.operations)));
        ASSERT_EQ(expected.glyphs.size(), after.size()) << c.operations;
        // Glyphs are paired by position, so both drawings must list them in the same order; the
        // codes serve the failure message.
        for (size_t i = 0; i < after.size(); ++i) {
            TCharacter e = expected.glyphs[i].glyph;
            // Extra is taken out of the comparison, as text() would print it: this test is about
            // sizes and words.
            e.Extra = after[i].Extra;
            EXPECT_EQ(text(after[i]), text(e)) << c.operations << ", code " << codes[i];
        }
    }
}

// ---- The words of the operations

struct WordsCase {
    const char* words;
    GlyphOperation operation;
    const char* described; // the words DescribeOperation writes
};

// The builders below all start here, so a field they do not set keeps the default a new
// GlyphOperation has. They check no ranges, which lets the last test build operations that must be
// refused.
GlyphOperation op(Kind kind) {
    GlyphOperation o;
    o.kind = kind;
    return o;
}

GlyphOperation with(GlyphOperation o, int dx, int dy) {
    o.dx = dx;
    o.dy = dy;
    return o;
}

// The one number stands for the outline's width, the italic's K or the scale's factor, depending
// on the kind. The colour matters to the outline alone.
GlyphOperation amount(Kind kind, int n, uint16_t colour = 0) {
    GlyphOperation o = op(kind);
    o.amount = n;
    o.colour = colour;
    return o;
}

// Takes the sides in the order the words give them: left, top, right, bottom.
GlyphOperation padding(int l, int t, int r, int b) {
    GlyphOperation o = op(Kind::Pad);
    o.left = l;
    o.top = t;
    o.right = r;
    o.bottom = b;
    return o;
}

GlyphOperation aligned(bool top) {
    GlyphOperation o = op(Kind::SameHeight);
    o.alignTop = top;
    return o;
}

GlyphOperation shadow(int dx, int dy, uint16_t colour) {
    GlyphOperation o = with(op(Kind::Shadow), dx, dy);
    o.colour = colour;
    return o;
}

// Pairs are FROM, then TO. An empty list or a repeated FROM is taken as given, since refusing them
// is the job of the code under test.
GlyphOperation recolour(std::vector<std::pair<uint16_t, uint16_t>> mapping) {
    GlyphOperation o = op(Kind::Recolour);
    o.mapping = std::move(mapping);
    return o;
}

// The third column is one fixed spelling for many ways of typing: the plus sign goes, outline and
// shadow colours become #RRGGBB in capitals, and recolour's become four hex digits in small
// letters. So 0x1f is written back as 0x001f, and 0x001F in a shadow as #0000FF, the full five
// bits of blue becoming 255.
const WordsCase WordsCases[] = {
    {"shift -255,+255", with(op(Kind::Shift), -255, 255), "shift -255,255"},
    {"flip h", op(Kind::FlipH), "flip h"},
    {"flip v", op(Kind::FlipV), "flip v"},
    {"crop", op(Kind::Crop), "crop"},
    {"pad 1,-2,0,255", padding(1, -2, 0, 255), "pad 1,-2,0,255"},
    {"same-height bottom", aligned(false), "same-height bottom"},
    {"same-height top", aligned(true), "same-height top"},
    {"outline 3:#ff0000", amount(Kind::Outline, 3, 0x7C00), "outline 3:#FF0000"},
    {"outline 1:0x0000", amount(Kind::Outline, 1, 0), "outline 1:#000000"},
    {"shadow -8,8:0x001F", shadow(-8, 8, 0x001F), "shadow -8,8:#0000FF"},
    {"bold", op(Kind::Bold), "bold"},
    {"italic 8", amount(Kind::Italic, 8), "italic 8"},
    {"scale 4", amount(Kind::Scale, 4), "scale 4"},
    {"scale2x", op(Kind::Scale2x), "scale2x"},
    {"scale3x", op(Kind::Scale3x), "scale3x"},
    {"recolour #ffffff=0x1f 0x7c00=0x0000", recolour({{0x7FFF, 0x001F}, {0x7C00, 0x0000}}),
     "recolour 0x7fff=0x001f 0x7c00=0x0000"},
};

// Reading the description must give the same operation again, so a described list can be fed back
// to the parser without loss.
TEST(OperationWords, ReadAndWrittenBack) {
    for (const WordsCase& c : WordsCases) {
        const std::vector<GlyphOperation> read = ParseGlyphOperations(split(c.words));
        ASSERT_EQ(read.size(), 1u) << c.words;
        EXPECT_EQ(read[0], c.operation) << c.words;
        EXPECT_EQ(DescribeOperation(read[0]), c.described) << c.words;
        EXPECT_EQ(ParseGlyphOperations(split(c.described)), read) << c.described;
    }
}

// A recolour takes as many pairs as follow, so the parser must see where they end: the first stops
// at "shift" after one pair, the second at "flip" after two.
TEST(OperationWords, ManyInARowEachTakingItsOwnValues) {
    const std::vector<GlyphOperation> expected = {recolour({{0x7FFF, 0x7C00}}),
                                                  with(op(Kind::Shift), 1, -2),
                                                  op(Kind::Crop),
                                                  recolour({{0x001F, 0x03E0}, {0x03E0, 0x001F}}),
                                                  op(Kind::FlipV),
                                                  amount(Kind::Outline, 2, 0x03E0)};
    EXPECT_EQ(ParseGlyphOperations(split("recolour 0x7fff=0x7c00 shift 1,-2 crop recolour "
                                         "0x001f=0x03e0 0x03e0=0x001f flip v outline 2:0x03e0")),
              expected);
    // No words are no mistake: the list is simply empty.
    EXPECT_EQ(ParseGlyphOperations({}), std::vector<GlyphOperation>{});
}

// Only an OperationError counts as a refusal; another exception would fail the test. "accepted"
// matches none of the expected messages.
std::string parseError(const std::string& words) {
    try {
        ParseGlyphOperations(split(words));
    } catch (const OperationError& e) {
        return e.what();
    }
    return "accepted";
}

// A value of the wrong shape gets the usage message, while a well-formed one out of range gets its
// limits: 256 is told the range, but 99999 is refused as not being DX,DY at all. Names are
// case-sensitive. A colour recoloured twice is found by value and not by spelling, since 0x7fff
// and #ffffff are the same word.
TEST(OperationWords, MistakesAreRefusedNamingWhatIsWrong) {
    const struct {
        const char* words;
        const char* message;
    } cases[] = {
        {"frob", "'frob' is not an operation; the operations are shift, flip, crop, pad, "
                 "same-height, outline, shadow, bold, italic, scale, scale2x, scale3x and "
                 "recolour"},
        {"crop Scale2x", "'Scale2x' is not an operation; the operations are shift, flip, crop, "
                         "pad, same-height, outline, shadow, bold, italic, scale, scale2x, "
                         "scale3x and recolour"},
        {"shift", "shift needs DX,DY, as shift 1,-2"},
        {"shift 1", "shift takes DX,DY, as shift 1,-2, not '1'"},
        {"shift 1,2,3", "shift takes DX,DY, as shift 1,-2, not '1,2,3'"},
        {"shift 1,", "shift takes DX,DY, as shift 1,-2, not '1,'"},
        {"shift 1,x", "shift takes DX,DY, as shift 1,-2, not '1,x'"},
        {"shift 256,0", "The shift's DX must be -255 to 255, not 256"},
        {"shift 0,-256", "The shift's DY must be -255 to 255, not -256"},
        {"shift 99999,0", "shift takes DX,DY, as shift 1,-2, not '99999,0'"},
        {"flip d", "flip takes h|v, as flip h, not 'd'"},
        {"flip", "flip needs h|v, as flip h"},
        {"pad 1,2,3", "pad takes L,T,R,B, as pad 1,0,1,-2, not '1,2,3'"},
        {"pad 0,0,0,-256", "The padding's bottom must be -255 to 255, not -256"},
        {"same-height middle", "same-height takes bottom|top, as same-height bottom, not 'middle'"},
        {"outline 0:#000000", "The outline's width must be 1 to 3, not 0"},
        {"outline 4:#000000", "The outline's width must be 1 to 3, not 4"},
        {"outline 1", "outline takes N:COLOUR, as outline 1:#000000, not '1'"},
        {"outline x:#000000", "outline takes N:COLOUR, as outline 1:#000000, not 'x'"},
        {"outline 1:#00000", "outline: '#00000' is not a colour; write #RRGGBB or a 5-5-5 word "
                             "as 0x7FFF"},
        {"outline 1:0x8000", "outline: '0x8000' is not a colour; write #RRGGBB or a 5-5-5 word "
                             "as 0x7FFF"},
        {"shadow 9,0:#000000", "The shadow's DX must be -8 to 8, not 9"},
        {"shadow 0,-9:#000000", "The shadow's DY must be -8 to 8, not -9"},
        {"shadow 1:#000000", "shadow takes DX,DY:COLOUR, as shadow 1,1:#000000, not '1'"},
        {"italic 1", "The italic's K must be 2 to 8, not 1"},
        {"italic 9", "The italic's K must be 2 to 8, not 9"},
        {"scale 1", "The scale must be 2 to 4, not 1"},
        {"scale 5", "The scale must be 2 to 4, not 5"},
        {"scale", "scale needs N, as scale 2"},
        {"recolour", "recolour needs FROM=TO ..., as recolour 0x7fff=0x001f"},
        {"recolour crop", "recolour: 'crop' is not a FROM=TO pair such as 0x7fff=0x7c00 or "
                          "#ffffff=#ffd700"},
        {"recolour 0x0000=0x7fff", "recolour: '0x0000=0x7fff' recolours 0x0000, which is "
                                   "transparent and stays so"},
        {"recolour 0x7fff=0x001f #ffffff=0x7c00", "recolour: colour 0x7fff is recoloured twice "
                                                  "('0x7fff=0x001f' and '#ffffff=0x7c00')"},
        {"recolour 0x8000=0x7fff", "recolour: '0x8000' is not a colour: colours are 0x0000 to "
                                   "0x7fff, and each pixel keeps its own bit 15"},
        // The first mistake is named, after the operations before it were read.
        {"crop scale 2 italic 0 frob", "The italic's K must be 2 to 8, not 0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseError(c.words), c.message) << c.words;
}

// What the editor's dialog builds by hand is checked as the words are.
TEST(OperationWords, OperationsMadeInCodeAreCheckedAsWordsAre) {
    GlyphOperation black = amount(Kind::Outline, 1, 0x8000);
    // The two pairs differ in TO, so it is the repeated FROM alone that must be refused.
    GlyphOperation twice = recolour({{0x7FFF, 1}, {0x7FFF, 2}});
    // With no typed words to quote, these messages name the value itself: the parser quotes both
    // pairs for a repeated colour, this check gives just 0x7fff.
    const struct {
        GlyphOperation operation;
        const char* message;
    } cases[] = {
        {black, "The outline's colour must be 0x0000 to 0x7fff, not 0x8000"},
        {shadow(0, 0, 0xFFFF), "The shadow's colour must be 0x0000 to 0x7fff, not 0xffff"},
        {recolour({}), "The recolouring needs a FROM=TO pair"},
        {recolour({{0, 0x7FFF}}), "The recolouring cannot recolour 0x0000, which is transparent "
                                  "and stays so"},
        {twice, "The recolouring recolours 0x7fff twice"},
        {amount(Kind::Scale, 0), "The scale must be 2 to 4, not 0"},
    };
    for (const auto& c : cases) {
        // Stays as it is if nothing is thrown, so a missing check shows up as a wrong message.
        std::string message = "accepted";
        try {
            CheckGlyphOperation(c.operation);
        } catch (const OperationError& e) {
            message = e.what();
        }
        EXPECT_EQ(message, c.message);
        // TransformGlyphs must refuse the operation on its own, for callers that skip the check.
        // One small glyph with one code leaves nothing else to object to.
        EXPECT_THROW(TransformGlyphs({glyph({"#"})}, {65}, {c.operation}), OperationError);
    }
}

} // namespace
} // namespace glyvern
