// Drawing a whole set from a font with outline and shadow, against FreeType alone loading and
// rendering the same 224 glyphs: what the layers, the placing and the words cost on top.
#include "fonts/code_page.h"
#include "render/set_renderer.h"

#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

using namespace glyvern;

constexpr const char* DejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

render::RenderOptions styled(int size, bool smooth) {
    render::RenderOptions o;
    o.pixelSize = size;
    o.outline = 1;
    o.shadow = true;
    o.shadowX = 1;
    o.shadowY = 1;
    o.edges = smooth ? render::Edges::Smoothed : render::Edges::Crisp;
    return o;
}

void BM_RenderSet(benchmark::State& state) {
    const render::FontFace face(DejaVuSans, 0);
    const render::RenderOptions o = styled(static_cast<int>(state.range(0)), state.range(1) != 0);
    const TCharacterSet current;
    for (auto _ : state)
        benchmark::DoNotOptimize(render::renderSet(face, o, current));
}

// The baseline: the same face, size and load flags, every character loaded and rendered.
void BM_FreeTypeLoop(benchmark::State& state) {
    const render::FontFace face(DejaVuSans, 0);
    auto* ft = static_cast<FT_Face>(face.face());
    FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(state.range(0)));
    const FT_Int32 load =
        FT_LOAD_RENDER | (state.range(1) != 0 ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO);
    for (auto _ : state) {
        for (int code = FirstCharCode; code < FirstCharCode + CharacterCount; ++code) {
            const auto c = code == 0x7F ? std::optional<char32_t>(0x2302)
                                        : CodePage().character(static_cast<uint8_t>(code));
            if (c && FT_Load_Glyph(ft, FT_Get_Char_Index(ft, *c), load) == 0)
                benchmark::DoNotOptimize(ft->glyph->bitmap.buffer);
        }
    }
}

} // namespace

BENCHMARK(BM_RenderSet)->ArgsProduct({{16, 64}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreeTypeLoop)->ArgsProduct({{16, 64}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
