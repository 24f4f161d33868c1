// Writes the seed corpora, made by the tests' own fixture builders, into <folder>/bmp,
// <folder>/png and <folder>/font. Usage: glyvern_fuzz_seeds <folder>

#include "fonts/glyph_bitmap.h"
#include "platform/bitmap.h"
#include "platform/bmp_variants.h"
#include "support/bmp_fixtures.h"
#include "support/font_fixtures.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

void save(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

int main(int argc, char** argv) {
    using namespace glyvern;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const auto bmp = root / "bmp";
    const auto font = root / "font";
    const auto png = root / "png";
    std::filesystem::create_directories(png);
    std::filesystem::create_directories(bmp);
    std::filesystem::create_directories(font);

    // every accepted variant of the reader's tests
    for (const test::BmpVariant& v : test::bmpVariants())
        save(bmp / (v.name + ".bmp"), v.file);
    // exported glyphs, as the editor writes them
    for (int side : {1, 2, 3, 7, 16}) {
        TCharacterSet set;
        test::fillGlyph(set, 0, static_cast<uint8_t>(side), static_cast<uint8_t>(side + 1), 0,
                        static_cast<uint32_t>(side));
        Bitmap glyph;
        CharacterToBitmap(set, 0, glyph);
        save(bmp / ("glyph_" + std::to_string(side) + ".bmp"), glyph.saveToBytes());
        save(png / ("glyph_" + std::to_string(side) + ".png"),
             glyph.saveToBytes(PictureFormat::Png));
    }

    // font files: random small glyphs, uniform sides, empty sets and a file cut short
    for (uint32_t seed = 1; seed <= 3; ++seed)
        save(font / ("random_" + std::to_string(seed) + ".mul"), test::randomFontFile(seed, 3));
    save(font / "uniform_1.mul", test::uniformFontFile(4, 1));
    save(font / "heads_only.mul", test::headsOnlyFontFile());
    std::vector<uint8_t> cut = test::randomFontFile(5, 4);
    cut.resize(cut.size() / 3);
    save(font / "cut_short.mul", cut);
    save(font / "one_large_glyph.mul", test::FontFileBuilder()
                                           .header(9)
                                           .glyph(40, 30, 7, std::vector<uint16_t>(1200, 0x8421))
                                           .bytes());
    return 0;
}
