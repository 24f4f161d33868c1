#include "platform/errors.h"

#include <cstring>

namespace glyvern {

std::string systemErrorText(int systemError) {
    return std::strerror(systemError);
}

std::string withFullStop(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

FileOpenError::FileOpenError(const std::string& path, int systemError)
    : Error("Cannot open file " + path), path(path), systemError(systemError) {}

FileCreateError::FileCreateError(const std::string& path, int systemError)
    : Error("Cannot create file " + path), path(path), systemError(systemError) {}

FileReadError::FileReadError(const std::string& path, int systemError)
    : Error("Cannot read file " + path + ": " + systemErrorText(systemError)), path(path),
      systemError(systemError) {}

FileWriteError::FileWriteError(const std::string& path, int systemError)
    : Error("Cannot write file " + path + ": " + systemErrorText(systemError)), path(path),
      systemError(systemError) {}

StreamReadError::StreamReadError() : Error("Stream read error") {}

InvalidGraphicError::InvalidGraphicError() : Error("Bitmap image is not valid") {}

} // namespace glyvern
