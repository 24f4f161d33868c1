/*
 * Builds a set of glyphs from a font by drawing each chosen character, placing it on a common line
 * and collecting the results. One pass fixes the line from the font's metrics, then loads, draws,
 * optionally trims and places each glyph, while tracking the largest side. If that side is too
 * large for a glyph, the set is dropped and smaller sizes are tried only to name one that fits in
 * the error. The passes share one FreeType face, whose selected size and glyph slot they
 * overwrite.
 */
#include "render/set_assembly.h"

#include "platform/errors.h"
#include "render/face_size.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace glyvern::render {

namespace {

// The drawn glyph's ink: the smallest box holding its words.
void trim(DrawnGlyph& d) {
    // The box starts inside out, so the first inked pixel sets all four sides, and x1 stays -1 if
    // there is none.
    int x0 = d.width, x1 = -1, y0 = d.rows, y1 = -1;
    for (int y = 0; y < d.rows; ++y)
        for (int x = 0; x < d.width; ++x)
            if (d.words[static_cast<size_t>(y) * d.width + x] != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // Without ink the box vanishes, but the advance stays, since placementOf takes it as the width
    // of a blank such as a space.
    if (x1 < 0) {
        d = DrawnGlyph{0, 0, 0, 0, false, {}, d.advance};
        return;
    }
    std::vector<uint16_t> words;
    words.reserve(static_cast<size_t>(x1 - x0 + 1) * (y1 - y0 + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            words.push_back(d.words[static_cast<size_t>(y) * d.width + x]);
    // Moving the corner by what was cut off keeps the ink in place relative to the pen. The width
    // changes only after the copy, which needs the old one as its row stride.
    d.left += x0;
    d.top += y0;
    d.width = x1 - x0 + 1;
    d.rows = y1 - y0 + 1;
    d.words = std::move(words);
}

// 0x7F draws the house sign U+2302 whatever the page says; other codes follow the page, and an
// empty result means no character.
std::optional<char32_t> drawnCharacter(int code, CodePage page) {
    if (code == 0x7F)
        return 0x2302;
    return page.character(static_cast<uint8_t>(code));
}

struct Layout {
    int lineHeight;
    int baseline;
    int padLeft;
    int padRight;
};

Layout layoutOf(FT_Face face, const RenderOptions& o) {
    const int sx = o.shadow ? o.shadowX : 0;
    const int sy = o.shadow ? o.shadowY : 0;
    // Metrics are in 64ths of a pixel and both are rounded up so that no row is lost: an ascender
    // of 700 gives 11, a descender of -150 gives 3.
    const int ascent = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    const int descent = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
    const int padTop = o.outline + std::max(0, -sy);
    const int padBottom = o.outline + std::max(0, sy);
    Layout l;
    // With ascent 11, descent 3, outline 1 and a shadow 2 rows up, padTop is 3 and padBottom 1:
    // the line is 18 high with its baseline at 14. A given line height can be shorter, so the
    // automatic baseline is capped to it.
    l.lineHeight = o.lineHeight.value_or(padTop + ascent + descent + padBottom);
    l.baseline = o.baseline.value_or(std::min(l.lineHeight, padTop + ascent));
    l.padLeft = o.outline + std::max(0, -sx);
    l.padRight = o.outline + std::max(0, sx);
    return l;
}

// Where a drawn glyph sits on its line: the glyph's width and the column of the pen.
struct Placement {
    int origin = 0;
    int width = 0;
};

Placement placementOf(const DrawnGlyph& d, const Layout& l, GlyphWidth mode) {
    if (mode == GlyphWidth::Ink)
        return d.any ? Placement{-d.left, d.width} : Placement{0, d.advance};
    Placement p;
    // The drawn box already includes outline and shadow, so the larger of padding and overhang is
    // taken, not their sum: ink from -3 with padLeft 1 puts the pen at column 3.
    p.origin = d.any ? std::max(l.padLeft, -d.left) : l.padLeft;
    p.width = p.origin + d.advance + l.padRight;
    if (d.any)
        p.width = std::max(p.width, p.origin + d.left + d.width); // ink past the advance stays
    // A glyph with no advance and no ink still gets one column in this mode.
    p.width = std::max(p.width, 1);
    return p;
}

TCharacter place(const DrawnGlyph& d, const Layout& l, const Placement& p, uint8_t extra) {
    TCharacter g;
    g.Extra = extra;
    // The casts to 8 bits hold because assembleSet places a glyph only while the largest side is
    // within MaxGlyphSide.
    g.Width = static_cast<uint8_t>(p.width);
    g.Height = static_cast<uint8_t>(l.lineHeight);
    g.Pixels.assign(static_cast<size_t>(p.width) * l.lineHeight, 0);
    const int column = p.origin + d.left;
    for (int y = 0; y < d.rows; ++y) {
        const int row = l.baseline + d.top + y;
        if (row < 0 || row >= l.lineHeight)
            continue; // beyond the line
        // A drawing without ink can still have a box, which placementOf ignores, so columns are
        // clipped too. With column -2, a box 10 wide and a glyph 6 wide, words 2 to 7 go to
        // columns 0 to 5.
        const int from = std::max(0, -column);
        const int to = std::min(d.width, p.width - column);
        if (from < to)
            std::copy(d.words.begin() + static_cast<ptrdiff_t>(y) * d.width + from,
                      d.words.begin() + static_cast<ptrdiff_t>(y) * d.width + to,
                      g.Pixels.begin() + static_cast<ptrdiff_t>(row) * p.width + column + from);
    }
    return g;
}

// The sizes below size that the font can be drawn at, largest first.
std::vector<int> smallerSizes(const FontFace& fontFace, int size) {
    // An outline font offers every size down to MinPixelSize, a bitmap font only its own. The
    // reverse walk gives largest first only if bitmapSizes is ascending.
    std::vector<int> sizes;
    const std::vector<int>& bitmaps = fontFace.bitmapSizes();
    if (bitmaps.empty())
        for (int s = size - 1; s >= MinPixelSize; --s)
            sizes.push_back(s);
    else
        std::copy_if(bitmaps.rbegin(), bitmaps.rend(), std::back_inserter(sizes),
                     [size](int s) { return s < size; });
    return sizes;
}

} // namespace

SetAttempt assembleSet(FT_Library library, FT_Face face, const RenderOptions& o,
                       const TCharacterSet& current, const DrawLayers& draw) {
    // Must precede layoutOf, which reads the metrics of the selected size.
    selectPixelSize(face, o.pixelSize);
    const FT_Int32 load =
        FT_LOAD_RENDER | (o.edges == Edges::Crisp ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
    const Layout layout = layoutOf(face, o);

    DrawnGlyph drawn;
    SetAttempt a;
    // The line height counts as a side, so a line that is too tall refuses the size even if every
    // glyph is narrow.
    a.largestSide = layout.lineHeight;
    a.set.lineHeight = layout.lineHeight;
    a.set.baseline = layout.baseline;
    for (int i = 0; i < CharacterCount; ++i) {
        const int code = i + FirstCharCode;
        const TCharacter& now = current.Characters[i];
        if (!isChosen(o, code, now.Width == 0 && now.Height == 0))
            continue;
        // A code the page leaves undefined stands for no character: its glyph stays as it is.
        const std::optional<char32_t> c = drawnCharacter(code, o.codePage);
        if (!c)
            continue;
        const FT_UInt index = FT_Get_Char_Index(face, *c);
        // Index 0 is the font's missing-glyph picture; the code is reported instead of drawn, and
        // no replacement glyph is added.
        if (index == 0) {
            a.set.lackingCodes.push_back(code);
            continue;
        }
        if (const FT_Error e = FT_Load_Glyph(face, index, load))
            failInFreeType(
                Message(QT_TRANSLATE_NOOP("Messages", "cannot draw character %1")).arg(code), e);
        // The same DrawnGlyph serves every character, so its box is cleared while words keeps its
        // storage.
        drawn.left = drawn.top = drawn.width = drawn.rows = 0;
        drawn.any = false;
        // Rounded to the nearest pixel from 64ths: 670 gives 10, 680 gives 11.
        const int advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
        draw(library, face->glyph, drawn);
        drawn.advance = advance;
        if (o.width == GlyphWidth::Ink)
            trim(drawn);
        const Placement placement = placementOf(drawn, layout, o.width);
        a.largestSide = std::max(a.largestSide, placement.width);
        if (a.largestSide > MaxGlyphSide)
            continue; // only measured from here on: the size is refused
        // Stored under the index into Characters, not the code, and with the current glyph's Extra
        // carried over.
        a.set.glyphs.push_back({i, place(drawn, layout, placement, now.Extra)});
    }
    return a;
}

RenderedSet renderSetDrawnBy(const FontFace& fontFace, const RenderOptions& options,
                             const TCharacterSet& current, const MakeDrawLayers& makeDraw) {
    fontFace.checkPixelSize(options.pixelSize);
    auto* library = static_cast<FT_Library>(fontFace.library());
    auto* face = static_cast<FT_Face>(fontFace.face());
    // The first attempt is kept because its largest side goes into each of the messages below.
    SetAttempt first = assembleSet(library, face, options, current, makeDraw(options));
    if (first.largestSide <= MaxGlyphSide)
        return std::move(first.set);
    // %1 the size asked for, %2 the font, %3 its largest glyph side, %4 the most a glyph can be.
    const auto tooLarge = [&](const char* englishTemplate) {
        return Message(englishTemplate)
            .arg(options.pixelSize)
            .arg(fontFace.displayName())
            .arg(first.largestSide)
            .arg(MaxGlyphSide);
    };
    RenderOptions smaller = options;
    for (const int size : smallerSizes(fontFace, options.pixelSize)) {
        smaller.pixelSize = size;
        // Sizes come largest first, so the first that fits is the one to name. Its glyphs are
        // discarded: the size asked for is never replaced silently.
        if (assembleSet(library, face, smaller, current, makeDraw(smaller)).largestSide <=
            MaxGlyphSide)
            throw Error(tooLarge(QT_TRANSLATE_NOOP(
                                     "Messages", "At %1 pixels %2 makes glyphs of %3 pixels, "
                                                 "more than %4; the largest size that fits is %5"))
                            .arg(size));
    }
    if (!fontFace.bitmapSizes().empty())
        throw Error(tooLarge(QT_TRANSLATE_NOOP(
            "Messages",
            "At %1 pixels %2 makes glyphs of %3 pixels, more than %4; none of its sizes fits")));
    throw Error(tooLarge(QT_TRANSLATE_NOOP("Messages", "At %1 pixels %2 makes glyphs of %3 pixels, "
                                                       "more than %4; no size from %5 fits"))
                    .arg(MinPixelSize));
}

} // namespace glyvern::render
