#pragma once

#include <QObject>
#include <QString>

#include <exception>

// How the windows report failures: every handler Qt calls runs through runHandler, so whatever
// it throws ends in the error box and never unwinds through Qt. Kept apart from the application
// object so the windows need not include the program body.
namespace glyvern {

// The text the error box shows for an exception's message: the message with a full stop added,
// unless it is empty or already ends in a full stop or in a character that sorts before one
// (such as "!" or a space).
QString errorBoxText(const QString& message);

// The message of the exception p holds, as the user reads it.
QString exceptionMessage(std::exception_ptr p);

// The application's default exception handler: shows the error box, captioned with the
// application's name, with an error icon, an OK button and errorBoxText of the exception's
// message. Catches nothing itself and never throws.
void handleException(std::exception_ptr p) noexcept;

// Runs handler; an exception that leaves it goes to handleException instead of into Qt. Every
// event handler that Qt calls runs through here.
template <class Handler> void runHandler(Handler&& handler) noexcept {
    try {
        handler();
    } catch (...) {
        handleException(std::current_exception());
    }
}

// Connects signal to a handler of receiver, run through runHandler.
template <class Sender, class Signal, class Receiver>
QMetaObject::Connection connectHandler(Sender* sender, Signal signal, Receiver* receiver,
                                       void (Receiver::*handler)()) {
    return QObject::connect(sender, signal, receiver,
                            [receiver, handler] { runHandler([&] { (receiver->*handler)(); }); });
}

// The application's title: the error box's caption.
inline constexpr char ApplicationTitle[] = "Glyvern";

} // namespace glyvern
