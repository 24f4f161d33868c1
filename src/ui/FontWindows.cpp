/*
 * Manages the main windows, one font file to each, and the two forms they share. Windows enter the
 * list in newWindow and leave it through forget, which their closed and destroyed signals call.
 * Opening a file prefers a window that already has it, then an untouched empty one, then a new
 * one. Closing runs in two passes: settleAll asks about unsaved changes, and only when all agree
 * are windows closed.
 */
#include "ui/FontWindows.h"

#include "ui/About.h"
#include "ui/ErrorHandling.h"
#include "ui/FileDialogs.h"
#include "ui/LetterEditor.h"
#include "ui/MainForm.h"
#include "ui/Modal.h"
#include "ui_MainForm.h"

#include <QFileInfo>

#include <exception>

namespace glyvern {

FontWindows::FontWindows(QObject* parent) : QObject(parent) {}

// takeLast removes the pointer before the delete, so the forget that destruction triggers finds
// nothing and emits no windowsChanged.
FontWindows::~FontWindows() {
    // Each window forgets itself as it goes.
    while (!windows_.isEmpty())
        delete windows_.takeLast();
}

// The forms are kept for windows made later and handed to those already open; they are not owned
// here.
void FontWindows::setSharedForms(TfrmAbout* about, TfrmLetterEditor* letterEditor) {
    about_ = about;
    letterEditor_ = letterEditor;
    for (TfrmMain* window : windows_) {
        window->frmAbout = about;
        window->frmLetterEditor = letterEditor;
    }
}

TfrmMain* FontWindows::newWindow() {
    auto* window = new TfrmMain;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->Windows = this;
    window->frmAbout = about_;
    window->frmLetterEditor = letterEditor_;
    windows_.append(window);
    connect(window, &TfrmMain::closed, this, [this, window] { forget(window); });
    // A window deleted without closing is caught here. After an ordinary close this second forget
    // finds nothing, and by now the pointer may only be compared, not used.
    connect(window, &QObject::destroyed, this, [this, window] { forget(window); });
    emit windowsChanged();
    return window;
}

void FontWindows::forget(TfrmMain* window) {
    if (windows_.removeAll(window) > 0)
        emit windowsChanged();
}

TfrmMain* FontWindows::windowWithFile(const QString& path) const {
    for (TfrmMain* window : windows_) {
        if (window->Loaded && sameFile(window->FileName, path))
            return window;
    }
    return nullptr;
}

TfrmMain* FontWindows::windowWithDocument(uint64_t serial) const {
    for (TfrmMain* window : windows_) {
        if (window->Loaded && window->Document.serial() == serial)
            return window;
    }
    return nullptr;
}

TfrmMain* FontWindows::openInNewWindow(const QString& path, TfrmMain* from) {
    const QString file = QFileInfo(path).absoluteFilePath();
    if (TfrmMain* open = windowWithFile(file)) {
        open->bringForward();
        return open;
    }
    if (from && !from->Loaded && !from->Modified) {
        from->openFile(file);
        return from;
    }
    TfrmMain* window = newWindow();
    try {
        window->openFile(file);
    } catch (...) {
        // The window has not been shown yet; deleting it also takes it off the list through
        // destroyed.
        delete window;
        throw;
    }
    if (from)
        window->placeAfter(*from);
    window->show();
    window->bringForward();
    return window;
}

void FontWindows::openAtStart(const QStringList& files) {
    TfrmMain* last = windows_.value(0);
    for (const QString& file : files) {
        runHandler([&] {
            if (!last)
                last = newWindow();
            // With one blank window and files A and B, A loads into the blank window and B gets a
            // new one placed after it.
            last = openInNewWindow(file, last);
        });
    }
}

// Every modified window asks in turn, each brought forward so the user sees which file the
// question is about.
bool FontWindows::settleAll() {
    // A copy of guarded pointers, because windows may close while a question is open; those then
    // read as null and are skipped.
    const QList<QPointer<TfrmMain>> asked(windows_.begin(), windows_.end());
    for (const QPointer<TfrmMain>& window : asked) {
        if (!window || !window->Modified)
            continue;
        window->bringForward();
        if (!window->mayEndSession())
            return false;
    }
    return true;
}

bool FontWindows::closeAll() {
    if (!settleAll())
        return false;
    // Iterates over a copy, since closing a window removes it from windows_.
    for (TfrmMain* window : QList<TfrmMain*>(windows_))
        window->closeSettled();
    return true;
}

bool FontWindows::mayEndSession() {
    return settleAll();
}

} // namespace glyvern
