#include "drawing/coverage_plane.h"

#include "drawing/vector_clones.h"

#include <stdexcept>

namespace glyvern {

namespace {

void checkRadius(int radius) {
    if (radius < 1 || radius > MaxDilationRadius)
        throw std::out_of_range("The outline must be 1 to 3 pixels");
}

void checkMargins(const CoveragePlane& p, const PlaneBox& ink, int radius) {
    const int rowMargin = 2 * radius + 1;
    if (ink.left - radius < p.left || ink.left + ink.width + radius > p.left + p.width ||
        ink.top - rowMargin < p.top || ink.top + ink.rows + rowMargin > p.top + p.rows)
        throw std::invalid_argument("The ink is too near the plane's edge to grow inside it");
}

// d over p's box, 0 outside the run of count values from begin on: the caller writes the run
// whole, so it is not cleared first.
void reshapeAround(const CoveragePlane& p, ptrdiff_t begin, ptrdiff_t count, CoveragePlane& d) {
    d.left = p.left;
    d.top = p.top;
    d.width = p.width;
    d.rows = p.rows;
    d.values.resize(p.values.size());
    std::fill(d.values.begin(), d.values.begin() + begin, uint8_t{0});
    std::fill(d.values.begin() + begin + count, d.values.end(), uint8_t{0});
}

// How far sideways the rows dy away are reached: the largest reach with reach² + dy² ≤
// radius² + radius.
int reachAt(int radius, int dy) {
    int reach = 0;
    while ((reach + 1) * (reach + 1) + dy * dy <= radius * radius + radius)
        ++reach;
    return reach;
}

// One of the rectangles whose union is the rounded reach: across columns either way, over the
// rows up to upDown away. Each is grown separably, down the rows and then along them.
struct Rectangle {
    int across = 0;
    int upDown = 0;
};

// One rectangle per distinct sideways reach, at most MaxDilationRadius of them.
int rectanglesOf(int radius, Rectangle* out) {
    int count = 0;
    for (int dy = 0; dy <= radius; ++dy) {
        const int across = reachAt(radius, dy);
        if (count > 0 && out[count - 1].across == across)
            out[count - 1].upDown = dy;
        else
            out[count++] = {across, dy};
    }
    return count;
}

// The reaches are fixed at compile time, so that the loops are vectorised; inlined into the
// clones below, so that they are vectorised for each.

// out[i] = the largest of in[i + k × stride] for |k| ≤ Reach.
template <int Reach>
[[gnu::always_inline]] inline void spreadDown(const uint8_t* in, ptrdiff_t stride, ptrdiff_t count,
                                              uint8_t* out) {
    for (ptrdiff_t i = 0; i < count; ++i) {
        uint8_t v = in[i];
        for (int k = 1; k <= Reach; ++k)
            v = std::max(v, std::max(in[i - k * stride], in[i + k * stride]));
        out[i] = v;
    }
}

// out[i] = the largest of in[i + k] for |k| ≤ Reach, and of out[i] when Keep.
template <int Reach, bool Keep>
[[gnu::always_inline]] inline void spreadAlong(const uint8_t* in, ptrdiff_t count, uint8_t* out) {
    for (ptrdiff_t i = 0; i < count; ++i) {
        uint8_t v = Keep ? std::max(out[i], in[i]) : in[i];
        for (int k = 1; k <= Reach; ++k)
            v = std::max(v, std::max(in[i - k], in[i + k]));
        out[i] = v;
    }
}

GLYVERN_VECTOR_CLONES void spreadDown(int reach, const uint8_t* in, ptrdiff_t stride,
                                      ptrdiff_t count, uint8_t* out) {
    static_assert(MaxDilationRadius == 3);
    if (reach == 1)
        spreadDown<1>(in, stride, count, out);
    else if (reach == 2)
        spreadDown<2>(in, stride, count, out);
    else
        spreadDown<3>(in, stride, count, out);
}

// Into out, or, when keep, into the largest of it and out.
GLYVERN_VECTOR_CLONES void spreadAlong(int reach, bool keep, const uint8_t* in, ptrdiff_t count,
                                       uint8_t* out) {
    if (reach == 1)
        keep ? spreadAlong<1, true>(in, count, out) : spreadAlong<1, false>(in, count, out);
    else if (reach == 2)
        keep ? spreadAlong<2, true>(in, count, out) : spreadAlong<2, false>(in, count, out);
    else
        keep ? spreadAlong<3, true>(in, count, out) : spreadAlong<3, false>(in, count, out);
}

} // namespace

void dilate(const CoveragePlane& p, int radius, CoveragePlane& d, DilationScratch& scratch) {
    checkRadius(radius);
    const int margin = 2 * radius + 1;
    CoveragePlane& padded = scratch.padded;
    padded.reshape(p.left - radius, p.top - margin, p.width + 2 * radius, p.rows + 2 * margin);
    for (int y = 0; y < p.rows; ++y)
        std::copy(p.row(y), p.row(y) + p.width, padded.at(p.left, p.top + y));
    dilateInside(padded, {p.left, p.top, p.width, p.rows}, radius, scratch.grown, scratch);
    // The grown plane is as wide as d, so d's rows are one run of it.
    d.reshape(p.left - radius, p.top - radius, p.width + 2 * radius, p.rows + 2 * radius);
    const uint8_t* grown = scratch.grown.at(d.left, d.top);
    std::copy(grown, grown + d.values.size(), d.values.begin());
}

void dilateInside(const CoveragePlane& p, const PlaneBox& ink, int radius, CoveragePlane& d,
                  DilationScratch& scratch) {
    checkRadius(radius);
    checkMargins(p, ink, radius);
    // The grown rows as one run; the spreads down cover radius more either way, which the
    // spreads along read.
    const ptrdiff_t stride = p.width;
    const ptrdiff_t begin = (ink.top - radius - p.top) * stride;
    const ptrdiff_t count = (ink.rows + 2 * radius) * stride;
    reshapeAround(p, begin, count, d);
    scratch.spread.resize(static_cast<size_t>(count + 2 * radius));
    const uint8_t* down = scratch.spread.data() + radius;
    Rectangle rectangles[MaxDilationRadius];
    const int n = rectanglesOf(radius, rectangles);
    for (int i = 0; i < n; ++i) {
        spreadDown(rectangles[i].upDown, p.values.data() + begin - radius, stride,
                   count + 2 * radius, scratch.spread.data());
        spreadAlong(rectangles[i].across, i > 0, down, count, d.values.data() + begin);
    }
}

} // namespace glyvern
