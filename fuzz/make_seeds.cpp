// Writes the seed corpora, made by the tests' own fixture builders and the program's own
// encoders, into a folder of <folder> for each fuzzer. Usage: glyvern_fuzz_seeds <folder>

#include "document/recovery_store.h"
#include "fonts/glyph_bitmap.h"
#include "fonts/glyph_clip.h"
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
    const auto clip = root / "clip";
    const auto operations = root / "operations";
    std::filesystem::create_directories(clip);
    std::filesystem::create_directories(operations);

    // the clipboard's formats, each behind the byte that chooses its decoder
    {
        TCharacterSet set;
        for (int i = 0; i < 5; ++i)
            test::fillGlyph(set, static_cast<uint8_t>(i), static_cast<uint8_t>(i + 1), 2,
                            static_cast<uint8_t>(i), static_cast<uint32_t>(i));
        const auto withChoice = [](uint8_t which, std::vector<uint8_t> bytes) {
            bytes.insert(bytes.begin(), which);
            return bytes;
        };
        save(clip / "glyph", withChoice(0, EncodeGlyphClip(set.Characters[3])));
        save(clip / "run",
             withChoice(1, EncodeGlyphRunClip({set.Characters[1], set.Characters[4]})));
        save(clip / "set", withChoice(2, EncodeSetClip(set)));
    }
    // operations as glyvern-cli transform takes them
    for (const char* words : {"shift 1,-2 flip h crop", "pad 1,2,3,4 same-height bottom",
                              "outline 2:#000000 shadow 1,1:0x0421", "bold italic 3",
                              "scale 2 scale2x scale3x", "recolour 0x0001=0x7fff"}) {
        const std::string text = words;
        save(operations / (text.substr(0, text.find(' ')) + ".txt"),
             std::vector<uint8_t>(text.begin(), text.end()));
    }

    // texts of several scripts, decomposed letters among them, behind the byte choosing a page
    const auto text = root / "text";
    std::filesystem::create_directories(text);
    const std::u32string texts[] = {U"Привет, мир", U"Zażółć gęślą jaźń", U"Γειά σου",
                                    U"e\u0301a\u0323\u0302 Tiếng Việt", U"\uFB2A\u05D0\u05B8"};
    for (size_t k = 0; k < std::size(texts); ++k) {
        std::vector<uint8_t> bytes{static_cast<uint8_t>(k * 2)};
        for (const char32_t c : texts[k])
            bytes.insert(bytes.end(), {static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8),
                                       static_cast<uint8_t>(c >> 16)});
        save(text / ("text_" + std::to_string(k)), bytes);
    }

    // recovery points as the editor writes them: without changes, with glyphs (one without
    // pixels) and header bytes under a path beyond ASCII, and one cut short
    {
        const auto recovery = root / "recovery";
        std::filesystem::create_directories(recovery);
        RecoveryPoint point;
        point.originalPath = QStringLiteral("/home/user/fonts/Fonts.mul");
        point.written = QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC);
        save(recovery / "unchanged", EncodeRecoveryPoint(point));
        TCharacterSet set;
        test::fillGlyph(set, 0, 3, 2, 1, 7);
        test::fillGlyph(set, 1, 12, 9, 0, 8);
        point.originalPath = QString::fromUtf8("C:/Игры/Fonts.mul");
        point.originalSize = 123456;
        point.originalModified = 1600000000000;
        point.number = 42;
        point.glyphs = {
            {0, 0, set.Characters[0]}, {9, 223, set.Characters[5]}, {4, 33, set.Characters[1]}};
        point.headers = {{2, 0xA5}, {9, 1}};
        std::vector<uint8_t> bytes = EncodeRecoveryPoint(point);
        save(recovery / "changes", bytes);
        bytes.resize(bytes.size() / 2);
        save(recovery / "cut_short", bytes);
    }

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
