/*
 * Builds the exceptions that report failures to the user, each holding a Message for translation
 * and its English text as what(). The derived constructors choose the wording and hand the
 * finished Message up to Error, which fills both bases from it. System reasons go in verbatim,
 * while "not a regular file" is a nested Message, translated with the sentence around it. A catch
 * site gets the Message back through messageOf.
 */
#include "platform/errors.h"

namespace glyvern {

CarriesMessage::CarriesMessage(Message message)
    : message_(std::make_shared<const Message>(std::move(message))) {}

// The bases are built in the order the class lists them, runtime_error first, so english() reads
// the message before it is moved from. Listing CarriesMessage first would build what() from a
// moved-from message.
Error::Error(Message message)
    : std::runtime_error(message.english()), CarriesMessage(std::move(message)) {}

Error::Error(const std::string& text) : Error(Message::verbatim(text)) {}

Error::Error(const char* text) : Error(Message::verbatim(text)) {}

Message messageOf(const std::exception& e) {
    // A cast across to a sibling base: it also finds the message of exceptions that derive from
    // CarriesMessage but not from Error.
    if (const auto* carrier = dynamic_cast<const CarriesMessage*>(&e))
        return carrier->message();
    return Message::verbatim(e.what());
}

std::string withFullStop(std::string message) {
    // The cast matters where char is signed: é ends in byte 0xA9, which would compare as -87 and
    // get no full stop, but as 169 it sorts after '.' (46).
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

namespace {

Message systemReason(int systemError) {
    return Message::verbatim(systemErrorText(systemError));
}

Message notRegularFile(const char* englishTemplate, const std::string& path) {
    return Message(englishTemplate)
        .arg(path)
        .arg(Message(QT_TRANSLATE_NOOP("Messages", "not a regular file")));
}

} // namespace

// The code is kept in systemError but does not appear in the text, unlike FileReadError's.
FileOpenError::FileOpenError(const std::string& path, int systemError)
    : Error(Message(QT_TRANSLATE_NOOP("Messages", "Cannot open file %1")).arg(path)), path(path),
      systemError(systemError) {}

FileOpenError::FileOpenError(const std::string& path, Message message)
    : Error(std::move(message)), path(path), systemError(0) {}

FileOpenError FileOpenError::notRegular(const std::string& path) {
    return FileOpenError(
        path, notRegularFile(QT_TRANSLATE_NOOP("Messages", "Cannot open file %1: %2"), path));
}

// With code 0 there is no reason to quote, so the template without %2 is used.
FileCreateError::FileCreateError(const std::string& path, int systemError)
    : Error(systemError != 0
                ? Message(QT_TRANSLATE_NOOP("Messages", "Cannot create file %1: %2"))
                      .arg(path)
                      .arg(systemReason(systemError))
                : Message(QT_TRANSLATE_NOOP("Messages", "Cannot create file %1")).arg(path)),
      path(path), systemError(systemError) {}

FileCreateError::FileCreateError(const std::string& path, Message message)
    : Error(std::move(message)), path(path), systemError(0) {}

FileCreateError FileCreateError::notRegular(const std::string& path) {
    return FileCreateError(
        path, notRegularFile(QT_TRANSLATE_NOOP("Messages", "Cannot create file %1: %2"), path));
}

FileReadError::FileReadError(const std::string& path, int systemError)
    : Error(Message(QT_TRANSLATE_NOOP("Messages", "Cannot read file %1: %2"))
                .arg(path)
                .arg(systemReason(systemError))),
      path(path), systemError(systemError) {}

// Goes through the protected constructor, which lets FileIncompleteError replace the sentence and
// still be caught as a FileWriteError.
FileWriteError::FileWriteError(const std::string& path, int systemError)
    : FileWriteError(path, systemError,
                     Message(QT_TRANSLATE_NOOP("Messages", "Cannot write file %1: %2"))
                         .arg(path)
                         .arg(systemReason(systemError))) {}

FileWriteError::FileWriteError(const std::string& path, int systemError, Message message)
    : Error(std::move(message)), path(path), systemError(systemError) {}

FileIncompleteError::FileIncompleteError(const std::string& path, int systemError)
    : FileWriteError(
          path, systemError,
          Message(QT_TRANSLATE_NOOP("Messages",
                                    "Cannot write file %1: %2; the file may now be incomplete"))
              .arg(path)
              .arg(systemReason(systemError))) {}

StreamReadError::StreamReadError()
    : Error(Message(QT_TRANSLATE_NOOP("Messages", "Stream read error"))) {}

StreamReadError::StreamReadError(Message message) : Error(std::move(message)) {}

// The held bytes are the count, which fills %n and picks singular or plural, so the arguments
// start at the width: 100 held, 10 × 20 pixels and 400 needed fill %n, %1, %2 and %3 in that
// order.
MissingPixelDataError::MissingPixelDataError(uint64_t heldBytes, int64_t width, int64_t height,
                                             uint64_t neededBytes)
    : StreamReadError(
          Message::counted(QT_TRANSLATE_N_NOOP("Messages",
                                               "File holds %n bytes of pixel data; its header "
                                               "claims %1 × %2 pixels, which need %3 bytes"),
                           "File holds %n byte of pixel data; its header claims %1 × %2 pixels, "
                           "which need %3 bytes",
                           static_cast<long long>(heldBytes))
              .arg(width)
              .arg(height)
              .arg(neededBytes)) {}

InvalidGraphicError::InvalidGraphicError()
    : Error(Message(QT_TRANSLATE_NOOP("Messages", "Bitmap image is not valid"))) {}

InvalidPngError::InvalidPngError(const std::string& reason)
    : Error(Message(QT_TRANSLATE_NOOP("Messages", "PNG image is not valid: %1")).arg(reason)) {}

} // namespace glyvern
