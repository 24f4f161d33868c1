#include "platform/byte_source.h"

#include "platform/errors.h"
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
                EXPECT_EQ(e.systemError, ENOENT);
                throw;
            }
        },
        FileOpenError);
}

} // namespace
} // namespace glyvern
