// Reading files through Windows handles, with wide paths.
#include "platform/byte_source.h"

#include "platform/errors.h"
#include "platform/windows/handles.h"
#include "platform/windows/wide_text.h"

#include <algorithm>
#include <windows.h>

namespace glyvern {

using windows::handleOf;
using windows::lastError;

FileSource::FileSource(const std::string& path) : path_(path) {
    if (windows::isDeviceName(path))
        throw FileOpenError::notRegular(path);
    const std::wstring name = windows::systemPath(path);
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        throw FileOpenError::notRegular(path);
    // Others may go on reading, writing and renaming it while we read, as they may on POSIX.
    const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw FileOpenError(path, lastError());
    LARGE_INTEGER size{};
    if (::GetFileType(file) != FILE_TYPE_DISK || !::GetFileSizeEx(file, &size)) {
        ::CloseHandle(file);
        throw FileOpenError::notRegular(path); // a device such as NUL or COM1, or a pipe
    }
    handle_ = reinterpret_cast<intptr_t>(file);
    size_ = static_cast<uint64_t>(size.QuadPart);
    buffer_.resize(BufferSize);
}

FileSource::~FileSource() {
    if (handle_ != -1)
        ::CloseHandle(handleOf(handle_));
}

uint64_t FileSource::position() const {
    LARGE_INTEGER zero{}, here{};
    if (!::SetFilePointerEx(handleOf(handle_), zero, &here, FILE_CURRENT))
        throw FileReadError(path_, lastError());
    return static_cast<uint64_t>(here.QuadPart);
}

void FileSource::moveForward(uint64_t n) {
    LARGE_INTEGER distance{};
    distance.QuadPart = static_cast<LONGLONG>(n);
    if (!::SetFilePointerEx(handleOf(handle_), distance, nullptr, FILE_CURRENT))
        throw FileReadError(path_, lastError());
}

size_t FileSource::fill(void* dst, size_t n) {
    if (atEnd_)
        return 0;
    const DWORD wanted = static_cast<DWORD>(std::min<size_t>(n, 1u << 30));
    DWORD got = 0;
    if (!::ReadFile(handleOf(handle_), dst, wanted, &got, nullptr))
        throw FileReadError(path_, lastError());
    if (got == 0)
        atEnd_ = true;
    return got;
}

// Windows reads into one destination per call (ReadFileScatter wants whole pages of unbuffered
// files); the bytes after a direct read come with the next buffered one.
size_t FileSource::fillAndLookAhead(void* dst, size_t n) {
    return fill(dst, n);
}

} // namespace glyvern
