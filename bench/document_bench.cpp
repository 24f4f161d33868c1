// Undo then redo of a change touching all 224 glyphs of the largest set (255 × 255 each),
// against copying the same pixel bytes once; the history's memory for that change is reported
// as a counter.
#include "document/font_document.h"
#include "fonts/font_file.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstring>
#include <vector>

namespace glyvern::bench {
namespace {

TCharacter fullGlyph(uint16_t word) {
    TCharacter c;
    c.Width = MaxGlyphSide;
    c.Height = MaxGlyphSide;
    c.Pixels.assign(pixelCount(c), word);
    return c;
}

// A document holding one set of the largest glyphs, changed once as a whole.
struct LargestSetChange {
    LargestSetChange() {
        TFontSets sets;
        for (auto& set : sets)
            set = std::make_unique<TCharacterSet>();
        for (TCharacter& c : sets[0]->Characters)
            c = fullGlyph(0x1234);
        const QString path = folder.filePath(QStringLiteral("Fonts.mul"));
        WriteFontFile(path.toStdString(), sets);
        document.load(path);
        GlyphChange change;
        for (int i = 0; i < CharacterCount; ++i)
            change.replace(0, i, fullGlyph(0x4321));
        document.change(std::move(change), QStringLiteral("whole set"));
    }
    QTemporaryDir folder;
    FontDocument document;
};

size_t setPixelBytes() {
    return size_t{CharacterCount} * MaxGlyphSide * MaxGlyphSide * 2;
}

void BM_UndoRedoWholeLargestSet(benchmark::State& state) {
    LargestSetChange fixture;
    for (auto _ : state) {
        fixture.document.undoStack().undo();
        fixture.document.undoStack().redo();
        benchmark::DoNotOptimize(fixture.document.sets()[0]->Characters[0].Pixels.data());
    }
    state.counters["history_MiB"] =
        static_cast<double>(fixture.document.historyBytes()) / (1024.0 * 1024.0);
    state.counters["set_pixels_MiB"] = static_cast<double>(setPixelBytes()) / (1024.0 * 1024.0);
}

// The baseline: one copy of the set's pixel bytes.
void BM_CopyLargestSetPixels(benchmark::State& state) {
    std::vector<uint8_t> from(setPixelBytes(), 0x5A);
    std::vector<uint8_t> to(setPixelBytes());
    std::memcpy(to.data(), from.data(), from.size()); // touch the pages before timing
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_UndoRedoWholeLargestSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyLargestSetPixels)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace glyvern::bench

BENCHMARK_MAIN();
