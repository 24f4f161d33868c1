/*
 * Keeps the list of open main windows and runs the work that spans them: opening files, asking
 * about unsaved changes, closing and recovery. newWindow links a window to the shared forms and
 * the recovery run, and connects its end to forget, which keeps dead pointers out of windows_.
 * Opening a file looks first for a window that already holds it, then for an empty one to reuse,
 * and creates one last. The recovery run has to be set before windows are made, since newWindow is
 * where they are given their recovery.
 */
#include "ui/main_window/FontWindows.h"

#include "document/document_recovery.h"
#include "document/local_path.h"
#include "document/recovery_store.h"
#include "platform/errors.h"
#include "ui/color_edit/LetterEditor.h"
#include "ui/dialogs/About.h"
#include "ui/dialogs/Recover.h"
#include "ui/main_window/MainForm.h"
#include "ui/shared/EditorSettings.h"
#include "ui/shared/ErrorHandling.h"
#include "ui/shared/FileDialogs.h"
#include "ui/shared/Modal.h"
#include "ui_MainForm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>

namespace glyvern {

FontWindows::FontWindows(QObject* parent) : QObject(parent) {}

FontWindows::~FontWindows() {
    // Each window forgets itself as it goes.
    while (!windows_.isEmpty())
        delete windows_.takeLast();
}

// Stored for windows made later and handed at once to those already open.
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
    if (run_) {
        window->Recovery = std::make_unique<DocumentRecovery>(window->Document, *run_);
        window->Recovery->setEnabled(EditorSettings::recoveryEnabled());
    }
    windows_.append(window);
    // closed takes the window off the list while it still awaits deletion; destroyed covers a
    // window deleted without being closed. By then only its address may be used, and forget does
    // no more than compare it.
    connect(window, &TfrmMain::closed, this, [this, window] { forget(window); });
    connect(window, &QObject::destroyed, this, [this, window] { forget(window); });
    emit windowsChanged();
    return window;
}

// Both signals can arrive for one window; the count keeps windowsChanged to a single emission.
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
    // If the load fails here, the error passes on and the window stays, as it was not made for
    // this file.
    if (from && !from->Loaded && !from->Modified) {
        from->openFile(file);
        return from;
    }
    // Shown only after the file has loaded, so a failure never flashes an empty window. The delete
    // in the handler also takes it off the list through destroyed.
    TfrmMain* window = newWindow();
    try {
        window->openFile(file);
    } catch (...) {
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
        // Each file has its own handler, so an error ends that file alone; last then still names
        // the previous window, which places the next one.
        runHandler([&] {
            if (!last)
                last = newWindow();
            last = openInNewWindow(file, last);
        });
    }
}

// Every modified window asks in turn, each brought forward so the user sees which file the
// question is about.
bool FontWindows::settleAll() {
    // A question lets events run, and windows may go meanwhile; the copied list stays steady and
    // its QPointers turn null for deleted windows.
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
    // Closing removes windows from windows_ through forget, so the loop walks a copy.
    for (TfrmMain* window : QList<TfrmMain*>(windows_))
        window->closeSettled();
    return true;
}

bool FontWindows::mayEndSession() {
    // All stores are written before the first question, so the work is kept even if the session
    // ends while a question waits.
    for (TfrmMain* window : windows_) {
        if (window->Recovery)
            window->Recovery->writeNow();
    }
    return settleAll();
}

void FontWindows::setRecoveryRun(RecoveryRun* run) {
    run_ = run;
}

// The setting is saved too, because newWindow reads it for windows made later.
void FontWindows::setRecoveryEnabled(bool enabled) {
    EditorSettings::setRecoveryEnabled(enabled);
    for (TfrmMain* window : windows_) {
        if (window->Recovery)
            window->Recovery->setEnabled(enabled);
    }
}

namespace {

// The original's size and time the store's point recorded, for the window's own store.
RecoveryPoint storedPoint(const LeftStore& store) {
    QFile file(QDir(store.folder).filePath(QStringLiteral("point.bin")));
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QCoreApplication::translate("glyvern::FontWindows",
                                                "%1: its recovery point cannot be read")
                        .arg(store.folder)
                        .toStdString());
    const QByteArray bytes = file.readAll();
    return DecodeRecoveryPoint(reinterpret_cast<const uint8_t*>(bytes.constData()),
                               static_cast<size_t>(bytes.size()));
}

} // namespace

TfrmMain* FontWindows::openRecovered(const LeftStore& store) {
    // Both calls can throw, so they come before any window is made or altered and before the store
    // is discarded.
    RebuiltFont font = RebuildFont(store);
    const RecoveryPoint point = storedPoint(store);
    TfrmMain* window = windows_.value(0);
    const bool reuse = window && !window->Loaded && !window->Modified;
    if (!reuse)
        window = newWindow();
    // The original is taken from the old store's folder, so this has to happen before
    // DiscardStore.
    if (window->Recovery)
        window->Recovery->takeOriginalFrom(
            QDir(store.folder).filePath(QStringLiteral("original.mul")), point.originalSize,
            point.originalModified);
    //: An undo step's name, which "&Undo %1" and "&Redo %1" put in
    window->Document.restore(std::move(font.original), store.originalPath, std::move(font.change),
                             TfrmMain::tr("Recovered changes"));
    // Kept in this run's store before the old one goes.
    if (window->Recovery)
        window->Recovery->writeNow();
    DiscardStore(store);
    // A new window is appended, so with more than one listed the first is another window to be
    // placed by.
    if (!reuse && windows_.size() > 1)
        window->placeAfter(*windows_.first());
    window->show();
    window->bringForward();
    return window;
}

void FontWindows::offerRecovery(TfrmMain* first, const QString& root) {
    std::vector<LeftStore> stores = FindLeftStores(root);
    if (stores.empty())
        return;
    MarkOffered(stores);
    TfrmRecover dialog(stores, first);
    execModal(dialog);
    // A store with neither choice is left as it is. Each action has its own handler, so one that
    // fails does not stop the rest.
    for (const auto& [store, choice] : dialog.choices()) {
        if (choice == TfrmRecover::Choice::Recover)
            runHandler([&] { openRecovered(store); });
        else if (choice == TfrmRecover::Choice::Discard)
            runHandler([&] { DiscardStore(store); });
    }
}

} // namespace glyvern
