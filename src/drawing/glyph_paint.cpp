#include "drawing/glyph_paint.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace glyvern {

bool containsPixel(const TCharacter& glyph, PixelPoint p) {
    return p.x >= 0 && p.y >= 0 && p.x < glyph.Width && p.y < glyph.Height;
}

uint16_t pixelAt(const TCharacter& glyph, PixelPoint p) {
    return glyph.Pixels[static_cast<size_t>(p.y) * glyph.Width + static_cast<size_t>(p.x)];
}

void plotPixel(TCharacter& glyph, PixelPoint p, uint16_t word) {
    if (containsPixel(glyph, p))
        glyph.Pixels[static_cast<size_t>(p.y) * glyph.Width + static_cast<size_t>(p.x)] = word;
}

void drawLine(TCharacter& glyph, PixelPoint a, PixelPoint b, uint16_t word) {
    // Bresenham's walk over every step; the ends come from pointer positions, so a line is never
    // much longer than the window is wide.
    const int dx = std::abs(b.x - a.x);
    const int dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1;
    const int sy = a.y < b.y ? 1 : -1;
    int error = dx + dy;
    PixelPoint p = a;
    for (;;) {
        plotPixel(glyph, p, word);
        if (p == b)
            return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.x += sx;
        }
        if (twice <= dx) {
            error += dx;
            p.y += sy;
        }
    }
}

PixelPoint constrainLine(PixelPoint a, PixelPoint b) {
    const int dx = b.x - a.x;
    const int dy = b.y - a.y;
    const int adx = std::abs(dx);
    const int ady = std::abs(dy);
    // tan 22.5° is about 0.414: closer to an axis than that snaps to the axis.
    if (ady * 1000 <= adx * 414)
        return {b.x, a.y};
    if (adx * 1000 <= ady * 414)
        return {a.x, b.y};
    const int side = std::max(adx, ady);
    return {a.x + (dx < 0 ? -side : side), a.y + (dy < 0 ? -side : side)};
}

namespace {

// Fills columns [left, right] of row y, both clipped to the glyph.
void fillRow(TCharacter& glyph, int y, int left, int right, uint16_t word) {
    if (y < 0 || y >= glyph.Height)
        return;
    left = std::max(left, 0);
    right = std::min(right, glyph.Width - 1);
    if (left > right)
        return;
    uint16_t* row = glyph.Pixels.data() + static_cast<size_t>(y) * glyph.Width;
    std::fill(row + left, row + right + 1, word);
}

} // namespace

void drawRectangle(TCharacter& glyph, PixelPoint a, PixelPoint b, uint16_t word, bool filled) {
    const int left = std::min(a.x, b.x);
    const int right = std::max(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int bottom = std::max(a.y, b.y);
    if (filled) {
        for (int y = std::max(top, 0); y <= std::min(bottom, glyph.Height - 1); ++y)
            fillRow(glyph, y, left, right, word);
        return;
    }
    fillRow(glyph, top, left, right, word);
    fillRow(glyph, bottom, left, right, word);
    for (int y = std::max(top + 1, 0); y <= std::min(bottom - 1, glyph.Height - 1); ++y) {
        plotPixel(glyph, {left, y}, word);
        plotPixel(glyph, {right, y}, word);
    }
}

namespace {

// The fill spends its time finding where runs of the clicked word end, so those searches read
// four words at a time where the host's byte order lets a 64-bit load keep them in order.
constexpr bool FourAtATime = std::endian::native == std::endian::little;
constexpr uint64_t Lanes = 0x0001000100010001u;
constexpr uint64_t LaneTops = 0x8000800080008000u;

uint64_t load4(const uint16_t* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The first x in [x, end) whose word is not target, or end.
int runEnd(const uint16_t* row, int x, int end, uint16_t target) {
#if defined(__SSE2__)
    // Eight words at a time where the processor has it, four groups to a test while the run
    // goes on: a single-colour glyph is one long run per row.
    const int begin = x;
    const __m128i eight = _mm_set1_epi16(static_cast<short>(target));
    const auto equalMask = [&](int at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + at));
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(v, eight)));
    };
    for (; x + 32 <= end; x += 32) {
        __m128i all = _mm_set1_epi16(-1);
        for (int i = 0; i < 32; i += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x + i));
            all = _mm_and_si128(all, _mm_cmpeq_epi16(v, eight));
        }
        if (_mm_movemask_epi8(all) != 0xFFFF)
            break;
    }
    for (; x + 8 <= end; x += 8) {
        if (const unsigned differs = ~equalMask(x) & 0xFFFFu)
            return x + std::countr_zero(differs) / 2;
    }
    // The last few words from one load that overlaps words already known to be target.
    if (x < end && end - 8 >= begin) {
        const unsigned differs = ~equalMask(end - 8) & 0xFFFFu;
        return differs ? end - 8 + std::countr_zero(differs) / 2 : end;
    }
#endif
    if constexpr (FourAtATime) {
        const uint64_t pattern = Lanes * target;
        for (; x + 4 <= end; x += 4) {
            if (const uint64_t differs = load4(row + x) ^ pattern)
                return x + std::countr_zero(differs) / 16;
        }
    }
    while (x < end && row[x] == target)
        ++x;
    return x;
}

// Writes word over [row + left, row + right).
void fillRun(uint16_t* row, int left, int right, uint16_t word) {
#if defined(__SSE2__)
    // Whole groups of eight, the last one overlapping where the run is not a multiple of eight:
    // rows start at any word, and a tail written word by word costs as much as the run.
    if (right - left >= 8) {
        const __m128i eight = _mm_set1_epi16(static_cast<short>(word));
        for (int x = left; x + 8 <= right; x += 8)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), eight);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + right - 8), eight);
        return;
    }
#endif
    std::fill(row + left, row + right, word);
}

// The first x of the run of target that ends just before end (end itself when row[end - 1] is
// not target), searching no further left than begin.
int runStart(const uint16_t* row, int begin, int end, uint16_t target) {
    int x = end;
    if constexpr (FourAtATime) {
        const uint64_t pattern = Lanes * target;
        for (; x - 4 >= begin; x -= 4) {
            if (const uint64_t differs = load4(row + x - 4) ^ pattern)
                return x - std::countl_zero(differs) / 16;
        }
    }
    while (x > begin && row[x - 1] == target)
        --x;
    return x;
}

// The first x in [x, end) whose word is target, or end.
int nextMatch(const uint16_t* row, int x, int end, uint16_t target) {
#if defined(__SSE2__)
    const __m128i eight = _mm_set1_epi16(static_cast<short>(target));
    for (; x + 8 <= end; x += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        if (const unsigned equal =
                static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(v, eight))))
            return x + std::countr_zero(equal) / 2;
    }
#endif
    if constexpr (FourAtATime) {
        const uint64_t pattern = Lanes * target;
        for (; x + 4 <= end; x += 4) {
            const uint64_t v = load4(row + x) ^ pattern;
            // A lane of v that is zero is a match; the lowest lane flagged here is the first.
            if (const uint64_t zero = (v - Lanes) & ~v & LaneTops)
                return x + std::countr_zero(zero) / 16;
        }
    }
    while (x < end && row[x] != target)
        ++x;
    return x;
}

// Writes word over [row + left, row + right) while reading the same columns of the row beside
// it, in one pass: whether every word there is target. A single-colour glyph then costs little
// more than writing it.
bool fillRunBeside(uint16_t* row, const uint16_t* beside, int left, int right, uint16_t word,
                   uint16_t target) {
#if defined(__SSE2__)
    if (right - left >= 8) {
        const __m128i words = _mm_set1_epi16(static_cast<short>(word));
        const __m128i targets = _mm_set1_epi16(static_cast<short>(target));
        const auto step = [&](int x, __m128i all) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), words);
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(beside + x));
            return _mm_and_si128(all, _mm_cmpeq_epi16(v, targets));
        };
        __m128i all = _mm_set1_epi16(-1);
        __m128i more = all;
        int x = left;
        for (; x + 16 <= right; x += 16) {
            all = step(x, all);
            more = step(x + 8, more);
        }
        if (x + 8 <= right)
            all = step(x, all);
        all = step(right - 8, all); // the tail, overlapping
        return _mm_movemask_epi8(_mm_and_si128(all, more)) == 0xFFFF;
    }
#endif
    bool same = true;
    for (int x = left; x < right; ++x) {
        row[x] = word;
        same = same && beside[x] == target;
    }
    return same;
}

// A run of the target word, found from the row before or after it (the parent), waiting to be
// filled: the parent's run need not be searched again from here.
struct Span {
    int y;
    int left;  // first column
    int right; // one past the last column
    int dir;   // the side its children lie on: y + dir; the parent is at y - dir
    int parentLeft;
    int parentRight;
};

class Filler {
public:
    Filler(TCharacter& glyph, uint16_t target, uint16_t word)
        : glyph_(glyph), target_(target), word_(word) {}

    void run(PixelPoint p) {
        const uint16_t* row = rowAt(p.y);
        const int left = runStart(row, 0, p.x + 1, target_);
        const int right = runEnd(row, p.x, glyph_.Width, target_);
        // No parent: both neighbouring rows are searched over the whole run.
        stack_.push_back({p.y, left, right, 1, 0, 0});
        while (!stack_.empty()) {
            const Span span = stack_.back();
            stack_.pop_back();
            fill(span);
        }
    }

private:
    uint16_t* rowAt(int y) { return glyph_.Pixels.data() + static_cast<size_t>(y) * glyph_.Width; }

    void fill(const Span& s) {
        uint16_t* row = rowAt(s.y);
        // Each span is a whole run, and runs are only ever filled whole: one that is no longer
        // the target was filled from another side already.
        if (row[s.left] != target_)
            return;
        const int next = s.y + s.dir;
        if (next < 0 || next >= glyph_.Height) {
            fillRun(row, s.left, s.right, word_);
        } else if (fillRunBeside(row, rowAt(next), s.left, s.right, word_, target_)) {
            // The next row is the target all along the run: one run there, found from its ends.
            const uint16_t* beside = rowAt(next);
            stack_.push_back({next, runStart(beside, 0, s.left + 1, target_),
                              runEnd(beside, s.right - 1, glyph_.Width, target_), s.dir, s.left,
                              s.right});
        } else {
            seed(s, next, s.left, s.right, s.dir);
        }
        // Back toward the parent only past its ends: under its run everything is filled.
        seed(s, s.y - s.dir, s.left, std::min(s.parentLeft, s.right), -s.dir);
        seed(s, s.y - s.dir, std::max(s.parentRight, s.left), s.right, -s.dir);
    }

    // Pushes, whole, every run of the target in row y that touches columns [left, right), as
    // children of parent.
    void seed(const Span& parent, int y, int left, int right, int dir) {
        if (y < 0 || y >= glyph_.Height || left >= right)
            return;
        const uint16_t* row = rowAt(y);
        int x = nextMatch(row, left, right, target_);
        while (x < right) {
            const int start = x == left ? runStart(row, 0, x + 1, target_) : x;
            const int end = runEnd(row, x, glyph_.Width, target_);
            stack_.push_back({y, start, end, dir, parent.left, parent.right});
            x = nextMatch(row, end, right, target_);
        }
    }

    TCharacter& glyph_;
    uint16_t target_;
    uint16_t word_;
    std::vector<Span> stack_;
};

} // namespace

void floodFill(TCharacter& glyph, PixelPoint p, uint16_t word) {
    if (!containsPixel(glyph, p))
        return;
    const uint16_t target = pixelAt(glyph, p);
    if (target == word)
        return;
    Filler(glyph, target, word).run(p);
}

} // namespace glyvern
