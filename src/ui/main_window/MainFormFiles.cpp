// The main window's file commands: Load, Save, Save as, Open Recent, the question about
// unsaved changes, and the places the file dialogs propose.
#include "ui/main_window/MainForm.h"

#include "platform/errors.h"
#include "ui/main_window/FontWindows.h"
#include "ui/shared/EditorSettings.h"
#include "ui/shared/ErrorHandling.h"
#include "ui/shared/Modal.h"
#include "ui_MainForm.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace glyvern {

// The kept dialogs take their titles anew each time, in the language of the moment.
QFileDialog& TfrmMain::OpenDialog() {
    if (!openDialog_) {
        openDialog_ =
            makeFileDialog(this, QStringLiteral("OpenDialog"), tr("Open"), QFileDialog::AcceptOpen);
        setDialogFilter(*openDialog_, fontFileFilter());
    }
    openDialog_->setWindowTitle(tr("Open"));
    return *openDialog_;
}

QFileDialog& TfrmMain::SaveDialog() {
    if (!saveDialog_)
        saveDialog_ = makeFileDialog(this, QStringLiteral("SaveDialog"), tr("Save As"),
                                     QFileDialog::AcceptSave);
    saveDialog_->setWindowTitle(tr("Save As"));
    return *saveDialog_;
}

// The font file chosen in OpenDialog, or an empty name when the dialog was cancelled.
QString TfrmMain::chooseFontFile() {
    // The glyph import leaves its own filter in the shared dialog.
    setDialogFilter(OpenDialog(), fontFileFilter());
    proposeFontFile(OpenDialog(), EditorSettings::lastFontFile());
    if (execModal(OpenDialog()) != QDialog::Accepted)
        return {};
    return chosenFile(OpenDialog());
}

void TfrmMain::miLoadClick() {
    if (!settleUnsavedChanges())
        return;
    const QString name = chooseFontFile();
    if (!name.isEmpty())
        openFile(name);
}

void TfrmMain::openFile(const QString& path) {
    rememberFontFile(path);
    // A file that cannot be read leaves the document, and so the window, as it was.
    Document.load(path);
}

void TfrmMain::openRecentFile(const QString& path, bool inNewWindow) {
    if (!QFileInfo::exists(path)) {
        EditorSettings::removeRecentFile(path);
        throw Error(tr("%1 no longer exists; it was removed from the recent files")
                        .arg(path)
                        .toStdString());
    }
    if (inNewWindow && Windows) {
        Windows->openInNewWindow(path, this);
        return;
    }
    if (!settleUnsavedChanges())
        return;
    openFile(path);
}

void TfrmMain::miOpenInNewWindowClick() {
    if (!Windows)
        return;
    const QString name = chooseFontFile();
    if (name.isEmpty())
        return;
    rememberFontFile(name);
    Windows->openInNewWindow(name, this);
}

void TfrmMain::openAtStart(const QStringList& files) {
    if (files.isEmpty())
        return;
    if (Windows) {
        Windows->openAtStart(files);
        return;
    }
    runHandler([&] { openFile(QFileInfo(files.first()).absoluteFilePath()); });
    if (files.size() > 1) {
        QMessageBox box(QMessageBox::Information, QString::fromLatin1(ApplicationTitle),
                        tr("Glyvern opens one font file at a time; these were not opened:\n%1")
                            .arg(files.mid(1).join(u'\n')),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("IgnoredFilesBox"));
        execModal(box);
    }
}

void TfrmMain::rememberFontFile(const QString& path) {
    EditorSettings::setLastFontFile(path);
}

void TfrmMain::buildRecentMenu() {
    RecentMenu = ui->miOpenRecent;
    connect(RecentMenu, &QMenu::aboutToShow, this, &TfrmMain::fillRecentMenu);
    fillRecentMenu();
}

// The recent files with the access keys 1 to 8, then Clear.
void TfrmMain::fillRecentMenu() {
    RecentMenu->clear();
    const QStringList files = EditorSettings::recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString file = files[i];
        QAction* item = RecentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(file));
        connect(item, &QAction::triggered, this, [this, file] {
            const bool shift = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
            runHandler([&] { openRecentFile(file, shift); });
        });
    }
    RecentMenu->addSeparator();
    QAction* clear = RecentMenu->addAction(tr("&Clear"));
    clear->setObjectName(QStringLiteral("miClearRecent"));
    clear->setEnabled(!files.isEmpty());
    connect(clear, &QAction::triggered, this, [this] {
        EditorSettings::clearRecentFiles();
        fillRecentMenu();
    });
    RecentMenu->menuAction()->setEnabled(!files.isEmpty());
}

void TfrmMain::addRecentFile(const QString& path) {
    EditorSettings::addRecentFile(path);
    fillRecentMenu();
}

void TfrmMain::miSaveClick() {
    // The clean state moves here, and Save follows it.
    Document.save();
    addRecentFile(FileName);
}

void TfrmMain::miSaveAsClick() {
    setDialogFilter(SaveDialog(), fontFileFilter());
    proposeFontFile(SaveDialog(), FileName);
    if (execModal(SaveDialog()) != QDialog::Accepted)
        return;
    const QString name = chosenFile(SaveDialog());
    if (name.isEmpty())
        return;
    rememberFontFile(name);
    // The new file is read in the page chosen for this one.
    EditorSettings::setCodePage(name, Document.codePage().number());
    // Taken before the write, so that after a failure Save still aims at the new name.
    Document.saveAs(name);
    addRecentFile(name);
}

void TfrmMain::miExitClick() {
    if (Windows)
        Windows->closeAll();
    else
        close();
}

void TfrmMain::miCloseClick() {
    close();
}

void TfrmMain::closeSettled() {
    settled_ = true;
    close();
    settled_ = false; // a close refused all the same (it cannot be, but then it asks again)
}

void TfrmMain::proposeFontFile(QFileDialog& dialog, const QString& file) {
    if (file.isEmpty())
        return;
    dialog.setDirectory(folderOf(file));
    dialog.selectFile(QFileInfo(file).fileName());
}

// The folder of the last picture chosen, or at first the open font's folder.
QString TfrmMain::pictureFolder() const {
    const QString kept = EditorSettings::pictureFolder();
    return kept.isEmpty() ? folderOf(FileName) : kept;
}

// name is a file name or a path; an empty name clears the name field.
void TfrmMain::proposePicture(QFileDialog& dialog, const QString& name) {
    const QString folder = name.contains(u'/') ? folderOf(name) : pictureFolder();
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        field->clear();
    if (!name.isEmpty())
        dialog.selectFile(QFileInfo(name).fileName());
}

void TfrmMain::rememberPicture(const QString& file) {
    EditorSettings::setLastPicture(file);
}

// Compares the files, not the names: another spelling or a link of the font is the font.
void TfrmMain::refuseOpenFontFile(const QString& picture) const {
    if (Loaded && sameFile(picture, FileName))
        throw Error(tr("%1 is the open font file; choose another name for the picture")
                        .arg(picture)
                        .toStdString());
}

TfrmMain::SaveChoice TfrmMain::askToSaveChanges() {
    QMessageBox box(QMessageBox::Question, tr("Confirm"), tr("Would you like to save changes?"),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("ConfirmBox"));
    // With several files open the question must say whose changes it is about.
    box.setInformativeText(
        tr("%1 has changes that are not saved.").arg(QDir::toNativeSeparators(FileName)));
    // One role for all three keeps them in this order, left to right, on every desktop.
    QPushButton* yes = box.addButton(tr("&Yes"), QMessageBox::ActionRole);
    QPushButton* no = box.addButton(tr("&No"), QMessageBox::ActionRole);
    QPushButton* cancel = box.addButton(tr("Cancel"), QMessageBox::ActionRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel); // Escape and the close box
    execModal(box);
    if (box.clickedButton() == yes)
        return SaveChoice::Yes;
    if (box.clickedButton() == no)
        return SaveChoice::No;
    return SaveChoice::Cancel;
}

// True when the caller may go on: nothing was unsaved, or it was saved, or the user let it go.
// A save that fails throws, so the caller goes no further.
bool TfrmMain::settleUnsavedChanges() {
    if (!Modified)
        return true;
    switch (askToSaveChanges()) {
    case SaveChoice::Yes:
        executeSave();
        return true;
    case SaveChoice::No:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

bool TfrmMain::mayEndSession() {
    bool settled = false;
    runHandler([&] { settled = settleUnsavedChanges(); });
    return settled;
}

// As the platform executes an action: its handler runs when the action is enabled, and a
// failure passes to the caller.
void TfrmMain::executeSave() {
    if (ui->Save->isEnabled())
        miSaveClick();
}

} // namespace glyvern
