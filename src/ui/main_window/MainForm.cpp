#include "ui/main_window/MainForm.h"
#include "ui/preview/Preview.h"

#include "ui/color_edit/LetterEditor.h"
#include "ui/dialogs/About.h"
#include "ui/dialogs/RenderFont.h"
#include "ui/glyph_editor/GlyphCanvas.h"
#include "ui/glyph_editor/GlyphEditor.h"
#include "ui/shared/EditorSettings.h"
#include "ui/shared/ElidedLabel.h"
#include "ui/shared/ErrorHandling.h"
#include "ui/shared/FormSettings.h"
#include "ui/shared/Guide.h"
#include "ui/shared/Modal.h"
#include "ui_MainForm.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

namespace glyvern {

namespace {

// The paint button's icon: a painter's palette with four dabs of colour, drawn here so that it
// needs no picture file.
QIcon paintIcon() {
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x6B, 0x4A, 0x2B), 2));
    p.setBrush(QColor(0xE8, 0xC8, 0x90));
    p.drawEllipse(QRectF(3, 6, 34, 28));
    p.setBrush(Qt::white); // the thumb hole
    p.drawEllipse(QRectF(22, 22, 7, 6));
    p.setPen(Qt::NoPen);
    const QColor dabs[] = {QColor(0xE0, 0x20, 0x20), QColor(0xF0, 0xC0, 0x10),
                           QColor(0x20, 0xA0, 0x30), QColor(0x20, 0x50, 0xE0)};
    const QPointF at[] = {{11, 15}, {20, 11}, {29, 14}, {11, 25}};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(dabs[i]);
        p.drawEllipse(at[i], 4, 4);
    }
    return QIcon(pixmap);
}

constexpr int FontNumItemHeight = 13;

} // namespace

TfrmMain::TfrmMain(QWidget* parent)
    : QMainWindow(parent), Sets(Document.sets()), FileName(Document.fileName()),
      Loaded(Document.loadedField()), Modified(Document.modifiedField()),
      ui(std::make_unique<Ui::TfrmMain>()) {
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
    connectHandler(ui->miClose, &QAction::triggered, this, &TfrmMain::miCloseClick);
    connectHandler(ui->miOpenInNewWindow, &QAction::triggered, this,
                   &TfrmMain::miOpenInNewWindowClick);
    connectHandler(ui->miCompareWith, &QAction::triggered, this, &TfrmMain::miCompareWithClick);
    connectHandler(ui->miStopComparing, &QAction::triggered, this, &TfrmMain::miStopComparingClick);
    connectHandler(ui->miTakeFromCompared, &QAction::triggered, this,
                   &TfrmMain::miTakeFromComparedClick);
    connectHandler(ui->miNextDifference, &QAction::triggered, this,
                   &TfrmMain::miNextDifferenceClick);
    connectHandler(ui->miPreviousDifference, &QAction::triggered, this,
                   &TfrmMain::miPreviousDifferenceClick);
    connectHandler(ui->miCopySet, &QAction::triggered, this, &TfrmMain::miCopySetClick);
    connectHandler(ui->miPasteSet, &QAction::triggered, this, &TfrmMain::miPasteSetClick);
    connectHandler(ui->miHelp, &QAction::triggered, this, &TfrmMain::miHelpClick);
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
    buildPopupMenu();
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
    buildEditMenu();
    buildRecentMenu();
    buildViewMenu();
    buildWindowMenu();
    NoticeLine = new ElidedLabel(ui->NoticeBar);
    NoticeLine->setObjectName(QStringLiteral("NoticeLine"));
    NoticeLine->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ui->NoticeBar->insertWidget(ui->actDismissNotice, NoticeLine);
    ui->NoticeBar->toggleViewAction()->setVisible(false); // not a bar to choose
    connect(ui->actDismissNotice, &QAction::triggered, ui->NoticeBar, &QWidget::hide);
    CompareLine = new ElidedLabel(ui->CompareBar); // a long file name never widens the window
    CompareLine->setObjectName(QStringLiteral("CompareLine"));
    ui->CompareBar->addWidget(CompareLine, 1);
    // The background chosen when the editor last ran.
    if (const auto kept = EditorSettings::background()) {
        const auto kind = static_cast<Background::Kind>(kept->first);
        setBackground(kind == Background::Kind::Custom ? Background::custom(kept->second)
                                                       : Background(kind));
    }
    buildPictureCommands();
    buildGlyphEditorCommands();
    buildGlyphsMenu();

    // The window follows the document.
    connect(&Document, &FontDocument::fileLoaded, this, &TfrmMain::fileLoaded);
    connect(&Document, &FontDocument::glyphChanged, this, &TfrmMain::glyphChanged);
    connect(&Document, &FontDocument::setChanged, this, &TfrmMain::setChanged);
    connect(&Document, &FontDocument::modifiedChanged, ui->miSave, &QAction::setEnabled);
    connect(&Document, &FontDocument::modifiedChanged, this, &TfrmMain::updateTitle);
    connect(&Document, &FontDocument::fileNameChanged, this, &TfrmMain::updateTitle);
    connect(&Document, &FontDocument::codePageChanged, this, &TfrmMain::codePageChanged);
    updateTitle();

    // Drops of pictures and of glyphs dragged from a cell.
    ui->FontGrid->setAcceptDrops(true);
    ui->FontGrid->setDragEnabled(true);
    ui->FontGrid->setMultiSelection(true);
    connect(ui->FontGrid, &DrawGrid::selectedCellsChanged, this, [this] {
        updateEditActions();
        updateCompareActions();
        updateGlyphActions();
    });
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
    CurrentSet = static_cast<uint8_t>(ui->FontNum->row(selected.first()));
    ui->FontGrid->update();
    announceSelection();
    emit currentSetChanged(CurrentSet);
}

void TfrmMain::fileLoaded() {
    takeFilesCodePage();
    showFileNotice();
    glyphCells_.clear(); // the images show the old sets
    {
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
    updateCompareActions();
    updateGlyphActions();
    addRecentFile(FileName);
    announceSelection();
}

namespace {

QString fileNotice(const QString& name, const FontFileExtent& extent) {
    // Below the most ten sets can need (some 291 MB), as the file is shorter than its sets.
    const int held = static_cast<int>(extent.fileSize);
    const QString need = QLocale().toString(static_cast<qulonglong>(extent.setsSize));
    if (extent.isFontFile())
        //: %1 is the file's name, %Ln the bytes it holds, %2 the bytes its ten sets need
        return TfrmMain::tr("%1 is not a whole font file: it holds %Ln bytes, fewer than the %2 "
                            "its ten sets need. What is missing shows as empty glyphs, and "
                            "saving writes every set whole.",
                            nullptr, held)
            .arg(name, need);
    //: %1 is the file's name, %Ln the bytes it holds, %2 the bytes ten sets need
    return TfrmMain::tr("%1 is not a font file: it holds %Ln bytes, fewer than the %2 the ten "
                        "sets of a font file need. It is shown as empty glyphs, and saving "
                        "writes it as a whole font file.",
                        nullptr, held)
        .arg(name, need);
}

} // namespace

void TfrmMain::showFileNotice() {
    const FontFileExtent& extent = Document.extent();
    if (!extent.complete())
        NoticeLine->setText(fileNotice(QFileInfo(FileName).fileName(), extent));
    ui->NoticeBar->setVisible(!extent.complete());
}

// The page chosen for the file before, else the one the game would use on this system; a kept
// number that is no page counts as none.
void TfrmMain::takeFilesCodePage() {
    const std::optional<int> kept = EditorSettings::codePage(FileName);
    const std::optional<CodePage> page = kept ? CodePage::byNumber(*kept) : std::nullopt;
    Document.setCodePage(page ? *page : systemCodePage());
}

void TfrmMain::codePageChanged() {
    glyphCells_.setCodePage(Document.codePage());
    ui->FontGrid->update();
    updateTitle();
}

void TfrmMain::glyphChanged(int set, int index) {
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

void TfrmMain::miPreviewClick() {
    if (!frmPreview) {
        frmPreview = new TfrmPreview(Document, this);
        frmPreview->setObjectName(QStringLiteral("frmPreview"));
        EditorSettings::rememberPlace(*frmPreview, QStringLiteral("preview"), *this);
        frmPreview->setCurrentSet(CurrentSet);
        frmPreview->setBackground(background_);
        connect(this, &TfrmMain::currentSetChanged, frmPreview, &TfrmPreview::setCurrentSet);
        connect(this, &TfrmMain::backgroundChanged, frmPreview, &TfrmPreview::setBackground);
        frmPreview->setComparison(comparison());
        connect(this, &TfrmMain::comparisonChanged, frmPreview,
                [this] { frmPreview->setComparison(comparison()); });
    }
    frmPreview->show();
    frmPreview->raise();
    frmPreview->activateWindow();
}

void TfrmMain::miHelpClick() {
    openGuide(this);
}

void TfrmMain::miAboutClick() {
    if (frmAbout)
        execModal(*frmAbout);
}

void TfrmMain::btnPAintClick() {
    if (!Loaded || !frmLetterEditor)
        return;
    EditorSettings::placeBy(*frmLetterEditor, *this); // shared by every window
    frmLetterEditor->setBackground(background_);
    frmLetterEditor->edit(Document, CurrentSet, SelectedCharacters());
    execModal(*frmLetterEditor);
    glyphCells_.clear(); // the editor may have recoloured every glyph of the set
    ui->FontGrid->update();
}

// The editor's canvas shows the grid's background under word 0; the checkerboard stays its own
// grey one, whose squares suit the magnified pixels.
void TfrmMain::showBackdropInEditor() {
    if (!frmGlyphEditor)
        return;
    QRgb light = GlyphCanvas::CheckerLight;
    QRgb dark = GlyphCanvas::CheckerDark;
    if (background_.kind() != Background::Kind::Checkerboard)
        light = dark = background_.colour().rgb();
    frmGlyphEditor->Canvas->setBackdrop(light, dark);
}

void TfrmMain::miRenderFontClick() {
    if (!Loaded)
        return;
    TfrmRenderFont dialog(*Sets[CurrentSet], Document.codePage(), this);
    dialog.setTargetSet(CurrentSet);
    EditorSettings::rememberPlace(dialog, QStringLiteral("renderFont"), *this);
    if (execModal(dialog) != QDialog::Accepted || !dialog.rendered())
        return;
    render::RenderedSet rendered = *dialog.rendered();
    GlyphChange change = render::toChange(CurrentSet, rendered);
    if (!change.empty())
        //: An undo step's name, which "&Undo %1" and "&Redo %1" put in
        Document.change(std::move(change), tr("Render set from font"));
}

void TfrmMain::FormClose(QCloseEvent* event) {
    if (!std::exchange(settled_, false) && !settleUnsavedChanges())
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
    if (event->isAccepted())
        emit closed();
}

void TfrmMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        codeTexts_.refresh();
        updateRecolourTexts();
        updateTitle();
        showDifferences(-1, -1); // the count line and the set list's tooltips
        // Open Recent and Window fill themselves as they open.
    }
    QMainWindow::changeEvent(event);
}

void TfrmMain::bringForward() {
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void TfrmMain::placeAfter(const TfrmMain& from) {
    // The usual cascade: far enough to show the title bar of the window beneath.
    const int step = from.frameGeometry().height() - from.geometry().height();
    move(from.pos() + QPoint(std::max(step, 24), std::max(step, 24)));
    placed_ = true;
}

// "Fonts.mul* (1251 — Cyrillic) - Glyvern": the file first, so that a taskbar button shows it
// whole, then the page its characters are named in.
void TfrmMain::updateTitle() {
    const QString app = QString::fromLatin1(ApplicationTitle);
    if (FileName.isEmpty()) {
        setWindowTitle(app);
    } else {
        setWindowTitle(
            tr("%1[*] (%2) - %3", "the file, its code page and the program")
                .arg(QFileInfo(FileName).fileName(), codePageName(Document.codePage()), app));
    }
    setWindowModified(Modified);
}

void TfrmMain::showEvent(QShowEvent* event) {
    if (!shownBefore_) {
        shownBefore_ = true;
        if (!placed_)
            centreOnScreen(*this);
    }
    QMainWindow::showEvent(event);
}

} // namespace glyvern
