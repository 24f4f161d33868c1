/*
 * Shows glyphs before and after one transform while the user sets its values. showFields()
 * prepares the fields the kind takes, operation() reads them, and refresh() runs TransformGlyphs
 * on the original glyphs after a change, so one preview never builds on another. Two GlyphStrip
 * widgets show the results in matching columns and paint them through composed(), in device
 * pixels. The colour is kept in colour_, so the code that changes it calls showColour() and
 * refresh() itself.
 */
#include "ui/dialogs/Transform.h"

#include "document/message_text.h"
#include "fonts/font_set.h"
#include "platform/errors.h"
#include "platform/rgb555.h"
#include "ui/shared/DevicePixels.h"
#include "ui/shared/ErrorHandling.h"
#include "ui/shared/Guide.h"
#include "ui/shared/Modal.h"
#include "ui_Transform.h"

#include <QColorDialog>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

namespace glyvern {

namespace {

using Kind = GlyphOperation::Kind;

// The rows of Fields in Transform.ui.
enum FieldRow { OffsetRow, PadRow, AlignRow, AmountRow, ColourRow, MethodRow, RowCount };

// Method's entries: 2×, 3× and 4× blocks, then these two.
constexpr int Scale2xMethod = 3;
// Both must come after the block entries, since operation() reads any other index as a distance
// from MinScale.
constexpr int Scale3xMethod = 4;

// The dialog that edits kind: the three scalings share one.
Kind dialogKind(Kind kind) {
    // This runs in the constructor's initialiser list, so a refused kind throws before setupUi().
    if (kind == Kind::Recolour)
        throw std::invalid_argument("Recolouring is done in Color Edit, not the transform dialog");
    return kind == Kind::Scale2x || kind == Kind::Scale3x ? Kind::Scale : kind;
}

// The scalings are "Scale set" when they take the whole set, as Glyphs > Scale set... does.
QString title(Kind kind, size_t glyphs) {
    switch (kind) {
    case Kind::Shift:
        return TfrmTransform::tr("Shift");
    case Kind::FlipH:
        return TfrmTransform::tr("Flip horizontally");
    case Kind::FlipV:
        return TfrmTransform::tr("Flip vertically");
    case Kind::Crop:
        return TfrmTransform::tr("Crop to ink");
    case Kind::Pad:
        return TfrmTransform::tr("Pad");
    case Kind::SameHeight:
        return TfrmTransform::tr("Same height");
    case Kind::Outline:
        return TfrmTransform::tr("Outline");
    case Kind::Shadow:
        return TfrmTransform::tr("Shadow");
    case Kind::Bold:
        return TfrmTransform::tr("Bold");
    case Kind::Italic:
        return TfrmTransform::tr("Italic");
    case Kind::Scale:
    case Kind::Scale2x:
    case Kind::Scale3x:
        return glyphs == static_cast<size_t>(CharacterCount) ? TfrmTransform::tr("Scale set")
                                                             : TfrmTransform::tr("Scale");
    // No title for this kind: it falls out of the switch to the empty string.
    case Kind::Recolour:
        break;
    }
    return {};
}

} // namespace

QString operationName(Kind kind) {
    // A count of 0 gives the scalings their plain name "Scale", however many glyphs are scaled.
    return title(kind, 0);
}

namespace {

QString hexWord(uint16_t word) {
    // Padded with zeros to four digits, so 31 reads 0x001f.
    return QStringLiteral("0x%1").arg(word, 4, 16, QLatin1Char('0'));
}

// The part area (device pixels from the glyph's corner) of glyph drawn with each pixel side
// device pixels square, word 0 showing fill, its squares counted from the glyph's corner.
// 0x8000 is black, which the grid leaves out too.
QImage composed(const TCharacter& glyph, const QRect& area, int side, const PreviewFill& fill) {
    // QImage reports a failed allocation as a null image, which becomes an exception here. An
    // empty area would give a null image too, so callers must not pass one.
    QImage image(area.size(), QImage::Format_RGB32);
    if (image.isNull())
        throw std::bad_alloc();
    for (int row = 0; row < area.height(); ++row) {
        const int y = area.top() + row;
        // With side 3, y = 7 lies in glyph row 2, whose words start at 2 × Width. Nothing here
        // checks bounds: area must lie within the scaled glyph, and Pixels must hold Width ×
        // Height words.
        const uint16_t* words = glyph.Pixels.data() + static_cast<size_t>(y / side) * glyph.Width;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int i = 0; i < area.width(); ++i) {
            const int x = area.left() + i;
            const uint16_t word = words[x / side];
            uint32_t rgb = fill.first;
            // The mask drops the top bit, so 0x8000 counts as 0 and shows the fill.
            if ((word & 0x7FFF) != 0)
                rgb = rgbFrom555(word);
            else if (fill.square > 0 && (x / fill.square + y / fill.square) % 2 == 1)
                rgb = fill.second;
            line[i] = 0xFF000000u | rgb;
        }
    }
    return image;
}

} // namespace

GlyphStrip::GlyphStrip(QWidget* parent) : QWidget(parent) {
    // Without glyphs only the margins count, which makes the widget 8 × 8.
    fitSize();
}

void GlyphStrip::setGlyphs(std::vector<TCharacter> glyphs, int zoom, const Background& background) {
    glyphs_ = std::move(glyphs);
    // The old widths belonged to the old glyphs. Call setColumns() after setGlyphs(), or its
    // widths are lost here.
    columns_.clear();
    // paintEvent() divides by the zoom, so it must be at least 1.
    zoom_ = std::clamp(zoom, 1, 32);
    background_ = background;
    fitSize();
}

void GlyphStrip::setColumns(std::vector<int> widths) {
    columns_ = std::move(widths);
    fitSize();
}

int GlyphStrip::column(size_t index) const {
    const int own = glyphs_[index].Width;
    // columns_ may be shorter than glyphs_; the glyphs beyond its end use their own width.
    return index < columns_.size() ? std::max(own, columns_[index]) : own;
}

void GlyphStrip::fitSize() {
    int width = 0, height = 0;
    for (size_t i = 0; i < glyphs_.size(); ++i) {
        width += column(i);
        height = std::max<int>(height, glyphs_[i].Height);
    }
    // size() is unsigned, so size() - 1 would wrap around for an empty strip.
    const int gaps = glyphs_.empty() ? 0 : static_cast<int>(glyphs_.size() - 1) * Gap;
    // Glyphs 5 and 7 wide and 9 high at zoom 4 take 8 + 48 + 6 = 62 by 8 + 36 = 44 pixels.
    setFixedSize(2 * Margin + width * zoom_ + gaps, 2 * Margin + height * zoom_);
    update();
}

void GlyphStrip::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    // composed() can throw, and Qt does not support exceptions that leave an event handler, so the
    // drawing goes through runHandler().
    runHandler([&] {
        // Laid out in device pixels. A glyph pixel's side and the gap are never more than their
        // logical size, so the strip fits the widget at every ratio.
        const qreal ratio = painterPixelRatio(painter);
        const int side = wholeScale(zoom_ * ratio);
        // The fraction is dropped: at ratio 1.25 the gap is 7, not 7.5.
        const int gap = static_cast<int>(Gap * ratio);
        // Squares of about the grid's size, in whole glyph pixels so these stand out.
        const int square = side * std::max(1, (Background::CheckerSquare + zoom_ / 2) / zoom_);
        const PreviewFill fill = background_.previewFill(square);
        const QRect exposed = deviceRectCovering(painter, event->rect());
        QPoint corner = devicePoint(painter, QPointF(Margin, Margin));
        for (size_t i = 0; i < glyphs_.size(); ++i) {
            const TCharacter& g = glyphs_[i];
            // Only the exposed part of a glyph is composed. The size check on the next line keeps
            // composed() from reading past the end of Pixels. Moving the area by -corner makes it
            // relative to the glyph: with the corner at x = 10 and an area from x = 16, composing
            // starts at 6, which is glyph column 2 when side is 3.
            const QRect area = QRect(corner, QSize(g.Width, g.Height) * side) & exposed;
            if (!area.isEmpty() && g.Pixels.size() == pixelCount(g))
                drawDeviceImage(painter, area.topLeft(),
                                composed(g, area.translated(-corner), side, fill));
            // Skipped glyphs advance the corner too, so those after them keep their places. The
            // step is the column's width, which may exceed the glyph's.
            corner.rx() += column(i) * side + gap;
        }
    });
}

TfrmTransform::TfrmTransform(std::vector<TCharacter> glyphs, std::vector<int> codes,
                             GlyphOperation::Kind kind, int zoom, const Background& background,
                             QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmTransform>()), glyphs_(std::move(glyphs)),
      codes_(std::move(codes)), kind_(dialogKind(kind)), zoom_(zoom), background_(background) {
    ui->setupUi(this);
    addGuideKey(*this, QStringLiteral("many-glyphs"));
    setWindowTitle(title(kind_, glyphs_.size()));
    showFields();
    // This asks the parameter kind, because kind_ already has Scale2x and Scale3x folded into
    // Scale.
    ui->Method->setCurrentIndex(kind == Kind::Scale2x   ? Scale2xMethod
                                : kind == Kind::Scale3x ? Scale3xMethod
                                                        : 0);
    showColour();

    QPushButton* ok = ui->buttonBox->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The signals are connected only after the first values are set, so filling the fields does
    // not start a refresh; the constructor does one at its end.
    for (QSpinBox* spin : {ui->Dx, ui->Dy, ui->Left, ui->Top, ui->Right, ui->Bottom, ui->Amount})
        connectHandler(spin, &QSpinBox::valueChanged, this, &TfrmTransform::refresh);
    connectHandler(ui->AlignTop, &QRadioButton::toggled, this, &TfrmTransform::refresh);
    connectHandler(ui->Method, &QComboBox::currentIndexChanged, this, &TfrmTransform::refresh);
    connectHandler(ui->Colour, &QPushButton::clicked, this, &TfrmTransform::chooseColour);

    // refresh() gives Before only its column widths, so its glyphs must be in place first.
    ui->Before->setGlyphs(glyphs_, zoom_, background_);
    refresh();
}

TfrmTransform::~TfrmTransform() = default;

// Only the rows the kind takes, labelled for it, with its ranges and first values.
void TfrmTransform::showFields() {
    // Every row starts as hidden and a case marks the ones it needs; the loop at the end applies
    // this to all rows, so kinds without values show none.
    bool shown[RowCount] = {};
    switch (kind_) {
    case Kind::Shift:
        shown[OffsetRow] = true;
        for (QSpinBox* spin : {ui->Dx, ui->Dy})
            spin->setRange(-GlyphOperation::MaxShift, GlyphOperation::MaxShift);
        break;
    case Kind::Shadow:
        shown[OffsetRow] = shown[ColourRow] = true;
        ui->OffsetLabel->setText(tr("Offset:"));
        for (QSpinBox* spin : {ui->Dx, ui->Dy}) {
            spin->setRange(-GlyphOperation::MaxShadowOffset, GlyphOperation::MaxShadowOffset);
            spin->setValue(1);
        }
        break;
    case Kind::Pad:
        shown[PadRow] = true;
        for (QSpinBox* spin : {ui->Left, ui->Top, ui->Right, ui->Bottom})
            spin->setRange(-GlyphOperation::MaxPad, GlyphOperation::MaxPad);
        break;
    case Kind::SameHeight:
        shown[AlignRow] = true;
        break;
    case Kind::Outline:
        shown[AmountRow] = shown[ColourRow] = true;
        ui->AmountLabel->setText(tr("&Thickness:"));
        ui->AmountUnit->setText(tr("pixels"));
        ui->Amount->setRange(GlyphOperation::MinOutline, GlyphOperation::MaxOutline);
        ui->Amount->setValue(1);
        break;
    case Kind::Italic:
        shown[AmountRow] = true;
        ui->AmountLabel->setText(tr("&Slant: one pixel right every"));
        ui->AmountUnit->setText(tr("rows"));
        // Outline and Italic share the Amount box, so each sets its own label, unit and range, and
        // the range comes before the value.
        ui->Amount->setRange(GlyphOperation::MinItalic, GlyphOperation::MaxItalic);
        ui->Amount->setValue(4);
        break;
    case Kind::Scale:
        shown[MethodRow] = true;
        break;
    default: // flips, crop and bold take no values
        break;
    }
    for (int row = 0; row < RowCount; ++row)
        ui->Fields->setRowVisible(row, shown[row]);
}

GlyphOperation TfrmTransform::operation() const {
    // Only the members the kind takes are filled in; the others keep the defaults of
    // GlyphOperation.
    GlyphOperation op;
    op.kind = kind_;
    switch (kind_) {
    case Kind::Shadow:
        // Shadow takes a colour and then, by falling through, the same offsets as Shift. Outline
        // and Italic share the amount in the same way.
        op.colour = colour_;
        [[fallthrough]];
    case Kind::Shift:
        op.dx = ui->Dx->value();
        op.dy = ui->Dy->value();
        break;
    case Kind::Pad:
        op.left = ui->Left->value();
        op.top = ui->Top->value();
        op.right = ui->Right->value();
        op.bottom = ui->Bottom->value();
        break;
    case Kind::SameHeight:
        op.alignTop = ui->AlignTop->isChecked();
        break;
    case Kind::Outline:
        op.colour = colour_;
        [[fallthrough]];
    case Kind::Italic:
        op.amount = ui->Amount->value();
        break;
    case Kind::Scale: {
        // The block entries count up from MinScale, so entry 0 is the smallest factor;
        // setOperation() subtracts MinScale to get back to the entry.
        const int method = ui->Method->currentIndex();
        if (method == Scale2xMethod)
            op.kind = Kind::Scale2x;
        else if (method == Scale3xMethod)
            op.kind = Kind::Scale3x;
        else
            op.amount = method + GlyphOperation::MinScale;
        break;
    }
    default:
        break;
    }
    return op;
}

void TfrmTransform::setOperation(const GlyphOperation& operation) {
    {
        // Without the blockers each setter could start a refresh with the fields half filled.
        // Their scope closes before the single refresh() at the end.
        const QSignalBlocker a(ui->Dx), b(ui->Dy), c(ui->Left), d(ui->Top), e(ui->Right),
            f(ui->Bottom), g(ui->Amount), h(ui->AlignTop), i(ui->Method);
        // The dialog's own kind decides which fields are filled, so values that it does not take
        // are ignored.
        switch (kind_) {
        case Kind::Shift:
        case Kind::Shadow:
            ui->Dx->setValue(operation.dx);
            ui->Dy->setValue(operation.dy);
            break;
        case Kind::Pad:
            ui->Left->setValue(operation.left);
            ui->Top->setValue(operation.top);
            ui->Right->setValue(operation.right);
            ui->Bottom->setValue(operation.bottom);
            break;
        case Kind::SameHeight:
            (operation.alignTop ? ui->AlignTop : ui->AlignBottom)->setChecked(true);
            break;
        case Kind::Outline:
        case Kind::Italic:
            ui->Amount->setValue(operation.amount);
            break;
        case Kind::Scale:
            // The amount is clamped before MinScale is taken off, so a factor that is out of range
            // selects the first or last block entry instead of an index outside them.
            ui->Method->setCurrentIndex(operation.kind == Kind::Scale2x ? Scale2xMethod
                                        : operation.kind == Kind::Scale3x
                                            ? Scale3xMethod
                                            : std::clamp(operation.amount, GlyphOperation::MinScale,
                                                         GlyphOperation::MaxScale) -
                                                  GlyphOperation::MinScale);
            break;
        default:
            break;
        }
        if (kind_ == Kind::Outline || kind_ == Kind::Shadow) {
            colour_ = operation.colour;
            showColour();
        }
    }
    refresh();
}

void TfrmTransform::refresh() {
    std::vector<TCharacter> after;
    QString problem;
    try {
        // Any failure in these three calls leaves after empty, which the code below relies on.
        const GlyphOperation op = operation();
        CheckGlyphOperation(op);
        after = TransformGlyphs(glyphs_, codes_, {op});
    } catch (const std::bad_alloc&) {
        // bad_alloc is itself a std::exception, so it must be caught first; running out of memory
        // is not a problem with the values entered and goes on to the caller.
        throw;
    } catch (const std::exception& e) {
        problem = QString::fromStdString(withFullStop(messageText(messageOf(e)).toStdString()));
    }
    const bool ok = problem.isEmpty();
    ui->Problem->setText(problem);
    ui->Problem->setHidden(ok);
    // Each glyph above what it becomes.
    std::vector<int> columns(after.size());
    // A glyph 8 wide that becomes 16 wide gets a column of 16 in both strips. This needs one
    // result for each original, in the same order. After a failure there are no columns, and
    // Before returns to its glyphs' own widths.
    for (size_t i = 0; i < after.size(); ++i)
        columns[i] = std::max(glyphs_[i].Width, after[i].Width);
    // Before gets a copy, because After takes the vector itself below.
    ui->Before->setColumns(columns);
    ui->After->setGlyphs(std::move(after), zoom_, background_);
    ui->After->setColumns(std::move(columns));
    ui->After->setHidden(!ok);
    ui->AfterLabel->setHidden(!ok);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(ok);
    // This comes last because the layout leaves hidden widgets out of the height it asks for.
    fitPreviewHeight();
}

// Tall enough for both rows and a scroll bar below them, up to a limit.
void TfrmTransform::fitPreviewHeight() {
    constexpr int MaxPreviewHeight = 480;
    QScrollArea* scroll = ui->PreviewScroll;
    // The frame counts twice, for its top and bottom edges. Content that needs more than the limit
    // is scrolled.
    const int needed = ui->PreviewArea->minimumSizeHint().height() + 2 * scroll->frameWidth() +
                       scroll->horizontalScrollBar()->sizeHint().height();
    scroll->setMinimumHeight(std::min(needed, MaxPreviewHeight));
}

void TfrmTransform::chooseColour() {
    QColorDialog dialog(QColor::fromRgb(rgbFrom555(colour_)), this);
    dialog.setObjectName(QStringLiteral("ColourDialog"));
    dialog.setWindowTitle(tr("%1 colour").arg(windowTitle()));
    if (execModal(dialog) != QDialog::Accepted)
        return;
    // rgb() carries alpha in its top byte, which the mask removes. The word has fewer bits for
    // each channel than the dialog's colour, so showColour() displays the colour as stored, which
    // can differ slightly from the one picked.
    colour_ = wordFromRgb(dialog.currentColor().rgb() & 0xFFFFFF);
    showColour();
    refresh();
}

void TfrmTransform::showColour() {
    const QColor colour = QColor::fromRgb(rgbFrom555(colour_));
    ui->Colour->setText(hexWord(colour_));
    ui->Colour->setToolTip(tr("%1: choose another colour").arg(colour.name()));
    // qGray weighs the channels by brightness, which keeps the text readable: pure red gives 87,
    // so its text is white.
    ui->Colour->setStyleSheet(
        QStringLiteral("background-color: %1; color: %2")
            .arg(colour.name(), qGray(colour.rgb()) > 128 ? "black" : "white"));
}

} // namespace glyvern
