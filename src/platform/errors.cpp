#include "platform/errors.h"

namespace glyvern {

std::string withFullStop(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

namespace {
constexpr const char* NotRegular = "not a regular file";

std::string withReason(std::string message, int systemError) {
    if (systemError != 0)
        message += ": " + systemErrorText(systemError);
    return message;
}
} // namespace

FileOpenError::FileOpenError(const std::string& path, int systemError)
    : Error("Cannot open file " + path), path(path), systemError(systemError) {}

FileOpenError::FileOpenError(const std::string& path, const std::string& message)
    : Error(message), path(path), systemError(0) {}

FileOpenError FileOpenError::notRegular(const std::string& path) {
    return FileOpenError(path, "Cannot open file " + path + ": " + NotRegular);
}

FileCreateError::FileCreateError(const std::string& path, int systemError)
    : Error(withReason("Cannot create file " + path, systemError)), path(path),
      systemError(systemError) {}

FileCreateError::FileCreateError(const std::string& path, const std::string& message)
    : Error(message), path(path), systemError(0) {}

FileCreateError FileCreateError::notRegular(const std::string& path) {
    return FileCreateError(path, "Cannot create file " + path + ": " + NotRegular);
}

FileReadError::FileReadError(const std::string& path, int systemError)
    : Error("Cannot read file " + path + ": " + systemErrorText(systemError)), path(path),
      systemError(systemError) {}

FileWriteError::FileWriteError(const std::string& path, int systemError)
    : FileWriteError(path, systemError,
                     "Cannot write file " + path + ": " + systemErrorText(systemError)) {}

FileWriteError::FileWriteError(const std::string& path, int systemError, const std::string& message)
    : Error(message), path(path), systemError(systemError) {}

FileIncompleteError::FileIncompleteError(const std::string& path, int systemError)
    : FileWriteError(path, systemError,
                     "Cannot write file " + path + ": " + systemErrorText(systemError) +
                         "; the file may now be incomplete") {}

StreamReadError::StreamReadError() : Error("Stream read error") {}

InvalidGraphicError::InvalidGraphicError() : Error("Bitmap image is not valid") {}

InvalidPngError::InvalidPngError(const std::string& reason)
    : Error("PNG image is not valid: " + reason) {}

} // namespace glyvern
