// Reading and saving on Windows: the cases POSIX systems do not have, each checked for its
// message, the old file's bytes and what is left in the folder.
#include "platform/byte_source.h"
#include "platform/errors.h"
#include "platform/safe_file_writer.h"
#include "platform/utf8_path.h"
#include "platform/windows/wide_text.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace glyvern {
namespace {

using test::TempDir;

// Old and New differ in length as well as content, so a partly overwritten file equals neither.
const std::vector<uint8_t> Old = {1, 2, 3};
const std::vector<uint8_t> New = {'n', 'e', 'w', '!'};

void save(const std::string& path, const std::vector<uint8_t>& bytes) {
    writeFileSafely(path, bytes.data(), bytes.size());
}

// The reason is taken from the system by error code, so the comparison holds in whatever language
// Windows gives its messages.
std::string createMessage(const std::string& path, DWORD error) {
    return "Cannot create file " + path + ": " + systemErrorText(static_cast<int>(error));
}

// A handle on a file as another program would hold it.
class HeldFile {
public:
    // share is what others may do while the handle is open: 0 makes their attempts to read, write
    // or delete fail. OPEN_EXISTING never creates the file, so it must be there first; a failed
    // open shows in held().
    HeldFile(const std::string& path, DWORD share) {
        handle_ = ::CreateFileW(windows::systemPath(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    ~HeldFile() {
        if (handle_ != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle_);
    }
    // A copy would close the same handle twice.
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    bool held() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

DWORD attributes(const std::string& path) {
    return ::GetFileAttributesW(windows::systemPath(path).c_str());
}

TEST(WindowsSave, AReadOnlyFileIsRefusedBeforeAnythingIsWritten) {
    TempDir dir;
    const std::string path = dir.file("Fonts.mul");
    test::writeBytes(path, Old);
    // Taken off again at the end of the test, because a read-only file can resist deletion when
    // the folder is cleaned up.
    ASSERT_TRUE(::SetFileAttributesW(windows::systemPath(path).c_str(), FILE_ATTRIBUTE_READONLY));
    try {
        save(path, New);
        ADD_FAILURE() << "saved over a read-only file";
    } catch (const FileCreateError& e) {
        // A FileCreateError, not a FileWriteError: the refusal has to come when the save starts.
        EXPECT_EQ(std::string(e.what()), createMessage(path, ERROR_ACCESS_DENIED));
    }
    EXPECT_EQ(test::readBytes(path), Old);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Fonts.mul"});
    ::SetFileAttributesW(windows::systemPath(path).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(WindowsSave, AFileHeldOpenWithoutSharingIsRefusedAndKept) {
    TempDir dir;
    const std::string path = dir.file("Fonts.mul");
    test::writeBytes(path, Old);
    {
        const HeldFile other(path, 0);
        ASSERT_TRUE(other.held());
        try {
            save(path, New);
            ADD_FAILURE() << "saved over a file held open without sharing";
        } catch (const FileCreateError& e) {
            EXPECT_EQ(std::string(e.what()), createMessage(path, ERROR_SHARING_VIOLATION));
        }
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"Fonts.mul"});
    }
    // Read only after the handle is closed, since with no sharing this read would be refused as
    // well.
    EXPECT_EQ(test::readBytes(path), Old);
    save(path, New); // once the other program lets go, the save goes through
    EXPECT_EQ(test::readBytes(path), New);
}

// The other program opens the file after the save began: the replacement fails at the end,
// which must still leave the old file and no temporary.
TEST(WindowsSave, AFileOpenedWhileSavingKeepsItsOldContent) {
    TempDir dir;
    const std::string path = dir.file("Fonts.mul");
    test::writeBytes(path, Old);
    SafeFileWriter writer(path);
    writer.write(New.data(), New.size());
    // Reading and writing are shared but deleting is not, and replacing a file needs delete access
    // to it. The same flags let readBytes below open the file while it is still held.
    const HeldFile other(path, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_TRUE(other.held());
    EXPECT_THROW(writer.commit(), FileWriteError);
    EXPECT_EQ(test::readBytes(path), Old);
    // The writer is still alive here, so the failed commit() itself must have removed the
    // temporary; the destructor has not run yet.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Fonts.mul"});
}

TEST(WindowsSave, AMissingFolderOrAFolderOrADeviceIsRefused) {
    TempDir dir;
    // A missing folder is reported with the system's reason, while a folder and a device get the
    // fixed text. NUL is named inside the temporary folder and must count as a device there too.
    const std::pair<std::string, std::string> cases[] = {
        {dir.file("missing/Fonts.mul"),
         createMessage(dir.file("missing/Fonts.mul"), ERROR_PATH_NOT_FOUND)},
        {dir.path(), "Cannot create file " + dir.path() + ": not a regular file"},
        {dir.file("NUL"), "Cannot create file " + dir.file("NUL") + ": not a regular file"},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        try {
            save(path, New);
            ADD_FAILURE() << "saved";
        } catch (const FileCreateError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
        // Also shows that the save did not create the missing folder.
        EXPECT_TRUE(dir.entries().empty());
    }
}

TEST(WindowsSave, ReplacingKeepsTheFilesAttributes) {
    TempDir dir;
    const std::string path = dir.file("Fonts.mul");
    test::writeBytes(path, Old);
    ASSERT_TRUE(::SetFileAttributesW(windows::systemPath(path).c_str(),
                                     FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    save(path, New);
    EXPECT_EQ(test::readBytes(path), New);
    // Only the hidden attribute is checked, because Windows commonly sets the archive one on new
    // files by itself, which would prove nothing about the old file's attributes being carried
    // over.
    EXPECT_NE(attributes(path) & FILE_ATTRIBUTE_HIDDEN, 0u);
}

// Names no ANSI code page spells whole: Greek, Cyrillic, Japanese and a character beyond the
// Basic Multilingual Plane, in the folder's name and the file's.
TEST(WindowsSave, UnicodeNamesAreSavedAndReadBack) {
    TempDir dir;
    const std::string folder = dir.file("Schriften Ωж日本");
    ASSERT_TRUE(std::filesystem::create_directory(pathFromUtf8(folder)));
    const std::string path = folder + "/Fonts 𝄞 ✓.mul";
    // The first save creates the file and the second replaces it, so both ways have to cope with
    // the name.
    save(path, Old);
    save(path, New);
    // Read back through readWholeFile, the test's own helper and FileSource, so that a reader that
    // mangled the name would fail to find the file.
    EXPECT_EQ(readWholeFile(path), New);
    EXPECT_EQ(test::readBytes(path), New);
    FileSource source(path);
    EXPECT_EQ(source.size(), New.size());
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Schriften Ωж日本"});
}

TEST(WindowsSave, PathsLongerThan260CharactersWork) {
    TempDir dir;
    std::string folder = dir.path();
    for (int level = 0; level < 3; ++level) {
        // Each level adds a slash and 100 letters, well within the limit for a single name. Three
        // levels and "/Fonts.mul" make 303 + 10 = 313 characters on top of the temporary folder's
        // path. Levels are made one at a time because create_directory does not create missing
        // parents.
        folder += "/" + std::string(100, static_cast<char>('a' + level));
        std::filesystem::create_directory(pathFromUtf8(folder));
    }
    const std::string path = folder + "/Fonts.mul";
    ASSERT_GT(path.size(), 300u);
    save(path, Old);
    save(path, New);
    EXPECT_EQ(readWholeFile(path), New);
}

TEST(WindowsRead, FoldersAndDevicesAreNoRegularFiles) {
    TempDir dir;
    // Opening must fail in the constructor, with the same reason for both, though Windows itself
    // can open NUL for reading.
    for (const std::string& path : {dir.path(), std::string("NUL")}) {
        try {
            FileSource source(path);
            ADD_FAILURE() << "opened " << path;
        } catch (const FileOpenError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot open file " + path + ": not a regular file");
        }
    }
}

TEST(WindowsErrors, SystemMessagesComeWithoutTheirLineEndAndFullStop) {
    const std::string text = systemErrorText(ERROR_ACCESS_DENIED);
    // An assertion that stops the test, since back() on an empty string is undefined.
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.back(), '.');
    EXPECT_NE(text.back(), '\n');
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // Two codes must give two texts, which rules out one general message for all errors.
    EXPECT_NE(text, systemErrorText(ERROR_SHARING_VIOLATION));
}

} // namespace
} // namespace glyvern
