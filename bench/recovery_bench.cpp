// The window's thread's share of one recovery point in the largest file (every glyph 255 × 255):
// copying the changed glyphs out of the sets and handing them to the store, after one glyph
// changed and after the whole largest set was recoloured. The baseline is a 16.7 ms frame:
// frame_ratio is the time per point over it. point_kB is the store's point.bin for that point.
// The store's own work (encoding, writing, flushing to disk) is on its thread and not timed.
#include "bench_files.h"
#include "document/recovery_store.h"
#include "fonts/font_file.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <vector>

namespace glyvern::bench {
namespace {

constexpr double FrameSeconds = 1.0 / 60;

// The largest font loaded, and a store that already holds its copy.
struct LargestFont {
    LargestFont() : store(folder.filePath(QStringLiteral("store"))) {
        ReadFontFile(largestFontFile(), sets);
        store.copyOriginal(QString::fromStdString(largestFontFile()));
        store.flush();
    }
    TFontSets sets;
    QTemporaryDir folder;
    RecoveryStore store;
};

LargestFont& largestFont() {
    static LargestFont font;
    return font;
}

RecoveryPoint snapshot(const TFontSets& sets, int set, int glyphs) {
    RecoveryPoint point;
    point.originalPath = QString::fromStdString(largestFontFile());
    point.written = QDateTime::currentDateTimeUtc();
    point.glyphs.reserve(static_cast<size_t>(glyphs));
    for (int i = 0; i < glyphs; ++i)
        point.glyphs.push_back(
            {static_cast<uint8_t>(set), static_cast<uint8_t>(i),
             sets[static_cast<size_t>(set)]->Characters[static_cast<size_t>(i)]});
    return point;
}

void pointAfterChanging(benchmark::State& state, int glyphs) {
    LargestFont& font = largestFont();
    double seconds = 0;
    for (auto _ : state) {
        for (int i = 0; i < glyphs; ++i)
            font.sets[0]->Characters[static_cast<size_t>(i)].Pixels[0] ^= 0x1F; // the edit
        const auto start = std::chrono::steady_clock::now();
        font.store.write(snapshot(font.sets, 0, glyphs));
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        seconds += took.count();
        font.store.flush(); // the store's thread, outside the caller's time
    }
    if (!font.store.lastError().isEmpty())
        state.SkipWithError(font.store.lastError().toStdString().c_str());
    state.counters["frame_ratio"] =
        seconds / static_cast<double>(state.iterations()) / FrameSeconds;
    state.counters["point_kB"] =
        static_cast<double>(QFileInfo(font.store.folder() + QStringLiteral("/point.bin")).size()) /
        1024.0;
}

void BM_PointAfterOneGlyph(benchmark::State& state) {
    pointAfterChanging(state, 1);
}

void BM_PointAfterRecolouringTheLargestSet(benchmark::State& state) {
    pointAfterChanging(state, CharacterCount);
}

BENCHMARK(BM_PointAfterOneGlyph)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointAfterRecolouringTheLargestSet)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace glyvern::bench

BENCHMARK_MAIN();
