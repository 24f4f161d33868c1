#include "ui/Application.h"

#include "ui/About.h"
#include "ui/LetterEditor.h"
#include "ui/MainForm.h"
#include "ui/Modal.h"

#include "platform/errors.h"

#include <QMessageBox>

#include <new>

namespace glyvern {

QString errorBoxText(const QString& message) {
    return QString::fromStdString(withFullStop(message.toStdString()));
}

QString exceptionMessage(std::exception_ptr p) {
    try {
        std::rethrow_exception(p);
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Out of memory");
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

namespace {

void showErrorBox(const QString& text) {
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text,
                    QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("ErrorBox"));
    execModal(box);
}

} // namespace

void handleException(std::exception_ptr p) noexcept {
    // The box needs memory too; when even that fails there is nothing left to tell the user
    // with, and the program goes on regardless.
    try {
        showErrorBox(errorBoxText(exceptionMessage(p)));
    } catch (...) {
    }
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromLatin1(ApplicationTitle));
    setDesktopFileName(QStringLiteral("glyvern"));
}

TApplication::~TApplication() = default;

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        std::exception_ptr p = std::current_exception();
        if (event->type() == QEvent::Paint) {
            // A modal loop inside a paint would paint into the paint in progress; the box
            // waits until that has ended.
            QMetaObject::invokeMethod(
                this, [p] { handleException(p); }, Qt::QueuedConnection);
        } else {
            handleException(p);
        }
        return false;
    }
}

void TApplication::createForms() {
    frmMain_ = std::make_unique<TfrmMain>();
    frmAbout_ = std::make_unique<TfrmAbout>();
    frmLetterEditor_ = std::make_unique<TfrmLetterEditor>();
    frmMain_->frmAbout = frmAbout_.get();
    frmMain_->frmLetterEditor = frmLetterEditor_.get();
}

int TApplication::run() {
    if (!frmMain_)
        return 0;
    frmMain_->show();
    return exec();
}

} // namespace glyvern
