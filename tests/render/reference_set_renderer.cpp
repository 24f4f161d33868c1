// The layers drawn the plain way, pixel by pixel and layer by layer: a slow, plain
// drawing kept only as the oracle the fast one must match word for word. The line, the
// placement and the choice of characters are the renderer's own.
#include "render/reference_set_renderer.h"

#include "render/face_size.h"
#include "render/set_assembly.h"

#include "platform/errors.h"
#include "platform/rgb555.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H

#include <algorithm>
#include <optional>

namespace glyvern::render::reference {

namespace {

// Coverage 0 to 255 over a box in pen coordinates: x to the right of the pen, y downwards from
// the baseline.
struct Plane {
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    std::vector<uint8_t> values;
    // Positions outside the box count as no coverage, so layers with different boxes can be
    // sampled at one shared pen position without clipping first.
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
    // FreeType counts bitmap_top upwards from the baseline, so the sign turns here: a picture
    // whose top is 9 above the baseline starts at y = -9.
    p.top = -slot->bitmap_top;
    const FT_Bitmap* source = &slot->bitmap;
    std::optional<FT_Bitmap> converted;
    // Only 1-bit and 8-bit grey pictures are read as they are; other modes become one byte a pixel
    // first, with rows unpadded (alignment 1).
    if (source->pixel_mode != FT_PIXEL_MODE_MONO && source->pixel_mode != FT_PIXEL_MODE_GRAY) {
        converted.emplace();
        FT_Bitmap_Init(&*converted);
        if (const FT_Error e = FT_Bitmap_Convert(library, source, &*converted, 1)) {
            // The converted bitmap belongs to this function and not to the slot, so it is released
            // before the error is reported.
            FT_Bitmap_Done(library, &*converted);
            failInFreeType("cannot convert a glyph's picture", e);
        }
        source = &*converted;
    }
    p.width = static_cast<int>(source->width);
    p.rows = static_cast<int>(source->rows);
    p.values.resize(static_cast<size_t>(p.width) * p.rows);
    const bool mono = source->pixel_mode == FT_PIXEL_MODE_MONO;
    // Converted values run from 0 to num_grays - 1 and are stretched to 255 below: with 4 levels a
    // 2 becomes 2 * 255 / 3 = 170. The minimum of 2 keeps the divisor from being zero.
    const int levels = std::max(2, static_cast<int>(source->num_grays));
    for (int y = 0; y < p.rows; ++y) {
        const int pitch = source->pitch;
        // With a negative pitch the top row is read from the end of the buffer: for 3 rows and a
        // pitch of -2, row 0 starts at byte 4 and row 2 at byte 0.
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
    // This comes before the layers are built, so the outline and shadow of a bitmap font grow from
    // the adjusted coverage too.
    if (isBitmapFont(slot->face))
        for (uint8_t& v : p.values)
            v = bitmapInk(v);
    return p;
}

// The plane grown by radius pixels in a rounded shape (offsets with dx² + dy² <= r² + r), each
// pixel the largest coverage within reach.
Plane dilated(const Plane& p, int radius) {
    // The box grows by radius on each side and reach never exceeds radius, so the writes below
    // stay inside both spread and d.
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
            // The furthest dx allowed at this dy. For radius 2 the limit is 6: dy 0 and ±1 reach 2
            // (4 + 1 = 5), but dy ±2 reaches only 1 (1 + 4 = 5), which cuts the corners.
            int reach = 0;
            while ((reach + 1) * (reach + 1) + dy * dy <= radius * radius + radius)
                ++reach;
            // The buffer is shared by all offsets; without clearing, the wide reach of one dy
            // would leak into the next and square the corners off.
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

// Blends each channel alone, t out of 255, where the 127 rounds to the nearest value. t = 0 gives
// exactly from and t = 255 exactly to; from 0 to 255 at t = 128 gives 32767 / 255 = 128.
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

// Word 0 stands for transparent, so a drawn colour that reduces to 0 is moved to NearBlack.
uint16_t visible(uint16_t word) {
    return word == 0 ? NearBlack : word;
}

DrawnGlyph drawLayers(const Plane& ink, const RenderOptions& o, const Colours& c) {
    const bool smooth = o.edges == Edges::Smoothed;
    const Plane ring = o.outline > 0 ? dilated(ink, o.outline) : Plane{};
    const Plane& body = o.outline > 0 ? ring : ink; // what casts the shadow
    const int sx = o.shadow ? o.shadowX : 0;
    const int sy = o.shadow ? o.shadowY : 0;
    DrawnGlyph d;
    // The box holds both the body and its shifted copy: with sx = -2 it starts 2 pixels further
    // left and is 2 wider, with sx = 2 only the width grows.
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
            // Looks back from the shadow's pixel to the body pixel that casts it, hence the minus.
            const int s = o.shadow ? body.at(px - sx, py - sy) : 0;
            const int most = std::max({a, r, s});
            // A word has no partial transparency, so a faint smoothed pixel would come out as a
            // solid speck of nearly the backdrop's colour; below InkThreshold it stays
            // transparent. Crisp drawing keeps any coverage above 0.
            if (most == 0 || (smooth && most < InkThreshold))
                continue;
            uint32_t rgb = c.backdrop;
            if (smooth) {
                // Bottom layer first: each mix covers what lies beneath in proportion to its own
                // coverage, and a fill of 255 hides the rest completely.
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

} // namespace

RenderedSet renderSet(const FontFace& face, const RenderOptions& options,
                      const TCharacterSet& current) {
    const RenderOptions o = options;
    const Colours colours{rgbFrom555(o.fill), rgbFrom555(o.outlineColour),
                          rgbFrom555(o.shadowColour), rgbFrom555(o.backdrop)};
    const DrawLayers plain = [o, colours](FT_Library library, FT_GlyphSlot slot, DrawnGlyph& d) {
        d = drawLayers(coverageOf(library, slot), o, colours);
    };
    return assembleSet(static_cast<FT_Library>(face.library()), static_cast<FT_Face>(face.face()),
                       options, current, plain)
        .set;
}

} // namespace glyvern::render::reference
