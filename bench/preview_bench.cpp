// The text preview: laying out 200 characters in all ten sets and drawing them at 4×, for the
// sample font and for the largest file. The window draws only what shows, a screenful at most;
// the sample's whole picture is measured too, as Copy image and render-text make it.
#include "bench_files.h"

#include "fonts/font_file.h"
#include "platform/bitmap.h"
#include "preview/text_layout.h"
#include "preview/text_render.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace glyvern::bench {
namespace {

constexpr int Zoom = 4;
constexpr PreviewRegion Screen{0, 0, 1280, 1024};

const std::string& sampleFontFile() {
    static const std::string path = [] {
        const std::string file = scratchPath("sample.mul");
        const std::string command = "'" + cliPath() + "' sample '" + file + "' >/dev/null";
        if (std::system(command.c_str()) != 0)
            std::abort();
        return file;
    }();
    return path;
}

const TFontSets& fonts(int which) {
    static TFontSets sample, largest;
    TFontSets& sets = which == 0 ? sample : largest;
    if (!sets[0])
        ReadFontFile(which == 0 ? sampleFontFile() : largestFontFile(), sets);
    return sets;
}

std::u32string text200() {
    const std::u32string words = U"The quick brown fox jumps over the lazy dog. ";
    std::u32string text;
    while (text.size() < 200)
        text += words;
    text.resize(200);
    return text;
}

const std::vector<int> AllSets{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

void BM_PreviewScreen(benchmark::State& state) {
    const TFontSets& sets = fonts(static_cast<int>(state.range(0)));
    const std::u32string text = text200();
    Bitmap picture;
    for (auto _ : state) {
        const TextLayout layout = layoutText(text, sets, AllSets, {});
        const PreviewRegion whole = wholePicture(layout, Zoom);
        const PreviewRegion shown{0, 0, std::min(whole.width, Screen.width),
                                  std::min(whole.height, Screen.height)};
        renderText(layout, sets, Zoom, {}, shown, picture);
        benchmark::DoNotOptimize(picture.scanLine32(0));
    }
    state.SetLabel(state.range(0) == 0 ? "sample" : "largest");
}

void BM_PreviewWhole(benchmark::State& state) {
    const TFontSets& sets = fonts(0);
    const std::u32string text = text200();
    Bitmap picture;
    for (auto _ : state) {
        const TextLayout layout = layoutText(text, sets, AllSets, {});
        renderText(layout, sets, Zoom, {}, wholePicture(layout, Zoom), picture);
        benchmark::DoNotOptimize(picture.scanLine32(0));
    }
    const TextLayout layout = layoutText(text, sets, AllSets, {});
    state.counters["pixels"] = double(layout.width) * Zoom * layout.height * Zoom;
}

// The least any drawing of a screenful costs: filling its pixels once.
void BM_FillScreen(benchmark::State& state) {
    Bitmap picture;
    picture.setPixelFormat(PixelFormat::Pf32Bit);
    picture.setSize(Screen.width, Screen.height);
    uint32_t colour = 0;
    for (auto _ : state) {
        for (int y = 0; y < Screen.height; ++y)
            std::fill_n(picture.scanLine32(y), Screen.width, ++colour);
        benchmark::DoNotOptimize(picture.scanLine32(0));
    }
}

BENCHMARK(BM_PreviewScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillScreen)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace glyvern::bench

BENCHMARK_MAIN();
