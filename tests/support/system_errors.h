#pragma once

#include "platform/errors.h"

#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#endif

namespace glyvern::test {

// The system's codes and reasons for the failures tests provoke, as the messages show them:
// errno values on POSIX systems, GetLastError() codes on Windows.
#ifdef _WIN32
constexpr int MissingFolderError = ERROR_PATH_NOT_FOUND; // a name in a folder that is not there
constexpr int DeviceError = ERROR_READ_FAULT;
inline std::string folderAsFileReason() {
    return "not a regular file";
}
#else
constexpr int MissingFolderError = ENOENT;
constexpr int DeviceError = EIO;
inline std::string folderAsFileReason() {
    return systemErrorText(EISDIR);
}
#endif

inline std::string missingFolderReason() {
    return systemErrorText(MissingFolderError);
}

} // namespace glyvern::test
