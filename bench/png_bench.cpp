// PNG reading against Qt's reader, and a whole-set sheet exported and imported against
// writing and reading the same pixels as one PNG with libspng alone, in the same run.
#include "bench_files.h"

#include "fonts/glyph_sheet.h"
#include "platform/bitmap.h"
#include "platform/rgb555.h"

#include <benchmark/benchmark.h>
#include <spng.h>

#include <QImage>
#include <QString>

#include <cstdio>
#include <random>
#include <stdexcept>
#include <vector>

namespace glyvern::bench {
namespace {

// 255 × 255 glyphs of a few thousand colours with transparent runs, as drawn glyphs have.
TCharacterSet largestSet() {
    TCharacterSet set;
    // The constant seed makes the generator give the same sequence on every run, so timings from
    // separate runs are for identical pixels.
    std::mt19937 rng(5);
    for (TCharacter& c : set.Characters) {
        c.Width = 255;
        c.Height = 255;
        c.Pixels.resize(255 * 255);
        // About a quarter of the words become 0, scattered at random. The mask leaves 11 bits
        // free, so the rest take at most 2,048 values, and bit 15 stays clear.
        for (uint16_t& w : c.Pixels)
            w = (rng() % 4 == 0) ? 0 : static_cast<uint16_t>(rng() & 0x1EF7);
    }
    return set;
}

const TCharacterSet& benchSet() {
    // Built on the first call and shared from then on, so the sheet benchmark and the libspng one
    // work on the same pixels.
    static const TCharacterSet set = largestSet();
    return set;
}

const std::string& glyphPng() {
    static const std::string path = [] {
        Bitmap glyph;
        glyph.setSize(255, 255);
        // Glyph pixels lie row after row, 255 words to a row: x = 3, y = 2 is word 2 * 255 + 3 =
        // 513.
        for (int y = 0; y < 255; ++y)
            for (int x = 0; x < 255; ++x)
                glyph.scanLine15(y)[x] = benchSet().Characters[7].Pixels[y * 255 + x];
        const std::string p = scratchPath("glyph255.png");
        glyph.saveToFile(p, PictureFormat::Png);
        return p;
    }();
    return path;
}

void BM_LoadPng(benchmark::State& state) {
    for (auto _ : state) {
        Bitmap bitmap;
        bitmap.loadFromFile(glyphPng());
        benchmark::DoNotOptimize(bitmap.scanLine15(0));
    }
}

void BM_QImagePng(benchmark::State& state) {
    // Converted before the loop, which also makes sure the picture exists before Qt's timing
    // starts.
    const QString path = QString::fromStdString(glyphPng());
    for (auto _ : state) {
        const QImage image(path);
        // Qt's image is brought to 5-5-5 as well, so that both readers end with pixels of the same
        // depth.
        const QImage converted = image.convertToFormat(QImage::Format_RGB555);
        benchmark::DoNotOptimize(converted.constBits());
    }
}

void BM_SheetExportImport(benchmark::State& state) {
    const std::string path = scratchPath("sheet.png");
    for (auto _ : state) {
        SheetFromSet(benchSet()).saveToFile(path, PictureFormat::Png);
        Bitmap sheet;
        sheet.loadFromFile(path);
        const std::vector<TCharacter> glyphs = GlyphsFromSheet(benchSet(), sheet, path);
        benchmark::DoNotOptimize(glyphs.data());
    }
}

// The sheet's pixels as 8-bit RGBA, written by libspng as one PNG file and read back.
void BM_SpngWriteRead(benchmark::State& state) {
    // The sheet and its RGBA bytes are made outside the loop: here only the PNG and file work is
    // timed, while BM_SheetExportImport also pays for composing the sheet and cutting it up.
    const Bitmap sheet = SheetFromSet(benchSet());
    std::vector<uint8_t> rgba;
    // The cast comes first so that the whole product is computed in size_t and not in int.
    rgba.reserve(static_cast<size_t>(sheet.width()) * sheet.height() * 4);
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            const uint16_t w = sheet.scanLine15(y)[x];
            const uint32_t rgb = rgbFrom555(w);
            // Bytes go in as red, green, blue, alpha. Only a word of 0 gets alpha 0; every other
            // word is opaque.
            rgba.insert(rgba.end(),
                        {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                         static_cast<uint8_t>(rgb), static_cast<uint8_t>(w ? 255 : 0)});
        }
    const std::string path = scratchPath("plain.png");
    for (auto _ : state) {
        spng_ctx* enc = spng_ctx_new(SPNG_CTX_ENCODER);
        // Has to be set before encoding, since spng_get_png_buffer below can only hand over a PNG
        // that was kept in memory.
        spng_set_option(enc, SPNG_ENCODE_TO_BUFFER, 1);
        spng_ihdr ihdr{};
        ihdr.width = static_cast<uint32_t>(sheet.width());
        ihdr.height = static_cast<uint32_t>(sheet.height());
        ihdr.bit_depth = 8;
        ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
        spng_set_ihdr(enc, &ihdr);
        // SPNG_FMT_PNG says the pixels are already in the header's format, so rgba must hold
        // exactly width * height * 4 bytes. Finalizing writes the closing chunk.
        spng_encode_image(enc, rgba.data(), rgba.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
        size_t size = 0;
        int error = 0;
        // The buffer now belongs to the caller: it outlives the encoder and is released with free
        // once written.
        void* png = spng_get_png_buffer(enc, &size, &error);
        spng_ctx_free(enc);
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(png, 1, size, f);
        std::fclose(f);
        free(png);

        std::vector<uint8_t> file(size);
        f = std::fopen(path.c_str(), "rb");
        if (std::fread(file.data(), 1, size, f) != size)
            throw std::runtime_error("short read");
        std::fclose(f);
        spng_ctx* dec = spng_ctx_new(0);
        // The decoder reads straight from file without copying it, so the vector must live until
        // decoding ends.
        spng_set_png_buffer(dec, file.data(), file.size());
        size_t decodedSize = 0;
        spng_decoded_image_size(dec, SPNG_FMT_RGBA8, &decodedSize);
        std::vector<uint8_t> decoded(decodedSize);
        spng_decode_image(dec, decoded.data(), decoded.size(), SPNG_FMT_RGBA8, 0);
        spng_ctx_free(dec);
        benchmark::DoNotOptimize(decoded.data());
    }
}

// One glyph is 65,025 pixels, hence microseconds; the sheets carry 224 of them, over 14.5 million,
// hence milliseconds.
BENCHMARK(BM_LoadPng)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QImagePng)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SheetExportImport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpngWriteRead)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace glyvern::bench

BENCHMARK_MAIN();
