// The glyph editor: a full repaint of the canvas's visible area (1280 × 1024) with a 255 × 255
// glyph at 8× and at 32×, judged against one 60 Hz frame, and a flood fill of a 255 × 255
// single-colour glyph against a plain loop writing the same 65,025 words; and the 8× repaint at
// device pixel ratios 1.5 and 2 against 1. Run with QT_QPA_PLATFORM=offscreen.
#include "drawing/glyph_paint.h"
#include "fonts/font_set.h"
#include "ui/glyph_editor/GlyphCanvas.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QRegion>

#include <random>

namespace glyvern::bench {
namespace {

TCharacter largestGlyph() {
    TCharacter glyph;
    glyph.Width = glyph.Height = MaxGlyphSide;
    glyph.Pixels.resize(pixelCount(glyph));
    std::mt19937 rng(15);
    // A third transparent, so the checkerboard shows through.
    for (uint16_t& p : glyph.Pixels)
        p = rng() % 3 == 0 ? 0 : static_cast<uint16_t>(rng() & 0x7FFF);
    return glyph;
}

void BM_GlyphCanvasRepaint(benchmark::State& state) {
    GlyphCanvas canvas;
    canvas.setGlyph(largestGlyph());
    canvas.setZoom(static_cast<int>(state.range(0)));
    QImage image(1280, 1024, QImage::Format_ARGB32_Premultiplied);
    // The middle of the glyph, as a scrolled window shows it.
    const QRegion visible(
        QRect(QPoint(canvas.width() / 2 - 640, canvas.height() / 2 - 512), QSize(1280, 1024)));
    for (auto _ : state) {
        canvas.render(&image, QPoint(), visible);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_GlyphCanvasRepaint)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

// The same repaint at 8× on a screen of device pixel ratio the argument (in percent): the same
// 1280 × 1024 logical pixels, at 200 % four times the device pixels.
void BM_GlyphCanvasRepaintAtRatio(benchmark::State& state) {
    GlyphCanvas canvas;
    canvas.setGlyph(largestGlyph());
    canvas.setZoom(8);
    const qreal ratio = static_cast<qreal>(state.range(0)) / 100;
    QImage image(QSize(1280, 1024) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    const QRegion visible(
        QRect(QPoint(canvas.width() / 2 - 640, canvas.height() / 2 - 512), QSize(1280, 1024)));
    for (auto _ : state) {
        canvas.render(&image, QPoint(), visible);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_GlyphCanvasRepaintAtRatio)
    ->Arg(100)
    ->Arg(150)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond);

TCharacter singleColour() {
    TCharacter glyph;
    glyph.Width = glyph.Height = MaxGlyphSide;
    glyph.Pixels.assign(pixelCount(glyph), 0x1234);
    return glyph;
}

void BM_FloodFillLargest(benchmark::State& state) {
    TCharacter glyph = singleColour();
    uint16_t word = 0x1234;
    for (auto _ : state) {
        word ^= 0x4321; // a new word each time, so every fill covers the glyph
        floodFill(glyph, {127, 127}, word);
        benchmark::DoNotOptimize(glyph.Pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FloodFillLargest)->Unit(benchmark::kMicrosecond);

void BM_PlainWriteLargest(benchmark::State& state) {
    TCharacter glyph = singleColour();
    uint16_t word = 0x1234;
    for (auto _ : state) {
        word ^= 0x4321;
        uint16_t* p = glyph.Pixels.data();
        for (size_t i = 0; i < glyph.Pixels.size(); ++i)
            p[i] = word;
        benchmark::DoNotOptimize(glyph.Pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainWriteLargest)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace glyvern::bench
