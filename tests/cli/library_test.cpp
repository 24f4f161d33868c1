// The pieces of glyvern-cli that have an oracle or a failure of their own to show.
#include "cli/cli.h"
#include "cli/staged_files.h"
#include "cli/windows_1252.h"
#include "platform/errors.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <iconv.h>

namespace glyvern {
namespace {

using test::TempDir;

// The C library's own table of the code page, or nothing where it has no character.
std::optional<char32_t> iconvWindows1252(uint8_t code) {
    const iconv_t cd = ::iconv_open("UTF-32LE", "CP1252");
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("iconv has no CP1252");
    char in[1] = {static_cast<char>(code)};
    unsigned char out[8] = {};
    char* inp = in;
    char* outp = reinterpret_cast<char*>(out);
    size_t inLeft = 1, outLeft = sizeof out;
    const size_t done = ::iconv(cd, &inp, &inLeft, &outp, &outLeft);
    ::iconv_close(cd);
    if (done == static_cast<size_t>(-1))
        return std::nullopt;
    return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

TEST(Windows1252, MatchesTheCLibrarysTableForEveryCode) {
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(cli::windows1252ToUnicode(static_cast<uint8_t>(code)),
                  iconvWindows1252(static_cast<uint8_t>(code)));
    }
}

TEST(Windows1252, LeavesExactlyFiveCodesUndefined) {
    std::vector<int> holes;
    for (int code = 0; code < 256; ++code)
        if (!cli::windows1252ToUnicode(static_cast<uint8_t>(code)))
            holes.push_back(code);
    EXPECT_EQ(holes, (std::vector<int>{0x81, 0x8D, 0x8F, 0x90, 0x9D}));
}

class ErrorBoxText : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(ErrorBoxText, AddsAFullStopOnlyAfterACharacterSortingAfterIt) {
    EXPECT_EQ(cli::errorBoxText(GetParam().first), GetParam().second);
}

const std::pair<std::string, std::string> BoxTexts[] = {
    {"Stream read error", "Stream read error."},
    {"Cannot open file a.bmp", "Cannot open file a.bmp."},
    {"ends in a dot.", "ends in a dot."},
    {"ends in a hyphen-", "ends in a hyphen-"},
    {"quoted 'x'", "quoted 'x'"},
    {"bang!", "bang!"},
    {"slash/", "slash/."},
    {"digit 0", "digit 0."},
    {"", ""},
    {"caf\xC3\xA9", "caf\xC3\xA9."},
};

INSTANTIATE_TEST_SUITE_P(Messages, ErrorBoxText, testing::ValuesIn(BoxTexts));

TEST(StagedFiles, ReplacesEveryTargetOnCommit) {
    TempDir dir;
    test::writeBytes(dir.file("a"), {9, 9, 9, 9});
    {
        cli::StagedFiles files;
        files.add(dir.file("a"), {1});
        files.add(dir.file("b"), {});
        EXPECT_EQ(test::readBytes(dir.file("a")), (std::vector<uint8_t>{9, 9, 9, 9}));
        EXPECT_FALSE(test::fileExists(dir.file("b")));
        files.commit();
    }
    EXPECT_EQ(test::readBytes(dir.file("a")), std::vector<uint8_t>{1});
    EXPECT_EQ(test::readBytes(dir.file("b")), std::vector<uint8_t>{});
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"a", "b"}));
}

TEST(StagedFiles, DroppedWithoutCommitLeavesNoTrace) {
    TempDir dir;
    test::writeBytes(dir.file("a"), {9});
    {
        cli::StagedFiles files;
        files.add(dir.file("a"), {1, 2});
        files.add(dir.file("b"), {3});
    }
    EXPECT_EQ(test::readBytes(dir.file("a")), std::vector<uint8_t>{9});
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"a"});
}

TEST(StagedFiles, AFailedWriteKeepsEveryTargetAsItWas) {
    // The second file does not fit the size limit; the first, already staged, is not renamed.
    TempDir dir;
    test::writeBytes(dir.file("a"), {9});
    const std::string result = test::runWithFileSizeLimit(1000, [&] {
        try {
            cli::StagedFiles files;
            files.add(dir.file("a"), std::vector<uint8_t>(10, 1));
            files.add(dir.file("b"), std::vector<uint8_t>(5000, 2));
            files.commit();
        } catch (const Error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    });
    EXPECT_EQ(result, "Cannot write file " + dir.file("b") + ": " + systemErrorText(EFBIG));
    EXPECT_EQ(test::readBytes(dir.file("a")), std::vector<uint8_t>{9});
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"a"});
}

} // namespace
} // namespace glyvern
