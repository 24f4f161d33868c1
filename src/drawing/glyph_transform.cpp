/*
 * Moves, resizes, flips and crops a glyph's row-by-row grid of 16-bit words. Resizing, shifting
 * and cropping all come down to placedGlyph, which copies the overlap of the old and new
 * rectangles into a zeroed glyph; they differ only in the size and offset they pass. The flips
 * reorder words within the existing buffer. Pixels is indexed by Width and Height, so a glyph must
 * hold at least Width × Height words.
 */
#include "drawing/glyph_transform.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace glyvern {

namespace {

// Where the old contents start along one side, in the new glyph's coordinates: kept to the
// start (0), to the middle (1) or to the end (2).
int anchorOffset(int oldSide, int newSide, int place) {
    switch (place) {
    case 0:
        return 0;
    // Growing 5 to 8 gives 1, so one new column goes left and two right; shrinking 8 to 5 gives
    // -1, which drops one left and two right.
    case 1:
        return (newSide - oldSide) / 2; // toward zero: grow and shrink favour the same side
    default:
        return newSide - oldSide;
    }
}

void checkSide(int side, const char* what) {
    if (side < 0 || side > MaxGlyphSide)
        throw std::out_of_range(std::string("The ") + what + " must be 0 to 255, not " +
                                std::to_string(side));
}

} // namespace

TCharacter placedGlyph(const TCharacter& source, int width, int height, int dx, int dy) {
    TCharacter out;
    out.Width = static_cast<uint8_t>(width);
    out.Height = static_cast<uint8_t>(height);
    out.Extra = source.Extra;
    out.Pixels.assign(pixelCount(out), 0);
    // Columns left to right - 1 of the new glyph receive old pixels. With a source 4 wide, dx -1
    // and a new width of 6, they are 0 to 2, read from source columns 1 to 3.
    const int left = std::max(0, dx);
    const int right = std::min(width, source.Width + dx);
    // A shift past the edge leaves no shared column; going on would hand std::copy a reversed
    // range.
    if (left >= right)
        return out;
    for (int y = std::max(0, dy); y < std::min(height, source.Height + dy); ++y) {
        const uint16_t* from =
            source.Pixels.data() + static_cast<size_t>(y - dy) * source.Width + (left - dx);
        std::copy(from, from + (right - left),
                  out.Pixels.data() + static_cast<size_t>(y) * width + left);
    }
    return out;
}

namespace {

bool rowIsClear(const TCharacter& g, int y) {
    const auto row = g.Pixels.begin() + static_cast<ptrdiff_t>(y) * g.Width;
    return std::all_of(row, row + g.Width, [](uint16_t w) { return w == 0; });
}

bool columnIsClear(const TCharacter& g, int x, int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
        if (g.Pixels[static_cast<size_t>(y) * g.Width + x] != 0)
            return false;
    }
    return true;
}

} // namespace

TCharacter resizedGlyph(const TCharacter& glyph, int width, int height, ResizeAnchor anchor) {
    checkSide(width, "width");
    checkSide(height, "height");
    // The enumerators run row by row, three to a row, so their order matters: Right is 5, giving
    // column 5 % 3 = 2 and row 5 / 3 = 1.
    const int a = static_cast<int>(anchor);
    return placedGlyph(glyph, width, height, anchorOffset(glyph.Width, width, a % 3),
                       anchorOffset(glyph.Height, height, a / 3));
}

void shiftGlyph(TCharacter& glyph, int dx, int dy) {
    glyph = placedGlyph(glyph, glyph.Width, glyph.Height, dx, dy);
}

void flipHorizontally(TCharacter& glyph) {
    for (int y = 0; y < glyph.Height; ++y) {
        const auto row = glyph.Pixels.begin() + static_cast<ptrdiff_t>(y) * glyph.Width;
        std::reverse(row, row + glyph.Width);
    }
}

void flipVertically(TCharacter& glyph) {
    // The middle row of an odd height stays put, and a height of 0 starts with bottom at -1, so
    // nothing is swapped.
    for (int top = 0, bottom = glyph.Height - 1; top < bottom; ++top, --bottom) {
        const auto a = glyph.Pixels.begin() + static_cast<ptrdiff_t>(top) * glyph.Width;
        const auto b = glyph.Pixels.begin() + static_cast<ptrdiff_t>(bottom) * glyph.Width;
        std::swap_ranges(a, a + glyph.Width, b);
    }
}

TCharacter croppedToInk(const TCharacter& glyph) {
    int top = 0;
    int bottom = glyph.Height;
    while (top < bottom && rowIsClear(glyph, top))
        ++top;
    while (bottom > top && rowIsClear(glyph, bottom - 1))
        --bottom;
    if (top == bottom) {
        TCharacter empty;
        empty.Extra = glyph.Extra;
        return empty;
    }
    int left = 0;
    int right = glyph.Width;
    // Neither column scan needs a bound, because the rows left between top and bottom hold at
    // least one nonzero word that stops it.
    while (columnIsClear(glyph, left, top, bottom))
        ++left;
    while (columnIsClear(glyph, right - 1, top, bottom))
        --right;
    return placedGlyph(glyph, right - left, bottom - top, -left, -top);
}

} // namespace glyvern
