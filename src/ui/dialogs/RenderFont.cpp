/*
 * Draws glyphs of a set from a font file and shows the outcome while the options are being
 * changed. A change of font or face goes through openFont, which loads the face and then calls
 * update; the other controls call update directly. update reads the controls into RenderOptions,
 * renders against current_ and leaves the outcome in rendered_, which decides whether Apply is
 * enabled and whether the options are kept for next time. An error from loading or rendering ends
 * up in the status line, and the pictures then show the set as it is.
 */
#include "ui/dialogs/RenderFont.h"

#include "document/message_text.h"
#include "fonts/text_codes.h"
#include "platform/errors.h"
#include "platform/rgb555.h"
#include "ui/shared/DevicePixels.h"
#include "ui/shared/EditorSettings.h"
#include "ui/shared/Guide.h"
#include "ui/shared/Modal.h"
#include "ui_RenderFont.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <functional>

namespace glyvern {

namespace {

// setPicture puts glyph i at column i % 16 and row i / 16, so these two must give at least
// CharacterCount cells; 16 by 14 gives 224.
constexpr int Columns = 16; // as the grid shows a set
constexpr int Rows = 14;
// An opaque grey in spite of its name: the pictures are RGB32 and carry no alpha.
constexpr QRgb Transparent = 0xFF303030; // word 0: shown dark, as the game shows it over land

// The size is at least 1 by 1 because a QImage without area is null and could not be filled. A
// glyph with no width or height comes out as background only, and its Pixels are not read.
QImage glyphImage(const TCharacter& g) {
    QImage image(std::max<int>(g.Width, 1), std::max<int>(g.Height, 1), QImage::Format_RGB32);
    image.fill(Transparent);
    for (int y = 0; y < g.Height; ++y)
        for (int x = 0; x < g.Width; ++x)
            if (const uint16_t w = g.Pixels[static_cast<size_t>(y) * g.Width + x])
                image.setPixel(x, y, 0xFF000000 | rgbFrom555(w));
    return image;
}

} // namespace

TfrmRenderFont::TfrmRenderFont(const TCharacterSet& current, CodePage page, QWidget* parent)
    : QDialog(parent), ui(new Ui::TfrmRenderFont), current_(current), page_(page) {
    ui->setupUi(this);
    addGuideKey(*this, QStringLiteral("sets-from-fonts"));
    ui->edFont->setText(QStringLiteral("DejaVu Sans"));
    ui->buttonBox->button(QDialogButtonBox::Apply)->setDefault(true);
    // A button box does not emit accepted() for its Apply button, so the click is joined to
    // accept() by hand.
    connect(ui->buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // editingFinished comes on Enter or when the field loses focus, so a half-typed font name is
    // not opened at each key.
    connect(ui->edFont, &QLineEdit::editingFinished, this, &TfrmRenderFont::openFont);
    connect(ui->btnBrowse, &QPushButton::clicked, this, &TfrmRenderFont::browse);
    connect(ui->seFace, &QSpinBox::valueChanged, this, &TfrmRenderFont::openFont);
    for (QSpinBox* spin : {static_cast<QSpinBox*>(ui->seSize), ui->seOutline, ui->seShadowX,
                           ui->seShadowY, ui->seLineHeight, ui->seBaseline, ui->seFrom, ui->seTo})
        connect(spin, &QSpinBox::valueChanged, this, &TfrmRenderFont::update);
    for (QAbstractButton* box : std::initializer_list<QAbstractButton*>{
             ui->cbShadow, ui->cbAutoLine, ui->rbAll, ui->rbMissing, ui->rbRange})
        connect(box, &QAbstractButton::toggled, this, &TfrmRenderFont::update);
    for (QComboBox* combo : {ui->cbEdges, ui->cbWidth})
        connect(combo, &QComboBox::currentIndexChanged, this, &TfrmRenderFont::update);
    connect(ui->edSample, &QLineEdit::textChanged, this, &TfrmRenderFont::update);
    // The colour members are handed over by reference, so chooseColour writes the choice straight
    // into them.
    connect(ui->btnFill, &QPushButton::clicked, this, [this] { chooseColour(ui->btnFill, fill_); });
    connect(ui->btnOutline, &QPushButton::clicked, this,
            [this] { chooseColour(ui->btnOutline, outline_); });
    connect(ui->btnShadow, &QPushButton::clicked, this,
            [this] { chooseColour(ui->btnShadow, shadow_); });
    connect(ui->btnBackdrop, &QPushButton::clicked, this,
            [this] { chooseColour(ui->btnBackdrop, backdrop_); });
    // The connections are already in place, so a restored value that differs from its box runs
    // update or openFont at once. The colours have no signal of their own; the buttons are set
    // below, and the closing openFont draws with them.
    restoreOptions();
    showColour(ui->btnFill, fill_);
    showColour(ui->btnOutline, outline_);
    showColour(ui->btnShadow, shadow_);
    showColour(ui->btnBackdrop, backdrop_);
    connect(this, &QDialog::accepted, this, &TfrmRenderFont::keepOptions);
    // setText does not emit editingFinished, so the font named in the field has to be opened
    // explicitly once.
    openFont();
    // Whole, where the screen has the room (its placement shrinks it where not), rather than
    // the two thirds of the screen's height Qt gives a window it sizes itself.
    resize(sizeHint());
}

// Changes the title only: the number is shown as passed, and the glyphs still come from current_.
void TfrmRenderFont::setTargetSet(int set) {
    setWindowTitle(tr("Render set %1 from font").arg(set));
}

// The options last applied come back, so that set after set is drawn alike. A value of the
// wrong kind is left at the default; the boxes keep each number within their range.
void TfrmRenderFont::restoreOptions() {
    const QVariantMap kept = EditorSettings::renderOptions();
    // Calls take only if the key is there and its value converts to an int, so a missing key
    // leaves the default just as a value like "abc" does.
    const auto number = [&](const char* key, const std::function<void(int)>& take) {
        bool ok = false;
        const int value = kept.value(QString::fromLatin1(key)).toInt(&ok);
        if (ok)
            take(value);
    };
    // The font goes in before the face, since a change of face runs openFont, which reads this
    // field.
    if (const QString font = kept.value(QStringLiteral("font")).toString(); !font.isEmpty())
        ui->edFont->setText(font);
    number("face", [this](int v) { ui->seFace->setValue(v); });
    number("size", [this](int v) { ui->seSize->setValue(v); });
    number("outline", [this](int v) { ui->seOutline->setValue(v); });
    number("shadow", [this](int v) { ui->cbShadow->setChecked(v != 0); });
    number("shadowX", [this](int v) { ui->seShadowX->setValue(v); });
    number("shadowY", [this](int v) { ui->seShadowY->setValue(v); });
    // Any kept number other than 1 selects the first entry, so an index the box does not have
    // cannot leave it without a choice.
    number("edges", [this](int v) { ui->cbEdges->setCurrentIndex(v == 1 ? 1 : 0); });
    number("width", [this](int v) { ui->cbWidth->setCurrentIndex(v == 1 ? 1 : 0); });
    // Only the low 15 bits are kept, so 0xFFFF comes back as 0x7FFF.
    const auto word = [](int v) { return static_cast<uint16_t>(v & 0x7FFF); };
    number("fill", [&](int v) { fill_ = word(v); });
    number("outlineColour", [&](int v) { outline_ = word(v); });
    number("shadowColour", [&](int v) { shadow_ = word(v); });
    number("backdrop", [&](int v) { backdrop_ = word(v); });
}

// Runs when the dialog is accepted. Line height, baseline, the choice of characters and its range
// are not kept, so they start from the form's values each time.
void TfrmRenderFont::keepOptions() const {
    if (!rendered_)
        return; // nothing was drawn with them
    // restoreOptions reads these same keys, so a key renamed here must be renamed there. All but
    // the font are stored as numbers, which its number helper expects.
    EditorSettings::setRenderOptions({
        {QStringLiteral("font"), ui->edFont->text().trimmed()},
        {QStringLiteral("face"), ui->seFace->value()},
        {QStringLiteral("size"), ui->seSize->value()},
        {QStringLiteral("outline"), ui->seOutline->value()},
        {QStringLiteral("shadow"), ui->cbShadow->isChecked() ? 1 : 0},
        {QStringLiteral("shadowX"), ui->seShadowX->value()},
        {QStringLiteral("shadowY"), ui->seShadowY->value()},
        {QStringLiteral("edges"), ui->cbEdges->currentIndex()},
        {QStringLiteral("width"), ui->cbWidth->currentIndex()},
        {QStringLiteral("fill"), fill_},
        {QStringLiteral("outlineColour"), outline_},
        {QStringLiteral("shadowColour"), shadow_},
        {QStringLiteral("backdrop"), backdrop_},
    });
}

// ui is a plain pointer made in the constructor. It is deleted here, where ui_RenderFont.h makes
// its type complete.
TfrmRenderFont::~TfrmRenderFont() {
    delete ui;
}

// Takes the controls as they stand without judging them; update passes the result to checkOptions
// before rendering.
render::RenderOptions TfrmRenderFont::options() const {
    render::RenderOptions o;
    o.font = ui->edFont->text().trimmed().toStdString();
    o.faceIndex = ui->seFace->value();
    o.pixelSize = ui->seSize->value();
    o.fill = fill_;
    o.outline = ui->seOutline->value();
    o.outlineColour = outline_;
    o.shadow = ui->cbShadow->isChecked();
    o.shadowX = ui->seShadowX->value();
    o.shadowY = ui->seShadowY->value();
    o.shadowColour = shadow_;
    o.edges = ui->cbEdges->currentIndex() == 1 ? render::Edges::Smoothed : render::Edges::Crisp;
    o.backdrop = backdrop_;
    o.width =
        ui->cbWidth->currentIndex() == 1 ? render::GlyphWidth::Ink : render::GlyphWidth::Advance;
    // With automatic lines both fields keep the defaults of RenderOptions, and update writes the
    // values the renderer arrived at into the boxes.
    if (!ui->cbAutoLine->isChecked()) {
        o.lineHeight = ui->seLineHeight->value();
        o.baseline = ui->seBaseline->value();
    }
    // With neither Missing nor Range checked the choice is All. The range is filled in whatever
    // the choice.
    o.characters = ui->rbMissing->isChecked() ? render::CharacterChoice::Missing
                   : ui->rbRange->isChecked() ? render::CharacterChoice::Range
                                              : render::CharacterChoice::All;
    o.rangeFrom = ui->seFrom->value();
    o.rangeTo = ui->seTo->value();
    o.codePage = page_;
    return o;
}

QString TfrmRenderFont::status() const {
    return ui->lblStatus->text();
}

// Opening reads the whole file, so it happens only when the font or face changes.
void TfrmRenderFont::openFont() {
    // Dropped before the attempt, so that a font that fails to open leaves no face at all rather
    // than the previous one under a new name.
    face_.reset();
    fontError_.clear();
    try {
        face_ = std::make_unique<render::FontFace>(ui->edFont->text().trimmed().toStdString(),
                                                   ui->seFace->value());
    } catch (const std::exception& e) {
        // Kept in a member because each later update shows it again until a font is opened.
        fontError_ = QString::fromStdString(withFullStop(messageText(messageOf(e)).toStdString()));
    }
    // The sizes must be settled before update, which reads seSize through options.
    offerSizes();
    update();
}

// A bitmap font is drawn at its own sizes only, so the size box offers just those.
void TfrmRenderFont::offerSizes() {
    // Without the blocker a size altered by the offer would run update here, and openFont would
    // then render a second time.
    const QSignalBlocker quiet(ui->seSize);
    ui->seSize->offer(face_ ? face_->bitmapSizes() : std::vector<int>{});
}

// Hides QWidget::update(): this is no repaint request but a full render from the controls, done
// before it returns. It is where rendered_ is filled, and it rebuilds both pictures even when
// nothing could be rendered.
void TfrmRenderFont::update() {
    const bool automatic = ui->cbAutoLine->isChecked();
    ui->seLineHeight->setEnabled(!automatic);
    ui->seBaseline->setEnabled(!automatic);
    ui->seFrom->setEnabled(ui->rbRange->isChecked());
    ui->seTo->setEnabled(ui->rbRange->isChecked());
    ui->btnBackdrop->setEnabled(ui->cbEdges->currentIndex() == 1);
    // Emptied before the attempt, so an exception on the way leaves it empty and Apply disabled.
    rendered_.reset();
    // Empty when the font opened; without a face this is the text that stays in the status line.
    QString message = fontError_;
    if (face_) {
        try {
            const render::RenderOptions o = options();
            render::checkOptions(o);
            rendered_ = render::renderSet(*face_, o, current_);
            message = tr("%1: %n glyphs, line %2, baseline %3", nullptr,
                         static_cast<int>(rendered_->glyphs.size()))
                          .arg(QString::fromStdString(face_->displayName()))
                          .arg(rendered_->lineHeight)
                          .arg(rendered_->baseline);
            if (!rendered_->lackingCodes.empty())
                message +=
                    tr("; the font lacks %1, left as they are")
                        .arg(QString::fromStdString(render::codeList(rendered_->lackingCodes)));
            if (automatic) {
                // Setting these boxes would otherwise emit valueChanged and call update again from
                // within itself.
                const QSignalBlocker a(ui->seLineHeight), b(ui->seBaseline);
                ui->seLineHeight->setValue(rendered_->lineHeight);
                ui->seBaseline->setValue(rendered_->baseline);
            }
        } catch (const std::exception& e) {
            message = QString::fromStdString(withFullStop(messageText(messageOf(e)).toStdString()));
        }
    }
    ui->lblStatus->setText(message);
    ui->buttonBox->button(QDialogButtonBox::Apply)->setEnabled(rendered_.has_value());

    // The new glyphs are laid over a copy, so current_ stays the base for the next render. Glyphs
    // the options or the font leave out appear as the set has them.
    TCharacterSet shown = current_;
    if (rendered_)
        for (const render::RenderedGlyph& g : rendered_->glyphs)
            shown.Characters[g.index] = g.glyph;
    preview_ = setPicture(shown);
    sample_ = linePicture(shown, ui->edSample->text(), page_);
    ui->lblPreview->setImage(preview_);
    // Whole device pixels for every glyph pixel, never blended, whatever the screen's scale.
    ui->lblSample->setPixmap(
        QPixmap::fromImage(wholePixelImage(sample_, ui->lblSample->devicePixelRatioF())));
}

// Every cell fits the widest and the tallest glyph with a border of one pixel on each side. With
// 14 by 18 as the largest sizes a cell is 16 by 20 and the picture 256 by 280; glyph 17 then falls
// in column 1, row 1 and is drawn at (17, 21).
QImage TfrmRenderFont::setPicture(const TCharacterSet& set) {
    int cellWidth = 1, cellHeight = 1;
    for (const TCharacter& g : set.Characters) {
        cellWidth = std::max<int>(cellWidth, g.Width);
        cellHeight = std::max<int>(cellHeight, g.Height);
    }
    cellWidth += 2;
    cellHeight += 2;
    QImage image(Columns * cellWidth, Rows * cellHeight, QImage::Format_RGB32);
    image.fill(Transparent);
    QPainter painter(&image);
    for (int i = 0; i < CharacterCount; ++i)
        painter.drawImage((i % Columns) * cellWidth + 1, (i / Columns) * cellHeight + 1,
                          glyphImage(set.Characters[i]));
    return image;
}

// Measures the line first and draws it second, since the image needs its size beforehand. Width
// and height start at 1 so that an empty text still gives a valid image: glyphs 5 and 6 wide make
// it 12 wide.
QImage TfrmRenderFont::linePicture(const TCharacterSet& set, const QString& text, CodePage page) {
    int width = 1, height = 1;
    std::vector<const TCharacter*> glyphs;
    // Characters the page cannot write have no glyph to show: the status line names the codes.
    for (const TextCode& t : encodeText(text.toStdU32String(), page)) {
        // Codes below FirstCharCode have no glyph, and the subtraction below would turn them into
        // a huge index.
        if (t.code < FirstCharCode)
            continue;
        const TCharacter& g = set.Characters[static_cast<size_t>(t.code - FirstCharCode)];
        glyphs.push_back(&g);
        width += g.Width;
        height = std::max<int>(height, g.Height);
    }
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Transparent);
    QPainter painter(&image);
    int x = 0;
    for (const TCharacter* g : glyphs) {
        // glyphImage returns at least one pixel, so a glyph without area is not drawn at all,
        // though its width still counts below.
        if (g->Width > 0 && g->Height > 0)
            painter.drawImage(x, 0, glyphImage(*g));
        x += g->Width;
    }
    return image;
}

// Edits the member behind colour in place; if the dialog is cancelled, both it and the button stay
// as they were.
void TfrmRenderFont::chooseColour(QPushButton* button, uint16_t& colour) {
    QColorDialog dialog(QColor::fromRgb(rgbFrom555(colour)), this);
    dialog.setObjectName(QStringLiteral("ColourDialog"));
    if (execModal(dialog) != QDialog::Accepted)
        return;
    // The alpha byte is cut off first. A 16-bit word cannot hold all 24 bits of the colour picked,
    // so the button is set from the stored word and may show a slightly different shade.
    colour = wordFromRgb(dialog.selectedColor().rgb() & 0xFFFFFF);
    showColour(button, colour);
    update();
}

void TfrmRenderFont::showColour(QPushButton* button, uint16_t colour) {
    const QString rgb = QString::fromStdString(render::colourText(colour));
    button->setText(rgb);
    // The same text is the label and the style sheet's colour, so colourText has to give a form
    // style sheets accept. qGray weighs red, green and blue 11, 16 and 5 out of 32: full green
    // reaches 127 at most and gets white text, while white gets black.
    button->setStyleSheet(QStringLiteral("background-color: %1; color: %2")
                              .arg(rgb, qGray(rgbFrom555(colour)) > 128 ? "black" : "white"));
}

void TfrmRenderFont::browse() {
    QFileDialog dialog(this, tr("Font file"));
    dialog.setObjectName(QStringLiteral("FontFileDialog"));
    dialog.setNameFilters(
        {tr("Fonts (*.ttf *.otf *.ttc *.otc *.bdf *.pcf *.pcf.gz *.fon *.fnt *.otb)"),
         tr("All files (*)")});
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (execModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // Setting the text from code does not emit editingFinished, hence the direct call to openFont.
    ui->edFont->setText(dialog.selectedFiles().first());
    openFont();
}

} // namespace glyvern
