#include "platform/byte_source.h"

#include "platform/errors.h"
#include "support/system_errors.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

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
