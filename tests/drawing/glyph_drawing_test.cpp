// The editor's tools and commands on small glyphs, each case with every word it must leave.
// Glyphs are written as rows of letters: '.' is word 0, the digits 1 to 9 the words 1 to 9,
// '#' 0x7FFF, 'r' 0x7C00, 'g' 0x03E0, 'b' 0x001F, 'B' 0x801F (blue with bit 15 set) and 'k' 0x8000.
#include "drawing/glyph_paint.h"
#include "drawing/glyph_palette.h"
#include "drawing/glyph_transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace glyvern {
namespace {

constexpr uint16_t White = 0x7FFF;
constexpr uint16_t Red = 0x7C00;
constexpr uint16_t Green = 0x03E0;
constexpr uint16_t Blue = 0x001F;
// Differs from Blue in bit 15 alone, so a command that masks that bit off fails the cases that put
// the two words side by side.
constexpr uint16_t Blue15 = 0x801F;
// Not zero, so that a command which returns a glyph with Extra cleared fails the comparison.
constexpr uint8_t TestExtra = 7;

// An unknown letter throws instead of standing for some word. Expected pictures are converted
// while a table of cases is built, the rows of a case's starting glyph when its test runs, so a
// typing slip shows up at different moments.
uint16_t wordOf(char c) {
    switch (c) {
    case '.':
        return 0;
    case '#':
        return White;
    case 'r':
        return Red;
    case 'g':
        return Green;
    case 'b':
        return Blue;
    case 'B':
        return Blue15;
    case 'k':
        return 0x8000;
    default:
        // '5' gives word 5. The digit '0' is refused, since word 0 is written '.'.
        if (c >= '1' && c <= '9')
            return static_cast<uint16_t>(c - '0');
        throw std::invalid_argument(std::string("no word for '") + c + "'");
    }
}

// A glyph as the test writes it: its rows, and an Extra every command must keep.
struct Picture {
    int width = 0;
    int height = 0;
    // Defaults to TestExtra, so picture() need not set it and the expected glyph still demands
    // that value.
    int extra = TestExtra;
    std::vector<uint16_t> words;
    // Compares the sides and Extra as well as the words, so an empty 0 × 3 glyph is not equal to a
    // 0 × 0 one.
    friend bool operator==(const Picture&, const Picture&) = default;
};

// Found by GoogleTest through the argument's namespace when a comparison fails. Words are printed
// in hex, which makes bit 15 visible.
void PrintTo(const Picture& p, std::ostream* os) {
    *os << p.width << " × " << p.height << " Extra " << p.extra << " {" << std::hex;
    // A bar opens each row: the 2 × 2 words 1 to 4 print as "| 1 2 | 3 4". The test of the width
    // keeps the remainder from dividing by zero when a glyph without width still holds words.
    for (size_t i = 0; i < p.words.size(); ++i)
        *os << (p.width && i % p.width == 0 ? " |" : "") << " " << p.words[i];
    *os << std::dec << " }";
}

// The width is that of the first row and the words are appended row after row, so the rows must be
// equally long; this is not checked here. No rows at all give a 0 × 0 picture.
Picture picture(const std::vector<std::string>& rows) {
    Picture p;
    p.height = static_cast<int>(rows.size());
    p.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    for (const std::string& row : rows) {
        for (const char c : row)
            p.words.push_back(wordOf(c));
    }
    return p;
}

// For results with a side of 0: there are no words to write down, but the other side must still be
// right.
Picture emptyPicture(int width, int height) {
    return {width, height, TestExtra, {}};
}

// The sides are narrowed to a byte each, so a picture must stay within 0 to 255 both ways.
TCharacter glyphOf(const Picture& p) {
    TCharacter g;
    g.Width = static_cast<uint8_t>(p.width);
    g.Height = static_cast<uint8_t>(p.height);
    g.Extra = static_cast<uint8_t>(p.extra);
    g.Pixels.assign(p.words.begin(), p.words.end());
    return g;
}

// Takes over the words there are, not as many as the sides call for, so a command that changes one
// without the other is caught in the comparison.
Picture pictureOf(const TCharacter& g) {
    return {g.Width, g.Height, g.Extra, {g.Pixels.begin(), g.Pixels.end()}};
}

// One row of a table: the starting glyph as letters, the command with its arguments already bound,
// and the result. The result is a Picture, not letters, so that emptyPicture can supply it too.
struct DrawingCase {
    const char* name;
    std::vector<std::string> before;
    std::function<void(TCharacter&)> draw;
    Picture after;
};

void PrintTo(const DrawingCase& c, std::ostream* os) {
    *os << c.name;
}

// One suite serves all the tables below. The prefix of each instantiation keeps apart cases of the
// same name, such as TopLeft when growing and when shrinking.
class DrawingTable : public testing::TestWithParam<DrawingCase> {};

TEST_P(DrawingTable, LeavesExactlyTheExpectedWords) {
    TCharacter glyph = glyphOf(picture(GetParam().before));
    GetParam().draw(glyph);
    EXPECT_EQ(pictureOf(glyph), GetParam().after);
    // Checks the glyph against itself too: its word count must fit the sides it now has, whatever
    // the expected picture says.
    EXPECT_EQ(glyph.Pixels.size(), pixelCount(glyph));
}

// The builders from here on return a command for the draw field. They capture by value because the
// command runs long after the builder's arguments are gone. Coordinates are signed, so a case can
// point left of or above the glyph.
auto plot(int x, int y, uint16_t word) {
    return [=](TCharacter& g) { plotPixel(g, {x, y}, word); };
}
auto line(int x0, int y0, int x1, int y1, uint16_t word = White) {
    return [=](TCharacter& g) { drawLine(g, {x0, y0}, {x1, y1}, word); };
}
auto rectangle(int x0, int y0, int x1, int y1, bool filled, uint16_t word = White) {
    return [=](TCharacter& g) { drawRectangle(g, {x0, y0}, {x1, y1}, word, filled); };
}
auto fill(int x, int y, uint16_t word) {
    return [=](TCharacter& g) { floodFill(g, {x, y}, word); };
}
// Resizing returns a new glyph where the drawing tools change theirs in place; assigning it back
// lets the same test check both kinds.
auto resize(int width, int height, ResizeAnchor anchor) {
    return [=](TCharacter& g) { g = resizedGlyph(g, width, height, anchor); };
}
auto shift(int dx, int dy) {
    return [=](TCharacter& g) { shiftGlyph(g, dx, dy); };
}
auto crop() {
    return [](TCharacter& g) { g = croppedToInk(g); };
}

// Blank3 shows what a tool paints. Nine and Four hold a different word in every pixel, so a result
// shows where each one went.
const std::vector<std::string> Blank3{"...", "...", "..."};
const std::vector<std::string> Nine{"123", "456", "789"};
const std::vector<std::string> Four{"12", "34"};

// GoogleTest accepts only letters, digits and underscores here, and no name twice within one
// instantiation.
std::string caseName(const testing::TestParamInfo<DrawingCase>& info) {
    return info.param.name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(PencilAndEraser, DrawingTable, testing::Values(
    DrawingCase{"PencilInTheMiddle", Blank3, plot(1, 1, White), picture({"...", ".#.", "..."})},
    DrawingCase{"PencilOnTheLastPixel", Blank3, plot(2, 2, Blue15), picture({"...", "...", "..B"})},
    DrawingCase{"PencilOffTheLeft", Blank3, plot(-1, 0, White), picture(Blank3)},
    DrawingCase{"PencilPastTheCorner", Blank3, plot(3, 3, White), picture(Blank3)},
    DrawingCase{"EraserIsWordZero", {"###", "###", "###"}, plot(0, 2, 0), picture({"###", "###", ".##"})}), caseName);

// Both end points are drawn, in either direction. Halfway steps go towards the end point: in
// Shallow, from (0, 0) to (4, 2), column 1 lies at height 0.5 and is drawn in row 1, column 3 at
// 1.5 in row 2. Steep is the same with the axes exchanged.
INSTANTIATE_TEST_SUITE_P(Lines, DrawingTable, testing::Values(
    DrawingCase{"Horizontal", {".....", ".....", "....."}, line(4, 1, 0, 1), picture({".....", "#####", "....."})},
    DrawingCase{"Vertical", Blank3, line(1, 0, 1, 2), picture({".#.", ".#.", ".#."})},
    DrawingCase{"DiagonalDown", Blank3, line(0, 0, 2, 2), picture({"#..", ".#.", "..#"})},
    DrawingCase{"DiagonalUp", Blank3, line(0, 2, 2, 0), picture({"..#", ".#.", "#.."})},
    DrawingCase{"Shallow", {".....", ".....", "....."}, line(0, 0, 4, 2), picture({"#....", ".##..", "...##"})},
    DrawingCase{"Steep", {"...", "...", "...", "...", "..."}, line(0, 0, 2, 4), picture({"#..", ".#.", ".#.", "..#", "..#"})},
    DrawingCase{"OnePoint", Blank3, line(2, 1, 2, 1, Red), picture({"...", "..r", "..."})},
    DrawingCase{"ClippedAtBothEnds", {".....", ".....", "....."}, line(-3, 2, 8, 2), picture({".....", ".....", "#####"})},
    DrawingCase{"EnteringFromTheCorner", Blank3, line(-2, -2, 1, 1), picture({"#..", ".#.", "..."})},
    DrawingCase{"WhollyOutside", Blank3, line(-5, -1, 5, -1), picture(Blank3)}), caseName);

// Corners may come in any order and both belong to the rectangle. Clipping drops what lies outside
// and does not pull an edge in: from (-1, -1) to (2, 2) only the right and bottom edges show, and
// an outline one pixel outside the glyph changes nothing.
INSTANTIATE_TEST_SUITE_P(Rectangles, DrawingTable, testing::Values(
    DrawingCase{"Outline", {".....", ".....", ".....", ".....", "....."}, rectangle(1, 1, 3, 3, false),
                picture({".....", ".###.", ".#.#.", ".###.", "....."})},
    DrawingCase{"FilledFromTheOtherCorner", {"....", "....", "...."}, rectangle(3, 0, 1, 2, true, Green),
                picture({".ggg", ".ggg", ".ggg"})},
    DrawingCase{"OutlineClippedTopLeft", {"....", "....", "....", "...."}, rectangle(-1, -1, 2, 2, false),
                picture({"..#.", "..#.", "###.", "...."})},
    DrawingCase{"FilledClippedAllRound", Blank3, rectangle(-4, -4, 9, 9, true, Red), picture({"rrr", "rrr", "rrr"})},
    DrawingCase{"OutlineOfOneRow", {"....", "....", "...."}, rectangle(0, 1, 3, 1, false), picture({"....", "####", "...."})},
    DrawingCase{"OutlineAroundTheGlyph", Nine, rectangle(-1, -1, 3, 3, false), picture(Nine)}), caseName);

// Pixels join through their four sides only. The U shapes and the spiral make the fill turn back
// to rows it has already passed, which a single sweep down or up would miss.
INSTANTIATE_TEST_SUITE_P(FloodFill, DrawingTable, testing::Values(
    DrawingCase{"AroundAHole", {".....", ".rrr.", ".r.r.", ".rrr.", "....."}, fill(0, 0, Green),
                picture({"ggggg", "grrrg", "gr.rg", "grrrg", "ggggg"})},
    DrawingCase{"InsideTheHole", {".....", ".rrr.", ".r.r.", ".rrr.", "....."}, fill(2, 2, Blue),
                picture({".....", ".rrr.", ".rbr.", ".rrr.", "....."})},
    DrawingCase{"TheRingItself", {".....", ".rrr.", ".r.r.", ".rrr.", "....."}, fill(1, 1, White),
                picture({".....", ".###.", ".#.#.", ".###.", "....."})},
    DrawingCase{"ClickedAtTheLastCorner", {"..b", ".bb", "bb."}, fill(2, 2, Red), picture({"..b", ".bb", "bbr"})},
    DrawingCase{"ClickedAtTheFirstCorner", {"..b", ".bb", "bb."}, fill(0, 0, Red), picture({"rrb", "rbb", "bb."})},
    DrawingCase{"DiagonalsDoNotJoin", {"b.b", ".b.", "b.b"}, fill(1, 1, Red), picture({"b.b", ".r.", "b.b"})},
    DrawingCase{"OnlyTheExactWordNotBit15", {"bbB", "bBb", "Bbb"}, fill(0, 0, Green), picture({"ggB", "gBb", "Bbb"})},
    DrawingCase{"DownAndBackUp", {"#.#..", "#.#.#", "#...#", "#####"}, fill(1, 0, Green),
                picture({"#g#gg", "#g#g#", "#ggg#", "#####"})},
    DrawingCase{"UpAndBackDown", {"#####", "#...#", "#.#.#", "#.#.."}, fill(4, 3, Green),
                picture({"#####", "#ggg#", "#g#g#", "#g#gg"})},
    DrawingCase{"AWideSpiral", {"........", "#######.", "......#.", ".####.#.", ".#..#.#.", ".#....#.", ".######.", "........"},
                fill(2, 4, Red),
                picture({"rrrrrrrr", "#######r", "rrrrrr#r", "r####r#r", "r#rr#r#r", "r#rrrr#r", "r######r", "rrrrrrrr"})},
    DrawingCase{"SameWordChangesNothing", {"bb.", "...", "..."}, fill(0, 0, Blue), picture({"bb.", "...", "..."})},
    DrawingCase{"OffTheGlyph", Blank3, fill(3, 0, Red), picture(Blank3)}), caseName);

// The anchor names the side or corner the old pixels stay at; a side anchor centres them along the
// other axis. An odd spare column or row goes right or below: from 2 to 3 wide, Centre puts none
// on the left and one on the right.
INSTANTIATE_TEST_SUITE_P(ResizeGrowing, DrawingTable, testing::Values(
    DrawingCase{"TopLeft", Four, resize(4, 3, ResizeAnchor::TopLeft), picture({"12..", "34..", "...."})},
    DrawingCase{"Top", Four, resize(4, 3, ResizeAnchor::Top), picture({".12.", ".34.", "...."})},
    DrawingCase{"TopRight", Four, resize(4, 3, ResizeAnchor::TopRight), picture({"..12", "..34", "...."})},
    DrawingCase{"Left", Four, resize(4, 4, ResizeAnchor::Left), picture({"....", "12..", "34..", "...."})},
    DrawingCase{"Centre", Four, resize(4, 4, ResizeAnchor::Centre), picture({"....", ".12.", ".34.", "...."})},
    DrawingCase{"CentreOddPutsTheExtraRightAndBelow", Four, resize(3, 3, ResizeAnchor::Centre), picture({"12.", "34.", "..."})},
    DrawingCase{"Right", Four, resize(4, 4, ResizeAnchor::Right), picture({"....", "..12", "..34", "...."})},
    DrawingCase{"BottomLeft", Four, resize(3, 3, ResizeAnchor::BottomLeft), picture({"...", "12.", "34."})},
    DrawingCase{"Bottom", Four, resize(4, 3, ResizeAnchor::Bottom), picture({"....", ".12.", ".34."})},
    DrawingCase{"BottomRight", Four, resize(3, 3, ResizeAnchor::BottomRight), picture({"...", ".12", ".34"})},
    DrawingCase{"FromNothing", {}, resize(2, 1, ResizeAnchor::Centre), picture({".."})}), caseName);

// The same anchors decide what is cut. From 3 to 2 wide, Centre has an offset of (2 - 3) / 2,
// which must round towards zero: 0 keeps columns 0 and 1, where rounding down to -1 would cut the
// left one. WiderButLower grows one side while cutting the other.
INSTANTIATE_TEST_SUITE_P(ResizeShrinking, DrawingTable, testing::Values(
    DrawingCase{"TopLeft", Nine, resize(1, 1, ResizeAnchor::TopLeft), picture({"1"})},
    DrawingCase{"Top", Nine, resize(1, 1, ResizeAnchor::Top), picture({"2"})},
    DrawingCase{"TopRight", Nine, resize(1, 1, ResizeAnchor::TopRight), picture({"3"})},
    DrawingCase{"Left", Nine, resize(1, 1, ResizeAnchor::Left), picture({"4"})},
    DrawingCase{"Centre", Nine, resize(1, 1, ResizeAnchor::Centre), picture({"5"})},
    DrawingCase{"CentreOddCutsRightAndBelow", Nine, resize(2, 2, ResizeAnchor::Centre), picture({"12", "45"})},
    DrawingCase{"Right", Nine, resize(1, 1, ResizeAnchor::Right), picture({"6"})},
    DrawingCase{"BottomLeft", Nine, resize(1, 1, ResizeAnchor::BottomLeft), picture({"7"})},
    DrawingCase{"Bottom", Nine, resize(1, 1, ResizeAnchor::Bottom), picture({"8"})},
    DrawingCase{"BottomRight", Nine, resize(2, 2, ResizeAnchor::BottomRight), picture({"56", "89"})},
    DrawingCase{"WiderButLower", Nine, resize(4, 1, ResizeAnchor::BottomRight), picture({".789"})},
    DrawingCase{"ToNothing", Nine, resize(0, 0, ResizeAnchor::Centre), emptyPicture(0, 0)},
    DrawingCase{"ToNoWidth", Nine, resize(0, 3, ResizeAnchor::TopLeft), emptyPicture(0, 3)}), caseName);

// Shifted words fall off the edge without wrapping round, and word 0 fills the gap. Ink is any
// word other than 0, so 0x8000 counts, and a glyph without ink crops to 0 × 0.
INSTANTIATE_TEST_SUITE_P(ShiftFlipCrop, DrawingTable, testing::Values(
    DrawingCase{"ShiftRight", Nine, shift(1, 0), picture({".12", ".45", ".78"})},
    DrawingCase{"ShiftLeft", Nine, shift(-1, 0), picture({"23.", "56.", "89."})},
    DrawingCase{"ShiftUp", Nine, shift(0, -1), picture({"456", "789", "..."})},
    DrawingCase{"ShiftDown", Nine, shift(0, 1), picture({"...", "123", "456"})},
    DrawingCase{"ShiftNothing", {}, shift(1, 0), emptyPicture(0, 0)},
    DrawingCase{"FlipHorizontally", {"123", "45B"}, flipHorizontally, picture({"321", "B54"})},
    DrawingCase{"FlipVertically", {"123", "45B", "789"}, flipVertically, picture({"789", "45B", "123"})},
    DrawingCase{"FlipEvenRows", Four, flipVertically, picture({"34", "12"})},
    DrawingCase{"CropToTheInk", {".....", "..1..", ".2...", ".....", "....."}, crop(), picture({".1", "2."})},
    DrawingCase{"CropKeepsBit15AloneAsInk", {"...", "...", "..k"}, crop(), picture({"k"})},
    DrawingCase{"CropOfATightGlyph", Nine, crop(), picture(Nine)},
    DrawingCase{"CropOfNoInk", Blank3, crop(), emptyPicture(0, 0)}), caseName);
// clang-format on

TEST(ConstrainLine, SnapsToTheNearestOfTheEightDirections) {
    struct Case {
        PixelPoint a, b, expected;
    };
    // The longer of the two distances sets the length. (-5, 2) is about 21.8° off the horizontal,
    // under the 22.5° halfway mark, and becomes flat; (4, 3) becomes (4, 4). From (2, 2) to (-1,
    // -3) the distances are 3 and 5, so the end moves 5 both ways to (-3, -3).
    const Case cases[] = {
        {{0, 0}, {5, 1}, {5, 0}},     {{0, 0}, {-5, 2}, {-5, 0}}, {{0, 0}, {1, 5}, {0, 5}},
        {{3, 3}, {2, -4}, {3, -4}},   {{0, 0}, {4, 3}, {4, 4}},   {{0, 0}, {-4, 3}, {-4, 4}},
        {{2, 2}, {-1, -3}, {-3, -3}}, {{2, 2}, {2, 2}, {2, 2}},
    };
    for (const Case& c : cases) {
        const PixelPoint got = constrainLine(c.a, c.b);
        EXPECT_EQ(got, c.expected) << "from (" << c.a.x << ", " << c.a.y << ") to (" << c.b.x
                                   << ", " << c.b.y << ") gave (" << got.x << ", " << got.y << ")";
    }
}

TEST(ResizeGlyph, RefusesASideOutsideTheFormat) {
    const TCharacter glyph = glyphOf(picture(Nine));
    // The sides are stored in bytes, where 256 would turn into 0 and -1 into 255, so they have to
    // be refused before being narrowed.
    for (const auto& [w, h] :
         std::initializer_list<std::pair<int, int>>{{256, 1}, {1, 256}, {-1, 1}, {1, -1}})
        EXPECT_THROW(resizedGlyph(glyph, w, h, ResizeAnchor::Centre), std::out_of_range);
    const TCharacter largest = resizedGlyph(glyph, 255, 255, ResizeAnchor::BottomRight);
    EXPECT_EQ(largest.Pixels.size(), 255u * 255u);
    // Anchored at the bottom right, the old last word 9 must land on the new last pixel.
    EXPECT_EQ(largest.Pixels.back(), 9);
}

// The plain breadth-first fill the fast one must agree with.
void referenceFill(TCharacter& g, int x0, int y0, uint16_t word) {
    const uint16_t target = g.Pixels[static_cast<size_t>(y0) * g.Width + x0];
    // Without this the loop would not end: a painted pixel would still match the target and queue
    // its neighbours again.
    if (target == word)
        return;
    std::deque<PixelPoint> queue{{x0, y0}};
    while (!queue.empty()) {
        const PixelPoint p = queue.front();
        queue.pop_front();
        // Neighbours are queued unchecked and those off the glyph are dropped here, before the
        // index is formed.
        if (p.x < 0 || p.y < 0 || p.x >= g.Width || p.y >= g.Height)
            continue;
        uint16_t& pixel = g.Pixels[static_cast<size_t>(p.y) * g.Width + p.x];
        if (pixel != target)
            continue;
        // Painting doubles as the visited mark: a pixel queued by several neighbours no longer
        // holds the target the second time.
        pixel = word;
        queue.insert(queue.end(), {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}});
    }
}

// Random glyphs of a few words, so that runs of every length and of every position among the
// words read several at a time come up: narrow glyphs of short runs, and wide ones where one word
// mostly wins, so runs reach past the groups of four, eight and thirty-two words and end anywhere.
TEST(FloodFill, AgreesWithAPlainFillOnRandomGlyphs) {
    struct Shape {
        int maxWidth, maxHeight;
        unsigned otherWordOneIn; // 1: every word equally likely
    };
    // The seed is fixed and the numbers are reduced with %, not by a library distribution whose
    // results may differ, so a failing round can be repeated.
    std::mt19937 rng(15);
    // 0 differs from 0x8000 in the top bit alone and from 0x0001 in the lowest alone, so a
    // comparison that loses either bit joins areas that should stay apart.
    const uint16_t words[] = {0, 0x8000, 0x0001, 0x7FFF};
    for (const Shape shape : {Shape{13, 9, 1}, Shape{90, 6, 24}, Shape{255, 3, 60}}) {
        for (int round = 0; round < 3000; ++round) {
            TCharacter glyph;
            // At least 1 each way, so the remainders that choose the starting point do not divide
            // by zero and the point lies on the glyph.
            glyph.Width = static_cast<uint8_t>(1 + rng() % shape.maxWidth);
            glyph.Height = static_cast<uint8_t>(1 + rng() % shape.maxHeight);
            glyph.Pixels.resize(pixelCount(glyph));
            const int kinds = 2 + static_cast<int>(rng() % 3);
            for (uint16_t& p : glyph.Pixels)
                p = rng() % shape.otherWordOneIn == 0 ? words[rng() % kinds] : words[0];
            const int x = static_cast<int>(rng() % glyph.Width);
            const int y = static_cast<int>(rng() % glyph.Height);
            // Drawn from all four words, so it may be the one under the starting point, one found
            // elsewhere in the glyph, or one the glyph lacks.
            const uint16_t word = words[rng() % 4];
            TCharacter expected = glyph;
            referenceFill(expected, x, y, word);
            // Kept for the message, since the fill overwrites the glyph.
            const Picture before = pictureOf(glyph);
            floodFill(glyph, {x, y}, word);
            ASSERT_EQ(pictureOf(glyph), pictureOf(expected))
                << "round " << round << ", fill at (" << x << ", " << y << ") with " << word
                << " of " << testing::PrintToString(before);
        }
    }
}

TEST(FloodFill, FillsTheLargestSingleColourGlyphWhole) {
    TCharacter glyph;
    glyph.Width = glyph.Height = 255;
    glyph.Pixels.assign(pixelCount(glyph), Blue15);
    // Starts at the last pixel, so the fill has to work its way up through every row.
    floodFill(glyph, {254, 254}, Red);
    EXPECT_EQ(std::count(glyph.Pixels.begin(), glyph.Pixels.end(), Red), 255 * 255);
}

TEST(PaletteOfSet, ListsDistinctWordsMostUsedFirstWithBit15Apart) {
    TCharacterSet set;
    set.Characters[0] = glyphOf(picture({"bbB", "..b"}));
    set.Characters[5] = glyphOf(picture({"#B", "r."}));
    set.Characters[223] = glyphOf(picture({"#"}));
    // Over the three glyphs 0 and Blue occur 3 times each, White and Blue15 twice, Red once. Equal
    // counts are settled by the smaller word: 0 before 0x001F, and 0x7FFF before 0x801F.
    EXPECT_EQ(paletteOfSet(set), (std::vector<uint16_t>{0, Blue, White, Blue15, Red}));
    EXPECT_TRUE(paletteOfSet(TCharacterSet{}).empty());
}

} // namespace
} // namespace glyvern
