/*
 * Exercises SafeFileWriter on real files in temporary folders. Seeded noise goes in as plain
 * pieces or as lists of blocks, and after commit() the file is read back and compared. The other
 * tests leave out the commit, hit a size limit, give names that cannot be created or raise a
 * signal midway, and expect the old bytes to survive where there were some. Listing the folder
 * shows whether a temporary was left behind. writeFileSafely stands for the whole sequence where
 * the steps between do not matter.
 */
#include "platform/safe_file_writer.h"

#include "platform/errors.h"
#include "platform/save_interrupt.h"
#include "platform/utf8_path.h"
#include "support/child_process.h"
#include "support/system_errors.h"
#include "support/system_skips.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace glyvern {
namespace {

using test::TempDir;

// The same seed gives the same bytes on any platform, since the standard fixes the output of
// mt19937; a failure can therefore be repeated.
std::vector<uint8_t> noise(size_t size, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> bytes(size);
    for (auto& b : bytes)
        b = static_cast<uint8_t>(rng());
    return bytes;
}

// Writes in pieces of varied size, some smaller and some larger than the writer's buffer.
void writeInPieces(SafeFileWriter& writer, const std::vector<uint8_t>& bytes) {
    // The sizes are used in turn until the bytes run out, the last piece being cut to fit. For 9
    // MiB the first round takes 6 MiB + 3021 bytes, and in the second the 5 MiB piece is cut to 2
    // MiB - 6029.
    const size_t pieces[] = {1, 7, 3000, 1 << 20, 5 << 20, 13};
    size_t pos = 0;
    for (size_t i = 0; pos < bytes.size(); ++i) {
        const size_t n = std::min(pieces[i % std::size(pieces)], bytes.size() - pos);
        writer.write(bytes.data() + pos, n);
        pos += n;
    }
}

TEST(SafeFileWriter, ReplacesTheFileAndLeavesNoTemporary) {
    TempDir dir;
    const std::string path = dir.file("out.bin");
    test::writeBytes(path, {9, 9, 9});
    const std::vector<uint8_t> bytes = noise(9 << 20, 1);
    {
        // The inner scope destroys the writer before the checks, so the folder is listed after its
        // destructor has run too.
        SafeFileWriter writer(path);
        writeInPieces(writer, bytes);
        writer.commit();
    }
    EXPECT_EQ(test::readBytes(path), bytes);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.bin"});
}

// Blocks as a font file's are: thousands of them, more than one system call takes, empty ones
// among them, tiny heads and large pixel runs, with plain writes before and after that the
// writer holds in its buffer until the blocks go.
std::vector<WriteBlock> blocksOf(const std::vector<uint8_t>& bytes, uint32_t seed) {
    // The blocks only point into bytes, which must outlive them. Zero-sized blocks do not move at
    // forward, but later draws do, so the loop still ends.
    std::mt19937 rng(seed);
    const size_t sizes[] = {0, 1, 3, 7, 512};
    std::vector<WriteBlock> blocks;
    for (size_t at = 0; at < bytes.size();) {
        // Of the 512 values, 0 gives a 2 MiB block and the 16 values 1, 33, ... 481 give 130050
        // bytes. The other 495 draw again from the small sizes, which keeps the number of blocks
        // high.
        const uint32_t pick = rng() % 512;
        const size_t size = pick == 0        ? 2 << 20
                            : pick % 32 == 1 ? 130050
                                             : sizes[rng() % std::size(sizes)];
        const size_t n = std::min(size, bytes.size() - at);
        blocks.push_back({bytes.data() + at, n});
        at += n;
    }
    return blocks;
}

TEST(SafeFileWriter, BlocksAreWrittenInOrderBetweenPlainWrites) {
    TempDir dir;
    const std::string path = dir.file("out.bin");
    const std::vector<uint8_t> middle = noise(24 << 20, 6);
    const std::vector<WriteBlock> blocks = blocksOf(middle, 7);
    ASSERT_GT(blocks.size(), 1024u); // more than one system call takes
    {
        SafeFileWriter writer(path);
        writer.write("ab", 2);
        writer.write(blocks.data(), blocks.size());
        writer.write("c", 1);
        // Empty blocks, one with a null pointer and one without, must add nothing: "c" has to stay
        // the last byte.
        const WriteBlock none[] = {{nullptr, 0}, {"", 0}};
        writer.write(none, std::size(none));
        writer.commit();
    }
    std::vector<uint8_t> expected = {'a', 'b'};
    expected.insert(expected.end(), middle.begin(), middle.end());
    expected.push_back('c');
    EXPECT_EQ(test::readBytes(path), expected);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.bin"});
}

TEST(SafeFileWriter, WithoutCommitTheOldFileStaysAndTheTemporaryGoes) {
    TempDir dir;
    const std::string path = dir.file("out.bin");
    test::writeBytes(path, {1, 2, 3});
    {
        SafeFileWriter writer(path);
        // The scope ends with no commit(), so the destructor has to drop what was written.
        writer.write("abc", 3);
    }
    EXPECT_EQ(test::readBytes(path), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.bin"});
}

#ifndef _WIN32 // symbolic links need rights on Windows that users do not have
TEST(SafeFileWriter, SavingThroughALinkReplacesItsTarget) {
    TempDir dir;
    test::writeBytes(dir.file("real.bin"), {1});
    // The target is relative, so it is resolved from the link's own folder, not from the working
    // directory.
    ASSERT_EQ(::symlink("real.bin", dir.file("link.bin").c_str()), 0);
    writeFileSafely(dir.file("link.bin"), reinterpret_cast<const uint8_t*>("xy"), 2);
    EXPECT_EQ(test::readBytes(dir.file("real.bin")), (std::vector<uint8_t>{'x', 'y'}));
    // readlink adds no terminator; the zeroed array and the size less one make sure there is one
    // for the comparison below.
    char target[64] = {};
    ASSERT_GT(::readlink(dir.file("link.bin").c_str(), target, sizeof target - 1), 0);
    // The link must still be a link: a save that renamed over link.bin itself would have put a
    // regular file in its place.
    EXPECT_STREQ(target, "real.bin");
}
#endif

TEST(SafeFileWriter, DiskFullReportsTheFileAndReasonAndKeepsTheOldFile) {
    SKIP_ON_WINDOWS("a file-size limit stands in for the full disk");
    TempDir dir;
    const std::string path = dir.file("out.bin");
    const std::vector<uint8_t> old = noise(1000, 2);
    test::writeBytes(path, old);
    // The old file is written before the limit applies. Its 1000 bytes lie below 4096 and the 3
    // MiB of new data far above, so only the save can run into it. The result comes back as text,
    // to be compared outside the limited call.
    const std::string error = test::runWithFileSizeLimit(4096, [&] {
        try {
            const std::vector<uint8_t> bytes = noise(3 << 20, 3);
            writeFileSafely(path, bytes.data(), bytes.size());
            return std::string("saved");
        } catch (const FileWriteError& e) {
            return std::string(e.what());
        }
    });
    EXPECT_EQ(error, "Cannot write file " + path + ": File too large");
    EXPECT_EQ(test::readBytes(path), old);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.bin"});
}

// The limit falls inside a system call of many blocks: before its first, inside a large block,
// and one byte short of the end.
TEST(SafeFileWriter, BlocksCutShortByTheDiskKeepTheOldFile) {
    SKIP_ON_WINDOWS("a file-size limit stands in for the full disk");
    const std::vector<uint8_t> bytes = noise(8 << 20, 8);
    const std::vector<WriteBlock> blocks = blocksOf(bytes, 9);
    // All three limits are long because a braced list in a range-for needs a single type. The last
    // is 8388607 for 8388608 bytes, so everything but the final byte fits and a writer that
    // ignored a short last write would be caught.
    for (const long limit : {4096L, 3L << 20, static_cast<long>(bytes.size()) - 1}) {
        // A new folder for each limit, so that nothing left by one round can hide in the next.
        TempDir dir;
        const std::string path = dir.file("out.bin");
        const std::vector<uint8_t> old = noise(1000, 10);
        test::writeBytes(path, old);
        const std::string error = test::runWithFileSizeLimit(limit, [&] {
            try {
                SafeFileWriter writer(path);
                writer.write(blocks.data(), blocks.size());
                writer.commit();
                return std::string("saved");
            } catch (const FileWriteError& e) {
                return std::string(e.what());
            }
        });
        EXPECT_EQ(error, "Cannot write file " + path + ": File too large") << limit;
        EXPECT_EQ(test::readBytes(path), old) << limit;
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.bin"}) << limit;
    }
}

TEST(SafeFileWriter, UncreatableNamesGiveTheCreateMessage) {
    TempDir dir;
#ifdef _WIN32
    const std::string device = "NUL";
#else
    const std::string device = "/dev/null";
#endif
    const std::string missing = test::missingFolderReason();
    const std::string folder = test::folderAsFileReason();
    // The constructor alone has to refuse these names, before any write. The message repeats the
    // path as given, trailing slash included, and an empty path is expected to give the same
    // reason as a folder.
    const std::pair<std::string, std::string> cases[] = {
        {dir.file("missing/out.bin"), missing},
        {dir.path(), folder},
        {dir.path() + "/", folder},
        {"", folder},
        {device, "not a regular file"},
    };
    for (const auto& [path, reason] : cases) {
        try {
            SafeFileWriter writer(path);
            // ADD_FAILURE rather than FAIL, so the remaining cases still run.
            ADD_FAILURE() << "created " << path;
        } catch (const FileCreateError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot create file " + path + ": " + reason);
        }
    }
}

// The signal comes while two writers have bytes in their temporaries; the handler removes both
// and the process ends by the signal.
#ifndef _WIN32
TEST(SafeFileWriter, ASignalDuringASaveRemovesEveryTemporary) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        TempDir dir;
        const std::string path = dir.file("out.bin");
        test::writeBytes(path, {4, 5, 6});
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Installed in the child only, so the test process keeps its own signal handling.
            installSaveInterruptHandlers();
            SafeFileWriter first(path);
            SafeFileWriter second(dir.file("other.bin"));
            const std::vector<uint8_t> bytes = noise(3 << 20, 4);
            first.write(bytes.data(), bytes.size());
            second.write("x", 1);
            // One writer is in the middle of its data and the other is finished but not committed;
            // the handler must clean up after both. Death by a signal runs no destructors, so
            // neither the writers nor the child's copy of dir can do any removing.
            second.finish();
            ::raise(signal);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // The child must die by the signal itself. Had raise() returned, _exit(0) would give a
        // normal exit status and fail this check.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(test::readBytes(path), (std::vector<uint8_t>{4, 5, 6}));
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.bin"});
    }
}
#endif

TEST(SafeFileWriter, NamesUpToTheSystemsLimitCanBeSaved) {
    TempDir dir;
    // 255 is the usual limit for one name, so a temporary named by adding a suffix to the target's
    // name would no longer fit.
    for (const size_t length : {244, 250, 255}) {
        const std::string name(length, 'a');
        writeFileSafely(dir.file(name), reinterpret_cast<const uint8_t*>("ab"), 2);
        EXPECT_EQ(test::readBytes(dir.file(name)), (std::vector<uint8_t>{'a', 'b'}));
        // With the saved file removed the folder must be empty; anything still listed is a
        // leftover temporary.
        std::filesystem::remove(pathFromUtf8(dir.file(name)));
        EXPECT_TRUE(dir.entries().empty());
    }
}

} // namespace
} // namespace glyvern
