#include "platform/byte_source.h"

#include "platform/errors.h"
#include "support/system_errors.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

namespace glyvern {
namespace {

TEST(FileSource, ReadsInAnyPieceSizesAcrossItsBuffer) {
    test::TempDir dir;
    std::mt19937 rng(4);
    std::vector<uint8_t> bytes(300000);
    for (auto& b : bytes)
        b = static_cast<uint8_t>(rng());
    test::writeBytes(dir.file("f"), bytes);

    FileSource source(dir.file("f"));
    EXPECT_EQ(source.size(), bytes.size());
    std::vector<uint8_t> back;
    const size_t pieces[] = {1, 3, 65535, 65536, 100000, 2};
    for (size_t i = 0;; ++i) {
        std::vector<uint8_t> piece(pieces[i % std::size(pieces)]);
        const size_t got = source.read(piece.data(), piece.size());
        back.insert(back.end(), piece.begin(), piece.begin() + static_cast<long>(got));
        if (got < piece.size())
            break;
    }
    EXPECT_EQ(back, bytes);
    uint8_t more = 0;
    EXPECT_EQ(source.read(&more, 1), 0u);
    EXPECT_EQ(readWholeFile(dir.file("f")), bytes);
}

// Skips inside the buffer, past it, and past the end, where it stops at the file's size.
TEST(FileSource, SkipsWithinAndBeyondItsBufferUpToTheEnd) {
    test::TempDir dir;
    std::vector<uint8_t> bytes(300000);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + i / 256);
    test::writeBytes(dir.file("f"), bytes);
    FileSource source(dir.file("f"));
    uint8_t head[10];
    ASSERT_EQ(source.read(head, sizeof head), sizeof head);
    uint8_t b = 0;
    EXPECT_EQ(source.skip(5), 5u);
    ASSERT_EQ(source.read(&b, 1), 1u);
    EXPECT_EQ(b, bytes[15]);
    EXPECT_EQ(source.skip(100000), 100000u);
    ASSERT_EQ(source.read(&b, 1), 1u);
    EXPECT_EQ(b, bytes[100016]);
    EXPECT_EQ(source.skip(uint64_t{1} << 40), bytes.size() - 100017);
    EXPECT_EQ(source.read(&b, 1), 0u);
}

// A reader of small heads each before a large block, as the font reader is: the large reads go
// straight to the destination and bring the next few bytes with them, which the reads and skips
// after them must find. Each step is a read (positive) or a skip (negative) of that many bytes;
// the file ends inside the last steps, once inside the bytes a large read brought along.
struct Steps {
    const char* name;
    size_t fileSize;
    std::vector<long> steps;
};

void PrintTo(const Steps& s, std::ostream* os) {
    *os << s.name;
}

class FileSourceSteps : public testing::TestWithParam<Steps> {};

TEST_P(FileSourceSteps, DeliverTheFilesBytesInOrder) {
    const Steps& c = GetParam();
    test::TempDir dir;
    std::vector<uint8_t> bytes(c.fileSize);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 13 + i / 251);
    test::writeBytes(dir.file("f"), bytes);
    FileSource source(dir.file("f"));
    size_t at = 0;
    for (size_t i = 0; i < c.steps.size(); ++i) {
        const size_t n = static_cast<size_t>(std::labs(c.steps[i]));
        const size_t expected = std::min(n, bytes.size() - at);
        if (c.steps[i] < 0) {
            EXPECT_EQ(source.skip(n), expected) << "step " << i;
        } else {
            std::vector<uint8_t> piece(n, 0xEE);
            ASSERT_EQ(source.read(piece.data(), n), expected) << "step " << i;
            piece.resize(expected);
            EXPECT_TRUE(std::equal(piece.begin(), piece.end(), bytes.begin() + at)) << "step " << i;
        }
        at += expected;
    }
    EXPECT_EQ(at, bytes.size());
}

INSTANTIATE_TEST_SUITE_P(
    Reads, FileSourceSteps,
    testing::Values(
        // Heads of 3 and blocks of the largest glyph, 130,050 bytes; the last block is cut.
        Steps{"HeadsAndLargeBlocks",
              4 * 130053 - 1000,
              {1, 3, 130050, 3, 130050, 3, 130050, 3, 130050, 3}},
        // Blocks just at and just under the size that goes straight to the destination.
        Steps{"AroundTheDirectSize", 70000, {3, 16384, 3, 16383, 1, 2, 16385, 5, 100000}},
        // The bytes a large read brought along, skipped wholly and in part.
        Steps{"SkipsAfterALargeRead", 200000, {20000, -2, 1, 20000, -10, 3, 20000, -100000, 50000}},
        // The file ends inside what the last large read would bring along.
        Steps{"EndsInsideTheBytesAfterALargeRead", 3 + 20000 + 2, {3, 20000, 3, 1}},
        Steps{"EndsWithALargeRead", 20000, {20000, 3, 20000}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MemorySource, DeliversWhatItHoldsThenNothing) {
    const uint8_t data[] = {1, 2, 3};
    MemorySource source(data, 3);
    uint8_t out[5] = {};
    EXPECT_EQ(source.read(out, 2), 2u);
    EXPECT_EQ(source.read(out, 5), 1u);
    EXPECT_EQ(out[0], 3);
    EXPECT_EQ(source.read(out, 1), 0u);
}

TEST(FileSource, MissingFileGivesTheOpenMessage) {
    EXPECT_THROW(
        {
            try {
                FileSource source("/no/such/file.bin");
            } catch (const FileOpenError& e) {
                EXPECT_STREQ(e.what(), "Cannot open file /no/such/file.bin");
                EXPECT_EQ(e.systemError, test::MissingFolderError);
                throw;
            }
        },
        FileOpenError);
}

} // namespace
} // namespace glyvern
