#include "ui/shared/ErrorHandling.h"

#include "document/message_text.h"
#include "platform/errors.h"
#include "ui/shared/Modal.h"

#include <QApplication>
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
        return QCoreApplication::translate("glyvern", "Out of memory");
    } catch (const std::exception& e) {
        return messageText(messageOf(e));
    } catch (...) {
        return QCoreApplication::translate("glyvern", "Unknown error");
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

} // namespace glyvern
