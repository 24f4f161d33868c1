#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/message.h"

namespace glyvern {

// What an error for the user carries besides its English what(): its message, which the editor
// translates. Errors with another standard base (std::invalid_argument) carry one too.
class CarriesMessage {
public:
    const Message& message() const noexcept { return *message_; }

protected:
    explicit CarriesMessage(Message message);
    virtual ~CarriesMessage() = default;

private:
    std::shared_ptr<const Message> message_; // shared: copying an exception must not throw
};

// Every failure the platform layer reports. The message is what the user sees in the
// error box, so each derived type fixes its wording. what() is the message in English.
class Error : public std::runtime_error, public CarriesMessage {
public:
    explicit Error(Message message);
    // A text that is final as it is, such as one the editor has already translated.
    explicit Error(const std::string& text);
    explicit Error(const char* text);
};

// A file that cannot be opened for reading: "Cannot open file <path>", or, for a name that is
// there but is no regular file (a folder, a FIFO, a device), "Cannot open file <path>: not a
// regular file".
class FileOpenError : public Error {
public:
    explicit FileOpenError(const std::string& path, int systemError = 0);
    std::string path;
    int systemError; // the failed call's errno (GetLastError() on Windows), 0 when not from it

    static FileOpenError notRegular(const std::string& path);

private:
    FileOpenError(const std::string& path, Message message);
};

// A file that cannot be created or replaced: "Cannot create file <path>: <reason>", the reason
// being the system's, or "not a regular file" for a FIFO or a device. Nothing was written.
class FileCreateError : public Error {
public:
    explicit FileCreateError(const std::string& path, int systemError = 0);
    std::string path;
    int systemError;

    static FileCreateError notRegular(const std::string& path);

private:
    FileCreateError(const std::string& path, Message message);
};

// A read that the system failed (not the end of the file):
// "Cannot read file <path>: <reason>".
class FileReadError : public Error {
public:
    FileReadError(const std::string& path, int systemError);
    std::string path;
    int systemError;
};

// A write, flush, close or rename that the system failed while saving:
// "Cannot write file <path>: <reason>". The old file is untouched when this is thrown.
class FileWriteError : public Error {
public:
    FileWriteError(const std::string& path, int systemError);
    std::string path;
    int systemError;

protected:
    FileWriteError(const std::string& path, int systemError, Message message);
};

// A write into the file itself (the fallback when its folder cannot take a temporary file)
// that failed part-way: "Cannot write file <path>: <reason>; the file may now be incomplete".
class FileIncompleteError : public FileWriteError {
public:
    FileIncompleteError(const std::string& path, int systemError);
};

// Data ended inside a structure that must be whole: "Stream read error".
class StreamReadError : public Error {
public:
    StreamReadError();

protected:
    explicit StreamReadError(Message message);
};

// An uncompressed picture whose file is too short for the pixels its header claims, refused
// before they are allocated: "File holds <held> bytes of pixel data; its header claims
// <width> × <height> pixels, which need <needed> bytes" ("1 byte" when it holds one).
class MissingPixelDataError : public StreamReadError {
public:
    MissingPixelDataError(uint64_t heldBytes, int64_t width, int64_t height, uint64_t neededBytes);
};

// Not a picture this reader knows: "Bitmap image is not valid".
class InvalidGraphicError : public Error {
public:
    InvalidGraphicError();
};

// A PNG file that breaks the format (a bad CRC, chunk or compressed stream, or a palette
// shorter than the indexes it is used with): "PNG image is not valid: <reason>".
class InvalidPngError : public Error {
public:
    explicit InvalidPngError(const std::string& reason); // libspng's own text, in English
};

// A well-formed picture this program refuses (depth, compression or size it cannot take);
// the message names what and why.
class UnsupportedGraphicError : public Error {
public:
    using Error::Error;
};

// The message an exception carries, or its what() as it is for one that carries none (a
// standard library's exception).
Message messageOf(const std::exception& e);

// A message as the error box shows it: with a full stop added, unless it is empty or already
// ends in a full stop or in a character that sorts before one (such as "!" or a space). UTF-8:
// every character beyond ASCII sorts after the full stop.
std::string withFullStop(std::string message);

// The text of a system error code: strerror's for an errno value on POSIX systems, the
// system's own message for a GetLastError() code on Windows (which is what systemError holds
// there), without its final full stop.
std::string systemErrorText(int systemError);

} // namespace glyvern
