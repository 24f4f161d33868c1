// The transforms over a whole set, as the editor's Glyphs menu and glyvern-cli transform do
// them: scale2x of 224 glyphs of 127 × 127 against writing as many words in a plain loop, and
// outline 3 of 224 glyphs of 249 × 249 (the largest that still fit) against the renderer's own
// outline of the same ink. Both sides make new glyphs as large as the results, so that the
// system's cost of fresh memory, which is much of either, weighs the same on both.
#include "drawing/coverage_plane.h"
#include "drawing/glyph_operations.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace glyvern::bench {
namespace {

// A glyph like a large font's: strokes and a ring in a fill colour with a darker edge, bit 15 on
// some words, the rest transparent.
TCharacter inkGlyph(int side, int seed) {
    TCharacter g;
    g.Width = static_cast<uint8_t>(side);
    g.Height = static_cast<uint8_t>(side);
    g.Pixels.resize(pixelCount(g));
    const int c = side / 2;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int d = (x - c) * (x - c) + (y - c) * (y - c);
            const bool ring = d < c * c && d > (c - side / 6) * (c - side / 6);
            const bool stroke = (x + 2 * y + seed) % 41 < 9;
            const bool edge = (x + 2 * y + seed) % 41 == 0;
            uint16_t w = ring || stroke ? 0x7FFF : 0;
            if (w && (edge || (x + y) % 97 == 0))
                w = (x & 1) ? 0x0421 : 0x8421;
            g.Pixels[static_cast<size_t>(y) * side + x] = w;
        }
    return g;
}

struct Set {
    std::vector<TCharacter> glyphs;
    std::vector<int> codes;
};

Set inkSet(int side) {
    Set s;
    for (int i = 0; i < CharacterCount; ++i) {
        s.glyphs.push_back(inkGlyph(side, i));
        s.codes.push_back(FirstCharCode + i);
    }
    return s;
}

GlyphOperation operation(GlyphOperation::Kind kind, int amount = 0) {
    GlyphOperation op;
    op.kind = kind;
    op.amount = amount;
    return op;
}

void BM_Scale2xSet(benchmark::State& state) {
    const Set set = inkSet(127);
    const std::vector<GlyphOperation> ops = {operation(GlyphOperation::Kind::Scale2x)};
    for (auto _ : state) {
        std::vector<TCharacter> after = TransformGlyphs(set.glyphs, set.codes, ops);
        benchmark::DoNotOptimize(after.data());
    }
}
BENCHMARK(BM_Scale2xSet)->Unit(benchmark::kMillisecond);

// The baseline: as many glyphs of 254 × 254 as scale2x makes, each word written in a plain loop.
void BM_WriteScaledWords(benchmark::State& state) {
    const Set set = inkSet(127);
    for (auto _ : state) {
        std::vector<TCharacter> after(set.glyphs.size());
        for (TCharacter& g : after) {
            g.Width = g.Height = 254;
            g.Pixels.assign(pixelCount(g), 0);
            uint16_t* words = g.Pixels.data();
            for (size_t i = 0; i < g.Pixels.size(); ++i)
                words[i] = static_cast<uint16_t>(i);
        }
        benchmark::DoNotOptimize(after.data());
    }
}
BENCHMARK(BM_WriteScaledWords)->Unit(benchmark::kMillisecond);

void BM_Outline3LargestSet(benchmark::State& state) {
    const Set set = inkSet(249);
    GlyphOperation outline = operation(GlyphOperation::Kind::Outline, 3);
    outline.colour = 0x0421;
    for (auto _ : state) {
        std::vector<TCharacter> after = TransformGlyphs(set.glyphs, set.codes, {outline});
        benchmark::DoNotOptimize(after.data());
    }
}
BENCHMARK(BM_Outline3LargestSet)->Unit(benchmark::kMillisecond);

// The baseline: the renderer's outline of the same ink, its coverage planes made beforehand: the
// dilation, and the new glyph of the grown size the renderer places each drawing in.
void BM_RendererOutline3(benchmark::State& state) {
    const Set set = inkSet(249);
    std::vector<CoveragePlane> planes(set.glyphs.size());
    for (size_t i = 0; i < planes.size(); ++i) {
        const TCharacter& g = set.glyphs[i];
        planes[i].reshape(0, 0, g.Width, g.Height);
        for (size_t p = 0; p < g.Pixels.size(); ++p)
            planes[i].values[p] = g.Pixels[p] != 0 ? 255 : 0;
    }
    CoveragePlane ring;
    DilationScratch scratch;
    for (auto _ : state) {
        std::vector<TCharacter> placed(planes.size());
        for (size_t i = 0; i < planes.size(); ++i) {
            dilate(planes[i], 3, ring, scratch);
            placed[i].Width = static_cast<uint8_t>(ring.width);
            placed[i].Height = static_cast<uint8_t>(ring.rows);
            placed[i].Pixels.assign(pixelCount(placed[i]), 0);
            benchmark::DoNotOptimize(ring.values.data());
        }
        benchmark::DoNotOptimize(placed.data());
    }
}
BENCHMARK(BM_RendererOutline3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace glyvern::bench

BENCHMARK_MAIN();
