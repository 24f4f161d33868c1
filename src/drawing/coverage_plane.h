#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace glyvern {

// A box in the coordinates of a plane's user: its first column and row, and its size.
struct PlaneBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
};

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
    void reshape(const PlaneBox& b) { reshape(b.left, b.top, b.width, b.rows); }
    const uint8_t* row(int y) const { return values.data() + static_cast<size_t>(y) * width; }
    uint8_t* row(int y) { return values.data() + static_cast<size_t>(y) * width; }
    // The value at column x, row y of the user's coordinates, which must be inside the box.
    const uint8_t* at(int x, int y) const { return row(y - top) + (x - left); }
    uint8_t* at(int x, int y) { return row(y - top) + (x - left); }
};

// The widest outline the rounded dilation draws.
constexpr int MaxDilationRadius = 3;

// Buffers a dilation reuses from call to call.
struct DilationScratch {
    CoveragePlane padded, grown;
    std::vector<uint8_t> spread;
};

// The outline's shape, the one the renderer draws and the glyph operations copy: plane p grown
// by radius (1 to MaxDilationRadius) pixels on every side into d, each pixel the largest
// coverage of p within reach, reach being the offsets with dx² + dy² ≤ radius² + radius.
void dilate(const CoveragePlane& p, int radius, CoveragePlane& d, DilationScratch& scratch);

// The same shape drawn into d over p's own box, for a p that is 0 outside its sub-box ink; d is
// 0 beyond ink grown by radius. The plane's rows are worked as one run, a value spreading past
// the end of a row landing in the next one's margin, so ink must lie at least radius columns
// inside p's left and right edges and 2 × radius + 1 rows inside its top and bottom.
void dilateInside(const CoveragePlane& p, const PlaneBox& ink, int radius, CoveragePlane& d,
                  DilationScratch& scratch);

} // namespace glyvern
