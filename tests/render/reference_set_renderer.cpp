// The renderer as it was before its layers were combined row by row: a slow, plain copy kept
// only as the oracle the fast code must match word for word.
#include "render/reference_set_renderer.h"

#include "fonts/windows_1252.h"
#include "platform/errors.h"
#include "platform/rgb555.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H

#include <algorithm>
#include <cstdio>
#include <optional>

namespace glyvern::render::reference {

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
    std::vector<uint8_t> values;
    int at(int x, int y) const {
        x -= left;
        y -= top;
        if (x < 0 || y < 0 || x >= width || y >= rows)
            return 0;
        return values[static_cast<size_t>(y) * width + x];
    }
};

Plane coverageOf(FT_Library library, FT_GlyphSlot slot) {
    Plane p;
    p.left = slot->bitmap_left;
    p.top = -slot->bitmap_top;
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
    p.width = static_cast<int>(source->width);
    p.rows = static_cast<int>(source->rows);
    p.values.resize(static_cast<size_t>(p.width) * p.rows);
    const bool mono = source->pixel_mode == FT_PIXEL_MODE_MONO;
    const int levels = std::max(2, static_cast<int>(source->num_grays));
    for (int y = 0; y < p.rows; ++y) {
        const int pitch = source->pitch;
        const unsigned char* row =
            pitch >= 0 ? source->buffer + static_cast<ptrdiff_t>(y) * pitch
                       : source->buffer + static_cast<ptrdiff_t>(p.rows - 1 - y) * -pitch;
        uint8_t* out = p.values.data() + static_cast<size_t>(y) * p.width;
        for (int x = 0; x < p.width; ++x) {
            if (mono)
                out[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            else if (converted)
                out[x] = static_cast<uint8_t>(std::min(255, row[x] * 255 / (levels - 1)));
            else
                out[x] = row[x];
        }
    }
    if (converted)
        FT_Bitmap_Done(library, &*converted);
    return p;
}

// The plane grown by radius pixels in a rounded shape (offsets with dx² + dy² <= r² + r), each
// pixel the largest coverage within reach.
Plane dilated(const Plane& p, int radius) {
    Plane d;
    d.left = p.left - radius;
    d.top = p.top - radius;
    d.width = p.width + 2 * radius;
    d.rows = p.rows + 2 * radius;
    d.values.assign(static_cast<size_t>(d.width) * d.rows, 0);
    // Spread each row sideways by the reach of every vertical offset, then take the largest.
    std::vector<uint8_t> spread(static_cast<size_t>(d.width));
    for (int sy = 0; sy < p.rows; ++sy) {
        const uint8_t* src = p.values.data() + static_cast<size_t>(sy) * p.width;
        for (int dy = -radius; dy <= radius; ++dy) {
            int reach = 0;
            while ((reach + 1) * (reach + 1) + dy * dy <= radius * radius + radius)
                ++reach;
            std::fill(spread.begin(), spread.end(), 0);
            for (int x = 0; x < p.width; ++x) {
                const uint8_t v = src[x];
                if (v == 0)
                    continue;
                for (int dx = -reach; dx <= reach; ++dx) {
                    uint8_t& s = spread[static_cast<size_t>(x + radius + dx)];
                    s = std::max(s, v);
                }
            }
            uint8_t* out = d.values.data() + static_cast<size_t>(sy + radius + dy) * d.width;
            for (int x = 0; x < d.width; ++x)
                out[x] = std::max(out[x], spread[static_cast<size_t>(x)]);
        }
    }
    return d;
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

Drawn drawLayers(const Plane& ink, const RenderOptions& o, const Colours& c) {
    const bool smooth = o.edges == Edges::Smoothed;
    const Plane ring = o.outline > 0 ? dilated(ink, o.outline) : Plane{};
    const Plane& body = o.outline > 0 ? ring : ink; // what casts the shadow
    const int sx = o.shadow ? o.shadowX : 0;
    const int sy = o.shadow ? o.shadowY : 0;
    Drawn d;
    d.left = body.left + std::min(0, sx);
    d.top = body.top + std::min(0, sy);
    d.width = body.width + std::abs(sx);
    d.rows = body.rows + std::abs(sy);
    d.words.assign(static_cast<size_t>(d.width) * d.rows, 0);
    for (int y = 0; y < d.rows; ++y) {
        for (int x = 0; x < d.width; ++x) {
            const int px = d.left + x;
            const int py = d.top + y;
            const int a = ink.at(px, py);
            const int r = o.outline > 0 ? ring.at(px, py) : 0;
            const int s = o.shadow ? body.at(px - sx, py - sy) : 0;
            const int most = std::max({a, r, s});
            if (most == 0 || (smooth && most < InkThreshold))
                continue;
            uint32_t rgb = c.backdrop;
            if (smooth) {
                rgb = mixRgb(rgb, c.shadow, s);
                rgb = mixRgb(rgb, c.outline, r);
                rgb = mixRgb(rgb, c.fill, a);
            } else {
                rgb = a != 0 ? c.fill : r != 0 ? c.outline : c.shadow;
            }
            d.words[static_cast<size_t>(y) * d.width + x] = visible(wordFromRgb(rgb));
            d.any = true;
        }
    }
    return d;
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
        for (int x = std::max(0, -column); x < d.width && column + x < p.width; ++x)
            g.Pixels[static_cast<size_t>(row) * p.width + column + x] =
                d.words[static_cast<size_t>(y) * d.width + x];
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

    Attempt a;
    a.largestSide = layout.lineHeight;
    a.set.lineHeight = layout.lineHeight;
    a.set.baseline = layout.baseline;
    for (int i = 0; i < CharacterCount; ++i) {
        const int code = i + FirstCharCode;
        const TCharacter& now = current.Characters[i];
        if (!isChosen(o, code, now.Width == 0 && now.Height == 0))
            continue;
        Drawn drawn;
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
            drawn = drawLayers(coverageOf(library, face->glyph), o, colours);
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
    return attempt(static_cast<FT_Library>(fontFace.library()),
                   static_cast<FT_Face>(fontFace.face()), options, current)
        .set;
}

} // namespace glyvern::render::reference
