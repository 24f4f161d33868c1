#include "ui/MainForm.h"

#include "fonts/glyph_bitmap.h"
#include "platform/bitmap.h"
#include "platform/errors.h"
#include "ui/About.h"
#include "ui/Application.h"
#include "ui/FormSettings.h"
#include "ui/LetterEditor.h"
#include "ui/Modal.h"
#include "ui_MainForm.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

namespace glyvern {

namespace {

constexpr int FontNumItemHeight = 13;

std::string localPath(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

QFileDialog* makeFileDialog(QWidget* parent, const QString& name, const QString& title,
                            QFileDialog::AcceptMode mode) {
    auto* dialog = new QFileDialog(parent, title);
    dialog->setObjectName(name);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setAcceptMode(mode);
    // A name typed for a file that does not exist is taken as it is; Load reports it.
    dialog->setFileMode(QFileDialog::AnyFile);
    if (mode == QFileDialog::AcceptSave)
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    // A kept dialog hides rather than dies, and a name completion list opened from its name
    // field would stay on screen over the main window, taking the next keys and clicks.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
        for (QCompleter* completer : dialog->findChildren<QCompleter*>()) {
            if (QAbstractItemView* popup = completer->popup())
                popup->hide();
        }
    });
    return dialog;
}

// The folder of a file, or nothing for no file.
QString folderOf(const QString& file) {
    return file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
}

// Whether two names lead to the same file (the same file under two names, links included).
bool sameFile(const QString& a, const QString& b) {
    std::error_code error;
    return !a.isEmpty() && !b.isEmpty() &&
           std::filesystem::equivalent(localPath(a), localPath(b), error);
}

} // namespace

void setDialogFilter(QFileDialog& dialog, const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
            const QString p = pattern.trimmed();
            // "*.*" is every file on the system the filters were written for; Qt's would
            // demand a dot.
            patterns << (p == u"*.*" ? QStringLiteral("*") : p);
        }
        entries << parts[i] + QLatin1String(" (") + patterns.join(u' ') + u')';
    }

    // The dialog may report its entry by its shown text or in full.
    const QStringList old = dialog.nameFilters();
    const QString selected = dialog.selectedNameFilter();
    qsizetype chosen = old.indexOf(selected);
    for (qsizetype i = 0; chosen < 0 && i < old.size(); ++i) {
        if (old[i].startsWith(selected + QLatin1String(" (")))
            chosen = i;
    }

    dialog.setNameFilters(entries);
    if (chosen > 0 && chosen < entries.size())
        dialog.selectNameFilter(entries[chosen]);
}

QString withBmpExtension(const QString& fileName) {
    const qsizetype lastPart = fileName.lastIndexOf(u'/') + 1;
    if (fileName.indexOf(u'.', lastPart) >= 0)
        return fileName;
    return fileName + QLatin1String(".bmp");
}

QString chosenFile(const QFileDialog& dialog) {
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

QFileDialog& TfrmMain::OpenDialog() {
    if (!openDialog_) {
        openDialog_ =
            makeFileDialog(this, QStringLiteral("OpenDialog"), tr("Open"), QFileDialog::AcceptOpen);
        setDialogFilter(*openDialog_, QString::fromLatin1(FontFileFilter));
    }
    return *openDialog_;
}

QFileDialog& TfrmMain::SaveDialog() {
    if (!saveDialog_)
        saveDialog_ = makeFileDialog(this, QStringLiteral("SaveDialog"), tr("Save As"),
                                     QFileDialog::AcceptSave);
    return *saveDialog_;
}

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TfrmMain>()) {
    ui->setupUi(this);
    useFormFont(*this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The client area is fixed; the window is that plus the menu bar, whatever its height.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    const int itemWidth = ui->FontNum->width() - 2 * ui->FontNum->frameWidth();
    for (int row = 0; row < ui->FontNum->count(); ++row)
        ui->FontNum->item(row)->setSizeHint(QSize(itemWidth, FontNumItemHeight));

    // The menu items call the handlers themselves; only Save as... and closing run the Save
    // action.
    connectHandler(ui->miLoad, &QAction::triggered, this, &TfrmMain::miLoadClick);
    connectHandler(ui->miSave, &QAction::triggered, this, &TfrmMain::miSaveClick);
    connectHandler(ui->miSaveAs, &QAction::triggered, this, &TfrmMain::miSaveAsClick);
    connectHandler(ui->miExit, &QAction::triggered, this, &TfrmMain::miExitClick);
    connectHandler(ui->miAbout, &QAction::triggered, this, &TfrmMain::miAboutClick);
    connectHandler(ui->Save, &QAction::triggered, this, &TfrmMain::miSaveClick);
    connectHandler(ui->SaveAs, &QAction::triggered, this, &TfrmMain::miSaveAsClick);
    // Only the user's choices reach here: the program selects with the signals blocked.
    connectHandler(ui->FontNum, &QListWidget::itemSelectionChanged, this, &TfrmMain::FontNumClick);
    connectHandler(ui->btnPAint, &QPushButton::clicked, this, &TfrmMain::btnPAintClick);

    // The glyph grid and its menu.
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    PopupMenu->addAction(ui->SaveBMP);
    PopupMenu->addAction(ui->LoadBMP);
    connectHandler(ui->SaveBMP, &QAction::triggered, this, &TfrmMain::SaveBMPClick);
    connectHandler(ui->LoadBMP, &QAction::triggered, this, &TfrmMain::LoadBMPClick);
    connect(ui->FontGrid, &DrawGrid::drawCell, this,
            [this](int column, int row, const QRect& rect, DrawGrid::DrawState state) {
                runHandler([&] { FontGridDrawCell(column, row, rect, state); });
            });
    connect(ui->FontGrid, &DrawGrid::mouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                runHandler([&] { FontGridMouseDown(button, shift, x, y); });
            });
    connectHandler(ui->FontGrid, &DrawGrid::menuKey, this, &TfrmMain::FontGridMenuKey);

    ui->FontGrid->setFocus();
    FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::FormCreate() {
    Loaded = false;
    Modified = false;
}

void TfrmMain::FontNumClick() {
    const QList<QListWidgetItem*> selected = ui->FontNum->selectedItems();
    // A Ctrl+click can leave no set chosen; the set on show stays then.
    if (selected.isEmpty())
        return;
    CurrentSet = static_cast<uint8_t>(ui->FontNum->row(selected.first()));
    ui->FontGrid->update();
}

void TfrmMain::miLoadClick() {
    if (!settleUnsavedChanges())
        return;
    // The glyph import leaves its own filter in the shared dialog.
    setDialogFilter(OpenDialog(), QString::fromLatin1(FontFileFilter));
    proposeFontFile(OpenDialog(), lastFontFile_);
    if (execModal(OpenDialog()) != QDialog::Accepted)
        return;
    const QString name = chosenFile(OpenDialog());
    if (name.isEmpty())
        return;
    lastFontFile_ = name;

    // New sets first: a file that cannot be read leaves the window exactly as it was.
    TFontSets fresh;
    ReadFontFile(localPath(name), fresh);
    Sets = std::move(fresh);
    glyphCells_.clear(); // the images show the old sets
    FileName = name;

    {
        const QSignalBlocker programsOwnChoice(ui->FontNum);
        ui->FontNum->setCurrentRow(0);
    }
    CurrentSet = static_cast<uint8_t>(ui->FontNum->currentRow());
    Loaded = true;
    // The changes were either saved or discarded before the dialog opened.
    Modified = false;
    ui->FontGrid->update();
    ui->miSave->setEnabled(false);
    ui->miSaveAs->setEnabled(true);
}

void TfrmMain::miSaveClick() {
    WriteFontFile(localPath(FileName), Sets);
    Modified = false;
    ui->miSave->setEnabled(false);
}

void TfrmMain::miSaveAsClick() {
    setDialogFilter(SaveDialog(), QString::fromLatin1(FontFileFilter));
    proposeFontFile(SaveDialog(), FileName);
    if (execModal(SaveDialog()) != QDialog::Accepted)
        return;
    const QString name = chosenFile(SaveDialog());
    if (name.isEmpty())
        return;
    lastFontFile_ = name;
    // Taken before the write, so that after a failure Save still aims at the new name.
    FileName = name;
    executeSave();
}

void TfrmMain::miExitClick() {
    close();
}

void TfrmMain::miAboutClick() {
    if (frmAbout)
        execModal(*frmAbout);
}

void TfrmMain::btnPAintClick() {
    if (!Loaded || !frmLetterEditor)
        return;
    execModal(*frmLetterEditor);
    glyphCells_.clear(); // the editor may have recoloured every glyph of the set
    ui->FontGrid->update();
}

int TfrmMain::SelectedCharacter() const {
    return ui->FontGrid->row() * GridColumns + ui->FontGrid->column();
}

void TfrmMain::FontGridDrawCell(int column, int row, const QRect& rect, DrawGrid::DrawState) {
    if (!Loaded || !Sets[CurrentSet])
        return;
    DrawGrid& grid = *ui->FontGrid;
    glyphCells_.draw(*grid.canvas(), rect, grid.font(), grid.palette().color(QPalette::Base),
                     *Sets[CurrentSet], CurrentSet, row * GridColumns + column);
}

void TfrmMain::FontGridMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    // Division toward zero; a press outside the client area (the grid holds the mouse while a
    // button is down) lands on the nearest cell.
    const int column = std::clamp(x / CellPitch, 0, GridColumns - 1);
    const int row = std::clamp(y / CellPitch, 0, GridRows - 1);
    ui->FontGrid->setSelection(column, row);
    if (button == Qt::RightButton && Loaded) {
        const QPoint client = ui->FontGrid->clientRect().topLeft() + QPoint(x + 2, y + 2);
        PopupMenu->popup(ui->FontGrid->mapToGlobal(client));
    }
}

void TfrmMain::SaveBMPClick() {
    // Both dialogs are shared: the filter set here stays until another command sets its own.
    setDialogFilter(SaveDialog(), QString::fromLatin1(BmpFileFilter));
    proposePicture(SaveDialog(),
                   QString::fromStdString(GlyphPictureName(SelectedCharacter() + FirstCharCode)));
    if (execModal(SaveDialog()) != QDialog::Accepted)
        return;
    const QString name = chosenFile(SaveDialog());
    if (name.isEmpty() || !Sets[CurrentSet])
        return;
    const QString target = withBmpExtension(name);
    refuseOpenFontFile(target);
    rememberPicture(target);
    Bitmap bitmap;
    CharacterToBitmap(*Sets[CurrentSet], static_cast<uint8_t>(SelectedCharacter()), bitmap);
    bitmap.saveToFile(localPath(target));
}

void TfrmMain::LoadBMPClick() {
    setDialogFilter(OpenDialog(), QString::fromLatin1(BmpFileFilter));
    proposePicture(OpenDialog(), lastPicture_);
    if (execModal(OpenDialog()) == QDialog::Accepted) {
        const QString name = chosenFile(OpenDialog());
        if (!name.isEmpty() && Sets[CurrentSet]) {
            rememberPicture(name);
            Bitmap bitmap;
            LoadGlyphPicture(localPath(name), bitmap);
            const int index = SelectedCharacter();
            SetCharacterFromBitmap(*Sets[CurrentSet], bitmap, static_cast<uint8_t>(index));
            glyphCells_.forget(index);
            Modified = true;
            ui->miSave->setEnabled(true);
        }
    }
    // A cancelled dialog repaints too.
    ui->FontGrid->update();
}

void TfrmMain::FontGridMenuKey() {
    if (!Loaded || PopupMenu->isVisible())
        return;
    const DrawGrid& grid = *ui->FontGrid;
    const QRect cell = grid.cellRect(grid.column(), grid.row());
    PopupMenu->popup(grid.mapToGlobal(grid.clientRect().topLeft() + cell.center()));
}

void TfrmMain::proposeFontFile(QFileDialog& dialog, const QString& file) {
    if (file.isEmpty())
        return;
    dialog.setDirectory(folderOf(file));
    dialog.selectFile(QFileInfo(file).fileName());
}

// The folder of the last picture chosen, or at first the open font's folder.
QString TfrmMain::pictureFolder() const {
    return pictureFolder_.isEmpty() ? folderOf(FileName) : pictureFolder_;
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
    lastPicture_ = file;
    pictureFolder_ = folderOf(file);
}

// Compares the files, not the names: another spelling or a link of the font is the font.
void TfrmMain::refuseOpenFontFile(const QString& picture) const {
    if (Loaded && sameFile(picture, FileName))
        throw Error(localPath(picture) +
                    " is the open font file; choose another name for the picture");
}

void TfrmMain::FormClose(QCloseEvent* event) {
    if (settleUnsavedChanges())
        event->accept();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // Open unless FormClose lets it close, so a save that fails on the way keeps it open.
    event->ignore();
    runHandler([&] { FormClose(event); });
}

void TfrmMain::showEvent(QShowEvent* event) {
    if (!shownBefore_) {
        shownBefore_ = true;
        centreOnScreen(*this);
    }
    QMainWindow::showEvent(event);
}

TfrmMain::SaveChoice TfrmMain::askToSaveChanges() {
    QMessageBox box(QMessageBox::Question, tr("Confirm"), tr("Would you like to save changes?"),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("ConfirmBox"));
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

// As the platform executes an action: its handler runs when the action is enabled, and a
// failure passes to the caller.
void TfrmMain::executeSave() {
    if (ui->Save->isEnabled())
        miSaveClick();
}

} // namespace glyvern
