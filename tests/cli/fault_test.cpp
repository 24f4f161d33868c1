// glyvern-cli under faults of the system around it: signals during a save, a file-size limit,
// files and folders the user may not write, names that are no regular file, long names and
// dangling links. Each case runs the real tool in a child process and checks its status, its
// message, the old file's bytes and the folder's listing afterwards.
#include "cli_fixtures.h"
#include "support/bmp_fixtures.h"
#include "support/child_process.h"
#include "support/font_fixtures.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glyvern {
namespace {

using test::ChildOptions;
using test::ChildResult;
using test::TempDir;

ChildResult runTool(std::vector<std::string> args, const ChildOptions& options = {}) {
    args.insert(args.begin(), GLYVERN_CLI);
    return test::runProgram(args, options);
}

void setMode(const std::string& path, mode_t mode) {
    ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
}

// The folder a case works in: f.mul (the font), A.bmp (a picture) and whatever the case adds.
struct Scene {
    explicit Scene(const std::string& base) : dir(base) {}
    TempDir dir;
    std::vector<std::string> args; // after the program's name; "@" stands for dir's path
    ChildOptions options;
    std::string watched; // the file whose bytes must stay as they were, or must become new
};

struct FaultCase {
    const char* name;
    bool nonRoot; // run as a user without root's rights
    std::function<void(Scene&)> prepare;
    int status;
    std::string message; // standard error after "glyvern-cli: "; "@" stands for dir's path
    enum { OldBytes, NewBytes, AnyBytes } watched;
    std::vector<std::string> listing; // the folder afterwards
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

void importInPlace(Scene& s) {
    s.args = {"import", "@/f.mul", "0", "65", "@/A.bmp"};
    s.watched = "f.mul";
}

const std::string LongName = std::string(246, 'n') + ".mul";    // 250 bytes
const std::string LongestName = std::string(251, 'n') + ".mul"; // 255, the limit

const FaultCase FaultCases[] = {
    {"FileSizeLimit",
     false,
     [](Scene& s) {
         importInPlace(s);
         s.options.fileSizeLimit = 100000;
     },
     1,
     "Cannot write file @/f.mul: File too large.",
     FaultCase::OldBytes,
     {"A.bmp", "f.mul"}},
    {"ReadOnlyFile",
     true,
     [](Scene& s) {
         importInPlace(s);
         setMode(s.dir.file("f.mul"), 0444);
     },
     1,
     "Cannot create file @/f.mul: Permission denied.",
     FaultCase::OldBytes,
     {"A.bmp", "f.mul"}},
    {"WritableFileInAReadOnlyFolder",
     true,
     [](Scene& s) {
         importInPlace(s);
         setMode(s.dir.path(), 0555);
     },
     0,
     "",
     FaultCase::NewBytes,
     {"A.bmp", "f.mul"}},
    {"WritableFileInAReadOnlyFolderOverTheSizeLimit",
     true,
     [](Scene& s) {
         importInPlace(s);
         setMode(s.dir.path(), 0555);
         s.options.fileSizeLimit = 100000;
     },
     1,
     "Cannot write file @/f.mul: File too large; the file may now be incomplete.",
     FaultCase::AnyBytes,
     {"A.bmp", "f.mul"}},
    {"NewFileInAReadOnlyFolder",
     true,
     [](Scene& s) {
         s.args = {"import", "@/f.mul", "0", "65", "@/A.bmp", "--output", "@/new.mul"};
         s.watched = "f.mul";
         setMode(s.dir.path(), 0555);
     },
     1,
     "Cannot create file @/new.mul: Permission denied.",
     FaultCase::OldBytes,
     {"A.bmp", "f.mul"}},
    {"FifoAsFontFile",
     false,
     [](Scene& s) {
         ASSERT_EQ(::mkfifo(s.dir.file("p.mul").c_str(), 0644), 0);
         s.args = {"info", "@/p.mul"};
         s.watched = "f.mul";
     },
     1,
     "Cannot open file @/p.mul: not a regular file.",
     FaultCase::OldBytes,
     {"A.bmp", "f.mul", "p.mul"}},
    {"FifoAsPicture",
     false,
     [](Scene& s) {
         ASSERT_EQ(::mkfifo(s.dir.file("p.bmp").c_str(), 0644), 0);
         s.args = {"import", "@/f.mul", "0", "65", "@/p.bmp"};
         s.watched = "f.mul";
     },
     1,
     "Cannot open file @/p.bmp: not a regular file.",
     FaultCase::OldBytes,
     {"A.bmp", "f.mul", "p.bmp"}},
    {"FifoAsOutput",
     false,
     [](Scene& s) {
         ASSERT_EQ(::mkfifo(s.dir.file("p.mul").c_str(), 0644), 0);
         s.args = {"import", "@/f.mul", "0", "65", "@/A.bmp", "--output", "@/p.mul"};
         s.watched = "f.mul";
     },
     1,
     "Cannot create file @/p.mul: not a regular file.",
     FaultCase::OldBytes,
     {"A.bmp", "f.mul", "p.mul"}},
    {"DeviceAsFontFile",
     false,
     [](Scene& s) {
         s.args = {"info", "/dev/zero"};
         s.watched = "f.mul";
     },
     1,
     "Cannot open file /dev/zero: not a regular file.",
     FaultCase::OldBytes,
     {"A.bmp", "f.mul"}},
    {"DeviceAsOutput",
     false,
     [](Scene& s) {
         s.args = {"import", "@/f.mul", "0", "65", "@/A.bmp", "--output", "/dev/null"};
         s.watched = "f.mul";
     },
     1,
     "Cannot create file /dev/null: not a regular file.",
     FaultCase::OldBytes,
     {"A.bmp", "f.mul"}},
    {"FolderAsFontFile",
     false,
     [](Scene& s) {
         s.args = {"export", "@", "0", "65", "@/out.bmp"};
         s.watched = "f.mul";
     },
     1,
     "Cannot open file @: not a regular file.",
     FaultCase::OldBytes,
     {"A.bmp", "f.mul"}},
    {"FolderAsOutput",
     false,
     [](Scene& s) {
         s.args = {"import", "@/f.mul", "0", "65", "@/A.bmp", "--output", "@"};
         s.watched = "f.mul";
     },
     1,
     "Cannot create file @: Is a directory.",
     FaultCase::OldBytes,
     {"A.bmp", "f.mul"}},
    {"NameOf250Bytes",
     false,
     [](Scene& s) {
         test::writeBytes(s.dir.file(LongName), {1, 2, 3});
         s.args = {"import", "@/f.mul", "0", "65", "@/A.bmp", "--output", "@/" + LongName};
         s.watched = LongName;
     },
     0,
     "",
     FaultCase::NewBytes,
     {"A.bmp", "f.mul", LongName}},
    {"NameOf255Bytes",
     false,
     [](Scene& s) {
         s.args = {"import", "@/f.mul", "0", "65", "@/A.bmp", "--output", "@/" + LongestName};
         s.watched = LongestName;
     },
     0,
     "",
     FaultCase::NewBytes,
     {"A.bmp", "f.mul", LongestName}},
    {"DanglingLinkAsFontFile",
     false,
     [](Scene& s) {
         ASSERT_EQ(::symlink("gone.mul", s.dir.file("link.mul").c_str()), 0);
         s.args = {"info", "@/link.mul"};
         s.watched = "f.mul";
     },
     1,
     "Cannot open file @/link.mul: " + test::missingFileReason() + ".",
     FaultCase::OldBytes,
     {"A.bmp", "f.mul", "link.mul"}},
    // Saving through a link writes the file it names, which a dangling link makes anew.
    {"DanglingLinkAsOutput",
     false,
     [](Scene& s) {
         ASSERT_EQ(::symlink("gone.mul", s.dir.file("link.mul").c_str()), 0);
         s.args = {"import", "@/f.mul", "0", "65", "@/A.bmp", "--output", "@/link.mul"};
         s.watched = "gone.mul";
     },
     0,
     "",
     FaultCase::NewBytes,
     {"A.bmp", "f.mul", "gone.mul", "link.mul"}},
};

class Fault : public testing::TestWithParam<FaultCase> {};

TEST_P(Fault, KeepsTheOldFileAndLeavesNothingBehind) {
    const FaultCase& c = GetParam();
    if (c.nonRoot && !test::nonRootUnavailable().empty())
        GTEST_SKIP() << test::nonRootUnavailable();
    Scene s(c.nonRoot ? test::folderForNonRoot() : std::filesystem::temp_directory_path().string());
    test::writeBytes(s.dir.file("f.mul"), test::faultFontBytes());
    test::writeBytes(s.dir.file("A.bmp"), test::faultPictureBytes());
    if (c.nonRoot) {
        // The child must reach the folder and own the files, as their user would.
        setMode(s.dir.path(), 0755);
        for (const std::string& name : {std::string(), std::string("/f.mul")})
            test::giveToNonRoot(s.dir.path() + name);
        s.options.asNonRoot = true;
    }
    c.prepare(s);
    const std::vector<uint8_t> old = test::fileExists(s.dir.file(s.watched))
                                         ? test::readBytes(s.dir.file(s.watched))
                                         : std::vector<uint8_t>{};
    std::vector<std::string> args;
    for (const std::string& a : s.args)
        args.push_back(test::expandFolder(a, s.dir.path()));

    const ChildResult r = runTool(args, s.options);
    setMode(s.dir.path(), 0700); // so that the folder can be listed and removed

    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.err, c.message.empty()
                         ? ""
                         : "glyvern-cli: " + test::expandFolder(c.message, s.dir.path()) + "\n");
    if (c.watched == FaultCase::OldBytes) {
        EXPECT_EQ(test::readBytes(s.dir.file(s.watched)), old);
    } else if (c.watched == FaultCase::NewBytes) {
        EXPECT_EQ(test::readBytes(s.dir.file(s.watched)), test::faultImportedBytes());
    }
    EXPECT_EQ(s.dir.entries(), c.listing);
}

INSTANTIATE_TEST_SUITE_P(Cases, Fault, testing::ValuesIn(FaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Waits until a hidden temporary file appears in the watched folder; false after 20 s.
bool awaitTemporary(int inotify) {
    alignas(inotify_event) char events[4096];
    for (;;) {
        pollfd p{inotify, POLLIN, 0};
        if (::poll(&p, 1, 20000) <= 0)
            return false;
        const ssize_t got = ::read(inotify, events, sizeof events);
        for (ssize_t at = 0; at < got;) {
            const auto* e = reinterpret_cast<const inotify_event*>(events + at);
            if (e->len > 0 && e->name[0] == '.')
                return true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
    }
}

class SignalDuringSave : public testing::TestWithParam<int> {};

// A font of 29 MB (one set of 224 glyphs of 255 × 255): its save takes long enough for the
// signal, sent the moment the temporary file appears, to land while it is being written.
TEST_P(SignalDuringSave, RemovesTheTemporaryAndEndsAsTheSignalWould) {
    const int signal = GetParam();
    TempDir dir;
    test::FontFileBuilder font;
    std::mt19937 rng(5);
    font.header(1);
    for (int i = 0; i < CharacterCount; ++i)
        font.glyph(255, 255, 0, test::randomPixels(rng, 255 * 255));
    test::writeBytes(dir.file("f.mul"), font.bytes());
    test::writeBytes(dir.file("A.bmp"), test::faultPictureBytes());
    const std::vector<uint8_t> old = test::headsOnlyFontFile();

    // Should the save ever finish before the signal arrives, the case is tried again.
    bool interrupted = false;
    for (int attempt = 0; attempt < 3 && !interrupted; ++attempt) {
        test::writeBytes(dir.file("x.mul"), old);
        const int inotify = ::inotify_init1(IN_CLOEXEC);
        ASSERT_GE(inotify, 0);
        ASSERT_GE(::inotify_add_watch(inotify, dir.path().c_str(), IN_CREATE), 0);
        test::ChildProgram tool({GLYVERN_CLI, "import", dir.file("f.mul"), "0", "65",
                                 dir.file("A.bmp"), "--output", dir.file("x.mul")});
        const bool seen = awaitTemporary(inotify);
        ::kill(tool.pid(), signal);
        const ChildResult r = tool.wait();
        ::close(inotify);
        ASSERT_TRUE(seen) << "no temporary file appeared: " << r.err;
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{"A.bmp", "f.mul", "x.mul"}));
        if (r.status == 0)
            continue; // renamed before the signal came
        interrupted = true;
        EXPECT_EQ(r.signal, signal) << r.status << " " << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(test::readBytes(dir.file("x.mul")), old);
    }
    EXPECT_TRUE(interrupted) << "every save finished before its signal";
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalDuringSave, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

} // namespace
} // namespace glyvern
