// The outline's dilation against its definition, pixel by pixel: over a table of shapes and
// every radius, for a plane grown into a new one and for one grown inside its own margins,
// those as narrow as allowed (where a value spreading past a row's end lands in the next row)
// and wider, with the buffers kept from case to case as the renderer keeps them.
#include "drawing/coverage_plane.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <stdexcept>
#include <string>

namespace glyvern {
namespace {

// Coverage at x, y of the plane's user coordinates, 0 outside it.
int coverageAt(const CoveragePlane& p, int x, int y) {
    if (x < p.left || y < p.top || x >= p.left + p.width || y >= p.top + p.rows)
        return 0;
    return *p.at(x, y);
}

// The definition: the largest coverage of p at an offset within reach, reach being the
// offsets with dx² + dy² ≤ radius² + radius.
int reachedAt(const CoveragePlane& p, int x, int y, int radius) {
    int most = 0;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= radius * radius + radius)
                most = std::max(most, coverageAt(p, x + dx, y + dy));
    return most;
}

struct Shape {
    const char* name;
    int width, rows;
    std::function<uint8_t(int x, int y)> coverage;
};

void PrintTo(const Shape& s, std::ostream* os) {
    *os << s.name;
}

// The shape in a plane of its own box, placed away from the origin.
CoveragePlane planeOf(const Shape& s) {
    CoveragePlane p;
    p.reshape(-3, 5, s.width, s.rows);
    for (int y = 0; y < s.rows; ++y)
        for (int x = 0; x < s.width; ++x)
            p.row(y)[x] = s.coverage(x, y);
    return p;
}

// The same coverage with margins around it: the ink's box and the padded plane.
CoveragePlane padded(const CoveragePlane& p, int columns, int rows) {
    CoveragePlane q;
    q.reshape(p.left - columns, p.top - rows, p.width + 2 * columns, p.rows + 2 * rows);
    for (int y = 0; y < p.rows; ++y)
        std::copy(p.row(y), p.row(y) + p.width, q.at(p.left, p.top + y));
    return q;
}

uint8_t randomCoverage(int x, int y) {
    std::mt19937 random(static_cast<unsigned>(x * 131 + y));
    const unsigned v = random() % 512;
    return static_cast<uint8_t>(v < 200 ? 0 : v < 260 ? 255 : v - 256);
}

class Dilation : public testing::TestWithParam<Shape> {
protected:
    DilationScratch scratch; // one for every radius and margin, as the renderer keeps one
};

TEST_P(Dilation, GrownIntoANewPlaneIsTheLargestCoverageWithinReach) {
    const CoveragePlane p = planeOf(GetParam());
    CoveragePlane d;
    for (int radius = 1; radius <= MaxDilationRadius; ++radius) {
        SCOPED_TRACE("radius " + std::to_string(radius));
        dilate(p, radius, d, scratch);
        ASSERT_EQ(d.left, p.left - radius);
        ASSERT_EQ(d.top, p.top - radius);
        ASSERT_EQ(d.width, p.width + 2 * radius);
        ASSERT_EQ(d.rows, p.rows + 2 * radius);
        for (int y = d.top; y < d.top + d.rows; ++y)
            for (int x = d.left; x < d.left + d.width; ++x)
                ASSERT_EQ(*d.at(x, y), reachedAt(p, x, y, radius)) << x << ", " << y;
    }
}

TEST_P(Dilation, GrownInsideItsMarginsIsTheSameAndZeroBeyond) {
    const CoveragePlane p = planeOf(GetParam());
    const PlaneBox ink{p.left, p.top, p.width, p.rows};
    CoveragePlane d;
    for (int radius = 1; radius <= MaxDilationRadius; ++radius) {
        for (const int wider : {0, 3}) {
            SCOPED_TRACE("radius " + std::to_string(radius) + ", margins " + std::to_string(wider) +
                         " wider than needed");
            const CoveragePlane q = padded(p, radius + wider, 2 * radius + 1 + wider);
            d.values.assign(q.values.size() + 5, 99); // what a larger glyph left
            dilateInside(q, ink, radius, d, scratch);
            ASSERT_EQ(d.left, q.left);
            ASSERT_EQ(d.top, q.top);
            ASSERT_EQ(d.width, q.width);
            ASSERT_EQ(d.rows, q.rows);
            for (int y = d.top; y < d.top + d.rows; ++y)
                for (int x = d.left; x < d.left + d.width; ++x)
                    ASSERT_EQ(*d.at(x, y), reachedAt(p, x, y, radius)) << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Dilation,
    testing::Values(Shape{"Empty", 0, 0, [](int, int) { return uint8_t{0}; }},
                    Shape{"NoRows", 5, 0, [](int, int) { return uint8_t{0}; }},
                    Shape{"NoColumns", 0, 4, [](int, int) { return uint8_t{0}; }},
                    Shape{"Dot", 1, 1, [](int, int) { return uint8_t{200}; }},
                    Shape{"Full", 6, 5, [](int, int) { return uint8_t{255}; }},
                    Shape{"Row", 9, 1, [](int x, int) { return static_cast<uint8_t>(20 * x + 7); }},
                    Shape{"Column", 1, 7,
                          [](int, int y) { return static_cast<uint8_t>(250 - 30 * y); }},
                    // Ink in the first and last columns, so that it spreads into both margins.
                    Shape{"Corners", 8, 8,
                          [](int x, int y) {
                              return static_cast<uint8_t>((x % 7 == 0 && y % 7 == 0) ? 100 + x + y
                                                                                     : 0);
                          }},
                    Shape{"Checker", 7, 6,
                          [](int x, int y) { return static_cast<uint8_t>((x + y) % 2 ? 255 : 0); }},
                    Shape{"Random", 13, 11, randomCoverage}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DilationRefusal, RadiiOutsideOneToThreeAndInkTooNearTheEdge) {
    CoveragePlane p;
    p.reshape(0, 0, 3, 2);
    p.values.assign(p.values.size(), 255);
    CoveragePlane d;
    DilationScratch scratch;
    for (const int radius : {0, MaxDilationRadius + 1}) {
        EXPECT_THROW(dilate(p, radius, d, scratch), std::out_of_range) << radius;
        const CoveragePlane q = padded(p, 4, 8);
        EXPECT_THROW(dilateInside(q, {0, 0, 3, 2}, radius, d, scratch), std::out_of_range)
            << radius;
    }
    // Each margin one short of radius columns or 2 × radius + 1 rows.
    const int radius = 2;
    const struct {
        const char* side;
        int left, top, right, bottom;
    } margins[] = {
        {"left", 1, 5, 2, 5}, {"right", 2, 5, 1, 5}, {"top", 2, 4, 2, 5}, {"bottom", 2, 5, 2, 4}};
    for (const auto& m : margins) {
        CoveragePlane q;
        q.reshape(-m.left, -m.top, 3 + m.left + m.right, 2 + m.top + m.bottom);
        EXPECT_THROW(dilateInside(q, {0, 0, 3, 2}, radius, d, scratch), std::invalid_argument)
            << m.side;
    }
}

} // namespace
} // namespace glyvern
