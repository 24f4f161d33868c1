// render-text: what it reports and writes, and the failures that leave nothing behind. The
// picture itself is compared with the preview window's in tests/ui.
#include "run_program.h"
#include "support/font_fixtures.h"
#include "support/temp_dir.h"

#include "fonts/font_file.h"

#include <gtest/gtest.h>

namespace glyvern {
namespace {

using test::runCli;
using test::TempDir;

TFontSets oneGlyphSets(int side) {
    TFontSets sets;
    for (auto& s : sets)
        s = std::make_unique<TCharacterSet>();
    for (auto& s : sets) {
        TCharacter& a = s->Characters['A' - 32];
        a.Width = a.Height = static_cast<uint8_t>(side);
        a.Pixels.assign(static_cast<size_t>(side) * side, 0x7FFF);
    }
    return sets;
}

TEST(RenderText, ReportsThePictureTheLinesAndTheMissingCharacters) {
    TempDir dir;
    test::writeBytes(dir.file("f.mul"), FontFileBytes(oneGlyphSets(3)));
    const test::ProgramResult r = runCli({"render-text", dir.file("f.mul"), "2", "AA\xE2\x9C\x93",
                                          dir.file("o.png"), "--zoom", "2", "--spacing", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "wrote " + dir.file("o.png") +
                         ": 26 x 14 pixels\nset 2: 13 pixels wide\n"
                         "no glyph for: U+2713 (drawn as red boxes)\n");
    const std::vector<uint8_t> png = test::readBytes(dir.file("o.png"));
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
}

TEST(RenderText, FailuresWriteNothing) {
    TempDir dir;
    test::writeBytes(dir.file("f.mul"), FontFileBytes(oneGlyphSets(255)));
    // A missing font; then a picture too large to hold (2,000 × 255 glyph pixels at 8×, ten sets).
    const std::vector<std::vector<std::string>> cases = {
        {"render-text", dir.file("missing.mul"), "0", "A", dir.file("o.png")},
        {"render-text", dir.file("f.mul"), "all", std::string(2000, 'A'), dir.file("o.png"),
         "--zoom", "8"},
    };
    for (const auto& args : cases) {
        const test::ProgramResult r = runCli(args, dir.path());
        EXPECT_EQ(r.status, 1) << r.out;
        EXPECT_EQ(r.err.rfind("glyvern-cli: ", 0), 0u) << r.err;
        EXPECT_FALSE(test::fileExists(dir.file("o.png")));
    }
}

} // namespace
} // namespace glyvern
