#pragma once

#include "ui/shared/Modal.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QDialog;
class QTimer;
class QWidget;

namespace glyvern::test {

// Answers the program's modal dialogs without running them, in the order given, for as long as
// it lives (it installs itself as the modal runner). A dialog that comes when no answer is left
// fails the test and is cancelled; answers left unused fail it too.
class ModalScript {
public:
    using Answer = std::function<int(QDialog&)>;

    // What a dialog showed when it came.
    struct Seen {
        QString objectName;
        QString title;
        QString text;            // a message box's text
        QString informativeText; // and the words under it
        QStringList buttons;     // a message box's button texts, in the order they were added
        QString defaultButton;   // a message box's default button text
        QStringList nameFilters; // a file dialog's filters
        QString fileName;        // the file a file dialog offered when it opened
    };

    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // A file dialog: path is typed in and the dialog accepted.
    ModalScript& chooseFile(const QString& path);
    // Any dialog: cancelled (rejected).
    ModalScript& cancel();
    // A message box: its button with this text is clicked.
    ModalScript& press(const QString& buttonText);
    // Anything else.
    ModalScript& answer(Answer answer);

    const std::vector<Seen>& seen() const { return seen_; }
    // The titles of the dialogs seen so far, in order.
    QStringList titles() const;

private:
    int run(QDialog& dialog);

    std::deque<Answer> answers_;
    std::vector<Seen> seen_;
    ModalRunner previous_;
};

// Watches, from the event loop, for the next modal widget to become active (the top of the
// modal stack, other than the one active when the watch began, and the active window, so that
// it has its focus) and calls action with it, once;
// for tests that drive the real dialogs. A watch that must see one and has seen none when it
// ends fails the test.
class ModalWatch {
public:
    explicit ModalWatch(std::function<void(QWidget*)> action, bool mustCome = true);
    ~ModalWatch();
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

    bool fired() const { return fired_; }

private:
    std::unique_ptr<QTimer> timer_;
    bool mustCome_;
    bool fired_ = false;
};

} // namespace glyvern::test
