// The renderer against real DejaVu fonts: metrics, layers pixel by pixel, the choice of
// characters, and the size refusal.
#include "render/set_renderer.h"

#include "platform/errors.h"
#include "reference_set_renderer.h"
#include "support/installed_fonts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace glyvern::render {
namespace {

// The fonts are opened by absolute path, so the tests need the DejaVu files installed here.
constexpr const char* DejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// From fonts-dejavu-extra: it has no U+2302, which the renderer draws for code 127.
constexpr const char* DejaVuExtraLight =
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-ExtraLight.ttf";

// Three different words, none of them 0, so that picture can tell the layers apart and from
// transparent pixels.
constexpr uint16_t Fill = 0x7FFF;
constexpr uint16_t Ring = 0x2222;
constexpr uint16_t Shade = 0x1111;

// Options that draw a single code: the range starts and ends on it, so the glyph is the sole
// entry, glyphs[0], when the font has it. Callers then set the size and layers they need.
RenderOptions only(int code) {
    RenderOptions o;
    o.characters = CharacterChoice::Range;
    o.rangeFrom = o.rangeTo = code;
    o.fill = Fill;
    o.outlineColour = Ring;
    o.shadowColour = Shade;
    return o;
}

// The glyph as rows of '#' fill, 'o' outline, 's' shadow, '.' nothing, '?' anything else.
std::vector<std::string> picture(const TCharacter& g) {
    std::vector<std::string> rows;
    for (int y = 0; y < g.Height; ++y) {
        std::string row;
        for (int x = 0; x < g.Width; ++x) {
            const uint16_t w = g.Pixels[static_cast<size_t>(y) * g.Width + x];
            // Only exact words are recognised, so a blended or replaced colour shows as '?'
            // instead of passing for a layer.
            row += w == 0 ? '.' : w == Fill ? '#' : w == Ring ? 'o' : w == Shade ? 's' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// The rows that hold anything, so that the tables show the glyph and not the blank line.
std::vector<std::string> inkRows(const TCharacter& g) {
    // Only blank rows at the top and bottom go. Blank columns stay, so each row still shows the
    // ink's distance from the left edge and the full glyph width; a glyph without ink gives an
    // empty list.
    std::vector<std::string> rows = picture(g);
    const auto blank = [](const std::string& r) { return r.find_first_not_of('.') == r.npos; };
    while (!rows.empty() && blank(rows.front()))
        rows.erase(rows.begin());
    while (!rows.empty() && blank(rows.back()))
        rows.pop_back();
    return rows;
}

TEST(RenderMetrics, LineHeightAndBaselineComeFromTheFontsMetrics) {
    const FontFace face(DejaVuSans, 0);
    EXPECT_EQ(face.displayName(), "DejaVu Sans Book");
    // DejaVu Sans: 2048 units to the em, ascender 1901, descender -483; rounded outwards.
    for (int size : {6, 12, 16, 24, 40, 128}) {
        SCOPED_TRACE("size " + std::to_string(size));
        RenderOptions o;
        o.pixelSize = size;
        const RenderedSet r = renderSet(face, o, TCharacterSet{});
        // At 12 pixels the ascent is 11.14, rounded up to 12, and the descent 2.83, rounded up to
        // 3, so the line is 15 rows. Rounding each part by itself keeps the baseline on a whole
        // row.
        const int ascent = static_cast<int>(std::ceil(1901.0 * size / 2048));
        const int descent = static_cast<int>(std::ceil(483.0 * size / 2048));
        EXPECT_EQ(r.baseline, ascent);
        EXPECT_EQ(r.lineHeight, ascent + descent);
        // Codes 32 to 255 are 224, less the five undefined ones.
        ASSERT_EQ(r.glyphs.size(), 219u); // all but the five codes 1252 leaves undefined
        EXPECT_TRUE(r.lackingCodes.empty());
        for (const RenderedGlyph& g : r.glyphs) {
            ASSERT_EQ(g.glyph.Height, r.lineHeight) << g.index + 32;
            ASSERT_GT(g.glyph.Width, 0) << g.index + 32;
            ASSERT_EQ(g.glyph.Pixels.size(), size_t{g.glyph.Width} * g.glyph.Height);
        }
        // Undefined codes have no entry, but the first of them is 0x81, so below it a glyph's
        // place in the list is its code minus 32. Beyond that, places and codes drift apart.
        const TCharacter& space = r.glyphs[0].glyph;
        EXPECT_TRUE(std::all_of(space.Pixels.begin(), space.Pixels.end(),
                                [](uint16_t w) { return w == 0; }));
        // 'H' stands on the baseline: its last ink row is the one above it.
        const std::vector<std::string> h = picture(r.glyphs['H' - 32].glyph);
        // The baseline is a count of rows from the top, which makes it also the index of the first
        // row below the line that letters stand on.
        EXPECT_NE(h[r.baseline - 1].find('#'), std::string::npos);
        EXPECT_EQ(h[r.baseline].find('#'), std::string::npos);
    }
}

TEST(RenderMetrics, GivenLineAndBaselineAreKept) {
    const FontFace face(DejaVuSans, 0);
    RenderOptions o = only('H');
    o.pixelSize = 12;
    // The font's own metrics would give a line of 15 and a baseline of 12 at this size, so neither
    // expected value can come about by itself.
    o.lineHeight = 20;
    o.baseline = 16;
    const RenderedSet r = renderSet(face, o, TCharacterSet{});
    ASSERT_EQ(r.glyphs.size(), 1u);
    EXPECT_EQ(r.glyphs[0].glyph.Height, 20);
    const std::vector<std::string> h = picture(r.glyphs[0].glyph);
    // With 16 rows above the baseline, the feet of the 'H' fall in row 15 and row 16 must be free
    // of fill.
    EXPECT_NE(h[15].find('#'), std::string::npos);
    EXPECT_EQ(h[16].find('#'), std::string::npos);
}

struct LayerCase {
    const char* name;
    int outline;
    int shadowX, shadowY; // 0, 0 for none
    std::vector<std::string> ink;
    // The full stop advances 4 pixels. An outline of 1 adds one on each side, making 6; an x
    // offset of 2 adds two, also 6; an outline of 2 with an x offset of -1 makes 4 + 4 + 1 = 9.
    int width; // the glyph's whole width, as its advance grows by outline and shadow
};

void PrintTo(const LayerCase& c, std::ostream* os) {
    *os << c.name;
}

class RenderLayers : public testing::TestWithParam<LayerCase> {};

// DejaVu Sans's full stop at 12 pixels, crisp, is a 1 × 2 bar one pixel from the pen.
TEST_P(RenderLayers, FullStopPixelByPixel) {
    const LayerCase& c = GetParam();
    const FontFace face(DejaVuSans, 0);
    RenderOptions o = only('.');
    o.pixelSize = 12;
    o.outline = c.outline;
    // The table has no flag for the shadow: one non-zero offset is enough to turn it on.
    o.shadow = c.shadowX != 0 || c.shadowY != 0;
    o.shadowX = c.shadowX;
    o.shadowY = c.shadowY;
    const RenderedSet r = renderSet(face, o, TCharacterSet{});
    ASSERT_EQ(r.glyphs.size(), 1u);
    // Compares the ink without the blank rows around it, so the table doesn't depend on the line
    // height; the width is checked by itself below.
    EXPECT_EQ(inkRows(r.glyphs[0].glyph), c.ink);
    EXPECT_EQ(r.glyphs[0].glyph.Width, c.width);
}

// A shadow to the left pushes the fill right: in ShadowUpLeft the bar moves from column 1 to
// column 2. In the last case the 1 × 2 bar grows to 5 × 6 with its corners cut, and that whole
// shape casts the shadow, 1 left and 2 down. Together they cover 6 columns and 8 rows, with the
// outline drawn over the shadow where they overlap.
INSTANTIATE_TEST_SUITE_P(
    Table, RenderLayers,
    testing::Values(LayerCase{"Plain", 0, 0, 0, {".#..", ".#.."}, 4},
                    LayerCase{"Outline1", 1, 0, 0, {".ooo..", ".o#o..", ".o#o..", ".ooo.."}, 6},
                    LayerCase{"ShadowDownRight", 0, 2, 1, {".#....", ".#.s..", "...s.."}, 6},
                    LayerCase{"ShadowUpLeft", 0, -1, -1, {".s...", ".s#..", "..#.."}, 5},
                    LayerCase{"Outline2ShadowDownLeft",
                              2,
                              -1,
                              2,
                              {"...ooo...", "..ooooo..", "..oo#oo..", ".soo#oo..", ".sooooo..",
                               ".ssooo...", ".sssss...", "..sss...."},
                              9}),
    [](const auto& info) { return std::string(info.param.name); });

struct SameAsReferenceCase {
    const char* name;
    const char* font;
    int size;
    int outline;
    int shadowX, shadowY; // 0, 0 for none
    Edges edges;
    // Smoothed pixels blend towards this word; a crisp pixel takes the colour of one layer whole,
    // so there it has no effect.
    uint16_t backdrop;
    GlyphWidth width;
};

void PrintTo(const SameAsReferenceCase& c, std::ostream* os) {
    *os << c.name;
}

class RenderSameAsReference : public testing::TestWithParam<SameAsReferenceCase> {};

// The layers are combined row by row; every word of every glyph must be what the plain
// per-pixel code drew, faint smoothed fringes, overlaps of shadow and outline and all.
TEST_P(RenderSameAsReference, EveryWordOfTheSet) {
    const SameAsReferenceCase& c = GetParam();
    const FontFace face(c.font, 0);
    RenderOptions o;
    o.pixelSize = c.size;
    // Fill, outline and shadow have different mixes of red, green and blue, so layers combined in
    // the wrong order give other words.
    o.fill = 0x7E10;
    o.outline = c.outline;
    o.outlineColour = 0x03E0;
    o.shadow = c.shadowX != 0 || c.shadowY != 0;
    o.shadowX = c.shadowX;
    o.shadowY = c.shadowY;
    o.shadowColour = 0x0010;
    o.edges = c.edges;
    o.backdrop = c.backdrop;
    o.width = c.width;
    TCharacterSet current;
    // Each slot carries its own index in Extra, so a byte taken from another slot by one of the
    // two drawings would show in the comparison.
    for (int i = 0; i < CharacterCount; ++i)
        current.Characters[i].Extra = static_cast<uint8_t>(i);
    // Both calls get the same face, options and current set, so a difference can only come from
    // how the layers are drawn.
    const RenderedSet fast = renderSet(face, o, current);
    const RenderedSet slow = reference::renderSet(face, o, current);
    EXPECT_EQ(fast.lineHeight, slow.lineHeight);
    EXPECT_EQ(fast.baseline, slow.baseline);
    EXPECT_EQ(fast.lackingCodes, slow.lackingCodes);
    // Must stop the test, as the loop below uses the fast list's length to index the slow one.
    ASSERT_EQ(fast.glyphs.size(), slow.glyphs.size());
    for (size_t i = 0; i < fast.glyphs.size(); ++i) {
        const RenderedGlyph& f = fast.glyphs[i];
        const RenderedGlyph& r = slow.glyphs[i];
        // Stops at the first entry out of step; from there on the comparisons would pair different
        // characters and only add noise.
        ASSERT_EQ(f.index, r.index);
        EXPECT_EQ(f.glyph.Width, r.glyph.Width) << f.index + 32;
        EXPECT_EQ(f.glyph.Height, r.glyph.Height) << f.index + 32;
        EXPECT_EQ(f.glyph.Extra, r.glyph.Extra) << f.index + 32;
        // Compares the whole vectors, so a difference in length fails as well as a differing word.
        EXPECT_EQ(f.glyph.Pixels, r.glyph.Pixels) << f.index + 32;
    }
}

constexpr const char* DejaVuSerifBold = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";

// The cases reach the ends of the accepted ranges, with outlines of 0 and 3 and offsets of -8 and
// 8, and cover both edge styles and both width rules. Smoothed ones use black, grey and white
// backdrops. The ExtraLight rows also compare a list of lacking codes that isn't empty, since that
// font has no glyph for code 127.
INSTANTIATE_TEST_SUITE_P(
    Table, RenderSameAsReference,
    testing::Values(SameAsReferenceCase{"Sans6Plain", DejaVuSans, 6, 0, 0, 0, Edges::Crisp, 0,
                                        GlyphWidth::Advance},
                    SameAsReferenceCase{"Sans16CrispOutline1Shadow", DejaVuSans, 16, 1, 1, 1,
                                        Edges::Crisp, 0, GlyphWidth::Advance},
                    SameAsReferenceCase{"Sans16SmoothOutline1Shadow", DejaVuSans, 16, 1, 1, 1,
                                        Edges::Smoothed, 0, GlyphWidth::Advance},
                    SameAsReferenceCase{"Sans64SmoothOutline3ShadowUpLeft", DejaVuSans, 64, 3, -8,
                                        -5, Edges::Smoothed, 0x1CE7, GlyphWidth::Advance},
                    SameAsReferenceCase{"Sans64CrispOutline2ShadowFar", DejaVuSans, 64, 2, 8, 8,
                                        Edges::Crisp, 0, GlyphWidth::Ink},
                    SameAsReferenceCase{"SerifBold23SmoothShadowOnly", DejaVuSerifBold, 23, 0, 3,
                                        -2, Edges::Smoothed, 0x7FFF, GlyphWidth::Ink},
                    SameAsReferenceCase{"SerifBold40SmoothOutline2", DejaVuSerifBold, 40, 2, 0, 0,
                                        Edges::Smoothed, 0x4210, GlyphWidth::Advance},
                    SameAsReferenceCase{"ExtraLight11SmoothOutline1ShadowDownLeft",
                                        DejaVuExtraLight, 11, 1, -2, 1, Edges::Smoothed, 0,
                                        GlyphWidth::Advance},
                    SameAsReferenceCase{"ExtraLight30CrispOutline3", DejaVuExtraLight, 30, 3, 0, 0,
                                        Edges::Crisp, 0, GlyphWidth::Ink}),
    [](const auto& info) { return std::string(info.param.name); });

// A pixel that is drawn but stored as 0 would be a hole in the glyph, so black has to survive as a
// word of its own in both edge styles.
TEST(RenderColours, NoDrawnPixelIsWordZero) {
    const FontFace face(DejaVuSans, 0);
    for (const Edges edges : {Edges::Crisp, Edges::Smoothed}) {
        RenderOptions o;
        o.pixelSize = 14;
        o.fill = 0; // black reduces to the transparent word
        o.outline = 1;
        o.outlineColour = 0; // so does this
        o.shadow = true;
        o.shadowColour = 0x0001;
        o.edges = edges;
        o.backdrop = 0;
        const RenderedSet r = renderSet(face, o, TCharacterSet{});
        // The replaced black is not the Fill word, so picture shows it as '?'. That still counts
        // as ink here, because inkRows drops only rows made of '.' alone.
        const std::vector<std::string> x = inkRows(r.glyphs['x' - 32].glyph);
        ASSERT_FALSE(x.empty()) << "the glyph's ink vanished";
        // The words are counted directly, to prove that the black was replaced by NearBlack and
        // not by some other colour.
        const TCharacter& dot = r.glyphs['.' - 32].glyph;
        EXPECT_NE(std::count(dot.Pixels.begin(), dot.Pixels.end(), NearBlack), 0);
    }
}

TEST(RenderColours, CrispUsesOnlyTheGivenColoursAndSmoothedBlendsTowardsTheBackdrop) {
    const FontFace face(DejaVuSans, 0);
    RenderOptions o;
    o.pixelSize = 16;
    // Pure red over pure blue: the two share no channel, so the share of each can be read straight
    // from a blended word.
    o.fill = 0x7C00;     // red
    o.backdrop = 0x001F; // blue
    // How often each word occurs over the whole set, one tally for each edge style; word 0 is
    // counted with the rest.
    std::map<uint16_t, int> crisp, smooth;
    for (const RenderedGlyph& g : renderSet(face, o, TCharacterSet{}).glyphs)
        for (uint16_t w : g.glyph.Pixels)
            ++crisp[w];
    // The first pass relies on crisp edges being the default; only this option changes between the
    // two.
    o.edges = Edges::Smoothed;
    for (const RenderedGlyph& g : renderSet(face, o, TCharacterSet{}).glyphs)
        for (uint16_t w : g.glyph.Pixels)
            ++smooth[w];
    EXPECT_EQ(crisp.size(), 2u) << "only 0 and the fill";
    EXPECT_EQ(crisp.count(0x7C00), 1u);
    EXPECT_GT(smooth.size(), 8u) << "edge shades";
    // Pixels that are fully covered must keep the exact fill, so smoothing may change only the
    // edges.
    EXPECT_GT(smooth[0x7C00], 0);
    // Every shade lies between the fill and the backdrop: red falls as blue rises, no green.
    for (const auto& [w, n] : smooth) {
        if (w == 0)
            continue;
        const int red = (w >> 10) & 31, green = (w >> 5) & 31, blue = w & 31;
        EXPECT_EQ(green, 0) << std::hex << w;
        // The weights of fill and backdrop add up to 255, so red and blue in five bits add up to
        // 31. Each channel is rounded by itself, which the difference of 1 allows for.
        EXPECT_LE(std::abs(red + blue - 31), 1) << std::hex << w;
    }
}

TEST(RenderChoice, MissingAndRangesTouchOnlyWhatTheyShould) {
    const FontFace face(DejaVuSans, 0);
    TCharacterSet current;
    for (int i = 0; i < CharacterCount; ++i) {
        // Fills two slots of every three with a one-pixel glyph; 0, 3, 6 and so on stay empty and
        // are the ones Missing has to pick.
        if (i % 3 != 0) {
            current.Characters[i].Width = 1;
            current.Characters[i].Height = 1;
            current.Characters[i].Pixels = {0x1234};
        }
    }
    // Slot 40 is code 0x48, inside the range drawn below, and already holds a glyph.
    current.Characters[40].Extra = 7;
    RenderOptions o;
    o.characters = CharacterChoice::Missing;
    std::vector<int> drawn;
    for (const RenderedGlyph& g : renderSet(face, o, current).glyphs)
        drawn.push_back(g.index);
    std::vector<int> empty; // but 0x8F, which 1252 leaves undefined
    // The excluded index is 0x8F - 32 = 111 = 3 * 37. The other four undefined codes have indexes
    // 97, 109, 112 and 125, which aren't multiples of three, so they need no exception.
    for (int i = 0; i < CharacterCount; i += 3)
        if (i != 0x8F - FirstCharCode)
            empty.push_back(i);
    EXPECT_EQ(drawn, empty);

    // A range is drawn whether or not its slots are filled: both ends count, so 0x40 to 0x4A gives
    // 11 glyphs, at indexes 32 to 42.
    o.characters = CharacterChoice::Range;
    o.rangeFrom = 0x40;
    o.rangeTo = 0x4A;
    const RenderedSet r = renderSet(face, o, current);
    ASSERT_EQ(r.glyphs.size(), 11u);
    for (size_t k = 0; k < r.glyphs.size(); ++k)
        EXPECT_EQ(r.glyphs[k].index, 0x40 - 32 + static_cast<int>(k));
    // glyphs[8] has index 32 + 8 = 40, the slot whose Extra was set to 7 above.
    EXPECT_EQ(r.glyphs[8].glyph.Extra, 7) << "the third byte is kept";
}

// The glyph drawn at code, or nothing.
const TCharacter* drawnAt(const RenderedSet& r, int code) {
    // Searches by index, because the list has gaps where a code was undefined or lacking. The
    // result points into r, so the set must outlive it: keep the set in a variable and don't pass
    // a temporary.
    for (const RenderedGlyph& g : r.glyphs)
        if (g.index == code - FirstCharCode)
            return &g.glyph;
    return nullptr;
}

RenderedSet underPage(const FontFace& face, int page) {
    RenderOptions o;
    // The page is dereferenced unchecked, so callers must pass a number that byNumber knows.
    o.codePage = *CodePage::byNumber(page);
    return renderSet(face, o, TCharacterSet{});
}

TEST(RenderChoice, EachCodeDrawsItsPagesCharacter) {
    const FontFace face(DejaVuSans, 0);
    // Kept for the whole test as the yardstick, since both parts below compare their glyphs with
    // it.
    const RenderedSet western = underPage(face, 1252);
    for (const int number : {1251, 1250, 1253}) {
        SCOPED_TRACE(number);
        const CodePage page = *CodePage::byNumber(number);
        const RenderedSet r = underPage(face, number);
        // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would
        // never end.
        for (int code = FirstCharCode; code <= 255; ++code) {
            const auto c = page.character(static_cast<uint8_t>(code));
            const TCharacter* mine = drawnAt(r, code);
            // Undefined codes are left as they are; DejaVu Sans has every other character.
            ASSERT_EQ(mine != nullptr, c.has_value()) << code;
            // A default CodePage is 1252. Where both pages give the same character, the western
            // set has drawn it too, so drawnAt can't return null here.
            if (c && c == CodePage().character(static_cast<uint8_t>(code))) {
                EXPECT_EQ(mine->Pixels, drawnAt(western, code)->Pixels)
                    << "pages agree at " << code;
            }
        }
        EXPECT_TRUE(r.lackingCodes.empty());
    }
    // Letters that DejaVu draws like Latin ones stand where their page puts them.
    struct Case {
        int page, code, latinCode; // latinCode 0: the glyph must differ from 1252's at code
    };
    // Cyrillic А, О and р and Greek Α and Ο look like Latin letters, so they must equal the 1252
    // glyph at latinCode. 0xC0 is listed twice for 1251: it must look like 'A' and must not look
    // like the À that 1252 has there. In 1250, 0xD3 is Ó just as in 1252, so there the code is
    // compared with itself.
    const Case cases[] = {
        {1251, 0xC0, 'A'}, {1251, 0xCE, 'O'}, {1251, 0xF0, 'p'}, {1251, 0xC0, 0},
        {1251, 0xFF, 0},   {1253, 0xC1, 'A'}, {1253, 0xCF, 'O'}, {1253, 0xD9, 0},
        {1250, 0xA3, 0},   {1250, 0xA5, 0},   {1250, 0xB3, 0},   {1250, 0xD3, 0xD3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.page) + " code " + std::to_string(k.code));
        const RenderedSet r = underPage(face, k.page);
        const TCharacter* mine = drawnAt(r, k.code);
        ASSERT_NE(mine, nullptr);
        if (k.latinCode != 0) {
            EXPECT_EQ(picture(*mine), picture(*drawnAt(western, k.latinCode)));
        } else {
            EXPECT_NE(picture(*mine), picture(*drawnAt(western, k.code)));
        }
    }
}

TEST(RenderChoice, ACharacterTheFontLacksIsLeftOutAndListed) {
    const FontFace face(DejaVuExtraLight, 0);
    RenderOptions o;
    o.characters = CharacterChoice::Range;
    // The lacking code 0x7F sits between two that can be drawn, which shows that drawing goes on
    // after it and that the list closes the gap: two glyphs, with indexes 94 and 96.
    o.rangeFrom = 0x7E;
    o.rangeTo = 0x80;
    const RenderedSet r = renderSet(face, o, TCharacterSet{});
    EXPECT_EQ(r.lackingCodes, std::vector<int>{0x7F});
    ASSERT_EQ(r.glyphs.size(), 2u);
    EXPECT_EQ(r.glyphs[0].index, 0x7E - 32);
    EXPECT_EQ(r.glyphs[1].index, 0x80 - 32);
    EXPECT_EQ(codeList(r.lackingCodes), "0x7F");
    // The change holds only what was drawn: the lacking glyph stays as the set has it.
    RenderedSet copy = r;
    const GlyphChange change = toChange(3, copy);
    ASSERT_EQ(change.glyphs().size(), 2u);
    EXPECT_EQ(change.glyphs()[0].set, 3);
}

// DejaVu Sans with its ascender raised to four ems: the line grows past 255 pixels early.
std::vector<uint8_t> tallDejaVu() {
    std::vector<uint8_t> bytes = test::readBytes(DejaVuSans);
    // Numbers in the font file are big-endian, so the high byte comes first.
    const auto be16 = [&](size_t at) { return (bytes[at] << 8) | bytes[at + 1]; };
    // An sfnt file holds its number of tables at byte 4.
    const int tables = be16(4);
    for (int t = 0; t < tables; ++t) {
        // The table records follow a 12-byte header and take 16 bytes each: tag, checksum, offset
        // and length, four bytes apiece. The record of table 2 thus starts at 12 + 32 = 44.
        const size_t record = 12 + 16 * static_cast<size_t>(t);
        if (std::string(bytes.begin() + record, bytes.begin() + record + 4) != "hhea")
            continue;
        // Bytes 8 to 11 of the record give the table's offset in the file. The 4 added at the end
        // skip the version field of hhea, after which the ascender stands.
        const size_t at = (size_t{bytes[record + 8]} << 24 | size_t{bytes[record + 9]} << 16 |
                           size_t{bytes[record + 10]} << 8 | bytes[record + 11]) +
                          4;
        // 8192 is four times the 2048 units of the em. As 0x2000 it has a high byte of 0x20 and a
        // low byte of 0.
        bytes[at] = 8192 >> 8; // ascender, big-endian
        bytes[at + 1] = 0;
    }
    return bytes;
}

TEST(RenderSize, TooLargeIsRefusedWithTheLargestSizeThatFits) {
    test::TempDir dir;
    test::writeBytes(dir.file("tall.ttf"), tallDejaVu());
    const FontFace face(dir.file("tall.ttf"), 0);
    RenderOptions o;
    // Four ems up make 400 rows and the descent 23.6, rounded up to 24, hence the 424 in the
    // message.
    o.pixelSize = 100;
    try {
        renderSet(face, o, TCharacterSet{});
        FAIL() << "no refusal";
    } catch (const Error& e) {
        // 4 ems up and 483/2048 down: 63 pixels make a line of 252 + 15 = 267; 60 make 255.
        EXPECT_STREQ(e.what(), "At 100 pixels DejaVu Sans Book makes glyphs of 424 pixels, more "
                               "than 255; the largest size that fits is 60");
    }
    // The size named in the refusal has to work when it is used, and a line of exactly 255 is
    // still allowed. One pixel more would give 244 + 15 = 259.
    o.pixelSize = 60;
    EXPECT_EQ(renderSet(face, o, TCharacterSet{}).lineHeight, 255);
}

TEST(RenderSize, AnOutlineFontIsDrawnAt6To128Pixels) {
    const FontFace face(DejaVuSans, 0);
    // The limits checked here are those of an outline font, so first make sure that the face has
    // no fixed bitmap sizes.
    EXPECT_TRUE(face.bitmapSizes().empty());
    // Zero, and the values just outside both ends of the range.
    for (const int size : {0, 5, 129}) {
        RenderOptions o = only('A');
        o.pixelSize = size;
        try {
            renderSet(face, o, TCharacterSet{});
            // ADD_FAILURE records the failure and lets the loop go on to the other sizes, where
            // FAIL would leave the test.
            ADD_FAILURE() << size << " accepted";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "The pixel size must be 6 to 128, not " + std::to_string(size));
        }
    }
}

struct BadOptionCase {
    const char* name;
    RenderOptions options;
    const char* message;
};

void PrintTo(const BadOptionCase& c, std::ostream* os) {
    *os << c.name;
}

// Starts from the default options and lets one small function alter them, so each row of the table
// shows only what makes it invalid. The parameter is a plain function pointer, so the lambdas
// passed in can't capture anything.
RenderOptions with(void (*change)(RenderOptions&)) {
    RenderOptions o;
    change(o);
    return o;
}

class RenderBadOptions : public testing::TestWithParam<BadOptionCase> {};

TEST_P(RenderBadOptions, AreNamed) {
    try {
        // Calls the check directly, so these cases need no font.
        checkOptions(GetParam().options);
        FAIL() << "accepted";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

// The values lie just past a limit. Two of the limits depend on other options: the baseline may
// not exceed the given line height of 10, and the last code may not come before the first, 70, so
// the messages quote those numbers.
INSTANTIATE_TEST_SUITE_P(
    Table, RenderBadOptions,
    testing::Values(BadOptionCase{"Outline", with([](RenderOptions& o) { o.outline = 4; }),
                                  "The outline must be 0 to 3, not 4"},
                    BadOptionCase{"ShadowX",
                                  with([](RenderOptions& o) { o.shadow = true, o.shadowX = -9; }),
                                  "The shadow's x offset must be -8 to 8, not -9"},
                    BadOptionCase{"Baseline", with([](RenderOptions& o) {
                                      o.lineHeight = 10, o.baseline = 11;
                                  }),
                                  "The baseline must be 0 to 10, not 11"},
                    BadOptionCase{"Range", with([](RenderOptions& o) {
                                      o.characters = CharacterChoice::Range, o.rangeFrom = 70,
                                      o.rangeTo = 69;
                                  }),
                                  "The last code of the range must be 70 to 255, not 69"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RenderColourText, ParsesBothForms) {
    // The six-digit form is cut to five bits a channel: FF becomes 31, and 31 << 10 is 0x7C00.
    EXPECT_EQ(parseColour("#FF0000"), 0x7C00);
    // 10, 11 and 12 all reduce to 1 in five bits, giving 0x0400 + 0x0020 + 0x0001. Lower-case
    // digits are accepted.
    EXPECT_EQ(parseColour("#0a0b0c"), 0x0421);
    EXPECT_EQ(parseColour("0x7fff"), 0x7FFF);
    // Empty text, a name, a wrong digit count in either form, digits that aren't hex, a word above
    // 0x7FFF and a missing '#' all give nullopt, not an error.
    for (const char* bad : {"", "red", "#FFF", "#GG0000", "0x8000", "0x12", "FF0000"})
        EXPECT_EQ(parseColour(bad), std::nullopt) << bad;
    EXPECT_EQ(colourText(0x7C00), "#FF0000");
}

TEST(RenderFontNames, FamiliesAreFoundAndMismatchesNamed) {
    EXPECT_EQ(locateFont("DejaVu Sans", 0).path, test::installedFont("DejaVuSans.ttf"));
    // A style may follow the family after a colon, and it leads to a different file.
    EXPECT_EQ(locateFont("DejaVu Serif:bold", 0).path, test::installedFont("DejaVuSerif-Bold.ttf"));
    try {
        locateFont("No Such Family Here", 0);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), test::unknownFamilyMessage("No Such Family Here"));
    }
    // A path is opened directly, with no search by family, so a missing file has an error type of
    // its own.
    EXPECT_THROW(FontFace("/nonexistent/font.ttf", 0), FileOpenError);
}

} // namespace
} // namespace glyvern::render
