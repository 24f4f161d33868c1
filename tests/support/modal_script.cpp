/*
 * Lets tests handle modal dialogs in two ways. ModalScript replaces the program's modal runner:
 * each dialog is recorded, then handed to the next queued answer, whose return value becomes the
 * dialog's result. ModalWatch leaves real dialogs running and polls from a timer until a new one
 * is active. Both report through test failures when what they expected did not happen.
 */
#include "support/modal_script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace glyvern::test {

namespace {

// Fields that do not apply to the dialog's type stay empty.
ModalScript::Seen describe(QDialog& dialog) {
    ModalScript::Seen seen;
    seen.objectName = dialog.objectName();
    seen.title = dialog.windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        seen.text = box->text();
        seen.informativeText = box->informativeText();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        if (box->defaultButton())
            seen.defaultButton = box->defaultButton()->text();
    }
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        seen.nameFilters = files->nameFilters();
        const QStringList selected = files->selectedFiles();
        seen.fileName = selected.isEmpty() ? QString() : selected.first();
    }
    return seen;
}

} // namespace

// The runner captures this, so the script must stay at one address. previous_ is the last member,
// so answers_ and seen_ already exist when the runner is installed.
ModalScript::ModalScript()
    : previous_(setModalRunner([this](QDialog& dialog) { return run(dialog); })) {}

// Puts back the runner found at construction, so nested scripts must end in the reverse order of
// their creation.
ModalScript::~ModalScript() {
    setModalRunner(std::move(previous_));
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " dialog answer(s) left unused";
}

ModalScript& ModalScript::chooseFile(const QString& path) {
    return answer([path](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        // EXPECT is used with an explicit return, since ASSERT returns void and cannot stand in a
        // lambda that returns int.
        EXPECT_TRUE(files) << "expected a file dialog, got " << dialog.windowTitle().toStdString();
        if (!files)
            return int(QDialog::Rejected);
        files->selectFile(path);
        return int(QDialog::Accepted);
    });
}

ModalScript& ModalScript::cancel() {
    return answer([](QDialog& dialog) {
        dialog.reject();
        return int(QDialog::Rejected);
    });
}

// The text must match exactly, including any & that marks a shortcut key.
ModalScript& ModalScript::press(const QString& buttonText) {
    return answer([buttonText](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        EXPECT_TRUE(box) << "expected a message box, got " << dialog.windowTitle().toStdString();
        if (!box)
            return int(QDialog::Rejected);
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == buttonText) {
                button->click();
                return box->result();
            }
        }
        ADD_FAILURE() << "no button " << buttonText.toStdString() << " in "
                      << box->windowTitle().toStdString();
        return int(QDialog::Rejected);
    });
}

ModalScript& ModalScript::answer(Answer answer) {
    answers_.push_back(std::move(answer));
    return *this;
}

QStringList ModalScript::titles() const {
    QStringList result;
    for (const Seen& s : seen_)
        result << s.title;
    return result;
}

int ModalScript::run(QDialog& dialog) {
    // Recorded before the answer runs, since the answer may change or close the dialog.
    seen_.push_back(describe(dialog));
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected dialog " << dialog.windowTitle().toStdString() << ": "
                      << seen_.back().text.toStdString();
        return QDialog::Rejected;
    }
    // Taken off the queue before it is called, so that if it opens another dialog, that one gets
    // the following answer.
    const Answer next = std::move(answers_.front());
    answers_.pop_front();
    return next(dialog);
}

ModalWatch::ModalWatch(std::function<void(QWidget*)> action, bool mustCome)
    : timer_(std::make_unique<QTimer>()), mustCome_(mustCome) {
    // A QPointer becomes null if that widget is deleted, so a new dialog at the same address is
    // not mistaken for the old one.
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this, before, action] {
        QWidget* modal = QApplication::activeModalWidget();
        // Only once the window system has activated it has it its focus, which keys sent to it
        // rely on; on a busy machine that can take several ticks after it is shown.
        if (!modal || modal == before || QApplication::activeWindow() != modal)
            return;
        // Stopped first: the action may run a loop of its own that would fire it again.
        timer_->stop();
        // Set before the action, so fired() is already true inside it.
        fired_ = true;
        action(modal);
    });
    timer_->start(10);
}

ModalWatch::~ModalWatch() {
    if (mustCome_ && !fired_)
        ADD_FAILURE() << "no modal dialog came";
}

} // namespace glyvern::test
