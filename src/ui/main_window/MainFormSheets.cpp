// The main window's PNG and sheet commands: Save PNG in the glyph menu, and the File menu's
// set sheets, which carry a whole set to a paint program and back in one picture.
#include "ui/main_window/MainForm.h"

#include "fonts/glyph_bitmap.h"
#include "fonts/glyph_sheet.h"
#include "platform/bitmap.h"
#include "platform/errors.h"
#include "ui/dialogs/SheetCell.h"
#include "ui/shared/EditorSettings.h"
#include "ui/shared/ErrorHandling.h"
#include "ui/shared/GlyphCellPainter.h"
#include "ui/shared/Modal.h"
#include "ui_MainForm.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>

#include <optional>

namespace glyvern {

namespace {

// The cell for set's sheet, the one chosen last proposed; nothing when the question is cancelled.
std::optional<SheetCell> askSheetCell(const TCharacterSet& set, QWidget* parent) {
    const SheetCell least = DefaultSheetCell(set);
    TfrmSheetCell dialog(least, EditorSettings::sheetCell().value_or(least), parent);
    if (execModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    EditorSettings::setSheetCell(dialog.cell());
    return dialog.cell();
}

} // namespace

void TfrmMain::buildPictureCommands() {
    connectHandler(ui->SavePNG, &QAction::triggered, this, &TfrmMain::SavePNGClick);
    // Off in the form until a font is loaded. (E&xport leaves Exit its E.)
    for (QAction* action : {ui->miExportSheet, ui->miImportSheet})
        connect(&Document, &FontDocument::fileLoaded, action,
                [action] { action->setEnabled(true); });
    connectHandler(ui->miExportSheet, &QAction::triggered, this, &TfrmMain::miExportSheetClick);
    connectHandler(ui->miImportSheet, &QAction::triggered, this, &TfrmMain::miImportSheetClick);
}

void TfrmMain::SavePNGClick() {
    if (SelectedCharacters().size() > 1) {
        savePictures(PictureFormat::Png);
        return;
    }
    setDialogFilter(SaveDialog(), pngFileFilter());
    QString proposed =
        QString::fromStdString(GlyphPictureName(SelectedCharacter() + FirstCharCode));
    proposed.replace(QLatin1String(".bmp"), QLatin1String(".png"));
    proposePicture(SaveDialog(), proposed);
    if (execModal(SaveDialog()) != QDialog::Accepted)
        return;
    const QString name = chosenFile(SaveDialog());
    if (name.isEmpty() || !Sets[CurrentSet])
        return;
    const QString target = withExtension(name, QStringLiteral(".png"));
    refuseOpenFontFile(target);
    rememberPicture(target);
    Bitmap bitmap;
    CharacterToBitmap(*Sets[CurrentSet], static_cast<uint8_t>(SelectedCharacter()), bitmap);
    bitmap.saveToFile(localPath(target), PictureFormat::Png);
}

// Save BMP and Save PNG on several glyphs: a folder is chosen, and each glyph is written there
// under the name export-set gives it (065.bmp ...), replacing a picture of that name.
void TfrmMain::savePictures(PictureFormat format) {
    const std::vector<int> indexes = SelectedCharacters();
    if (!Loaded || !Sets[CurrentSet] || indexes.empty())
        return;
    if (!folderDialog_) {
        folderDialog_ = makeFileDialog(this, QStringLiteral("FolderDialog"),
                                       tr("Save pictures into"), QFileDialog::AcceptOpen);
        folderDialog_->setFileMode(QFileDialog::Directory);
        folderDialog_->setOption(QFileDialog::ShowDirsOnly);
    }
    folderDialog_->setWindowTitle(tr("Save pictures into"));
    const QString folder = pictureFolder();
    if (!folder.isEmpty())
        folderDialog_->setDirectory(folder);
    if (execModal(*folderDialog_) != QDialog::Accepted)
        return;
    const QString chosen = chosenFile(*folderDialog_);
    if (chosen.isEmpty())
        return;
    const QString extension =
        format == PictureFormat::Png ? QStringLiteral(".png") : QStringLiteral(".bmp");
    for (const int index : indexes) {
        QString name = QString::fromStdString(GlyphPictureName(index + FirstCharCode));
        name.replace(QLatin1String(".bmp"), extension);
        const QString target = QDir(chosen).filePath(name);
        refuseOpenFontFile(target);
        Bitmap bitmap;
        CharacterToBitmap(*Sets[CurrentSet], static_cast<uint8_t>(index), bitmap);
        bitmap.saveToFile(localPath(target), format);
        rememberPicture(target);
    }
}

void TfrmMain::miExportSheetClick() {
    if (!Loaded || !Sets[CurrentSet])
        return;
    setDialogFilter(SaveDialog(), sheetFileFilter());
    proposePicture(SaveDialog(), QStringLiteral("set%1.png").arg(CurrentSet));
    if (execModal(SaveDialog()) != QDialog::Accepted)
        return;
    const QString name = chosenFile(SaveDialog());
    if (name.isEmpty())
        return;
    const QString target = withExtension(name, QStringLiteral(".png"));
    refuseOpenFontFile(target);
    const std::optional<SheetCell> cell = askSheetCell(*Sets[CurrentSet], this);
    if (!cell)
        return;
    rememberPicture(target);
    const Bitmap sheet = SheetFromSet(*Sets[CurrentSet], *cell);
    sheet.saveToFile(localPath(target),
                     isPngName(target) ? PictureFormat::Png : PictureFormat::Bmp);
}

void TfrmMain::miImportSheetClick() {
    if (!Loaded || !Sets[CurrentSet])
        return;
    setDialogFilter(OpenDialog(), pictureFileFilter());
    proposePicture(OpenDialog(), EditorSettings::lastPicture());
    if (execModal(OpenDialog()) != QDialog::Accepted)
        return;
    const QString name = chosenFile(OpenDialog());
    if (name.isEmpty())
        return;
    rememberPicture(name);
    const std::string path = localPath(name);
    Bitmap sheet;
    try {
        LoadSheetPicture(path, sheet); // refused from its header when larger than a sheet
    } catch (const FileOpenError&) {
        throw;
    } catch (const FileReadError&) {
        throw;
    } catch (const Error& e) {
        throw Error(Message(QT_TRANSLATE_NOOP("Messages", "%1: %2")).arg(path).arg(e.message()));
    }
    const int set = CurrentSet;
    GlyphChange change = SheetChange(*Sets[set], set, GlyphsFromSheet(*Sets[set], sheet, path));
    if (change.empty())
        return;
    //: An undo step's name, which "&Undo %1" and "&Redo %1" put in
    Document.change(std::move(change), tr("Import set sheet into set %1").arg(set));
}

} // namespace glyvern
