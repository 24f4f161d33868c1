/*
 * Writes a typed text with the document's font and lets the result be copied or saved. Edits in
 * the form, document signals and comparison signals lead to refresh, which lays the text out anew
 * into layout_ and hands it to the canvas. The canvas keeps pointers to the layout and the fonts,
 * not copies, so refresh has to run before the next paint when a font goes away. On screen just
 * the exposed part is drawn, in device pixels, while copy and save render the whole picture from
 * the same layout.
 */
#include "ui/preview/Preview.h"

#include "document/font_comparison.h"
#include "document/font_document.h"
#include "platform/bitmap.h"
#include "platform/errors.h"
#include "platform/png_writer.h"
#include "preview/text_render.h"
#include "ui/shared/DevicePixels.h"
#include "ui/shared/ErrorHandling.h"
#include "ui/shared/FileDialogs.h"
#include "ui/shared/GlyphCellPainter.h"
#include "ui/shared/Guide.h"
#include "ui/shared/Modal.h"
#include "ui_Preview.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>

namespace glyvern {

namespace {

// Checkerboard squares of the preview, in the picture's pixels.
constexpr int PreviewSquare = 8;
constexpr int LabelGap = 6;

QString missingText(const std::u32string& missing) {
    QStringList names;
    for (const char32_t c : missing) {
        const QString shown = c >= 32 ? QString::fromUcs4(&c, 1) : QString();
        // The character as typed; only the code point's hex digits are capitals.
        const QString code =
            QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0');
        // A tab gives an empty shown and the code 0009; trimmed drops the space left in front, so
        // the entry reads "(U+0009)".
        names << QStringLiteral("%1 (U+%2)").arg(shown, code).trimmed();
    }
    return names.join(QStringLiteral(", "));
}

} // namespace

PreviewCanvas::PreviewCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Canvas"));
}

QString PreviewCanvas::label(const LayoutLine& line) const {
    const QString width = tr("%1 px", "a line's width in pixels").arg(line.width);
    if (line.font == LineFont::Compared)
        return tr("%1 vs  %2", "a set's line in the compared file").arg(line.set).arg(width);
    return labelSets_ ? QStringLiteral("%1   %2").arg(line.set).arg(width) : width;
}

void PreviewCanvas::show(const TextLayout& layout, const TFontSets* fonts, int zoom,
                         const Background& background, bool labelSets, const TFontSets* compared) {
    layout_ = &layout;
    fonts_ = fonts;
    compared_ = compared;
    zoom_ = zoom;
    background_ = background;
    // Stored before the margin is measured, because label reads it: set numbers make the labels
    // wider.
    labelSets_ = labelSets;
    margin_ = 0;
    const QFontMetrics metrics(font());
    for (const LayoutLine& line : layout.lines)
        margin_ = std::max(margin_, metrics.horizontalAdvance(label(line)));
    margin_ += LabelGap;
    const PreviewRegion whole = wholePicture(layout, zoom);
    // A picture lower than one line of text still gets that line's height, so its label fits.
    resize(margin_ + whole.width, std::max(whole.height, metrics.height()));
    update();
}

void PreviewCanvas::drawPicture(QPainter& painter, const QRect& exposed, const QPoint& corner,
                                int side, int square) const {
    // The renderer magnifies up to MaxZoom; a larger side is rendered at a divisor of it and
    // each of those pixels repeated.
    int zoom = std::min(side, MaxZoom);
    // Stops at 1 at the latest, provided side is at least 1. Were MaxZoom 16, a side of 18 would
    // step down to 9 and repeat would be 2.
    while (side % zoom != 0)
        --zoom;
    const int repeat = side / zoom;
    const PreviewRegion whole = wholePicture(*layout_, zoom);
    // Both corners are inclusive, so dividing each keeps pixels that are partly exposed: with
    // repeat 3, exposed columns 5 to 12 become 1 to 4, which cover 3 to 14. The intersection cuts
    // off the label column, which lies at negative x.
    const QRect shown = QRect(QPoint(exposed.left() / repeat, exposed.top() / repeat),
                              QPoint(exposed.right() / repeat, exposed.bottom() / repeat))
                            .intersected(QRect(0, 0, whole.width, whole.height));
    if (shown.isEmpty())
        return;
    Bitmap part;
    // Squares are shrunk here because magnifying enlarges them again: 8 with repeat 2 is rendered
    // as 4. They stay at least 1, since a square of 0 is what previewFill gives for a solid
    // background.
    renderText(*layout_, *fonts_, compared_, zoom,
               background_.previewFill(std::max(square / repeat, 1)),
               {shown.x(), shown.y(), shown.width(), shown.height()}, part);
    drawDeviceImage(painter, shown.topLeft() * repeat + corner,
                    magnified(bitmapImage(part), repeat));
}

void PreviewCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    if (!layout_ || !fonts_ || layout_->empty())
        return;
    runHandler([&] {
        // The picture is drawn in device pixels, each glyph pixel a whole square of them.
        const qreal ratio = painterPixelRatio(painter);
        const int side = wholeScale(zoom_ * ratio);
        const QPoint corner = devicePoint(painter, QPointF(margin_, 0));
        // Subtracting corner turns widget device pixels into picture pixels, the coordinates
        // drawPicture expects for the exposed part.
        drawPicture(painter, deviceRectCovering(painter, event->rect()).translated(-corner), corner,
                    side, PreviewSquare * wholeScale(ratio));
        painter.setPen(palette().color(QPalette::WindowText));
        // Taken from side, not zoom_, so the labels stay level with the drawn lines when side was
        // made whole. If 3 times 1.25 becomes 4, a glyph pixel is 3.2 logical pixels high.
        const qreal lineScale = side / ratio; // logical pixels of a glyph pixel
        for (const LayoutLine& line : layout_->lines) {
            // At a small zoom a line can be lower than the label's text, and drawText clips to its
            // rectangle, hence the minimum height.
            const QRect row(0, qRound(line.top * lineScale), margin_ - LabelGap,
                            std::max(qRound(line.height * lineScale), fontMetrics().height()));
            painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, label(line));
        }
    });
}

TfrmPreview::TfrmPreview(FontDocument& document, QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::TfrmPreview>()), document_(document) {
    ui->setupUi(this);
    addGuideKey(*this, QStringLiteral("preview"));
    // Remembered before the user can type, so that changeEvent can tell the untouched sample from
    // the user's own text.
    sample_ = ui->Text->toPlainText();
    Canvas = new PreviewCanvas;
    ui->Scroller->setWidget(Canvas);

    // Connected only after Canvas exists, because refresh uses it.
    connect(ui->Text, &QPlainTextEdit::textChanged, this, &TfrmPreview::refresh);
    connect(ui->AllSets, &QCheckBox::toggled, this, &TfrmPreview::refresh);
    connect(ui->ComparedLines, &QCheckBox::toggled, this, &TfrmPreview::refresh);
    connect(ui->Spacing, &QSpinBox::valueChanged, this, &TfrmPreview::refresh);
    connect(ui->Zoom, &QSpinBox::valueChanged, this, &TfrmPreview::refresh);
    connect(ui->Align, &QComboBox::currentIndexChanged, this, &TfrmPreview::refresh);
    connectHandler(ui->CopyImage, &QPushButton::clicked, this, &TfrmPreview::CopyImageClick);
    connectHandler(ui->SaveImage, &QPushButton::clicked, this, &TfrmPreview::SaveImageClick);

    // Every change to the font shows at once.
    connect(&document_, &FontDocument::glyphChanged, this, &TfrmPreview::refresh);
    connect(&document_, &FontDocument::setChanged, this, &TfrmPreview::refresh);
    connect(&document_, &FontDocument::fileLoaded, this, &TfrmPreview::refresh);
    connect(&document_, &FontDocument::codePageChanged, this, &TfrmPreview::refresh);
    connect(&document_, &FontDocument::fileNameChanged, this, &TfrmPreview::refresh);
    refresh();
}

// Defined here, where Ui::TfrmPreview is a complete type, as the unique_ptr needs to delete it.
TfrmPreview::~TfrmPreview() = default;

int TfrmPreview::zoom() const {
    return ui->Zoom->value();
}

void TfrmPreview::setCurrentSet(int set) {
    currentSet_ = set;
    refresh();
}

void TfrmPreview::setBackground(const Background& background) {
    background_ = background;
    refresh();
}

void TfrmPreview::setComparison(const FontComparison* comparison) {
    // Returning early also keeps the same comparison from being connected twice.
    if (comparison_ == comparison)
        return;
    if (comparison_)
        disconnect(comparison_, nullptr, this, nullptr);
    comparison_ = comparison;
    if (comparison) {
        // Either font may change; the document's own changes already reach refresh.
        connect(comparison, &FontComparison::marksChanged, this, [this] {
            // Marks matter only while the other font's lines are on show; otherwise nothing
            // displayed depends on them.
            if (comparedSets())
                refresh();
        });
        connect(comparison, &FontComparison::ended, this, &TfrmPreview::dropComparison);
        // The other font may go with the comparison: drop its lines before anything paints.
        connect(comparison, &QObject::destroyed, this, &TfrmPreview::dropComparison);
    }
    refresh();
}

// Runs when the comparison ends or is destroyed. In the second case the QPointer already reads
// null, so the disconnect is skipped, and refresh replaces the canvas's pointer to the other font
// with null.
void TfrmPreview::dropComparison() {
    if (comparison_)
        disconnect(comparison_, nullptr, this, nullptr);
    comparison_ = nullptr;
    refresh();
}

// The one test for whether compared lines are shown. refresh builds the layout with it and
// renderPicture asks it again, so both must see the same state; toggling either box runs refresh
// to keep them in step.
const TFontSets* TfrmPreview::comparedSets() const {
    if (!comparison_ || !ui->AllSets->isChecked() || !ui->ComparedLines->isChecked())
        return nullptr;
    return &comparison_->otherSets();
}

std::vector<int> TfrmPreview::shownSets() const {
    if (!ui->AllSets->isChecked())
        return {currentSet_};
    std::vector<int> sets;
    for (int set = 0; set < SetCount; ++set)
        sets.push_back(set);
    return sets;
}

LayoutOptions TfrmPreview::options() const {
    // Index 1 is top; any other index, including -1 for no selection, means bottom.
    return {ui->Spacing->value(),
            ui->Align->currentIndex() == 1 ? LineAlign::Top : LineAlign::Bottom,
            document_.codePage()};
}

void TfrmPreview::refresh() {
    // Disabling the box leaves its tick in place, which is why comparedSets checks AllSets as
    // well.
    ui->ComparedLines->setEnabled(comparison_ && ui->AllSets->isChecked());
    ui->ComparedLines->setToolTip(
        comparison_ ? tr("Under each set's line, the same set of %1")
                          .arg(QDir::toNativeSeparators(comparison_->otherFileName()))
                    : tr("Compare the font with another (File > Compare with...) to see the "
                         "other font's line under each set's"));
    // UTF-32 makes a character outside the basic plane one element instead of a surrogate pair.
    const std::u32string text = ui->Text->toPlainText().toStdU32String();
    const TFontSets* compared = comparedSets();
    // Assigned in place, so the address the canvas holds stays valid. Status and the buttons below
    // read the new layout and must come after it.
    layout_ = layoutText(text, document_.sets(), compared, shownSets(), options());
    Canvas->show(layout_, &document_.sets(), ui->Zoom->value(), background_,
                 ui->AllSets->isChecked(), compared);
    ui->CopyImage->setEnabled(!layout_.empty());
    ui->SaveImage->setEnabled(!layout_.empty());
    ui->Status->setText(status());
    // With several files open, each Preview says whose font it writes.
    const QString file = QFileInfo(document_.fileName()).fileName();
    setWindowTitle(file.isEmpty()
                       ? tr("Preview")
                       : tr("%1 - Preview", "the font file, then this window").arg(file));
}

void TfrmPreview::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // A text of the user's own stays; the sample changes language with the window.
        const QString shown = ui->Text->toPlainText();
        // Puts the form's translated sample into Text, overwriting what was there, so the shown
        // text is saved first. sample_ still holds the previous language's sample for the
        // comparison below.
        ui->retranslateUi(this);
        const QString sample = ui->Text->toPlainText();
        if (shown != sample_)
            ui->Text->setPlainText(shown);
        sample_ = sample;
        // The title, status and comparison tooltip are set by refresh, so it renews them in the
        // new language.
        refresh();
    }
    QWidget::changeEvent(event);
}

QString TfrmPreview::status() const {
    if (!document_.loaded())
        return tr("No font loaded.");
    if (layout_.lines.empty())
        return tr("Type a text to see it in the font.");
    QString status = tr("%1 × %2 pixels").arg(layout_.width).arg(layout_.height);
    if (comparedSets()) {
        const QString name = QFileInfo(comparison_->otherFileName()).fileName();
        status += tr("  vs: %1").arg(name.isEmpty() ? tr("the compared font") : name);
    }
    if (!layout_.missing.empty())
        status += tr("  No glyph for: %1").arg(missingText(layout_.missing));
    return status;
}

void TfrmPreview::renderPicture(Bitmap& out) const {
    // Uses the zoom of the form and plain picture pixels, so a saved picture does not depend on
    // the screen's pixel ratio.
    renderText(layout_, document_.sets(), comparedSets(), ui->Zoom->value(),
               background_.previewFill(PreviewSquare), wholePicture(layout_, ui->Zoom->value()),
               out);
}

QImage TfrmPreview::picture() const {
    if (layout_.empty())
        return {};
    Bitmap bitmap;
    renderPicture(bitmap);
    // RGB32 carries no alpha, so the copied picture is opaque.
    return bitmapImage(bitmap).convertToFormat(QImage::Format_RGB32);
}

void TfrmPreview::CopyImageClick() {
    if (layout_.empty())
        return;
    QApplication::clipboard()->setImage(picture());
}

// Made on first use and kept, so later saves reuse the same dialog.
QFileDialog& TfrmPreview::SaveDialog() {
    if (!saveDialog_) {
        saveDialog_ = makeFileDialog(this, QStringLiteral("SaveDialog"), tr("Save image"),
                                     QFileDialog::AcceptSave);
        setDialogFilter(*saveDialog_, sheetFileFilter());
    }
    return *saveDialog_;
}

void TfrmPreview::SaveImageClick() {
    if (layout_.empty())
        return;
    // In the language of the moment.
    SaveDialog().setWindowTitle(tr("Save image"));
    setDialogFilter(SaveDialog(), sheetFileFilter());
    if (execModal(SaveDialog()) != QDialog::Accepted)
        return;
    QString name = chosenFile(SaveDialog());
    if (name.isEmpty())
        return;
    // Only what follows the last dot counts: "text" becomes "text.png", while "text.v2" is refused
    // for its suffix "v2".
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix.isEmpty())
        name += QStringLiteral(".png");
    else if (suffix != QLatin1String("png") && suffix != QLatin1String("bmp"))
        throw Error(
            tr("Save image writes .png or .bmp pictures, not .%1").arg(suffix).toStdString());
    // Compared after the extension is added, so the test sees the name that will really be
    // written.
    if (!document_.fileName().isEmpty() && sameFile(name, document_.fileName()))
        throw Error(tr("%1 is the open font file; choose another name").arg(name).toStdString());
    // Applies even while the compared lines are hidden, since the other file is still in use by
    // the comparison.
    if (comparison_ && !comparison_->otherFileName().isEmpty() &&
        sameFile(name, comparison_->otherFileName()))
        throw Error(
            tr("%1 is the compared font file; choose another name").arg(name).toStdString());
    Bitmap bitmap;
    renderPicture(bitmap);
    if (name.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        bitmap.saveToFile(localPath(name));
    else
        saveRgbPng(bitmap, localPath(name));
}

} // namespace glyvern
