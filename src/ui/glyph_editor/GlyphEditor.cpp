#include "ui/glyph_editor/GlyphEditor.h"

#include "document/font_comparison.h"
#include "drawing/glyph_palette.h"
#include "drawing/glyph_transform.h"
#include "platform/rgb555.h"
#include "ui/glyph_editor/GlyphCanvas.h"
#include "ui/glyph_editor/ResizeGlyphDialog.h"
#include "ui/shared/ErrorHandling.h"
#include "ui/shared/FormSettings.h"
#include "ui/shared/GlyphCellPainter.h"
#include "ui/shared/Guide.h"
#include "ui/shared/Modal.h"
#include "ui/shared/UndoActions.h"
#include "ui_GlyphEditor.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QUndoStack>

#include <algorithm>

namespace glyvern {

namespace {

// More swatches than this are more than anyone scans.
constexpr int PaletteLimit = 128;

QColor colourOf(uint16_t word) {
    return QColor::fromRgb(rgbFrom555(word));
}

QIcon swatchIcon(uint16_t word, QSize size) {
    QPixmap pixmap(size);
    if (word == 0) {
        // Transparent: the checkerboard's two greys, split on the diagonal.
        pixmap.fill(QColor(0x9C, 0x9C, 0x9C));
        QPainter painter(&pixmap);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x6C, 0x6C, 0x6C));
        const QPoint triangle[] = {
            {size.width(), 0}, {size.width(), size.height()}, {0, size.height()}};
        painter.drawPolygon(triangle, 3);
    } else {
        pixmap.fill(colourOf(word));
    }
    return QIcon(pixmap);
}

} // namespace

QString toolStep(TfrmGlyphEditor::Tool tool) {
    switch (tool) {
    case TfrmGlyphEditor::Tool::Pencil:
        //: %1 is the glyph: its character in quotes ('A'), or "code 129" for one without
        return TfrmGlyphEditor::tr("Pencil on %1");
    case TfrmGlyphEditor::Tool::Eraser:
        //: %1 is the glyph: its character in quotes ('A'), or "code 129" for one without
        return TfrmGlyphEditor::tr("Eraser on %1");
    case TfrmGlyphEditor::Tool::Line:
        //: %1 is the glyph: its character in quotes ('A'), or "code 129" for one without
        return TfrmGlyphEditor::tr("Line on %1");
    case TfrmGlyphEditor::Tool::Rectangle:
        //: %1 is the glyph: its character in quotes ('A'), or "code 129" for one without
        return TfrmGlyphEditor::tr("Rectangle on %1");
    case TfrmGlyphEditor::Tool::Fill:
        //: %1 is the glyph: its character in quotes ('A'), or "code 129" for one without
        return TfrmGlyphEditor::tr("Fill on %1");
    case TfrmGlyphEditor::Tool::Eyedropper:
        break; // picks a colour, changes nothing
    }
    return {};
}

QString wordText(uint16_t word) {
    return QStringLiteral("0x%1  R%2 G%3 B%4")
        .arg(QString::number(word, 16).rightJustified(4, u'0').toUpper())
        .arg((word >> 10) & 0x1F)
        .arg((word >> 5) & 0x1F)
        .arg(word & 0x1F);
}

TfrmGlyphEditor::TfrmGlyphEditor(FontDocument& document, QWidget* parent)
    : QWidget(parent, Qt::Tool), ui(std::make_unique<Ui::TfrmGlyphEditor>()), document_(document) {
    ui->setupUi(this);
    addGuideKey(*this, QStringLiteral("drawing-glyphs"));
    ui->EditorLayout->setMenuBar(ui->MenuBar); // where a plain widget's menu bar goes
    windowName_ = windowTitle();
    useFormFont(*this);
    Canvas = new GlyphCanvas;
    Canvas->setObjectName(QStringLiteral("Canvas"));
    ui->CanvasArea->setWidget(Canvas);
    Preview = new GlyphCanvas;
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->PreviewArea->setWidget(Preview);
    Compared = new GlyphCanvas;
    Compared->setObjectName(QStringLiteral("Compared"));
    Compared->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->ComparedArea->setWidget(Compared);
    ui->PreviewArea->setAlignment(Qt::AlignCenter);

    ui->cbZoom->addItem(tr("Fit"));
    for (int z = GlyphCanvas::MinZoom; z <= GlyphCanvas::MaxZoom; ++z)
        ui->cbZoom->addItem(QStringLiteral("%1\u00d7").arg(z));
    ui->tbPencil->setChecked(true);
    ui->PaletteList->viewport()->installEventFilter(this);
    // Fit follows the canvas's room, which a real window settles only after it is shown.
    ui->CanvasArea->viewport()->installEventFilter(this);

    buildActions();
    buildEditMenu();
    connectControls();
    connectDocument();
    refreshSwatches();
    refreshGlyph();
    refreshPalette();
}

TfrmGlyphEditor::~TfrmGlyphEditor() = default;

// The Glyph and View menus' commands, and Escape, from the .ui; every one is the window's too,
// so that its key works wherever the focus is in the editor.
void TfrmGlyphEditor::buildActions() {
    const auto wire = [this](QAction* action, auto handler) {
        connect(action, &QAction::triggered, this,
                [this, handler] { runHandler([&] { handler(); }); });
        addAction(action);
    };
    wire(ui->actPreviousGlyph, [this] { previousGlyph(); });
    wire(ui->actNextGlyph, [this] { nextGlyph(); });
    wire(ui->actResize, [this] { resizeClick(); });
    wire(ui->actFlipHorizontally, [this] { flipHorizontallyClick(); });
    wire(ui->actFlipVertically, [this] { flipVerticallyClick(); });
    wire(ui->actCrop, [this] { cropClick(); });
    wire(ui->actShiftLeft, [this] { shiftContents(-1, 0); });
    wire(ui->actShiftRight, [this] { shiftContents(1, 0); });
    wire(ui->actShiftUp, [this] { shiftContents(0, -1); });
    wire(ui->actShiftDown, [this] { shiftContents(0, 1); });
    // Ctrl+= too: the plus sign needs Shift on most keyboards.
    ui->actZoomIn->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    wire(ui->actZoomIn, [this] { zoomIn(); });
    wire(ui->actZoomOut, [this] { zoomOut(); });
    wire(ui->actFit, [this] { setZoom(0); });
    wire(ui->actCancelStroke, [this] { cancelStroke(); });
}

// Undo and Redo as the main window has them, on the same stack and keys (see event for how the
// keys reach these rather than the main window's).
void TfrmGlyphEditor::buildEditMenu() {
    undoActions_ = new UndoActions(document_.undoStack(), this);
    undoActions_->undo()->setObjectName(QStringLiteral("actUndo"));
    undoActions_->redo()->setObjectName(QStringLiteral("actRedo"));
    for (QAction* action : {undoActions_->undo(), undoActions_->redo()}) {
        // The menu shows the keys, but event runs them: a shortcut of the window beside the
        // main window's would make them ambiguous.
        action->setShortcutContext(Qt::WidgetShortcut);
        ui->miEdit->addAction(action);
    }
}

void TfrmGlyphEditor::refreshUndoTexts() {
    undoActions_->retranslate();
}

QAction* TfrmGlyphEditor::editAction(const QKeyEvent& event) const {
    return undoActions_->enabledFor(QKeySequence(event.keyCombination()));
}

// Qt keeps the main window's shortcuts working in its tool windows, so Ctrl+Z here would find
// the main window's Undo as well as this one's, be ambiguous, and run neither. So the editor
// runs its own when Qt asks whether a widget here takes the key, before any shortcut is looked
// up, and says it does.
bool TfrmGlyphEditor::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        if (QAction* action = editAction(*static_cast<QKeyEvent*>(event))) {
            action->trigger();
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void TfrmGlyphEditor::connectControls() {
    const std::pair<QToolButton*, QKeySequence> tools[] = {
        {ui->tbPencil, QKeySequence(Qt::Key_P)}, {ui->tbEraser, QKeySequence(Qt::Key_E)},
        {ui->tbLine, QKeySequence(Qt::Key_L)},   {ui->tbRectangle, QKeySequence(Qt::Key_R)},
        {ui->tbFill, QKeySequence(Qt::Key_F)},   {ui->tbEyedropper, QKeySequence(Qt::Key_I)},
    };
    for (const auto& [button, key] : tools)
        button->setShortcut(key);
    ui->btnSwapColours->setShortcut(QKeySequence(Qt::Key_X));

    connectHandler(ui->btnSwapColours, &QPushButton::clicked, this, &TfrmGlyphEditor::swapColours);
    connectHandler(ui->btnResize, &QPushButton::clicked, this, &TfrmGlyphEditor::resizeClick);
    connectHandler(ui->btnFlipHorizontally, &QPushButton::clicked, this,
                   &TfrmGlyphEditor::flipHorizontallyClick);
    connectHandler(ui->btnFlipVertically, &QPushButton::clicked, this,
                   &TfrmGlyphEditor::flipVerticallyClick);
    connectHandler(ui->btnCrop, &QPushButton::clicked, this, &TfrmGlyphEditor::cropClick);
    const auto shiftButton = [this](QToolButton* button, int dx, int dy) {
        connect(button, &QToolButton::clicked, this,
                [this, dx, dy] { runHandler([&] { shiftContents(dx, dy); }); });
    };
    shiftButton(ui->tbShiftLeft, -1, 0);
    shiftButton(ui->tbShiftRight, 1, 0);
    shiftButton(ui->tbShiftUp, 0, -1);
    shiftButton(ui->tbShiftDown, 0, 1);
    connect(ui->PrimarySwatch, &QToolButton::clicked, this,
            [this] { runHandler([&] { chooseColour(true); }); });
    connect(ui->SecondarySwatch, &QToolButton::clicked, this,
            [this] { runHandler([&] { chooseColour(false); }); });
    connect(ui->PaletteList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        setPrimary(static_cast<uint16_t>(item->data(Qt::UserRole).toUInt()));
    });
    connect(ui->cbZoom, &QComboBox::activated, this,
            [this](int row) { runHandler([&] { setZoom(row); }); });

    connect(Canvas, &GlyphCanvas::pressed, this,
            [this](int x, int y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
                runHandler([&] { canvasPressed({x, y}, button, modifiers); });
            });
    connect(Canvas, &GlyphCanvas::dragged, this,
            [this](int x, int y, Qt::KeyboardModifiers modifiers) {
                runHandler([&] { canvasDragged({x, y}, modifiers); });
            });
    connect(Canvas, &GlyphCanvas::released, this,
            [this](int x, int y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
                runHandler([&] { canvasReleased({x, y}, button, modifiers); });
            });
    connect(Canvas, &GlyphCanvas::hovered, this, [this](bool inside, int x, int y) {
        canvasHovered(inside ? std::optional<PixelPoint>(PixelPoint{x, y}) : std::nullopt);
    });
    connect(Canvas, &GlyphCanvas::zoomWheel, this, &TfrmGlyphEditor::zoomBy);
}

void TfrmGlyphEditor::connectDocument() {
    connect(&document_, &FontDocument::glyphChanged, this, &TfrmGlyphEditor::documentGlyphChanged);
    connect(&document_, &FontDocument::setChanged, this, &TfrmGlyphEditor::documentSetChanged);
    connect(&document_, &FontDocument::fileLoaded, this, [this] {
        stroke_.reset();
        refreshGlyph();
        refreshPalette();
    });
    connect(&document_, &FontDocument::fileNameChanged, this, &TfrmGlyphEditor::refreshTitle);
    connect(&document_, &FontDocument::codePageChanged, this, [this] {
        refreshStatus();
        refreshTitle();
    });
}

bool TfrmGlyphEditor::editable() const {
    return document_.loaded() && document_.sets()[static_cast<size_t>(set_)];
}

const TCharacter& TfrmGlyphEditor::glyph() const {
    static const TCharacter none;
    if (stroke_)
        return stroke_->working;
    return editable() ? document_.glyph(set_, index_) : none;
}

void TfrmGlyphEditor::showGlyph(int set, int index) {
    set = std::clamp(set, 0, SetCount - 1);
    index = std::clamp(index, 0, CharacterCount - 1);
    if (set == set_ && index == index_)
        return;
    stroke_.reset(); // a stroke belongs to the glyph it began on
    const bool newSet = set != set_;
    set_ = set;
    index_ = index;
    refreshGlyph();
    if (newSet)
        refreshPalette();
}

void TfrmGlyphEditor::previousGlyph() {
    if (index_ == 0)
        return;
    showGlyph(set_, index_ - 1);
    emit selectRequested(index_);
}

void TfrmGlyphEditor::nextGlyph() {
    if (index_ == CharacterCount - 1)
        return;
    showGlyph(set_, index_ + 1);
    emit selectRequested(index_);
}

void TfrmGlyphEditor::documentGlyphChanged(int set, int index) {
    if (set != set_)
        return;
    if (index == index_) {
        stroke_.reset(); // the glyph under the stroke is not the one it started from
        refreshGlyph();
    }
    refreshPalette();
}

void TfrmGlyphEditor::documentSetChanged(int set) {
    if (set != set_)
        return;
    stroke_.reset();
    refreshGlyph();
    refreshPalette();
}

// Tools --------------------------------------------------------------------------------------

TfrmGlyphEditor::Tool TfrmGlyphEditor::tool() const {
    if (ui->tbEraser->isChecked())
        return Tool::Eraser;
    if (ui->tbLine->isChecked())
        return Tool::Line;
    if (ui->tbRectangle->isChecked())
        return Tool::Rectangle;
    if (ui->tbFill->isChecked())
        return Tool::Fill;
    if (ui->tbEyedropper->isChecked())
        return Tool::Eyedropper;
    return Tool::Pencil;
}

void TfrmGlyphEditor::setTool(Tool tool) {
    QToolButton* const buttons[] = {ui->tbPencil,    ui->tbEraser, ui->tbLine,
                                    ui->tbRectangle, ui->tbFill,   ui->tbEyedropper};
    buttons[static_cast<int>(tool)]->setChecked(true);
}

void TfrmGlyphEditor::canvasPressed(PixelPoint p, Qt::MouseButton button,
                                    Qt::KeyboardModifiers modifiers) {
    if (stroke_ || (button != Qt::LeftButton && button != Qt::RightButton))
        return;
    const TCharacter& current = glyph();
    if (!editable() || pixelCount(current) == 0)
        return;
    const Tool t = tool();
    if (t == Tool::Eyedropper || (modifiers & Qt::AltModifier)) {
        pick(p, button);
        return;
    }
    const uint16_t word =
        t == Tool::Eraser ? 0 : (button == Qt::LeftButton ? primary_ : secondary_);
    if (t == Tool::Fill) {
        if (!containsPixel(current, p))
            return;
        TCharacter filled = current;
        floodFill(filled, p, word);
        commit(std::move(filled), toolStep(t));
        return;
    }
    stroke_ = Stroke{t, button, word, p, p, current, current};
    strokeTo(p, modifiers);
}

void TfrmGlyphEditor::canvasDragged(PixelPoint p, Qt::KeyboardModifiers modifiers) {
    if (stroke_)
        strokeTo(p, modifiers);
}

void TfrmGlyphEditor::canvasReleased(PixelPoint p, Qt::MouseButton button,
                                     Qt::KeyboardModifiers modifiers) {
    if (!stroke_ || button != stroke_->button)
        return;
    strokeTo(p, modifiers);
    Stroke done = std::move(*stroke_);
    stroke_.reset();
    commit(std::move(done.working), toolStep(done.tool));
}

void TfrmGlyphEditor::cancelStroke() {
    if (!stroke_)
        return;
    stroke_.reset();
    refreshGlyph();
}

void TfrmGlyphEditor::strokeTo(PixelPoint p, Qt::KeyboardModifiers modifiers) {
    Stroke& s = *stroke_;
    switch (s.tool) {
    case Tool::Pencil:
    case Tool::Eraser:
        drawLine(s.working, s.last, p, s.word);
        break;
    case Tool::Line:
        s.working = s.before;
        drawLine(s.working, s.start,
                 (modifiers & Qt::ShiftModifier) ? constrainLine(s.start, p) : p, s.word);
        break;
    case Tool::Rectangle:
        s.working = s.before;
        drawRectangle(s.working, s.start, p, s.word, ui->cbFilled->isChecked());
        break;
    case Tool::Fill:
    case Tool::Eyedropper:
        break;
    }
    s.last = p;
    refreshGlyph();
}

void TfrmGlyphEditor::pick(PixelPoint p, Qt::MouseButton button) {
    const TCharacter& current = glyph();
    if (!containsPixel(current, p))
        return;
    const uint16_t word = pixelAt(current, p); // bit 15 as it is
    if (button == Qt::LeftButton)
        setPrimary(word);
    else
        setSecondary(word);
}

void TfrmGlyphEditor::commit(TCharacter glyph, const QString& step) {
    const TCharacter& old = document_.glyph(set_, index_);
    if (glyph.Width == old.Width && glyph.Height == old.Height && glyph.Pixels == old.Pixels) {
        refreshGlyph(); // nothing changed: no undo step
        return;
    }
    GlyphChange change;
    change.replace(set_, index_, std::move(glyph));
    document_.change(std::move(change),
                     step.arg(glyphTitle(index_ + FirstCharCode, document_.codePage())));
}

// Commands -----------------------------------------------------------------------------------

void TfrmGlyphEditor::resizeClick() {
    if (!editable())
        return;
    if (!resizeDialog_)
        resizeDialog_ = new TfrmResizeGlyph(this);
    const TCharacter& current = document_.glyph(set_, index_);
    resizeDialog_->setGlyphSize(current.Width, current.Height);
    if (execModal(*resizeDialog_) != QDialog::Accepted)
        return;
    //: %1 is the glyph: its character in quotes ('A'), or "code 129" for one without
    commit(resizedGlyph(document_.glyph(set_, index_), resizeDialog_->glyphWidth(),
                        resizeDialog_->glyphHeight(), resizeDialog_->anchor()),
           tr("Resize on %1"));
}

void TfrmGlyphEditor::flipHorizontallyClick() {
    if (!editable())
        return;
    TCharacter g = document_.glyph(set_, index_);
    flipHorizontally(g);
    //: %1 is the glyph: its character in quotes ('A'), or "code 129" for one without
    commit(std::move(g), tr("Flip horizontally on %1"));
}

void TfrmGlyphEditor::flipVerticallyClick() {
    if (!editable())
        return;
    TCharacter g = document_.glyph(set_, index_);
    flipVertically(g);
    //: %1 is the glyph: its character in quotes ('A'), or "code 129" for one without
    commit(std::move(g), tr("Flip vertically on %1"));
}

void TfrmGlyphEditor::cropClick() {
    if (!editable())
        return;
    //: %1 is the glyph: its character in quotes ('A'), or "code 129" for one without
    commit(croppedToInk(document_.glyph(set_, index_)), tr("Crop on %1"));
}

void TfrmGlyphEditor::shiftContents(int dx, int dy) {
    if (!editable())
        return;
    TCharacter g = document_.glyph(set_, index_);
    shiftGlyph(g, dx, dy);
    //: %1 is the glyph: its character in quotes ('A'), or "code 129" for one without
    commit(std::move(g), tr("Shift on %1"));
}

// Colours ------------------------------------------------------------------------------------

void TfrmGlyphEditor::setPrimary(uint16_t word) {
    primary_ = word;
    refreshSwatches();
}

void TfrmGlyphEditor::setSecondary(uint16_t word) {
    secondary_ = word;
    refreshSwatches();
}

void TfrmGlyphEditor::swapColours() {
    std::swap(primary_, secondary_);
    refreshSwatches();
}

void TfrmGlyphEditor::chooseColour(bool primaryColour) {
    QColorDialog dialog(colourOf(primaryColour ? primary_ : secondary_), this);
    dialog.setObjectName(QStringLiteral("ColourDialog"));
    dialog.setWindowTitle(primaryColour ? tr("Primary Colour") : tr("Secondary Colour"));
    if (execModal(dialog) != QDialog::Accepted)
        return;
    const uint16_t word = wordFromRgb(dialog.currentColor().rgb() & 0xFFFFFFu);
    primaryColour ? setPrimary(word) : setSecondary(word);
}

void TfrmGlyphEditor::refreshSwatches() {
    const QSize size(24, 16);
    ui->PrimarySwatch->setIconSize(size);
    ui->SecondarySwatch->setIconSize(size);
    ui->PrimarySwatch->setIcon(swatchIcon(primary_, size));
    ui->SecondarySwatch->setIcon(swatchIcon(secondary_, size));
    ui->lblPrimary->setText(wordText(primary_));
    ui->lblSecondary->setText(wordText(secondary_));
}

std::vector<uint16_t> TfrmGlyphEditor::paletteWords() const {
    std::vector<uint16_t> words;
    for (int row = 0; row < ui->PaletteList->count(); ++row)
        words.push_back(
            static_cast<uint16_t>(ui->PaletteList->item(row)->data(Qt::UserRole).toUInt()));
    return words;
}

void TfrmGlyphEditor::refreshPalette() {
    ui->PaletteList->clear();
    if (!editable())
        return;
    std::vector<uint16_t> words = paletteOfSet(*document_.sets()[static_cast<size_t>(set_)]);
    if (words.size() > PaletteLimit)
        words.resize(PaletteLimit);
    for (const uint16_t word : words) {
        auto* item = new QListWidgetItem(swatchIcon(word, ui->PaletteList->iconSize()), QString());
        item->setData(Qt::UserRole, word);
        item->setToolTip(wordText(word));
        ui->PaletteList->addItem(item);
    }
}

bool TfrmGlyphEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->CanvasArea->viewport() && event->type() == QEvent::Resize) {
        if (fit_)
            applyFit();
        return false;
    }
    // A right click on a swatch takes it as the secondary colour.
    if (watched == ui->PaletteList->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton) {
            if (QListWidgetItem* item = ui->PaletteList->itemAt(press->position().toPoint()))
                setSecondary(static_cast<uint16_t>(item->data(Qt::UserRole).toUInt()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The view -----------------------------------------------------------------------------------

void TfrmGlyphEditor::refreshGlyph() {
    const TCharacter& current = glyph();
    Canvas->setGlyph(current);
    Preview->setGlyph(current);
    refreshCompared();
    if (fit_)
        applyFit();
    refreshStatus();
    refreshTitle();
}

void TfrmGlyphEditor::setComparison(const FontComparison* comparison) {
    if (comparison_ == comparison)
        return;
    if (comparison_)
        disconnect(comparison_, nullptr, this, nullptr);
    comparison_ = comparison;
    if (comparison) {
        // Either font may change; a mark for another glyph or set leaves this one as it is.
        connect(comparison, &FontComparison::marksChanged, this, [this](int set, int index) {
            if ((set == -1 || set == set_) && (index == -1 || index == index_))
                refreshCompared();
        });
        connect(comparison, &FontComparison::ended, this, &TfrmGlyphEditor::dropComparison);
        // The other font may go with the comparison: let go of its glyph before anything paints.
        connect(comparison, &QObject::destroyed, this, &TfrmGlyphEditor::dropComparison);
    }
    refreshCompared();
}

void TfrmGlyphEditor::dropComparison() {
    if (comparison_)
        disconnect(comparison_, nullptr, this, nullptr);
    comparison_ = nullptr;
    refreshCompared();
}

// The other font's glyph of the same set and code, named by its file and whether it differs.
void TfrmGlyphEditor::refreshCompared() {
    ui->ComparedBox->setVisible(comparison_ != nullptr);
    if (!comparison_ || !document_.loaded()) {
        Compared->setGlyph(TCharacter{});
        return;
    }
    Compared->setGlyph(comparison_->otherGlyph(set_, index_));
    const QString name = QFileInfo(comparison_->otherFileName()).fileName();
    //: %1 is the compared font's file name
    const QString differs = tr("%1 (differs)").arg(name);
    ui->lblCompared->setText(comparison_->glyphDiffers(set_, index_) ? differs : name);
}

void TfrmGlyphEditor::refreshStatus() {
    const TCharacter& current = glyph();
    QString text;
    if (hover_ && containsPixel(current, *hover_))
        text = tr("(%1, %2)  %3    ")
                   .arg(hover_->x)
                   .arg(hover_->y)
                   .arg(wordText(pixelAt(current, *hover_)));
    const int code = index_ + FirstCharCode;
    const QString label = characterLabel(code, document_.codePage());
    if (label.isEmpty())
        text += tr("Code %1, %2 \u00d7 %3").arg(code).arg(current.Width).arg(current.Height);
    else
        //: The code, its character in quotes (as the text for a quoted character puts it), the
        //: glyph's width and height
        text += tr("Code %1 %2, %3 \u00d7 %4")
                    .arg(QString::number(code), quotedCharacter(label),
                         QString::number(current.Width), QString::number(current.Height));
    ui->StatusLine->setText(text);
}

// "'A' (code 65) in Fonts.mul — Glyph Editor": the glyph first, as the grid names it, and the
// file, so that the editors of several windows can be told apart. The .ui's title until a file
// is loaded.
void TfrmGlyphEditor::refreshTitle() {
    if (!editable() || document_.fileName().isEmpty()) {
        setWindowTitle(windowName_);
        return;
    }
    const int code = index_ + FirstCharCode;
    QString glyph = glyphTitle(code, document_.codePage());
    if (!characterLabel(code, document_.codePage()).isEmpty())
        glyph = tr("%1 (code %2)", "a glyph's character in quotes, then its character code")
                    .arg(glyph, QString::number(code));
    setWindowTitle(tr("%1 in %2 \u2014 %3", "the glyph, its font file, then this window's name")
                       .arg(glyph, QFileInfo(document_.fileName()).fileName(), windowName_));
}

void TfrmGlyphEditor::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        windowName_ = windowTitle();
        setZoom(fit_ ? 0 : zoom()); // the box's "Fit" item
        refreshStatus();
        refreshTitle();
        refreshUndoTexts();
    }
    QWidget::changeEvent(event);
}

void TfrmGlyphEditor::canvasHovered(std::optional<PixelPoint> p) {
    hover_ = p;
    refreshStatus();
}

int TfrmGlyphEditor::zoom() const {
    return Canvas->zoom();
}

void TfrmGlyphEditor::setZoom(int zoom) {
    fit_ = zoom <= 0;
    if (fit_) {
        applyFit();
    } else {
        Canvas->setZoom(zoom);
        ui->cbZoom->setItemText(0, tr("Fit"));
    }
    ui->cbZoom->setCurrentIndex(fit_ ? 0 : Canvas->zoom());
}

void TfrmGlyphEditor::applyFit() {
    const QSize glyphSize = Canvas->glyphSize();
    const QSize room = ui->CanvasArea->viewport()->size() -
                       QSize(2 * GlyphCanvas::Margin, 2 * GlyphCanvas::Margin);
    int zoom = GlyphCanvas::MaxZoom;
    if (!glyphSize.isEmpty())
        zoom = std::min(room.width() / glyphSize.width(), room.height() / glyphSize.height());
    Canvas->setZoom(zoom);
    ui->cbZoom->setItemText(0, tr("Fit (%1\u00d7)").arg(Canvas->zoom()));
}

void TfrmGlyphEditor::zoomBy(int steps) {
    setZoom(std::clamp(Canvas->zoom() + steps, GlyphCanvas::MinZoom, GlyphCanvas::MaxZoom));
}

void TfrmGlyphEditor::zoomIn() {
    zoomBy(1);
}

void TfrmGlyphEditor::zoomOut() {
    zoomBy(-1);
}

} // namespace glyvern
