#include "render/set_renderer.h"

#include "fonts/windows_1252.h"
#include "platform/errors.h"
#include "platform/rgb555.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H

#include <algorithm>
#include <cstdio>
#include <optional>

namespace glyvern::render {

namespace {

// Smoothed coverage below this is left transparent: faint fringes only blur a bitmap font.
constexpr int InkThreshold = 40;

[[noreturn]] void fail(const std::string& what, FT_Error error) {
    const char* text = FT_Error_String(error);
    throw Error(what + " (FreeType error " + std::to_string(error) +
                (text != nullptr ? std::string(": ") + text : std::string()) + ")");
}

// Coverage 0 to 255 over a box in pen coordinates: x to the right of the pen, y downwards from
// the baseline.
struct Plane {
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    std::vector<uint8_t> values; // kept between glyphs so that its memory is reused

    void reshape(int l, int t, int w, int r) {
        left = l;
        top = t;
        width = w;
        rows = r;
        values.assign(static_cast<size_t>(w) * r, 0);
    }
    const uint8_t* row(int y) const { return values.data() + static_cast<size_t>(y) * width; }
    uint8_t* row(int y) { return values.data() + static_cast<size_t>(y) * width; }

    // Row py of the plane from column px0 on, width values, 0 outside the plane.
    void copyRow(int px0, int py, int count, uint8_t* out) const {
        std::fill(out, out + count, uint8_t{0});
        const int y = py - top;
        if (y < 0 || y >= rows)
            return;
        const int from = std::max(px0, left);
        const int to = std::min(px0 + count, left + width);
        if (from < to)
            std::copy(row(y) + (from - left), row(y) + (to - left), out + (from - px0));
    }
};

// Buffers reused from glyph to glyph, so that drawing a set does not allocate per glyph.
struct Scratch {
    Plane ink, ring;
    std::vector<uint8_t> a, r, s, padded, spread;
};

void coverageOf(FT_Library library, FT_GlyphSlot slot, Plane& p) {
    const FT_Bitmap* source = &slot->bitmap;
    std::optional<FT_Bitmap> converted;
    if (source->pixel_mode != FT_PIXEL_MODE_MONO && source->pixel_mode != FT_PIXEL_MODE_GRAY) {
        converted.emplace();
        FT_Bitmap_Init(&*converted);
        if (const FT_Error e = FT_Bitmap_Convert(library, source, &*converted, 1)) {
            FT_Bitmap_Done(library, &*converted);
            fail("cannot convert a glyph's picture", e);
        }
        source = &*converted;
    }
    p.reshape(slot->bitmap_left, -slot->bitmap_top, static_cast<int>(source->width),
              static_cast<int>(source->rows));
    const bool mono = source->pixel_mode == FT_PIXEL_MODE_MONO;
    const int levels = std::max(2, static_cast<int>(source->num_grays));
    for (int y = 0; y < p.rows; ++y) {
        const int pitch = source->pitch;
        const unsigned char* row =
            pitch >= 0 ? source->buffer + static_cast<ptrdiff_t>(y) * pitch
                       : source->buffer + static_cast<ptrdiff_t>(p.rows - 1 - y) * -pitch;
        uint8_t* out = p.row(y);
        if (mono) {
            for (int x = 0; x < p.width; ++x)
                out[x] = static_cast<uint8_t>(-((row[x >> 3] >> (7 - (x & 7))) & 1));
        } else if (converted) {
            for (int x = 0; x < p.width; ++x)
                out[x] = static_cast<uint8_t>(std::min(255, row[x] * 255 / (levels - 1)));
        } else {
            std::copy(row, row + p.width, out);
        }
    }
    if (converted)
        FT_Bitmap_Done(library, &*converted);
}

// The plane grown by radius pixels in a rounded shape (offsets with dx² + dy² <= r² + r), each
// pixel the largest coverage within reach. Each source row is spread sideways once per reach,
// then laid over the rows it reaches.
void dilate(const Plane& p, int radius, Plane& d, Scratch& scratch) {
    d.reshape(p.left - radius, p.top - radius, p.width + 2 * radius, p.rows + 2 * radius);
    int reachOf[MaxOutline + 1] = {};
    for (int dy = 0; dy <= radius; ++dy)
        while ((reachOf[dy] + 1) * (reachOf[dy] + 1) + dy * dy <= radius * radius + radius)
            ++reachOf[dy];
    // Padded so that output column x reads source columns x - radius - reach .. x - radius +
    // reach without a bound check.
    const size_t w = static_cast<size_t>(d.width);
    scratch.padded.assign(w + 2 * static_cast<size_t>(radius), 0);
    scratch.spread.resize(w * (static_cast<size_t>(radius) + 1));
    for (int sy = 0; sy < p.rows; ++sy) {
        std::copy(p.row(sy), p.row(sy) + p.width, scratch.padded.begin() + 2 * radius);
        const uint8_t* in = scratch.padded.data() + radius;
        for (int dy = 0; dy <= radius; ++dy) {
            const int reach = reachOf[dy];
            uint8_t* out = scratch.spread.data() + static_cast<size_t>(dy) * w;
            for (size_t x = 0; x < w; ++x) {
                uint8_t v = in[x];
                for (int k = 1; k <= reach; ++k)
                    v = std::max({v, in[static_cast<ptrdiff_t>(x) - k], in[x + k]});
                out[x] = v;
            }
        }
        for (int dy = -radius; dy <= radius; ++dy) {
            const uint8_t* spread = scratch.spread.data() + static_cast<size_t>(std::abs(dy)) * w;
            uint8_t* out = d.row(sy + radius + dy);
            for (size_t x = 0; x < w; ++x)
                out[x] = std::max(out[x], spread[x]);
        }
    }
}

uint32_t mixRgb(uint32_t from, uint32_t to, int t) {
    uint32_t rgb = 0;
    for (int shift : {16, 8, 0}) {
        const uint32_t a = (from >> shift) & 0xFF;
        const uint32_t b = (to >> shift) & 0xFF;
        rgb |= ((a * static_cast<uint32_t>(255 - t) + b * static_cast<uint32_t>(t) + 127) / 255)
               << shift;
    }
    return rgb;
}

// A glyph drawn in pen coordinates: its words over a box, 0 where nothing is drawn.
struct Drawn {
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    bool any = false;
    std::vector<uint16_t> words;
    int advance = 0;
};

struct Colours {
    uint32_t fill, outline, shadow, backdrop; // 0x00RRGGBB
};

uint16_t visible(uint16_t word) {
    return word == 0 ? NearBlack : word;
}

// What the layers make of one pixel, worked out once per set: mixing towards a colour by 0
// keeps the colour and by 255 gives the colour, so full fill and full outline need no mixing,
// and the shadow's mix over the backdrop depends on its coverage alone.
struct Palette {
    bool smooth = false;
    Colours c{};
    uint16_t fill = 0, outline = 0, shadow = 0;
    uint32_t shadowOverBackdrop[256] = {};

    Palette(const RenderOptions& o, const Colours& colours)
        : smooth(o.edges == Edges::Smoothed), c(colours), fill(visible(wordFromRgb(c.fill))),
          outline(visible(wordFromRgb(c.outline))), shadow(visible(wordFromRgb(c.shadow))) {
        for (int t = 0; t < 256; ++t)
            shadowOverBackdrop[t] = mixRgb(c.backdrop, c.shadow, t);
    }

    uint16_t smoothed(int a, int r, int s) const {
        if (a == 255)
            return fill;
        if (a == 0 && r == 255)
            return outline;
        uint32_t rgb = shadowOverBackdrop[s];
        if (r != 0)
            rgb = mixRgb(rgb, c.outline, r);
        if (a != 0)
            rgb = mixRgb(rgb, c.fill, a);
        return visible(wordFromRgb(rgb));
    }
};

// One row of the glyph from its layers' coverage rows; returns whether anything was drawn.
bool combineRow(const Palette& pal, const uint8_t* a, const uint8_t* r, const uint8_t* s, int width,
                uint16_t* out) {
    bool any = false;
    for (int x = 0; x < width; ++x) {
        const int most = std::max({a[x], r[x], s[x]});
        if (most == 0 || (pal.smooth && most < InkThreshold))
            continue;
        if (pal.smooth)
            out[x] = pal.smoothed(a[x], r[x], s[x]);
        else
            out[x] = a[x] != 0 ? pal.fill : r[x] != 0 ? pal.outline : pal.shadow;
        any = true;
    }
    return any;
}

void drawLayers(const RenderOptions& o, const Palette& pal, Scratch& scratch, Drawn& d) {
    const Plane& ink = scratch.ink;
    if (o.outline > 0)
        dilate(ink, o.outline, scratch.ring, scratch);
    const Plane& body = o.outline > 0 ? scratch.ring : ink; // what casts the shadow
    const int sx = o.shadow ? o.shadowX : 0;
    const int sy = o.shadow ? o.shadowY : 0;
    d.left = body.left + std::min(0, sx);
    d.top = body.top + std::min(0, sy);
    d.width = body.width + std::abs(sx);
    d.rows = body.rows + std::abs(sy);
    d.any = false;
    d.words.assign(static_cast<size_t>(d.width) * d.rows, 0);
    const size_t w = static_cast<size_t>(d.width);
    scratch.a.resize(w);
    scratch.r.assign(w, 0);
    scratch.s.assign(w, 0);
    for (int y = 0; y < d.rows; ++y) {
        const int py = d.top + y;
        ink.copyRow(d.left, py, d.width, scratch.a.data());
        if (o.outline > 0)
            scratch.ring.copyRow(d.left, py, d.width, scratch.r.data());
        if (o.shadow)
            body.copyRow(d.left - sx, py - sy, d.width, scratch.s.data());
        if (combineRow(pal, scratch.a.data(), scratch.r.data(), scratch.s.data(), d.width,
                       d.words.data() + static_cast<size_t>(y) * w))
            d.any = true;
    }
}

// The drawn glyph's ink: the smallest box holding its words.
void trim(Drawn& d) {
    int x0 = d.width, x1 = -1, y0 = d.rows, y1 = -1;
    for (int y = 0; y < d.rows; ++y)
        for (int x = 0; x < d.width; ++x)
            if (d.words[static_cast<size_t>(y) * d.width + x] != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) {
        d = Drawn{0, 0, 0, 0, false, {}, d.advance};
        return;
    }
    std::vector<uint16_t> words;
    words.reserve(static_cast<size_t>(x1 - x0 + 1) * (y1 - y0 + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            words.push_back(d.words[static_cast<size_t>(y) * d.width + x]);
    d.left += x0;
    d.top += y0;
    d.width = x1 - x0 + 1;
    d.rows = y1 - y0 + 1;
    d.words = std::move(words);
}

std::optional<char32_t> drawnCharacter(int code) {
    if (code == 0x7F)
        return 0x2302;
    return windows1252ToUnicode(static_cast<uint8_t>(code));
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
    const int ascent = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    const int descent = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
    const int padTop = o.outline + std::max(0, -sy);
    const int padBottom = o.outline + std::max(0, sy);
    Layout l;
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

Placement placementOf(const Drawn& d, const Layout& l, GlyphWidth mode) {
    if (mode == GlyphWidth::Ink)
        return d.any ? Placement{-d.left, d.width} : Placement{0, d.advance};
    Placement p;
    p.origin = d.any ? std::max(l.padLeft, -d.left) : l.padLeft;
    p.width = p.origin + d.advance + l.padRight;
    if (d.any)
        p.width = std::max(p.width, p.origin + d.left + d.width); // ink past the advance stays
    p.width = std::max(p.width, 1);
    return p;
}

TCharacter place(const Drawn& d, const Layout& l, const Placement& p, uint8_t extra) {
    TCharacter g;
    g.Extra = extra;
    g.Width = static_cast<uint8_t>(p.width);
    g.Height = static_cast<uint8_t>(l.lineHeight);
    g.Pixels.assign(static_cast<size_t>(p.width) * l.lineHeight, 0);
    const int column = p.origin + d.left;
    for (int y = 0; y < d.rows; ++y) {
        const int row = l.baseline + d.top + y;
        if (row < 0 || row >= l.lineHeight)
            continue; // beyond the line
        const int from = std::max(0, -column);
        const int to = std::min(d.width, p.width - column);
        if (from < to)
            std::copy(d.words.begin() + static_cast<ptrdiff_t>(y) * d.width + from,
                      d.words.begin() + static_cast<ptrdiff_t>(y) * d.width + to,
                      g.Pixels.begin() + static_cast<ptrdiff_t>(row) * p.width + column + from);
    }
    return g;
}

struct Attempt {
    RenderedSet set;
    int largestSide = 0; // over 255 when the size does not fit
};

Attempt attempt(FT_Library library, FT_Face face, const RenderOptions& o,
                const TCharacterSet& current) {
    if (const FT_Error e = FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(o.pixelSize)))
        fail("the font cannot be drawn at " + std::to_string(o.pixelSize) + " pixels", e);
    const Colours colours{rgbFrom555(o.fill), rgbFrom555(o.outlineColour),
                          rgbFrom555(o.shadowColour), rgbFrom555(o.backdrop)};
    const FT_Int32 load =
        FT_LOAD_RENDER | (o.edges == Edges::Crisp ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
    const Layout layout = layoutOf(face, o);

    int spaceAdvance = std::max(1, o.pixelSize / 3);
    if (const FT_UInt space = FT_Get_Char_Index(face, ' ');
        space != 0 && FT_Load_Glyph(face, space, load) == 0)
        spaceAdvance = static_cast<int>((face->glyph->advance.x + 32) >> 6);

    const Palette palette(o, colours);
    Scratch scratch;
    Drawn drawn;
    Attempt a;
    a.largestSide = layout.lineHeight;
    a.set.lineHeight = layout.lineHeight;
    a.set.baseline = layout.baseline;
    for (int i = 0; i < CharacterCount; ++i) {
        const int code = i + FirstCharCode;
        const TCharacter& now = current.Characters[i];
        if (!isChosen(o, code, now.Width == 0 && now.Height == 0))
            continue;
        drawn.left = drawn.top = drawn.width = drawn.rows = 0;
        drawn.any = false;
        drawn.advance = spaceAdvance;
        if (const auto c = drawnCharacter(code)) {
            const FT_UInt index = FT_Get_Char_Index(face, *c);
            if (index == 0) {
                a.set.lackingCodes.push_back(code);
                continue;
            }
            if (const FT_Error e = FT_Load_Glyph(face, index, load))
                fail("cannot draw character " + std::to_string(code), e);
            const int advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
            coverageOf(library, face->glyph, scratch.ink);
            drawLayers(o, palette, scratch, drawn);
            drawn.advance = advance;
            if (o.width == GlyphWidth::Ink)
                trim(drawn);
        }
        const Placement placement = placementOf(drawn, layout, o.width);
        a.largestSide = std::max(a.largestSide, placement.width);
        if (a.largestSide > MaxGlyphSide)
            continue; // only measured from here on: the size is refused
        a.set.glyphs.push_back({i, place(drawn, layout, placement, now.Extra)});
    }
    return a;
}

} // namespace

RenderedSet renderSet(const FontFace& fontFace, const RenderOptions& options,
                      const TCharacterSet& current) {
    auto* library = static_cast<FT_Library>(fontFace.library());
    auto* face = static_cast<FT_Face>(fontFace.face());
    Attempt first = attempt(library, face, options, current);
    if (first.largestSide <= MaxGlyphSide)
        return std::move(first.set);
    std::string message = "At " + std::to_string(options.pixelSize) + " pixels " +
                          fontFace.displayName() + " makes glyphs of " +
                          std::to_string(first.largestSide) + " pixels, more than " +
                          std::to_string(MaxGlyphSide) + "; ";
    RenderOptions smaller = options;
    for (smaller.pixelSize = options.pixelSize - 1; smaller.pixelSize >= MinPixelSize;
         --smaller.pixelSize) {
        if (attempt(library, face, smaller, current).largestSide <= MaxGlyphSide)
            throw Error(message + "the largest size that fits is " +
                        std::to_string(smaller.pixelSize));
    }
    throw Error(message + "no size from " + std::to_string(MinPixelSize) + " fits");
}

GlyphChange toChange(int set, RenderedSet& rendered) {
    GlyphChange change;
    for (RenderedGlyph& g : rendered.glyphs)
        change.replace(set, g.index, std::move(g.glyph));
    rendered.glyphs.clear();
    return change;
}

std::string codeList(const std::vector<int>& codes) {
    std::string text;
    for (int code : codes) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(code));
        text += (text.empty() ? "" : ", ") + std::string(hex);
    }
    return text;
}

} // namespace glyvern::render
