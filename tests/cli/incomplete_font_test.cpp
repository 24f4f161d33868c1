// Font files that are not whole: info says how much they hold, and the commands that read one
// load it as the editor does (what is missing empty) and say so in a warning, naming the file
// they wrote from it, with the status they would have given a whole file.
#include "cli_fixtures.h"
#include "run_program.h"
#include "support/bmp_fixtures.h"
#include "support/font_fixtures.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace glyvern {
namespace {

using test::runCli;
using test::TempDir;

// The start of a PNG picture: its first glyph would be 'P' × 'N' (80 × 78) pixels, so its ten
// sets need 6730 + 12480 bytes.
std::vector<uint8_t> pictureStart() {
    return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
}

// Ten sets of empty glyphs, the last 100 bytes of set 9 missing.
std::vector<uint8_t> shortFont() {
    std::vector<uint8_t> bytes = test::headsOnlyFontFile();
    bytes.resize(bytes.size() - 100);
    return bytes;
}

TEST(Info, SaysAPictureRenamedAsAFontIsNoFontFile) {
    TempDir dir;
    test::writeBytes(dir.file("fox.mul"), pictureStart());
    const test::ProgramResult text = runCli({"info", "fox.mul"}, dir.path());
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.substr(text.out.find("\nfile: ") + 1),
              "file: 16 bytes, 19194 bytes shorter than its layout (19210 bytes); what is "
              "missing loads as empty glyphs\n"
              "not a font file: it ends inside set 0, before any set is whole\n");
    const test::ProgramResult json = runCli({"info", "fox.mul", "--json"}, dir.path());
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out.rfind("{\"file\":\"fox.mul\",\"size\":16,\"layoutSize\":19210,"
                             "\"short\":true,\"missingBytes\":19194,\"trailingBytes\":0,"
                             "\"wholeSets\":0,\"fontFile\":false,\"sets\":[",
                             0),
              0u)
        << json.out.substr(0, 200);
}

// n.mul is the picture's start, s.mul the short font, w.mul a whole one of empty glyphs, p.bmp
// a picture and o.mul an output; each file's name is in the warning as given.
struct WarningCase {
    const char* name;
    std::vector<std::string> args;
    std::string warning; // standard error
    const char* written; // the font file written, whose ten sets must then be whole
};

void PrintTo(const WarningCase& c, std::ostream* os) {
    *os << c.name;
}

const std::string NotAFont =
    "glyvern-cli: warning: n.mul is not a font file: it holds 16 bytes, but its ten sets need "
    "19210; ";
const std::string Short =
    "glyvern-cli: warning: s.mul holds 6630 bytes, but its ten sets need 6730; ";

const WarningCase WarningCases[] = {
    {"TransformOfNoFontFile",
     {"transform", "n.mul", "0", "bold", "--output", "o.mul"},
     NotAFont + "what is missing was read as empty glyphs, and o.mul has its ten sets complete.\n",
     "o.mul"},
    {"ImportInPlace",
     {"import", "s.mul", "0", "65", "p.bmp"},
     Short + "what is missing was read as empty glyphs, and s.mul has its ten sets complete.\n",
     "s.mul"},
    {"ExportReadsOnly",
     {"export", "s.mul", "9", "255", "a.bmp"},
     Short + "what is missing reads as empty glyphs.\n",
     nullptr},
    {"PaletteOfNoFontFile",
     {"palette", "n.mul", "0"},
     NotAFont + "what is missing reads as empty glyphs.\n",
     nullptr},
    {"CopyFromAShortSource",
     {"copy-set", "s.mul", "9", "w.mul", "9", "--output", "o.mul"},
     Short + "what is missing was read as empty glyphs, and o.mul has its ten sets complete.\n",
     "o.mul"},
    // Nothing changes, so nothing is written.
    {"CopyIntoAShortTarget",
     {"copy", "w.mul", "0", "65", "s.mul", "0"},
     Short + "what is missing reads as empty glyphs.\n",
     nullptr},
    {"CopyWithinOneShortFileWarnsOnce",
     {"copy-set", "s.mul", "0", "s.mul", "9", "--output", "o.mul"},
     Short + "what is missing was read as empty glyphs, and o.mul has its ten sets complete.\n",
     "o.mul"},
};

class NotWholeFontFile : public testing::TestWithParam<WarningCase> {};

TEST_P(NotWholeFontFile, IsReadAsTheEditorLoadsItWithAWarning) {
    const WarningCase& c = GetParam();
    TempDir dir;
    test::writeBytes(dir.file("n.mul"), pictureStart());
    test::writeBytes(dir.file("s.mul"), shortFont());
    test::writeBytes(dir.file("w.mul"), test::headsOnlyFontFile());
    test::writeBytes(dir.file("p.bmp"), test::bmp24(1, 1, {0xFF0000}));

    const test::ProgramResult r = runCli(c.args, dir.path());

    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out, "");
    EXPECT_EQ(r.err, c.warning);
    if (c.written) {
        TFontSets sets;
        EXPECT_TRUE(ReadFontFile(dir.file(c.written), sets).complete());
    } else {
        EXPECT_EQ(test::readBytes(dir.file("s.mul")), shortFont());
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, NotWholeFontFile, testing::ValuesIn(WarningCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace glyvern
