#include "drawing/coverage_plane.h"

#include <cstdlib>
#include <stdexcept>

namespace glyvern {

// Each source row is spread sideways once per reach, then laid over the rows it reaches.
void dilate(const CoveragePlane& p, int radius, CoveragePlane& d, DilationScratch& scratch) {
    if (radius < 1 || radius > MaxDilationRadius)
        throw std::out_of_range("The outline must be 1 to 3 pixels");
    d.reshape(p.left - radius, p.top - radius, p.width + 2 * radius, p.rows + 2 * radius);
    int reachOf[MaxDilationRadius + 1] = {};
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

} // namespace glyvern
