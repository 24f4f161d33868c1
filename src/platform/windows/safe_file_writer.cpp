// Safe saving with the wide Windows calls: a temporary file beside the target, FlushFileBuffers,
// then MoveFileExW with MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH, which replaces the
// target in one step or not at all.
#include "platform/safe_file_writer.h"

#include "platform/errors.h"
#include "platform/save_interrupt.h"
#include "platform/windows/handles.h"
#include "platform/windows/wide_text.h"

#include <random>
#include <windows.h>

namespace glyvern {

using windows::handleOf;
using windows::lastError;

namespace {

// Fixed and short, as on POSIX: legal wherever the target's name is.
std::string temporaryName(const std::string& folder) {
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 random{std::random_device{}()};
    std::string name = folder + "\\.glyvern-";
    for (int i = 0; i < 6; ++i)
        name += Letters[random() % (sizeof Letters - 1)];
    return name;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of("\\/");
    if (slash == std::string::npos)
        return ".";
    if (slash == 0 || (slash == 2 && path[1] == ':'))
        return path.substr(0, slash + 1);
    return path.substr(0, slash);
}

// The folder refuses a new file although the target itself may be written.
bool folderRefusesNewFiles(int error) {
    return error == ERROR_ACCESS_DENIED;
}

// Opens an existing target for writing without changing it, to learn before anything is
// written whether the save could replace it: read-only, held open by another program without
// sharing, or no file at all (a device).
void checkReplaceable(const std::string& path, const std::wstring& target, DWORD attributes) {
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0)
        throw FileCreateError(path, ERROR_ACCESS_DENIED);
    const HANDLE file = ::CreateFileW(target.c_str(), GENERIC_WRITE | DELETE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw FileCreateError(path, lastError());
    const bool disk = ::GetFileType(file) == FILE_TYPE_DISK;
    ::CloseHandle(file);
    if (!disk)
        throw FileCreateError::notRegular(path);
}

} // namespace

SafeFileWriter::SafeFileWriter(const std::string& path, Fallback fallback)
    : path_(path), target_(path) {
    if (path.empty() || path.back() == '/' || path.back() == '\\' || windows::isDeviceName(path))
        throw FileCreateError::notRegular(path);
    const std::wstring target = windows::systemPath(target_);
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        throw FileCreateError::notRegular(path);
    if (exists)
        checkReplaceable(path, target, attributes);

    try {
        createTemporary(folderOf(target_));
    } catch (const FileCreateError& e) {
        if (!exists || fallback != Fallback::InPlace || !folderRefusesNewFiles(e.systemError))
            throw;
        openInPlace();
        return;
    }
    // The new file takes the old one's attributes (hidden, archive ...), as a rename keeps a
    // POSIX file's permissions.
    if (exists)
        ::SetFileAttributesW(windows::systemPath(temp_).c_str(),
                             attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL));
}

void SafeFileWriter::createTemporary(const std::string& folder) {
    const SaveSignalsHeld held; // no interruption between creating the file and registering it
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = temporaryName(folder);
        // FILE_SHARE_DELETE: the interrupt handler may delete it while it is open.
        const HANDLE file =
            ::CreateFileW(windows::systemPath(name).c_str(), GENERIC_WRITE, FILE_SHARE_DELETE,
                          nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            const int error = lastError();
            if (error == ERROR_FILE_EXISTS)
                continue;
            throw FileCreateError(path_, error);
        }
        handle_ = reinterpret_cast<intptr_t>(file);
        temp_ = std::move(name);
        slot_ = registerTemporary(temp_.c_str());
        return;
    }
    throw FileCreateError(path_, ERROR_FILE_EXISTS);
}

void SafeFileWriter::openInPlace() {
    const HANDLE file =
        ::CreateFileW(windows::systemPath(target_).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw FileCreateError(path_, lastError());
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        ::CloseHandle(file);
        throw FileCreateError::notRegular(path_);
    }
    handle_ = reinterpret_cast<intptr_t>(file);
    inPlace_ = true;
}

void SafeFileWriter::closeQuietly() {
    if (handle_ != -1) {
        ::CloseHandle(handleOf(handle_));
        handle_ = -1;
    }
}

void SafeFileWriter::removeTemporary() {
    ::DeleteFileW(windows::systemPath(temp_).c_str());
}

int SafeFileWriter::closedFileError() {
    return ERROR_INVALID_HANDLE;
}

void SafeFileWriter::writeAll(const uint8_t* data, size_t size) {
    while (size > 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(size, 1u << 30));
        DWORD done = 0;
        if (!::WriteFile(handleOf(handle_), data, chunk, &done, nullptr))
            fail(lastError());
        if (done == 0)
            fail(ERROR_DISK_FULL);
        data += done;
        size -= done;
        written_ += done;
    }
}

// No gathering write for ordinary files on Windows (WriteFileGather wants whole pages of an
// unbuffered file): small blocks are gathered in the buffer, large ones written as they are.
void SafeFileWriter::writeAll(const WriteBlock* blocks, size_t count) {
    for (size_t b = 0; b < count; ++b)
        write(blocks[b].data, blocks[b].size);
}

void SafeFileWriter::flushAndClose() {
    // Written in place over a longer old file, the old tail must go.
    if (inPlace_) {
        LARGE_INTEGER end{};
        end.QuadPart = static_cast<LONGLONG>(written_);
        if (!::SetFilePointerEx(handleOf(handle_), end, nullptr, FILE_BEGIN) ||
            !::SetEndOfFile(handleOf(handle_)))
            fail(lastError());
    }
    if (!::FlushFileBuffers(handleOf(handle_)))
        fail(lastError());
    const HANDLE file = handleOf(handle_);
    handle_ = -1;
    if (!::CloseHandle(file))
        fail(lastError());
}

void SafeFileWriter::replaceTarget() {
    if (!::MoveFileExW(windows::systemPath(temp_).c_str(), windows::systemPath(target_).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        fail(lastError());
}

} // namespace glyvern
