#include "render/set_renderer.h"

#include "render/face_size.h"
#include "render/set_assembly.h"

#include "drawing/coverage_plane.h"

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

// Coverage over a box in pen coordinates: x to the right of the pen, y downwards from the
// baseline.
using Plane = CoveragePlane;
static_assert(MaxOutline <= MaxDilationRadius);

// Buffers reused from glyph to glyph, so that drawing a set does not allocate per glyph.
struct Scratch {
    Plane ink, ring;
    DilationScratch dilation;
    std::vector<uint8_t> a, r, s;
};

void coverageOf(FT_Library library, FT_GlyphSlot slot, Plane& p) {
    const FT_Bitmap* source = &slot->bitmap;
    std::optional<FT_Bitmap> converted;
    if (source->pixel_mode != FT_PIXEL_MODE_MONO && source->pixel_mode != FT_PIXEL_MODE_GRAY) {
        converted.emplace();
        FT_Bitmap_Init(&*converted);
        if (const FT_Error e = FT_Bitmap_Convert(library, source, &*converted, 1)) {
            FT_Bitmap_Done(library, &*converted);
            failInFreeType(
                Message(QT_TRANSLATE_NOOP("Messages", "cannot convert a glyph's picture")), e);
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
    if (isBitmapFont(slot->face))
        std::transform(p.values.begin(), p.values.end(), p.values.begin(), bitmapInk);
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

void drawLayers(const RenderOptions& o, const Palette& pal, Scratch& scratch, DrawnGlyph& d) {
    const Plane& ink = scratch.ink;
    if (o.outline > 0)
        dilate(ink, o.outline, scratch.ring, scratch.dilation);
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

// The fast drawing: layers combined row by row into buffers kept from glyph to glyph.
DrawLayers fastLayers(const RenderOptions& o) {
    const Colours colours{rgbFrom555(o.fill), rgbFrom555(o.outlineColour),
                          rgbFrom555(o.shadowColour), rgbFrom555(o.backdrop)};
    auto palette = std::make_shared<const Palette>(o, colours);
    auto scratch = std::make_shared<Scratch>();
    return [o, palette, scratch](FT_Library library, FT_GlyphSlot slot, DrawnGlyph& d) {
        coverageOf(library, slot, scratch->ink);
        drawLayers(o, *palette, *scratch, d);
    };
}

} // namespace

RenderedSet renderSet(const FontFace& face, const RenderOptions& options,
                      const TCharacterSet& current) {
    return renderSetDrawnBy(face, options, current, fastLayers);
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
