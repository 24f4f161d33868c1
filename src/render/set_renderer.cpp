#include "render/set_renderer.h"

#include "render/face_size.h"
#include "render/set_assembly.h"

#include "drawing/coverage_plane.h"
#include "drawing/vector_clones.h"

#include "platform/errors.h"
#include "platform/rgb555.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace glyvern::render {

namespace {

// Coverage over a box in pen coordinates: x to the right of the pen, y downwards from the
// baseline.
using Plane = CoveragePlane;
static_assert(MaxOutline <= MaxDilationRadius);

// The glyph's picture as FreeType rendered it, or converted to 8-bit coverage from the modes
// the drawing does not read.
class Picture {
public:
    Picture(FT_Library library, FT_GlyphSlot slot) : library_(library), source_(&slot->bitmap) {
        if (source_->pixel_mode == FT_PIXEL_MODE_MONO || source_->pixel_mode == FT_PIXEL_MODE_GRAY)
            return;
        FT_Bitmap_Init(&converted_);
        isConverted_ = true;
        if (const FT_Error e = FT_Bitmap_Convert(library, source_, &converted_, 1)) {
            FT_Bitmap_Done(library, &converted_);
            failInFreeType(
                Message(QT_TRANSLATE_NOOP("Messages", "cannot convert a glyph's picture")), e);
        }
        source_ = &converted_;
    }
    ~Picture() {
        if (isConverted_)
            FT_Bitmap_Done(library_, &converted_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    const FT_Bitmap& bitmap() const { return *source_; }
    bool converted() const { return isConverted_; }

private:
    FT_Library library_;
    const FT_Bitmap* source_;
    FT_Bitmap converted_{};
    bool isConverted_ = false;
};

// The 8 coverage values of each byte of a 1-bit row, most significant bit first.
struct MonoBytes {
    uint8_t values[256][8] = {};
    constexpr MonoBytes() {
        for (int byte = 0; byte < 256; ++byte)
            for (int bit = 0; bit < 8; ++bit)
                values[byte][bit] = (byte >> (7 - bit)) & 1 ? 255 : 0;
    }
};
constexpr MonoBytes monoBytes;

void unpackMono(const unsigned char* row, int width, uint8_t* out) {
    const int whole = width / 8;
    for (int i = 0; i < whole; ++i)
        std::copy_n(monoBytes.values[row[i]], 8, out + 8 * i);
    if (const int rest = width % 8)
        std::copy_n(monoBytes.values[row[whole]], rest, out + 8 * whole);
}

// The picture's coverage written into rows stride apart from out on.
void writeCoverage(const Picture& picture, bool bitmapFont, uint8_t* out, ptrdiff_t stride) {
    const FT_Bitmap& source = picture.bitmap();
    const int width = static_cast<int>(source.width);
    const int rows = static_cast<int>(source.rows);
    const int levels = std::max(2, static_cast<int>(source.num_grays));
    for (int y = 0; y < rows; ++y, out += stride) {
        const int pitch = source.pitch;
        const unsigned char* row =
            pitch >= 0 ? source.buffer + static_cast<ptrdiff_t>(y) * pitch
                       : source.buffer + static_cast<ptrdiff_t>(rows - 1 - y) * -pitch;
        if (source.pixel_mode == FT_PIXEL_MODE_MONO)
            unpackMono(row, width, out);
        else if (picture.converted())
            for (int x = 0; x < width; ++x)
                out[x] = static_cast<uint8_t>(std::min(255, row[x] * 255 / (levels - 1)));
        else
            std::copy_n(row, width, out);
        if (bitmapFont)
            std::transform(out, out + width, out, bitmapInk);
    }
}

// Where a glyph's layers lie, in pen coordinates.
struct Geometry {
    PlaneBox ink;        // the picture's
    PlaneBox drawn;      // the ink grown by the outline, widened by the shadow's offset
    PlaneBox frame;      // the planes' box: the drawn box with rows above and below
    int frameMargin = 0; // those rows, each way
};

// The frame is as wide as the drawn box, so that the layers are combined over all its rows as
// one run: a shadow offset past the end of a row lands among the columns the shadow leaves
// empty in the next. Its rows above and below hold the shadow's offset and the dilation's
// margin, and a row for reads past the run's ends.
Geometry geometryOf(FT_GlyphSlot slot, const FT_Bitmap& bitmap, const RenderOptions& o) {
    const int r = o.outline;
    const int sx = o.shadow ? o.shadowX : 0;
    const int sy = o.shadow ? o.shadowY : 0;
    Geometry g;
    g.ink = {slot->bitmap_left, -slot->bitmap_top, static_cast<int>(bitmap.width),
             static_cast<int>(bitmap.rows)};
    g.drawn = {g.ink.left - r + std::min(0, sx), g.ink.top - r + std::min(0, sy),
               g.ink.width + 2 * r + std::abs(sx), g.ink.rows + 2 * r + std::abs(sy)};
    g.frameMargin = r + std::abs(sy) + 1;
    g.frame = {g.drawn.left, g.drawn.top - g.frameMargin, g.drawn.width,
               g.drawn.rows + 2 * g.frameMargin};
    return g;
}

struct Colours {
    uint32_t fill, outline, shadow, backdrop; // 0x00RRGGBB
};

uint16_t visible(uint16_t word) {
    return word == 0 ? NearBlack : word;
}

// The words of the layers at full coverage, and for smoothed edges each colour's channels,
// blue first.
struct Palette {
    bool smooth = false;
    uint16_t fill = 0, outline = 0, shadow = 0;
    uint16_t fillChannels[3] = {}, outlineChannels[3] = {}, shadowChannels[3] = {},
             backdropChannels[3] = {};

    Palette(const RenderOptions& o, const Colours& c)
        : smooth(o.edges == Edges::Smoothed), fill(visible(wordFromRgb(c.fill))),
          outline(visible(wordFromRgb(c.outline))), shadow(visible(wordFromRgb(c.shadow))) {
        for (int channel = 0; channel < 3; ++channel) {
            const auto of = [channel](uint32_t rgb) {
                return static_cast<uint16_t>((rgb >> (8 * channel)) & 0xFF);
            };
            fillChannels[channel] = of(c.fill);
            outlineChannels[channel] = of(c.outline);
            shadowChannels[channel] = of(c.shadow);
            backdropChannels[channel] = of(c.backdrop);
        }
    }
};

// The layers of one glyph's pixels, each a run of count coverages.
struct Layers {
    const uint8_t* a; // fill
    const uint8_t* r; // outline
    const uint8_t* s; // shadow
    ptrdiff_t count;
};

// The loops below copy what they read of the palette and the layers first: out might alias
// those, as far as the compiler knows, which would keep it from vectorising the loops.

GLYVERN_VECTOR_CLONES void combineCrisp(const Palette& pal, const Layers& l, uint16_t* out) {
    const uint16_t fill = pal.fill, outline = pal.outline, shadow = pal.shadow;
    const uint8_t *a = l.a, *r = l.r, *s = l.s;
    for (ptrdiff_t i = 0, count = l.count; i < count; ++i) {
        uint16_t word = s[i] != 0 ? shadow : 0;
        word = r[i] != 0 ? outline : word;
        out[i] = a[i] != 0 ? fill : word;
    }
}

// y / 255 rounded down, for every 16-bit y: the high half of y × 0x8081, shifted by 7 more.
// The shifts are of 16-bit values, so that the loop below works on 16-bit lanes.
inline uint16_t by255(uint16_t y) {
    const auto high = static_cast<uint16_t>((uint32_t{y} * 0x8081u) >> 16);
    return static_cast<uint16_t>(high >> 7);
}

// A channel mixed from `from` towards `to` by t of 255, rounded: (from × (255 - t) + to × t +
// 127) / 255, whose sum fits 16 bits.
inline uint16_t mixChannel(uint16_t from, uint16_t to, uint16_t t) {
    return by255(static_cast<uint16_t>(from * (255 - t) + to * t + 127));
}

// Every pixel worked out in full, without a branch, so that the loop is vectorised: the
// backdrop mixed towards the shadow, then the outline, then the fill, each by its coverage.
// Mixing by 0 keeps the colour and by 255 gives the colour, so full fill, full outline and no
// coverage at all come out of the same sums as the edges do.
GLYVERN_VECTOR_CLONES void combineSmoothed(const Palette& pal, const Layers& l, uint16_t* out) {
    // The shadow's mix over the backdrop, whose ends are fixed, as backdrop × 255 + 127 plus
    // (shadow - backdrop) × s: the same sum, taken modulo 2^16, where it lies anyway.
    uint16_t shadowBase[3], shadowStep[3], outline[3], fill[3];
    for (int channel = 0; channel < 3; ++channel) {
        const uint16_t backdrop = pal.backdropChannels[channel];
        shadowBase[channel] = static_cast<uint16_t>(backdrop * 255 + 127);
        shadowStep[channel] = static_cast<uint16_t>(pal.shadowChannels[channel] - backdrop);
        outline[channel] = pal.outlineChannels[channel];
        fill[channel] = pal.fillChannels[channel];
    }
    const uint8_t *fills = l.a, *outlines = l.r, *shadows = l.s;
    for (ptrdiff_t i = 0, count = l.count; i < count; ++i) {
        const uint16_t a = fills[i], r = outlines[i], s = shadows[i];
        uint16_t word = 0;
        for (int channel = 0; channel < 3; ++channel) {
            uint16_t v =
                by255(static_cast<uint16_t>(shadowBase[channel] + shadowStep[channel] * s));
            v = mixChannel(v, outline[channel], r);
            v = mixChannel(v, fill[channel], a);
            word = static_cast<uint16_t>(word | (v >> 3) << (5 * channel));
        }
        const bool drawn = std::max(std::max(a, r), s) >= InkThreshold;
        out[i] = drawn ? visible(word) : 0;
    }
}

// At least n elements, kept from glyph to glyph: grown only, so that no glyph pays to clear
// what the next will write over.
template <class T> T* atLeast(std::vector<T>& v, size_t n) {
    if (v.size() < n)
        v.resize(n);
    return v.data();
}

// Buffers reused from glyph to glyph, so that drawing a set does not allocate per glyph.
struct Scratch {
    Plane ink, ring; // over the glyph's frame, 0 beyond the layer
    DilationScratch dilation;
    std::vector<uint8_t> zeros; // for a layer not drawn
};

// The layers over the drawn box, as runs of the frame's planes (see geometryOf); a layer that
// is not drawn reads zeros.
Layers layersOf(const RenderOptions& o, const Geometry& g, Scratch& scratch) {
    const ptrdiff_t width = g.drawn.width;
    const ptrdiff_t count = width * g.drawn.rows;
    const ptrdiff_t first = g.frameMargin * width;
    const uint8_t* none = o.outline == 0 || !o.shadow
                              ? atLeast(scratch.zeros, static_cast<size_t>(count)) // only ever 0
                              : nullptr;
    const Plane& body = o.outline > 0 ? scratch.ring : scratch.ink; // what casts the shadow
    const ptrdiff_t shadowOffset = o.shadow ? o.shadowY * width + o.shadowX : 0;
    return {scratch.ink.values.data() + first,
            o.outline > 0 ? scratch.ring.values.data() + first : none,
            o.shadow ? body.values.data() + first - shadowOffset : none, count};
}

void drawLayers(const RenderOptions& o, const Geometry& g, const Palette& pal, Scratch& scratch,
                DrawnGlyph& d) {
    if (o.outline > 0)
        dilateInside(scratch.ink, g.ink, o.outline, scratch.ring, scratch.dilation);
    d.left = g.drawn.left;
    d.top = g.drawn.top;
    d.width = g.drawn.width;
    d.rows = g.drawn.rows;
    const Layers layers = layersOf(o, g, scratch);
    d.words.resize(static_cast<size_t>(layers.count));
    if (pal.smooth)
        combineSmoothed(pal, layers, d.words.data());
    else
        combineCrisp(pal, layers, d.words.data());
    d.any = std::any_of(d.words.begin(), d.words.end(), [](uint16_t word) { return word != 0; });
}

// The fast drawing: layers combined in one pass over buffers kept from glyph to glyph.
DrawLayers fastLayers(const RenderOptions& o) {
    const Colours colours{rgbFrom555(o.fill), rgbFrom555(o.outlineColour),
                          rgbFrom555(o.shadowColour), rgbFrom555(o.backdrop)};
    auto palette = std::make_shared<const Palette>(o, colours);
    auto scratch = std::make_shared<Scratch>();
    return [o, palette, scratch](FT_Library library, FT_GlyphSlot slot, DrawnGlyph& d) {
        const Picture picture(library, slot);
        const Geometry g = geometryOf(slot, picture.bitmap(), o);
        scratch->ink.reshape(g.frame);
        writeCoverage(picture, isBitmapFont(slot->face), scratch->ink.at(g.ink.left, g.ink.top),
                      scratch->ink.width);
        drawLayers(o, g, *palette, *scratch, d);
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
