// Recolouring all 224 glyphs of the largest set (255 × 255 each, 14.5 million pixels) as the
// colour editor's Apply and glyvern-cli recolour do, against copying the same glyphs.
#include "fonts/font_file.h"
#include "recolour/recolour.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace glyvern::bench {
namespace {

// One set of the largest glyphs in a handful of colours, as real fonts are, bit 15 on some.
TFontSets largestSet() {
    TFontSets sets;
    sets[0] = std::make_unique<TCharacterSet>();
    std::mt19937 rng(16);
    const uint16_t colours[] = {0x0000, 0x7FFF, 0x7C00, 0x0421, 0x4210, 0x8000 | 0x7FFF};
    for (TCharacter& c : sets[0]->Characters) {
        c.Width = MaxGlyphSide;
        c.Height = MaxGlyphSide;
        c.Pixels.resize(pixelCount(c));
        for (uint16_t& w : c.Pixels)
            w = colours[rng() % 6];
    }
    return sets;
}

void BM_RecolourLargestSet(benchmark::State& state) {
    const TFontSets sets = largestSet();
    const RecolourTable table({{0x7FFF, 0x7EE0}, {0x7C00, 0x03E0}}, {30, 10, -10});
    for (auto _ : state) {
        RecolourSummary summary;
        GlyphChange change = recolourChange(sets, {0, false}, table, summary);
        benchmark::DoNotOptimize(change.glyphs().data());
    }
}
BENCHMARK(BM_RecolourLargestSet)->Unit(benchmark::kMillisecond);

// The baseline: every glyph copied into a new one, as a change made of copies would hold.
void BM_CopyLargestSetGlyphs(benchmark::State& state) {
    const TFontSets sets = largestSet();
    for (auto _ : state) {
        std::vector<TCharacter> copies;
        copies.reserve(CharacterCount);
        for (const TCharacter& c : sets[0]->Characters)
            copies.push_back(c);
        benchmark::DoNotOptimize(copies.data());
    }
}
BENCHMARK(BM_CopyLargestSetGlyphs)->Unit(benchmark::kMillisecond);

// Building the table alone: what each touch of a control in the window costs.
void BM_BuildRecolourTable(benchmark::State& state) {
    for (auto _ : state) {
        const RecolourTable table({{0x7FFF, 0x7EE0}}, {30, 10, -10});
        benchmark::DoNotOptimize(&table);
    }
}
BENCHMARK(BM_BuildRecolourTable)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace glyvern::bench

BENCHMARK_MAIN();
