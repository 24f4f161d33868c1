#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace glyvern {

// Coverage 0 to 255 over a box placed in some coordinates of its user's (the renderer's pen, a
// glyph's pixels): left and top are the box's first column and row there.
struct CoveragePlane {
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    std::vector<uint8_t> values; // kept between uses so that its memory is reused

    void reshape(int l, int t, int w, int r) {
        left = l;
        top = t;
        width = w;
        rows = r;
        values.assign(static_cast<size_t>(w) * r, 0);
    }
    const uint8_t* row(int y) const { return values.data() + static_cast<size_t>(y) * width; }
    uint8_t* row(int y) { return values.data() + static_cast<size_t>(y) * width; }

    // Row py of the plane from column px0 on, count values, 0 outside the plane.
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

// The widest outline the rounded dilation draws.
constexpr int MaxDilationRadius = 3;

// Buffers a dilation reuses from call to call.
struct DilationScratch {
    std::vector<uint8_t> padded, spread;
};

// The outline's shape, the one the renderer draws and the glyph operations copy: plane p grown
// by radius (1 to MaxDilationRadius) pixels on every side into d, each pixel the largest
// coverage of p within reach, reach being the offsets with dx² + dy² ≤ radius² + radius.
void dilate(const CoveragePlane& p, int radius, CoveragePlane& d, DilationScratch& scratch);

} // namespace glyvern
