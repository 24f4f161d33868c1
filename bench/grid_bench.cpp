// A full repaint of the glyph grid into an offscreen image, against copying the set's pixel
// bytes once and against each other: a typical set (glyphs 8 to 20 pixels a side) and the
// largest set the format holds (224 glyphs of 255 × 255), with the cell images cached and, as
// in the first paint after a load, not; and the largest set's repaint at device pixel ratios
// 1.5 and 2 against 1; and the repaint with every cell marked as differing from a compared
// font against the same repaint unmarked. Run with QT_QPA_PLATFORM=offscreen.
#include "fonts/font_set.h"
#include "ui/main_window/DifferenceMark.h"
#include "ui/main_window/DrawGrid.h"
#include "ui/shared/GlyphCellPainter.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPalette>

#include <cstring>
#include <random>
#include <vector>

namespace glyvern::bench {
namespace {

// Set 0 is typical, set 1 the largest. A third of the pixels are black, so transparency has
// something to leave out.
const TCharacterSet& benchSet(int which) {
    static const auto make = [](int minSide, int maxSide) {
        TCharacterSet set;
        std::mt19937 rng(77);
        std::uniform_int_distribution<int> side(minSide, maxSide);
        std::uniform_int_distribution<int> word(0, 0x7FFF);
        for (TCharacter& c : set.Characters) {
            c.Width = static_cast<uint8_t>(side(rng));
            c.Height = static_cast<uint8_t>(side(rng));
            c.Pixels.resize(pixelCount(c));
            for (uint16_t& p : c.Pixels)
                p = rng() % 3 == 0 ? 0 : static_cast<uint16_t>(word(rng));
        }
        return set;
    };
    static const TCharacterSet typical = make(8, 20);
    static const TCharacterSet largest = make(MaxGlyphSide, MaxGlyphSide);
    return which == 0 ? typical : largest;
}

size_t pixelBytes(const TCharacterSet& set) {
    size_t bytes = 0;
    for (const TCharacter& c : set.Characters)
        bytes += pixelCount(c) * 2;
    return bytes;
}

// The grid as the main window sets it up, drawing through the glyph cell painter.
struct Grid {
    explicit Grid(const TCharacterSet& set, bool marked = false) {
        grid.setColumnCount(16);
        grid.setRowCount(14);
        grid.setCellWidth(35);
        grid.setCellHeight(35);
        grid.setGridLineWidth(1);
        grid.resize(579, 507);
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(11);
        grid.setFont(font);
        QObject::connect(
            &grid, &DrawGrid::drawCell,
            [this, &set, marked](int column, int row, const QRect& rect, DrawGrid::DrawState) {
                painter.draw(*grid.canvas(), rect, grid.font(),
                             grid.palette().color(QPalette::Base), set, 0, row * 16 + column);
                if (marked)
                    drawDifferenceMark(*grid.canvas(), rect);
            });
    }
    void repaint(QImage& image) { grid.render(&image); }

    DrawGrid grid;
    GlyphCellPainter painter;
};

void setCounters(benchmark::State& state, const TCharacterSet& set) {
    state.SetLabel(state.range(0) == 0 ? "typical" : "largest");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(pixelBytes(set)));
}

// A repaint with every glyph image already converted, as after any repaint but the first;
// marked, with every cell marked as differing from a compared font.
void repaintCached(benchmark::State& state, bool marked) {
    const TCharacterSet& set = benchSet(static_cast<int>(state.range(0)));
    Grid grid(set, marked);
    QImage image(grid.grid.size(), QImage::Format_RGB32);
    grid.repaint(image);
    for (auto _ : state) {
        grid.repaint(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    setCounters(state, set);
}

void BM_GridRepaint(benchmark::State& state) {
    repaintCached(state, false);
}

void BM_GridRepaintMarked(benchmark::State& state) {
    repaintCached(state, true);
}

// The first repaint after a load or a set switch: every glyph converted again.
void BM_GridRepaintUncached(benchmark::State& state) {
    const TCharacterSet& set = benchSet(static_cast<int>(state.range(0)));
    Grid grid(set);
    QImage image(grid.grid.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        grid.painter.clear();
        grid.repaint(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    setCounters(state, set);
}

// The baseline: one copy of the set's pixel bytes.
void BM_CopyGridPixels(benchmark::State& state) {
    const TCharacterSet& set = benchSet(static_cast<int>(state.range(0)));
    const size_t bytes = pixelBytes(set);
    std::vector<uint8_t> from(bytes, 0x5A);
    std::vector<uint8_t> to(bytes);
    std::memcpy(to.data(), from.data(), bytes); // touch the pages before timing
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    setCounters(state, set);
}

// The cached repaint of the largest set at a device pixel ratio (the argument, in percent):
// at 200 % against 100 %, four times the device pixels to fill.
void BM_GridRepaintAtRatio(benchmark::State& state) {
    const TCharacterSet& set = benchSet(1);
    Grid grid(set);
    const qreal ratio = static_cast<qreal>(state.range(0)) / 100;
    QImage image(grid.grid.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    grid.repaint(image);
    for (auto _ : state) {
        grid.repaint(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel("largest");
}

BENCHMARK(BM_GridRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridRepaintMarked)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridRepaintAtRatio)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridRepaintUncached)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyGridPixels)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace glyvern::bench
