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

// A text whose glyphs are all empty draws nothing, and the message says why rather than how
// large a picture cannot be; a file that is no font file is named as such.
TEST(RenderText, NothingToDrawSaysWhy) {
    TempDir dir;
    test::writeBytes(dir.file("empty.mul"), test::headsOnlyFontFile());
    // A shell script: its first glyph would be '!' × '/' (33 × 47) pixels.
    const std::string script = "#!/bin/sh\n";
    test::writeBytes(dir.file("script.mul"), std::vector<uint8_t>(script.begin(), script.end()));
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"render-text", "empty.mul", "3", "Hello", "o.png"},
         "the text has no glyph with pixels in set 3 of empty.mul, so there is nothing to draw."},
        {{"render-text", "script.mul", "all", "Hello", "o.png"},
         "script.mul is not a font file: it holds 10 bytes, but its ten sets need 9832; the text "
         "has no glyph with pixels in any set, so there is nothing to draw."},
    };
    for (const auto& c : cases) {
        const test::ProgramResult r = runCli(c.args, dir.path());
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "glyvern-cli: " + c.message + "\n");
        EXPECT_FALSE(test::fileExists(dir.file("o.png")));
    }
}

} // namespace
} // namespace glyvern
