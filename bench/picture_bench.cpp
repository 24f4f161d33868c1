// Reading a 255 × 255 picture and converting it to 5-5-5, against Qt's own reader and
// conversion of the same file in the same run.
#include "bench_files.h"

#include "platform/bitmap.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QString>

namespace glyvern::bench {
namespace {

void BM_LoadPicture(benchmark::State& state) {
    const std::string& path = pictureFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Bitmap bitmap;
        bitmap.loadFromFile(path);
        bitmap.setPixelFormat(PixelFormat::Pf15Bit);
        benchmark::DoNotOptimize(bitmap.scanLine15(0));
    }
}

void BM_QImagePicture(benchmark::State& state) {
    const QString path = QString::fromStdString(pictureFile(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        const QImage image(path);
        const QImage converted = image.convertToFormat(QImage::Format_RGB555);
        benchmark::DoNotOptimize(converted.constBits());
    }
}

BENCHMARK(BM_LoadPicture)->Arg(24)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QImagePicture)->Arg(24)->Arg(8)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace glyvern::bench

BENCHMARK_MAIN();
