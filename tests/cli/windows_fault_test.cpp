// glyvern-cli under the faults a Windows system puts around a save: a read-only file, a file
// another program holds open without sharing, a missing folder, a folder or a device as the
// output, paths beyond 260 characters and names no ANSI code page can spell. Each case runs the
// real tool and checks its status, its message, the watched file's bytes and the folder after.
#include "cli_fixtures.h"
#include "platform/errors.h"
#include "platform/utf8_path.h"
#include "platform/windows/wide_text.h"
#include "run_program.h"
#include "support/bmp_fixtures.h"
#include "support/font_fixtures.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <windows.h>

namespace glyvern {
namespace {

using test::TempDir;

// For the direct calls to the W functions below, which take UTF-16 names; their narrow
// counterparts would read the UTF-8 bytes in the ANSI code page.
std::wstring wide(const std::string& path) {
    return windows::systemPath(path);
}

// The folder a case works in: f.mul (the font), A.bmp (a picture) and whatever the case adds.
struct Scene {
    TempDir dir;
    std::vector<std::string> args;    // after the program's name; "@" stands for dir's path
    std::string watched;              // relative to dir
    std::function<void(Scene&)> hold; // takes what another program holds during the run
    // Declared last, so it is destroyed first and the handle is closed before dir goes, even if
    // the test ends early.
    std::shared_ptr<void> held;
};

struct WindowsFault {
    const char* name;
    std::function<void(Scene&)> prepare;
    int status;
    // A function, so that the system's text is looked up when the case runs and not while the
    // globals are being initialised.
    std::function<std::string()> message; // after "glyvern-cli: "; "@" stands for dir's path
    // OldBytes also covers a file that was absent before the run: it must then still be absent.
    enum { OldBytes, NewBytes } watched;
    // The top level of dir only, in the order entries() gives.
    std::vector<std::string> listing;
};

void PrintTo(const WindowsFault& c, std::ostream* os) {
    *os << c.name;
}

// Takes the reason from the system instead of spelling it out, so the case does not depend on the
// language Windows runs in. The captures are copies, as the function is called long after this
// returns.
std::function<std::string()> systemReason(const std::string& start, DWORD error) {
    return [=] { return start + systemErrorText(static_cast<int>(error)) + "."; };
}

// For messages with no system reason in them; "" stands for a run that must print nothing on
// standard error.
std::function<std::string()> text(const std::string& message) {
    return [=] { return message; };
}

void importTo(Scene& s, const std::string& output) {
    s.args = {"import", "@/f.mul", "0", "65", "@/A.bmp", "--output", "@/" + output};
    s.watched = output;
}

// 302 characters before the temporary folder's path is even added, so the limit is passed wherever
// that folder is, while each single name stays below the 255 a file system allows.
const std::string Deep =
    std::string(100, 'a') + "/" + std::string(100, 'b') + "/" + std::string(100, 'c');

const WindowsFault Faults[] = {
    {"ReadOnlyFile",
     [](Scene& s) {
         // Without --output the import writes back to f.mul, so the read-only file is both the
         // source and the target.
         s.args = {"import", "@/f.mul", "0", "65", "@/A.bmp"};
         s.watched = "f.mul";
         ::SetFileAttributesW(wide(s.dir.file("f.mul")).c_str(), FILE_ATTRIBUTE_READONLY);
     },
     1,
     systemReason("Cannot create file @/f.mul: ", ERROR_ACCESS_DENIED),
     WindowsFault::OldBytes,
     {"A.bmp", "f.mul"}},
    {"FileHeldOpenWithoutSharing",
     [](Scene& s) {
         test::writeBytes(s.dir.file("x.mul"), {1, 2, 3});
         importTo(s, "x.mul");
         // Kept apart from prepare because the test reads the old bytes of x.mul in between, and
         // the share mode of 0 would make that read fail too.
         s.hold = [](Scene& s) {
             const HANDLE h = ::CreateFileW(wide(s.dir.file("x.mul")).c_str(), GENERIC_READ, 0,
                                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
             // This leaves only the lambda, not the test, but it keeps an invalid handle from
             // being given to CloseHandle.
             ASSERT_NE(h, INVALID_HANDLE_VALUE);
             s.held = std::shared_ptr<void>(h, ::CloseHandle);
         };
     },
     1,
     systemReason("Cannot create file @/x.mul: ", ERROR_SHARING_VIOLATION),
     WindowsFault::OldBytes,
     {"A.bmp", "f.mul", "x.mul"}},
    {"MissingFolder",
     [](Scene& s) { importTo(s, "missing/x.mul"); },
     1,
     systemReason("Cannot create file @/missing/x.mul: ", ERROR_PATH_NOT_FOUND),
     WindowsFault::OldBytes,
     {"A.bmp", "f.mul"}},
    {"FolderAsOutput",
     [](Scene& s) {
         s.args = {"import", "@/f.mul", "0", "65", "@/A.bmp", "--output", "@"};
         s.watched = "f.mul";
     },
     1,
     text("Cannot create file @: not a regular file."),
     WindowsFault::OldBytes,
     {"A.bmp", "f.mul"}},
    {"DeviceAsOutput",
     [](Scene& s) {
         importTo(s, "NUL");
         // Must follow importTo, which has just set watched to NUL; the test would otherwise read
         // the device as a file.
         s.watched = "f.mul";
     },
     1,
     text("Cannot create file @/NUL: not a regular file."),
     WindowsFault::OldBytes,
     {"A.bmp", "f.mul"}},
    {"PathOver260Characters",
     [](Scene& s) {
         // The folders are made here because the import makes none, as MissingFolder shows.
         std::filesystem::create_directories(pathFromUtf8(s.dir.file(Deep)));
         importTo(s, Deep + "/x.mul");
     },
     0,
     text(""),
     WindowsFault::NewBytes,
     {"A.bmp", std::string(100, 'a'), "f.mul"}},
    {"NamesOutsideTheCodePage",
     [](Scene& s) {
         std::filesystem::rename(pathFromUtf8(s.dir.file("f.mul")),
                                 pathFromUtf8(s.dir.file("Schrift Ωж日本.mul")));
         // The clef lies beyond U+FFFF and takes two UTF-16 units, so this name also tests
         // surrogate pairs.
         std::filesystem::rename(pathFromUtf8(s.dir.file("A.bmp")),
                                 pathFromUtf8(s.dir.file("Buchstabe 𝄞.bmp")));
         s.args = {"import",   "@/Schrift Ωж日本.mul", "0", "65", "@/Buchstabe 𝄞.bmp",
                   "--output", "@/Ausgabe ✓.mul"};
         s.watched = "Ausgabe ✓.mul";
     },
     0,
     text(""),
     WindowsFault::NewBytes,
     {"Ausgabe ✓.mul", "Buchstabe 𝄞.bmp", "Schrift Ωж日本.mul"}},
};

class WindowsFaults : public testing::TestWithParam<WindowsFault> {};

TEST_P(WindowsFaults, KeepTheOldFileAndLeaveNothingBehind) {
    const WindowsFault& c = GetParam();
    Scene s;
    test::writeBytes(s.dir.file("f.mul"), test::faultFontBytes());
    test::writeBytes(s.dir.file("A.bmp"), test::faultPictureBytes());
    // Runs after both files are written, since a case may rename them or change their attributes.
    c.prepare(s);
    const std::string watched = s.dir.file(s.watched);
    const bool existed = test::fileExists(watched);
    const std::vector<uint8_t> old = existed ? test::readBytes(watched) : std::vector<uint8_t>{};
    if (s.hold)
        s.hold(s);
    std::vector<std::string> args;
    for (const std::string& a : s.args)
        args.push_back(test::expandFolder(a, s.dir.path()));

    const test::ProgramResult r = test::runCli(args);
    // Both restores come before the checks: the handle would block reading x.mul back, and a
    // read-only file could not be deleted with the folder. Where f.mul has been renamed the second
    // call fails, harmlessly.
    s.held.reset();
    ::SetFileAttributesW(wide(s.dir.file("f.mul")).c_str(), FILE_ATTRIBUTE_NORMAL);

    EXPECT_EQ(r.status, c.status) << r.err;
    const std::string message = c.message();
    EXPECT_EQ(r.err, message.empty()
                         ? ""
                         : "glyvern-cli: " + test::expandFolder(message, s.dir.path()) + "\n");
    if (c.watched == WindowsFault::NewBytes)
        EXPECT_EQ(test::readBytes(watched), test::faultImportedBytes());
    else if (existed)
        EXPECT_EQ(test::readBytes(watched), old);
    else
        EXPECT_FALSE(test::fileExists(watched));
    // Catches a temporary file left beside the output, which the bytes alone would not show.
    EXPECT_EQ(s.dir.entries(), c.listing);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowsFaults, testing::ValuesIn(Faults),
                         [](const auto& info) { return std::string(info.param.name); });

// What the tool prints names the files as they are spelled, in UTF-8.
TEST(WindowsNames, TheToolsOutputSpellsUnicodeNamesWhole) {
    TempDir dir;
    const std::string path = dir.file("Schrift Ωж日本.mul");
    test::writeBytes(path, test::faultFontBytes());
    const test::ProgramResult r = test::runCli({"new", dir.file("Neu 𝄞.mul")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Neu 𝄞.mul"), std::string::npos) << r.out;
    // A failure has to spell the name whole as well, and here all of standard error is compared.
    const test::ProgramResult missing = test::runCli({"info", dir.file("Fehlt ж.mul")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, test::failureText("Cannot open file " + dir.file("Fehlt ж.mul") + ": " +
                                             test::missingFileReason()));
}

} // namespace
} // namespace glyvern
