#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <memory>

namespace glyvern {

class TfrmMain;
class TfrmAbout;
class TfrmLetterEditor;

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

// The application object, titled ApplicationTitle. No exception unwinds through its event loop:
// whatever leaves an event handler is caught in notify and shown by handleException, and the loop
// goes on.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;

    // Creates the main window, the About window and the colour editor window, in that order,
    // and links them. The first is the main form: closing it ends run.
    void createForms();
    // Shows the main form and runs the message loop until it closes; returns the exit code.
    int run();

    TfrmMain* mainForm() const { return frmMain_.get(); }
    TfrmAbout* aboutForm() const { return frmAbout_.get(); }
    TfrmLetterEditor* letterEditorForm() const { return frmLetterEditor_.get(); }

private:
    std::unique_ptr<TfrmMain> frmMain_;
    std::unique_ptr<TfrmAbout> frmAbout_;
    std::unique_ptr<TfrmLetterEditor> frmLetterEditor_;
};

} // namespace glyvern
