/*
 * Draws a finished text layout, magnified, into a 32-bit bitmap that holds just one region of the
 * picture. The background is filled first, then the glyphs of the lines that touch the region are
 * painted over it. Layout positions are in font pixels and are multiplied by zoom; clipping then
 * shifts them by the region's corner to get bitmap pixels.
 */
#include "preview/text_render.h"

#include "fonts/font_set.h"
#include "platform/bitmap.h"
#include "platform/rgb555.h"

#include <algorithm>

namespace glyvern {

namespace {

void fillRow(uint32_t* row, int width, int y, const PreviewRegion& region,
             const PreviewFill& fill) {
    // Plain fill for a square of 0 or less, which also keeps the divisions below from dividing by
    // zero.
    if (fill.square <= 0) {
        std::fill_n(row, width, fill.first);
        return;
    }
    // Counted from the picture's corner, not the region's, so the squares stay in place when the
    // region moves. With squares of 8, the point (8, 0) gets the second colour.
    const int py = region.y + y;
    for (int x = 0; x < width; ++x) {
        const int px = region.x + x;
        row[x] = ((px / fill.square + py / fill.square) & 1) ? fill.second : fill.first;
    }
}

// The part of the picture rectangle (x, y, w, h) that falls inside region, in out's pixels.
struct Span {
    int x0, y0, x1, y1;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// A rectangle from x 10, 20 wide, in a region from x 15, 10 wide, gives x0 = 0 and x1 = 10.
// Without overlap x0 >= x1 or y0 >= y1, and the drawing loops paint nothing.
Span clip(int x, int y, int w, int h, const PreviewRegion& region) {
    return {std::max(x, region.x) - region.x, std::max(y, region.y) - region.y,
            std::min(x + w, region.x + region.width) - region.x,
            std::min(y + h, region.y + region.height) - region.y};
}

void drawGlyph(const TCharacter& glyph, int left, int top, int zoom, const PreviewRegion& region,
               Bitmap& out) {
    if (glyph.Pixels.size() < pixelCount(glyph))
        return; // a glyph without its pixels shows nothing, as in the grid
    const Span span = clip(left, top, glyph.Width * zoom, glyph.Height * zoom, region);
    for (int y = span.y0; y < span.y1; ++y) {
        // Back from bitmap row to glyph row: at zoom 3 with top 6 and the region at 0, row 10 is
        // glyph row 1. The clipping keeps this inside the glyph.
        const int gy = (region.y + y - top) / zoom;
        const uint16_t* words = glyph.Pixels.data() + static_cast<size_t>(gy) * glyph.Width;
        uint32_t* row = out.scanLine32(y);
        for (int x = span.x0; x < span.x1; ++x) {
            // The top bit is ignored; a word whose other 15 bits are 0 leaves the background
            // showing.
            const uint16_t word = words[(region.x + x - left) / zoom];
            if (word & 0x7FFF)
                row[x] = rgbFrom555(word);
        }
    }
}

void drawMissingBox(int left, int top, int zoom, const PreviewRegion& region, Bitmap& out) {
    const int w = MissingBoxWidth * zoom;
    const int h = MissingBoxHeight * zoom;
    const Span span = clip(left, top, w, h, region);
    for (int y = span.y0; y < span.y1; ++y) {
        const int by = region.y + y - top;
        uint32_t* row = out.scanLine32(y);
        for (int x = span.x0; x < span.x1; ++x) {
            const int bx = region.x + x - left;
            // The frame is one font pixel thick: at zoom 2 the box is 10 by 14 with a border of 2,
            // its inside left as background.
            if (by < zoom || by >= h - zoom || bx < zoom || bx >= w - zoom)
                row[x] = MissingBoxColor;
        }
    }
}

const TCharacterSet* lineSet(const LayoutLine& line, const TFontSets& fonts,
                             const TFontSets* compared) {
    const TFontSets* source = line.font == LineFont::Compared ? compared : &fonts;
    if (!source || line.set < 0 || line.set >= static_cast<int>(source->size()))
        return nullptr;
    return (*source)[static_cast<size_t>(line.set)].get();
}

} // namespace

// Uses zoom as given, whereas renderText clamps it, so pass one from MinZoom to MaxZoom for the
// sizes to agree.
PreviewRegion wholePicture(const TextLayout& layout, int zoom) {
    return {0, 0, layout.width * zoom, layout.height * zoom};
}

void renderText(const TextLayout& layout, const TFontSets& fonts, int zoom, const PreviewFill& fill,
                const PreviewRegion& region, Bitmap& out) {
    renderText(layout, fonts, nullptr, zoom, fill, region, out);
}

void renderText(const TextLayout& layout, const TFontSets& fonts, const TFontSets* compared,
                int zoom, const PreviewFill& fill, const PreviewRegion& region, Bitmap& out) {
    zoom = std::clamp(zoom, MinZoom, MaxZoom);
    Bitmap::checkSize(region.width, region.height, PixelFormat::Pf32Bit);
    if (out.pixelFormat() != PixelFormat::Pf32Bit) {
        out.setSize(0, 0); // nothing to convert
        out.setPixelFormat(PixelFormat::Pf32Bit);
    }
    out.setSize(region.width, region.height);
    out.transparent = false;
    for (int y = 0; y < region.height; ++y)
        fillRow(out.scanLine32(y), region.width, y, region, fill);

    for (const LayoutLine& line : layout.lines) {
        const int lineTop = line.top * zoom;
        if (lineTop >= region.y + region.height || lineTop + line.height * zoom <= region.y)
            continue;
        const TCharacterSet* set = lineSet(line, fonts, compared);
        for (const PlacedGlyph& g : line.glyphs) {
            const int left = g.x * zoom;
            // Relies on x not decreasing along line.glyphs; a layout built in another order would
            // lose glyphs here.
            if (left >= region.x + region.width)
                break; // the glyphs of a line run left to right
            if (left + g.width * zoom <= region.x)
                continue;
            const int top = lineTop + g.y * zoom;
            // Missing boxes need no set, so they are drawn even when set is null. Other indexes
            // are used unchecked: the layout must come from these same fonts.
            if (g.index < 0)
                drawMissingBox(left, top, zoom, region, out);
            else if (set)
                drawGlyph(set->Characters[static_cast<size_t>(g.index)], left, top, zoom, region,
                          out);
        }
    }
}

} // namespace glyvern
