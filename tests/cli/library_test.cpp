// The pieces of glyvern-cli that have an oracle or a failure of their own to show.
#include "cli/cli.h"
#include "cli/staged_files.h"
#include "platform/errors.h"
#include "support/child_process.h"
#include "support/system_skips.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace glyvern {
namespace {

using test::TempDir;

// Checks that a group of files is replaced together or not at all. add() takes the new bytes of a
// target but leaves the target untouched, commit() puts them all in place, and destruction without
// commit() drops them. Each test therefore compares both the contents and the folder's entries, so
// that a leftover temporary file shows too.
TEST(StagedFiles, ReplacesEveryTargetOnCommit) {
    TempDir dir;
    test::writeBytes(dir.file("a"), {9, 9, 9, 9});
    {
        // The inner scope destroys the object before the final checks, so they see the folder
        // after its cleanup.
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
        // Target b never existed, so dropping the files must not leave even an empty one.
        files.add(dir.file("b"), {3});
    }
    EXPECT_EQ(test::readBytes(dir.file("a")), std::vector<uint8_t>{9});
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"a"});
}

TEST(StagedFiles, AFailedWriteKeepsEveryTargetAsItWas) {
    SKIP_ON_WINDOWS("a file-size limit stands in for the full disk");
    // The second file does not fit the size limit; the first, already staged, is not renamed.
    TempDir dir;
    test::writeBytes(dir.file("a"), {9});
    // The limit of 1000 lies between the two sizes, 10 and 5000, so only b fails. The exception is
    // turned into a string because that is what the callback returns.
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
    // The message must name the target b and not a temporary file.
    EXPECT_EQ(result, "Cannot write file " + dir.file("b") + ": " + systemErrorText(EFBIG));
    EXPECT_EQ(test::readBytes(dir.file("a")), std::vector<uint8_t>{9});
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"a"});
}

} // namespace
} // namespace glyvern
