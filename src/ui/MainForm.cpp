/*
 * Runs the main window: it shows one set of the document as a grid of glyph cells and turns menu,
 * mouse, clipboard and drag-and-drop input into document changes. An edit is gathered in a
 * GlyphChange and handed to Document.change with a describing text; the document's signals then
 * lead to fileLoaded, glyphChanged or setChanged, which drop cached cell images and repaint.
 * CurrentSet and the grid's selected cell name the glyph that the clipboard and picture commands
 * act on, and the preview and glyph editor windows follow them through currentSetChanged and
 * glyphSelected. Loading another font and closing first go through settleUnsavedChanges. Failures
 * are thrown, and runHandler stands between them and Qt's event code.
 */
#include "ui/MainForm.h"
#include "ui/Preview.h"

#include "fonts/glyph_bitmap.h"
#include "platform/bitmap.h"
#include "platform/errors.h"
#include "ui/About.h"
#include "ui/EditorSettings.h"
#include "ui/ErrorHandling.h"
#include "ui/FormSettings.h"
#include "ui/GlyphCanvas.h"
#include "ui/GlyphClipboard.h"
#include "ui/GlyphEditor.h"
#include "ui/LetterEditor.h"
#include "ui/Modal.h"
#include "ui/RenderFont.h"
#include "ui_MainForm.h"

#include <QAbstractItemView>
#include <QActionGroup>
#include <QByteArray>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QCompleter>
#include <QCoreApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUndoStack>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

namespace glyvern {

namespace {

// The paint button's icon: a painter's palette with four dabs of colour, drawn here so that it
// needs no picture file.
QIcon paintIcon() {
    // Twice the 20 by 20 at which the button shows it, so a screen with a pixel ratio of 2 still
    // has a real pixel for each of its own.
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x6B, 0x4A, 0x2B), 2));
    p.setBrush(QColor(0xE8, 0xC8, 0x90));
    p.drawEllipse(QRectF(3, 6, 34, 28));
    p.setBrush(Qt::white); // the thumb hole
    p.drawEllipse(QRectF(22, 22, 7, 6));
    // Without this the dabs would get the palette's brown outline.
    p.setPen(Qt::NoPen);
    const QColor dabs[] = {QColor(0xE0, 0x20, 0x20), QColor(0xF0, 0xC0, 0x10),
                           QColor(0x20, 0xA0, 0x30), QColor(0x20, 0x50, 0xE0)};
    const QPointF at[] = {{11, 15}, {20, 11}, {29, 14}, {11, 25}};
    // dabs and at are read in parallel, one colour for each centre. The 4s are radii, so a dab is
    // 8 pixels across.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(dabs[i]);
        p.drawEllipse(at[i], 4, 4);
    }
    return QIcon(pixmap);
}

constexpr int FontNumItemHeight = 13;

} // namespace

// Made on first use and then kept. Loading a font and loading a glyph picture share it, so folder,
// filter and file name carry over from one to the other, and each command sets its own before
// showing it.
QFileDialog& TfrmMain::OpenDialog() {
    if (!openDialog_) {
        openDialog_ =
            makeFileDialog(this, QStringLiteral("OpenDialog"), tr("Open"), QFileDialog::AcceptOpen);
        setDialogFilter(*openDialog_, QString::fromLatin1(FontFileFilter));
    }
    return *openDialog_;
}

// Shared by Save As and the picture export. No filter is set here, as both set one before they
// show the dialog.
QFileDialog& TfrmMain::SaveDialog() {
    if (!saveDialog_)
        saveDialog_ = makeFileDialog(this, QStringLiteral("SaveDialog"), tr("Save As"),
                                     QFileDialog::AcceptSave);
    return *saveDialog_;
}

// Sets, FileName, Loaded and Modified are taken from Document. Members are built in the order the
// class declares them, so Document must be declared ahead of these four.
TfrmMain::TfrmMain(QWidget* parent)
    : QMainWindow(parent), Sets(Document.sets()), FileName(Document.fileName()),
      Loaded(Document.loadedField()), Modified(Document.modifiedField()),
      ui(std::make_unique<Ui::TfrmMain>()) {
    ui->setupUi(this);
    useFormFont(*this);
    // CustomizeWindowHint switches off the default title bar buttons, so only those listed appear.
    // There is no maximise button, in keeping with the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The client area is fixed; the window is that plus the menu bar, whatever its height.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The frame takes its width on both sides: a list 60 wide with a frame of 1 leaves 58 for the
    // items.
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
    connectHandler(ui->miRecolour, &QAction::triggered, this, &TfrmMain::btnPAintClick);
    ui->btnPAint->setIcon(paintIcon());
    ui->btnPAint->setIconSize(QSize(20, 20));

    // The glyph grid and its menu.
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    PopupMenu->addAction(ui->SaveBMP);
    PopupMenu->addAction(ui->LoadBMP);
    connectHandler(ui->SaveBMP, &QAction::triggered, this, &TfrmMain::SaveBMPClick);
    connectHandler(ui->LoadBMP, &QAction::triggered, this, &TfrmMain::LoadBMPClick);
    connect(ui->FontGrid, &DrawGrid::drawCell, this,
            [this](int column, int row, const QRect& rect, DrawGrid::DrawState state) {
                // The signal carries arguments, so the call is wrapped by hand. An exception must
                // not travel through Qt's signal code, hence runHandler.
                runHandler([&] { FontGridDrawCell(column, row, rect, state); });
            });
    connect(ui->FontGrid, &DrawGrid::mouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                runHandler([&] { FontGridMouseDown(button, shift, x, y); });
            });
    connectHandler(ui->FontGrid, &DrawGrid::menuKey, this, &TfrmMain::FontGridMenuKey);
    // The view menu has to be built before the stored background is restored, because
    // setBackground ticks an item of that menu.
    buildEditMenu();
    buildRecentMenu();
    buildViewMenu();
    // The background chosen when the editor last ran.
    if (const auto kept = EditorSettings::background()) {
        // The setting holds the kind as a number together with a colour; the colour is used only
        // when the kind is Custom.
        const auto kind = static_cast<Background::Kind>(kept->first);
        setBackground(kind == Background::Kind::Custom ? Background::custom(kept->second)
                                                       : Background(kind));
    }
    // The places the dialogs proposed when the editor last ran.
    lastFontFile_ = EditorSettings::lastFontFile();
    pictureFolder_ = EditorSettings::pictureFolder();
    buildPictureCommands();
    buildGlyphEditorCommands();

    // The window follows the document.
    connect(&Document, &FontDocument::fileLoaded, this, &TfrmMain::fileLoaded);
    connect(&Document, &FontDocument::glyphChanged, this, &TfrmMain::glyphChanged);
    connect(&Document, &FontDocument::setChanged, this, &TfrmMain::setChanged);
    // Save is available exactly as the document reports changes; no other handler has to remember
    // to switch it, apart from fileLoaded.
    connect(&Document, &FontDocument::modifiedChanged, ui->miSave, &QAction::setEnabled);

    // Drops of pictures and of glyphs dragged from a cell.
    ui->FontGrid->setAcceptDrops(true);
    ui->FontGrid->setDragEnabled(true);
    // Drag and drop events for the grid arrive in eventFilter before the grid sees them.
    ui->FontGrid->installEventFilter(this);
    connect(ui->FontGrid, &DrawGrid::dragRequested, this,
            [this](int column, int row) { runHandler([&] { startGlyphDrag(column, row); }); });

    ui->FontGrid->setFocus();
    FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::FormCreate() {
    // A new document is neither loaded nor modified; nothing to set.
}

void TfrmMain::FontNumClick() {
    const QList<QListWidgetItem*> selected = ui->FontNum->selectedItems();
    // A Ctrl+click can leave no set chosen; the set on show stays then.
    if (selected.isEmpty())
        return;
    // The row in the list is the set's index. The cell images need no clearing, because the
    // painter drops them when it is asked to draw another set.
    CurrentSet = static_cast<uint8_t>(ui->FontNum->row(selected.first()));
    ui->FontGrid->update();
    // glyphSelected tells the glyph editor and currentSetChanged the preview. Both carry the new
    // set, so CurrentSet must be assigned first.
    announceSelection();
    emit currentSetChanged(CurrentSet);
}

void TfrmMain::miLoadClick() {
    // Asked before the file dialog opens. Answering No discards nothing yet: if the file dialog is
    // then cancelled, the changed document is still there.
    if (!settleUnsavedChanges())
        return;
    // The glyph import leaves its own filter in the shared dialog.
    setDialogFilter(OpenDialog(), QString::fromLatin1(FontFileFilter));
    proposeFontFile(OpenDialog(), lastFontFile_);
    if (execModal(OpenDialog()) != QDialog::Accepted)
        return;
    // The name can be empty even after the dialog was accepted.
    const QString name = chosenFile(OpenDialog());
    if (name.isEmpty())
        return;
    openFile(name);
}

void TfrmMain::openFile(const QString& path) {
    // Remembered before loading, so after a failure the dialog proposes the same place again. The
    // recent list is extended in fileLoaded instead.
    rememberFontFile(path);
    // A file that cannot be read leaves the document, and so the window, as it was.
    Document.load(path);
}

void TfrmMain::openRecentFile(const QString& path) {
    if (!settleUnsavedChanges())
        return;
    if (!QFileInfo::exists(path)) {
        // Removed before the throw, since nothing after it runs. The menu shows the shorter list
        // when it is next filled.
        EditorSettings::removeRecentFile(path);
        throw Error(localPath(path) + " no longer exists; it was removed from the recent files");
    }
    openFile(path);
}

void TfrmMain::openAtStart(const QStringList& files) {
    if (files.isEmpty())
        return;
    // The path is made absolute so that the remembered file does not depend on the working
    // directory. An error while opening is handled inside runHandler, and the notice about the
    // other files still appears.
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

// Keeps the path for the next file dialog of this run and, through the settings, for later runs.
void TfrmMain::rememberFontFile(const QString& path) {
    lastFontFile_ = path;
    EditorSettings::setLastFontFile(path);
}

void TfrmMain::buildRecentMenu() {
    RecentMenu = new QMenu(tr("&Open Recent"), this);
    RecentMenu->setObjectName(QStringLiteral("miOpenRecent"));
    ui->miFile->insertMenu(ui->miSave, RecentMenu);
    connect(RecentMenu, &QMenu::aboutToShow, this, &TfrmMain::fillRecentMenu);
    // Filled now as well, not only on aboutToShow: filling also enables or disables the submenu,
    // and a disabled one cannot be opened and so would not ask to be filled.
    fillRecentMenu();
}

// The recent files with the access keys 1 to 8, then Clear.
void TfrmMain::fillRecentMenu() {
    // Clearing a menu deletes the actions it owns and their connections with them, so refilling
    // does not pile up handlers.
    RecentMenu->clear();
    const QStringList files = EditorSettings::recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString file = files[i];
        // The first entry reads "&1 " and then the path, which makes 1 its access key.
        QAction* item = RecentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(file));
        // file is captured by value, as the loop's variable is gone when the entry is chosen.
        connect(item, &QAction::triggered, this,
                [this, file] { runHandler([&] { openRecentFile(file); }); });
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

// Stores the path, then refills the menu so that its enabled state is right after the first entry.
void TfrmMain::addRecentFile(const QString& path) {
    EditorSettings::addRecentFile(path);
    fillRecentMenu();
}

void TfrmMain::fileLoaded() {
    glyphCells_.clear(); // the images show the old sets
    {
        // With the list's signals blocked FontNumClick does not run. The lines that follow do its
        // work: they set CurrentSet, notify the other windows and repaint.
        const QSignalBlocker programsOwnChoice(ui->FontNum);
        ui->FontNum->setCurrentRow(0);
    }
    CurrentSet = static_cast<uint8_t>(ui->FontNum->currentRow());
    emit currentSetChanged(CurrentSet);
    ui->FontGrid->update();
    ui->miSave->setEnabled(Modified);
    ui->miSaveAs->setEnabled(true);
    ui->btnPAint->setEnabled(true);
    ui->miRecolour->setEnabled(true);
    updateEditActions();
    addRecentFile(FileName);
    announceSelection();
}

void TfrmMain::glyphChanged(int set, int index) {
    // Changes to a set that is not on show need no repaint; its images are converted when the grid
    // draws that set.
    if (set != CurrentSet)
        return;
    glyphCells_.forget(index);
    ui->FontGrid->update(); // a large glyph reaches into the cells after it
}

void TfrmMain::setChanged(int set) {
    if (set != CurrentSet)
        return;
    glyphCells_.clear();
    ui->FontGrid->update();
}

void TfrmMain::miSaveClick() {
    // The clean state moves here, and Save follows it.
    Document.save();
    // Reached only when the save did not throw.
    addRecentFile(FileName);
}

void TfrmMain::miSaveAsClick() {
    setDialogFilter(SaveDialog(), QString::fromLatin1(FontFileFilter));
    proposeFontFile(SaveDialog(), FileName);
    if (execModal(SaveDialog()) != QDialog::Accepted)
        return;
    const QString name = chosenFile(SaveDialog());
    if (name.isEmpty())
        return;
    // Done before the write, as in openFile; the recent list gets the name only after the write
    // succeeded.
    rememberFontFile(name);
    // Taken before the write, so that after a failure Save still aims at the new name.
    Document.saveAs(name);
    addRecentFile(name);
}

void TfrmMain::buildViewMenu() {
    ViewMenu = new QMenu(tr("&View"), this);
    ViewMenu->setObjectName(QStringLiteral("miView"));
    ui->MainMenu1->insertMenu(ui->miAbout, ViewMenu);

    BackgroundMenu = ViewMenu->addMenu(tr("&Background"));
    BackgroundMenu->setObjectName(QStringLiteral("miBackground"));
    // An action group is exclusive by default, so one background is ticked at a time.
    auto* choices = new QActionGroup(this);
    const std::pair<Background::Kind, QString> kinds[] = {
        {Background::Kind::White, tr("&White")},
        {Background::Kind::Black, tr("&Black")},
        {Background::Kind::Grey, tr("&Grey")},
        {Background::Kind::Checkerboard, tr("C&heckerboard")},
        {Background::Kind::Custom, tr("&Custom...")},
    };
    for (const auto& [kind, text] : kinds) {
        QAction* item = BackgroundMenu->addAction(text);
        item->setObjectName(QStringLiteral("miBackground%1").arg(static_cast<int>(kind)));
        item->setCheckable(true);
        // Holds until setBackground ticks the item of a stored choice.
        item->setChecked(kind == Background::Kind::White);
        // checkBackgroundItem compares this number with the kind in use.
        item->setData(static_cast<int>(kind));
        choices->addAction(item);
        // The init-capture copies the structured binding, which lasts only for this turn of the
        // loop.
        connect(item, &QAction::triggered, this,
                [this, kind = kind] { runHandler([&] { miBackgroundClick(kind); }); });
    }

    miPreview = ViewMenu->addAction(tr("&Preview"));
    miPreview->setObjectName(QStringLiteral("miPreview"));
    miPreview->setShortcut(Qt::Key_F3);
    connectHandler(miPreview, &QAction::triggered, this, &TfrmMain::miPreviewClick);
}

void TfrmMain::miBackgroundClick(Background::Kind kind) {
    // The plain kinds take effect at once, Custom only after a colour was accepted. The group has
    // ticked the clicked item by now, so a cancelled dialog must put the tick back.
    if (kind != Background::Kind::Custom) {
        setBackground(Background(kind));
        return;
    }
    QColorDialog dialog(background_.colour(), this);
    dialog.setObjectName(QStringLiteral("BackgroundColourDialog"));
    if (execModal(dialog) == QDialog::Accepted)
        setBackground(Background::custom(dialog.currentColor()));
    else
        checkBackgroundItem(); // the old choice stays, and so its tick
}

void TfrmMain::checkBackgroundItem() {
    // setChecked emits toggled but not triggered, so moving the tick does not call
    // miBackgroundClick again.
    for (QAction* item : BackgroundMenu->actions())
        item->setChecked(item->data().toInt() == static_cast<int>(background_.kind()));
}

// Restoring at start and choosing from the menu both come through here. background_ is assigned
// first because checkBackgroundItem reads it. The cached cell images stay valid, since the
// background is drawn beneath their transparent pixels.
void TfrmMain::setBackground(const Background& background) {
    background_ = background;
    EditorSettings::setBackground(static_cast<int>(background_.kind()), background_.colour());
    checkBackgroundItem();
    ui->FontGrid->update();
    emit backgroundChanged(background_);
}

void TfrmMain::miPreviewClick() {
    // Created on first use and then kept, with this window as its parent.
    if (!frmPreview) {
        frmPreview = new TfrmPreview(Document, this);
        frmPreview->setObjectName(QStringLiteral("frmPreview"));
        EditorSettings::rememberPlace(*frmPreview, QStringLiteral("preview"), *this);
        // The signals connected below report only later changes, so the present set and background
        // are handed over directly.
        frmPreview->setCurrentSet(CurrentSet);
        frmPreview->setBackground(background_);
        connect(this, &TfrmMain::currentSetChanged, frmPreview, &TfrmPreview::setCurrentSet);
        connect(this, &TfrmMain::backgroundChanged, frmPreview, &TfrmPreview::setBackground);
    }
    // show() alone would leave a window that is open already behind the others.
    frmPreview->show();
    frmPreview->raise();
    frmPreview->activateWindow();
}

void TfrmMain::miExitClick() {
    // Goes through closeEvent, so the question about unsaved changes is asked here too.
    close();
}

void TfrmMain::miAboutClick() {
    if (frmAbout)
        execModal(*frmAbout);
}

void TfrmMain::btnPAintClick() {
    if (!Loaded || !frmLetterEditor)
        return;
    // Must come before the dialog is shown: it gives the dialog its document and set and fills the
    // palette.
    frmLetterEditor->edit(Document, CurrentSet);
    execModal(*frmLetterEditor);
    glyphCells_.clear(); // the editor may have recoloured every glyph of the set
    ui->FontGrid->update();
}

// The index counts cells row by row from 0: the first cell of the second row has index
// GridColumns. The character code is FirstCharCode higher.
int TfrmMain::SelectedCharacter() const {
    return ui->FontGrid->row() * GridColumns + ui->FontGrid->column();
}

void TfrmMain::FontGridDrawCell(int column, int row, const QRect& rect, DrawGrid::DrawState) {
    // Without a font, or when the current set is null, nothing is drawn into the cell.
    if (!Loaded || !Sets[CurrentSet])
        return;
    DrawGrid& grid = *ui->FontGrid;
    // White is the grid as it has always been: the window's own base colour.
    const Background shown = background_.kind() == Background::Kind::White
                                 ? Background::custom(grid.palette().color(QPalette::Base))
                                 : background_;
    glyphCells_.draw(*grid.canvas(), rect, grid.font(), shown, *Sets[CurrentSet], CurrentSet,
                     row * GridColumns + column);
}

void TfrmMain::FontGridMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    // Division toward zero; a press outside the client area (the grid holds the mouse while a
    // button is down) lands on the nearest cell.
    const int column = std::clamp(x / CellPitch, 0, GridColumns - 1);
    const int row = std::clamp(y / CellPitch, 0, GridRows - 1);
    // Selected before the menu opens, so its commands act on the cell under the pointer, with the
    // right button too.
    ui->FontGrid->setSelection(column, row);
    if (button == Qt::RightButton && Loaded) {
        // x and y count from the client area's corner, which is added back before mapping to the
        // screen. The 2 moves the menu slightly off the pointer.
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
    // The extension is added first, so that the comparison with the font file is made on the name
    // that will really be written. A refused name is not remembered either.
    const QString target = withBmpExtension(name);
    refuseOpenFontFile(target);
    rememberPicture(target);
    Bitmap bitmap;
    // Takes the index, not the character code. An index for the codes 32 to 255 is at most 223 and
    // fits the byte.
    CharacterToBitmap(*Sets[CurrentSet], static_cast<uint8_t>(SelectedCharacter()), bitmap);
    bitmap.saveToFile(localPath(target));
}

void TfrmMain::LoadBMPClick() {
    setDialogFilter(OpenDialog(), QString::fromLatin1(PictureFileFilter));
    proposePicture(OpenDialog(), lastPicture_);
    if (execModal(OpenDialog()) == QDialog::Accepted) {
        const QString name = chosenFile(OpenDialog());
        if (!name.isEmpty() && Sets[CurrentSet]) {
            rememberPicture(name);
            Bitmap bitmap;
            // A picture that cannot be read throws here, before replaceGlyph, so the glyph stays
            // as it was. The file has been remembered by then.
            LoadGlyphPicture(localPath(name), bitmap);
            const int index = SelectedCharacter();
            replaceGlyph(index, GlyphFromBitmap(selectedGlyph(), bitmap),
                         tr("Load BMP into %1").arg(glyphTitle(index + FirstCharCode)));
        }
    }
    // A cancelled dialog repaints too.
    ui->FontGrid->update();
}

void TfrmMain::FontGridMenuKey() {
    if (!Loaded || PopupMenu->isVisible())
        return;
    const DrawGrid& grid = *ui->FontGrid;
    // The keyboard gives no position, so the menu opens at the centre of the selected cell.
    // cellRect counts from the client area, hence the added corner.
    const QRect cell = grid.cellRect(grid.column(), grid.row());
    PopupMenu->popup(grid.mapToGlobal(grid.clientRect().topLeft() + cell.center()));
}

void TfrmMain::proposeFontFile(QFileDialog& dialog, const QString& file) {
    // Without a remembered file the dialog stays in the folder it already shows.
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
    // Qt writes paths with '/' on each platform, so the character tells a path from a bare name:
    // "a.bmp" goes to the remembered folder, "/pics/a.bmp" to its own.
    const QString folder = name.contains(u'/') ? folderOf(name) : pictureFolder();
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    // The field belongs to Qt's own dialog and is not found in a native one. Clearing it removes a
    // name left by the font commands, which share the dialog.
    if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        field->clear();
    if (!name.isEmpty())
        dialog.selectFile(QFileInfo(name).fileName());
}

// The full name lasts for this run only; the settings keep just the folder.
void TfrmMain::rememberPicture(const QString& file) {
    lastPicture_ = file;
    pictureFolder_ = folderOf(file);
    EditorSettings::setPictureFolder(pictureFolder_);
}

// Compares the files, not the names: another spelling or a link of the font is the font.
void TfrmMain::refuseOpenFontFile(const QString& picture) const {
    // FileName means something only once a font is loaded. Writing the picture there would
    // overwrite the font itself.
    if (Loaded && sameFile(picture, FileName))
        throw Error(localPath(picture) +
                    " is the open font file; choose another name for the picture");
}

void TfrmMain::buildEditMenu() {
    QUndoStack& stack = Document.undoStack();
    // An action made by the stack follows it: its text names the next step and it is enabled only
    // when there is one.
    QAction* undo = stack.createUndoAction(this, tr("&Undo"));
    undo->setObjectName(QStringLiteral("miUndo"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = stack.createRedoAction(this, tr("&Redo"));
    redo->setObjectName(QStringLiteral("miRedo"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // value(0) gives null for an empty menu, and inserting before null appends. Undo, Redo and the
    // separator each go before the same action, so they keep this order.
    QAction* first = ui->miEdit->actions().value(0);
    ui->miEdit->insertAction(first, undo);
    ui->miEdit->insertAction(first, redo);
    ui->miEdit->insertSeparator(first);

    PopupMenu->addSeparator();
    // The same actions serve both menus, so enabling one in updateEditActions covers the two
    // places.
    for (QAction* action : {ui->miCut, ui->miCopy, ui->miPaste, ui->miDelete})
        PopupMenu->addAction(action);
    connectHandler(ui->miCut, &QAction::triggered, this, &TfrmMain::miCutClick);
    connectHandler(ui->miCopy, &QAction::triggered, this, &TfrmMain::miCopyClick);
    connectHandler(ui->miPaste, &QAction::triggered, this, &TfrmMain::miPasteClick);
    connectHandler(ui->miDelete, &QAction::triggered, this, &TfrmMain::miDeleteClick);
    // Copying in another program also arrives here, so Paste follows whatever the clipboard holds.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &TfrmMain::updateEditActions);

    ui->miEdit->addSeparator();
    QAction* renderFont = ui->miEdit->addAction(tr("Re&nder set from font..."));
    renderFont->setObjectName(QStringLiteral("miRenderFont"));
    connectHandler(renderFont, &QAction::triggered, this, &TfrmMain::miRenderFontClick);
}

void TfrmMain::updateEditActions() {
    for (QAction* action : {ui->miCut, ui->miCopy, ui->miDelete})
        action->setEnabled(Loaded);
    // The clipboard is not examined while no font is loaded.
    ui->miPaste->setEnabled(Loaded && canPasteGlyph(QGuiApplication::clipboard()->mimeData()));
    // Null until buildGlyphEditorCommands has run, and this slot is connected earlier than that.
    if (EditGlyph)
        EditGlyph->setEnabled(Loaded);
}

void TfrmMain::buildGlyphEditorCommands() {
    EditGlyph = new QAction(tr("&Edit..."), this);
    EditGlyph->setObjectName(QStringLiteral("EditGlyph"));
    // updateEditActions enables it when a font is loaded. A double click and Enter bypass the
    // action, so EditGlyphClick tests Loaded itself.
    EditGlyph->setEnabled(false);
    PopupMenu->addSeparator();
    PopupMenu->addAction(EditGlyph);
    connectHandler(EditGlyph, &QAction::triggered, this, &TfrmMain::EditGlyphClick);
    connectHandler(ui->FontGrid, &DrawGrid::doubleClicked, this, &TfrmMain::EditGlyphClick);
    connectHandler(ui->FontGrid, &DrawGrid::enterKey, this, &TfrmMain::EditGlyphClick);
    connect(ui->FontGrid, &DrawGrid::selectionChanged, this, &TfrmMain::announceSelection);
}

void TfrmMain::announceSelection() {
    emit glyphSelected(CurrentSet, SelectedCharacter());
}

// The editor's canvas shows the grid's background under word 0; the checkerboard stays its own
// grey one, whose squares suit the magnified pixels.
void TfrmMain::showBackdropInEditor() {
    if (!frmGlyphEditor)
        return;
    QRgb light = GlyphCanvas::CheckerLight;
    QRgb dark = GlyphCanvas::CheckerDark;
    // Two equal colours turn the canvas's checkerboard into a plain area.
    if (background_.kind() != Background::Kind::Checkerboard)
        light = dark = background_.colour().rgb();
    frmGlyphEditor->Canvas->setBackdrop(light, dark);
}

void TfrmMain::EditGlyphClick() {
    if (!Loaded)
        return;
    if (!frmGlyphEditor) {
        frmGlyphEditor = new TfrmGlyphEditor(Document, this);
        EditorSettings::rememberPlace(*frmGlyphEditor, QStringLiteral("glyphEditor"), *this);
        // Called once by hand, because backgroundChanged reports only later choices.
        showBackdropInEditor();
        connect(this, &TfrmMain::backgroundChanged, frmGlyphEditor,
                [this] { showBackdropInEditor(); });
        connect(this, &TfrmMain::glyphSelected, frmGlyphEditor, &TfrmGlyphEditor::showGlyph);
        connect(frmGlyphEditor, &TfrmGlyphEditor::selectRequested, this, [this](int index) {
            // Turns an index back into column and row, the inverse of SelectedCharacter.
            ui->FontGrid->setSelection(index % GridColumns, index / GridColumns);
        });
    }
    // Needed at each opening: a newly made editor has not received any glyphSelected signal yet.
    frmGlyphEditor->showGlyph(CurrentSet, SelectedCharacter());
    frmGlyphEditor->show();
    frmGlyphEditor->raise();
    frmGlyphEditor->activateWindow();
}

// Returns a reference into the document, not a copy, so read what is needed from it before
// changing that glyph.
const TCharacter& TfrmMain::selectedGlyph() const {
    return Document.glyph(CurrentSet, SelectedCharacter());
}

// Wraps a single glyph of the current set in a change. The text names the step, as in "Cut"
// followed by the glyph's title.
void TfrmMain::replaceGlyph(int index, TCharacter glyph, const QString& text) {
    GlyphChange change;
    change.replace(CurrentSet, index, std::move(glyph));
    Document.change(std::move(change), text);
}

void TfrmMain::miCopyClick() {
    if (!Loaded)
        return;
    // The clipboard takes ownership of the data object.
    QGuiApplication::clipboard()->setMimeData(glyphMimeData(selectedGlyph()));
}

void TfrmMain::miCutClick() {
    if (!Loaded)
        return;
    const int index = SelectedCharacter();
    // The clipboard gets the glyph before it is replaced.
    QGuiApplication::clipboard()->setMimeData(glyphMimeData(selectedGlyph()));
    TCharacter empty;
    // The empty glyph keeps the old one's Extra; only the rest is reset.
    empty.Extra = selectedGlyph().Extra;
    replaceGlyph(index, std::move(empty), tr("Cut %1").arg(glyphTitle(index + FirstCharCode)));
}

void TfrmMain::miPasteClick() {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    // Tested again here and not left to the action's enabled state, because the clipboard can
    // change at any time.
    if (!Loaded || !canPasteGlyph(mime))
        return;
    const int index = SelectedCharacter();
    replaceGlyph(index, pastedGlyph(*mime, selectedGlyph()),
                 tr("Paste into %1").arg(glyphTitle(index + FirstCharCode)));
}

void TfrmMain::miDeleteClick() {
    if (!Loaded)
        return;
    const int index = SelectedCharacter();
    TCharacter empty;
    empty.Extra = selectedGlyph().Extra;
    replaceGlyph(index, std::move(empty), tr("Delete %1").arg(glyphTitle(index + FirstCharCode)));
}

void TfrmMain::miRenderFontClick() {
    if (!Loaded)
        return;
    TfrmRenderFont dialog(*Sets[CurrentSet], this);
    EditorSettings::rememberPlace(dialog, QStringLiteral("renderFont"), *this);
    // Accepting is not enough, as the dialog may have no rendered set to give.
    if (execModal(dialog) != QDialog::Accepted || !dialog.rendered())
        return;
    render::RenderedSet rendered = *dialog.rendered();
    GlyphChange change = render::toChange(CurrentSet, rendered);
    // When no glyph is to be replaced, the document is not called and no step is made.
    if (!change.empty())
        Document.change(std::move(change), tr("Render set from font"));
}

namespace {

// Carried next to the glyph data to mark a drag that began in this program's grid.
constexpr char CellMimeType[] = "application/x-glyvern-cell";

} // namespace

// Names this window, the set and the cell, so that a drop can tell a drag from its own grid.
QByteArray TfrmMain::cellToken(int index) const {
    // The process and the window's address tell this window from others, even in another running
    // copy. The set is part of it too, so a token taken from one set no longer matches after
    // another set is shown.
    return QStringLiteral("%1:%2:%3:%4")
        .arg(QCoreApplication::applicationPid())
        .arg(reinterpret_cast<quintptr>(this))
        .arg(CurrentSet)
        .arg(index)
        .toLatin1();
}

// Carries the glyph itself for any target that can read it, and the token for this grid. The
// caller takes ownership.
QMimeData* TfrmMain::glyphDragData(int index) const {
    QMimeData* mime = glyphMimeData(Document.glyph(CurrentSet, index));
    mime->setData(QLatin1String(CellMimeType), cellToken(index));
    return mime;
}

// The cell a drag from this grid started from, or -1 for a drag from anywhere else.
int TfrmMain::draggedCell(const QMimeData* mime) const {
    if (!mime || !mime->hasFormat(QLatin1String(CellMimeType)))
        return -1;
    const QByteArray token = mime->data(QLatin1String(CellMimeType));
    // Compares with each token this window could have issued instead of taking the text apart, so
    // data from another window or set matches none and gives -1.
    for (int index = 0; index < CharacterCount; ++index) {
        if (token == cellToken(index))
            return index;
    }
    return -1;
}

void TfrmMain::startGlyphDrag(int column, int row) {
    if (!Loaded)
        return;
    auto* drag = new QDrag(ui->FontGrid);
    drag->setMimeData(glyphDragData(row * GridColumns + column));
    // Returns when the drag is over. The result is not used: a swap is carried out by dropGlyph on
    // the receiving side, so the source has nothing to remove after a move.
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

namespace {

QStringList localFiles(const QMimeData* mime) {
    QStringList files;
    // Web addresses are skipped, and the order of the files is kept, as it decides which cell each
    // one fills.
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

} // namespace

// Both the hovering and the drop itself use this test, so a cell marked as target also accepts the
// drop.
bool TfrmMain::acceptsDrop(const QDropEvent* event) const {
    const QMimeData* mime = event->mimeData();
    return Loaded && mime &&
           (mime->hasFormat(QLatin1String(GlyphMimeType)) || !localFiles(mime).isEmpty());
}

int TfrmMain::dropCell(const QDropEvent* event) const {
    const DrawGrid& grid = *ui->FontGrid;
    const QPoint cell = grid.cellAt(event->position().toPoint() - grid.clientRect().topLeft());
    return cell.y() * GridColumns + cell.x();
}

// Returning true keeps the event from the grid. Only the drag and drop events are handled here;
// the others go on as usual.
bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched != ui->FontGrid)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // The enter event's class derives from the move event's, so the one cast serves both
        // cases.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!acceptsDrop(drag)) {
            drag->ignore();
            // Column and row -1 take the target mark off the grid.
            ui->FontGrid->setDropTarget(QPoint(-1, -1));
            return true;
        }
        const int index = dropCell(drag);
        ui->FontGrid->setDropTarget(QPoint(index % GridColumns, index / GridColumns));
        // Shift means a swap only for a glyph from this grid and set. For files or glyphs from
        // elsewhere it changes nothing, and the drop stays a copy.
        const bool swap =
            draggedCell(drag->mimeData()) >= 0 && (drag->modifiers() & Qt::ShiftModifier);
        drag->setDropAction(swap ? Qt::MoveAction : Qt::CopyAction);
        // acceptProposedAction would put the proposed action back in place of the one just set.
        drag->accept();
        return true;
    }
    case QEvent::DragLeave:
        ui->FontGrid->setDropTarget(QPoint(-1, -1));
        return true;
    case QEvent::Drop: {
        ui->FontGrid->setDropTarget(QPoint(-1, -1));
        auto* drop = static_cast<QDropEvent*>(event);
        if (!acceptsDrop(drop)) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        // The drop can throw, for instance on an unreadable picture, and an exception must not
        // leave an event filter.
        runHandler([&] { FontGridDrop(drop); });
        return true;
    }
    default:
        return QMainWindow::eventFilter(watched, event);
    }
}

void TfrmMain::FontGridDrop(QDropEvent* event) {
    const int index = dropCell(event);
    const QMimeData* mime = event->mimeData();
    // Must be tested first: a drag from this grid also carries the glyph format, and the next
    // branch would take it and never swap.
    if (const int from = draggedCell(mime); from >= 0) {
        dropGlyph(from, index, event->modifiers() & Qt::ShiftModifier);
    } else if (mime->hasFormat(QLatin1String(GlyphMimeType))) {
        replaceGlyph(index, pastedGlyph(*mime, Document.glyph(CurrentSet, index)),
                     tr("Drop into %1").arg(glyphTitle(index + FirstCharCode)));
    } else {
        dropFiles(localFiles(mime), index);
    }
}

void TfrmMain::dropGlyph(int from, int to, bool swap) {
    if (from == to)
        return;
    const QString source = glyphTitle(from + FirstCharCode);
    const QString target = glyphTitle(to + FirstCharCode);
    GlyphChange change;
    // Both glyphs are read before the document changes, so in a swap each cell gets the other's
    // old content. As one change, the swap is also a single step.
    change.replace(CurrentSet, to, Document.glyph(CurrentSet, from));
    if (swap)
        change.replace(CurrentSet, from, Document.glyph(CurrentSet, to));
    // The form of arg with both texts fills them in together, so a '%' in the first title is not
    // taken for a placeholder.
    Document.change(std::move(change), swap ? tr("Swap %1 and %2").arg(source, target)
                                            : tr("Copy %1 to %2").arg(source, target));
}

// Each picture into the next cell, stopping at the last one; one that cannot be read stops the
// drop before anything changes, naming it.
void TfrmMain::dropFiles(const QStringList& files, int index) {
    // Gathers all the pictures first; the document is changed once, at the end.
    GlyphChange change;
    int last = index;
    for (const QString& file : files) {
        // A drop of five pictures on index 222 of 224 fills 222 and 223 and ignores the other
        // three.
        if (last >= CharacterCount)
            break;
        Bitmap bitmap;
        // Handlers are tried in order, so the two specific kinds stand before Error and pass
        // unchanged. Other errors get the file's name put in front.
        try {
            LoadGlyphPicture(localPath(file), bitmap);
        } catch (const FileOpenError&) {
            throw; // names the file already
        } catch (const FileReadError&) {
            throw;
        } catch (const Error& e) {
            throw Error(localPath(file) + ": " + e.what());
        }
        change.replace(CurrentSet, last, GlyphFromBitmap(Document.glyph(CurrentSet, last), bitmap));
        ++last;
    }
    if (change.empty())
        return;
    const QString first = glyphTitle(index + FirstCharCode);
    // last is one past the final cell filled. Three pictures from index 33 leave it at 36: the
    // count is 3 and the range named ends at 35.
    const QString text = last - index == 1
                             ? tr("Drop %1 into %2").arg(QFileInfo(files.first()).fileName(), first)
                             : tr("Drop %1 pictures into %2 to %3")
                                   .arg(last - index)
                                   .arg(first, glyphTitle(last - 1 + FirstCharCode));
    Document.change(std::move(change), text);
}

void TfrmMain::FormClose(QCloseEvent* event) {
    // closeEvent has already marked the event as ignored, so returning here keeps the window open.
    if (!settleUnsavedChanges())
        return;
    event->accept();
    // The tool window goes with the main one, and remembers where it was.
    if (frmGlyphEditor)
        frmGlyphEditor->hide();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // Open unless FormClose lets it close, so a save that fails on the way keeps it open.
    event->ignore();
    runHandler([&] { FormClose(event); });
}

void TfrmMain::showEvent(QShowEvent* event) {
    // Only the first showing centres the window; later ones leave it where the user put it.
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
    // The buttons are the program's own, so the clicked one is compared by pointer. Whatever is
    // neither Yes nor No counts as Cancel, the answer that changes nothing.
    if (box.clickedButton() == yes)
        return SaveChoice::Yes;
    if (box.clickedButton() == no)
        return SaveChoice::No;
    return SaveChoice::Cancel;
}

// True when the caller may go on: nothing was unsaved, or it was saved, or the user let it go.
// A save that fails throws, so the caller goes no further.
bool TfrmMain::settleUnsavedChanges() {
    // With nothing unsaved the user is not asked at all.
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
    // Stays false when the save throws inside runHandler, so a failed save also holds back the end
    // of the session.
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
