/*
 * Recolours the glyphs of one set, of all sets or of a grid selection, and shows the outcome
 * before the document is touched. edit() starts a session by storing the document, set and
 * selection, then calls scopeChanged, which counts the colours in scope, builds the palette and
 * refills the table. The user's choices end up in swatches_, a map from old to new colour word, or
 * in the three adjustment spin boxes; table() joins the two, and mappingChanged redraws the
 * preview from the result. Only btnApplyClick changes the document, with one GlyphChange. Code
 * that loads values into the colour controls blocks their signals, because the handlers write back
 * into swatches_.
 */
#include "ui/LetterEditor.h"

#include "document/font_document.h"
#include "fonts/windows_1252.h"
#include "platform/rgb555.h"
#include "ui/DevicePixels.h"
#include "ui/ErrorHandling.h"
#include "ui/FormSettings.h"
#include "ui/Modal.h"
#include "ui_LetterEditor.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace glyvern {

namespace {

// Built once during static initialisation: the 95 characters from 0x20 to 0x7E. The loop can end
// because '~' is 126, so ++c reaches 127 at most and still fits a signed char.
const QString DefaultSample = [] {
    QString text;
    for (char c = ' '; c <= '~'; ++c)
        text += QLatin1Char(c);
    return text;
}();

// Pads with zeros to four lower-case digits, so 31 gives "0x001f". The result is six characters
// long, which is exactly what edtWord accepts.
QString hexWord(uint16_t word) {
    return QStringLiteral("0x%1").arg(word, 4, 16, QLatin1Char('0'));
}

// fromRgb ignores the alpha byte of its argument, so the colour is opaque whatever rgbFrom555
// leaves there.
QColor colourOf(uint16_t colour) {
    return QColor::fromRgb(rgbFrom555(colour));
}

QIcon swatchIcon(uint16_t colour) {
    QPixmap pixmap(24, 14);
    pixmap.fill(colourOf(colour));
    QPainter frame(&pixmap);
    frame.setPen(Qt::black);
    // An outline drawn with a one-pixel pen reaches one pixel beyond the given size, so 23 by 13
    // puts the frame on the last column and row of the 24 by 14 pixmap.
    frame.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
    return QIcon(pixmap);
}

// The glyph as the grid draws it: colour 0 left out, everything else opaque.
QImage glyphImage(const TCharacter& glyph) {
    // A glyph without pixels gives a null image, whose width of 0 takes no room in the preview
    // row.
    if (glyph.Pixels.empty())
        return {};
    QImage image(glyph.Width, glyph.Height, QImage::Format_ARGB32);
    for (int y = 0; y < glyph.Height; ++y) {
        // A line of Format_ARGB32 is an array of QRgb and can be written directly. The new image
        // holds undefined values until the two loops have written every pixel.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < glyph.Width; ++x) {
            const uint16_t word = glyph.Pixels[static_cast<size_t>(y) * glyph.Width + x];
            // Only the bits under ColourMask decide about transparency, so a bit set outside the
            // mask does not make a colourless pixel visible. The alpha belongs to the second
            // branch alone, as | binds tighter than ?:.
            line[x] = (word & ColourMask) == 0 ? 0 : 0xFF000000u | rgbFrom555(word);
        }
    }
    return image;
}

// The glyph index of each character of text that the font has a code for.
std::vector<int> glyphIndexes(const QString& text) {
    std::vector<int> indexes;
    // Goes through UTF-16 units. A character outside the basic plane arrives as two surrogates,
    // neither of which matches a code, so it is skipped. Repeated characters give repeated
    // indexes, in text order.
    for (const QChar ch : text) {
        // The first code that maps to the character wins, and what is stored is its index, not the
        // code: with FirstCharCode at 32, 'A' (65) becomes 33.
        for (int code = FirstCharCode; code < FirstCharCode + CharacterCount; ++code) {
            if (windows1252ToUnicode(static_cast<uint8_t>(code)) == char32_t(ch.unicode())) {
                indexes.push_back(code - FirstCharCode);
                break;
            }
        }
    }
    return indexes;
}

} // namespace

// The sample text in the set's glyphs, before and after, at 1× and 2×, over the grid's
// background. Glyphs stand on a common bottom line, each as wide as it is.
class RecolourPreview : public QWidget {
public:
    explicit RecolourPreview(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("Preview"));
        // The glyph images have transparent pixels, so the base colour must already be there when
        // paintEvent draws them.
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
    }

    // Only the glyphs among those in scope are recoloured after.
    void show(const TCharacterSet* set, const QString& text, const RecolourTable& table,
              const GlyphSelection& inScope) {
        // Both rows are rebuilt from nothing. With a null set, or text without a matching
        // character, they stay empty and the minimum size falls to margins and gaps, 8 by 26.
        before_.clear();
        after_.clear();
        int width = 0;
        height_ = 0;
        if (set) {
            for (const int index : glyphIndexes(text)) {
                const TCharacter& glyph = set->Characters[index];
                before_.push_back(glyphImage(glyph));
                // before_ has just received this glyph, so back() is its image; outside the scope
                // the after row reuses it, and QImage shares the pixels instead of copying them.
                after_.push_back(inScope.test(static_cast<size_t>(index))
                                     ? glyphImage(recolouredGlyph(glyph, table))
                                     : before_.back());
                width += glyph.Width;
                height_ = std::max(height_, int(glyph.Height));
            }
        }
        width_ = width;
        // The width is that of the rows at 2×. Two rows at 1× and two at 2× make six glyph
        // heights. A sample 200 wide and 16 high needs 408 by 122. The scroll area reads this
        // minimum to decide on its scroll bars.
        setMinimumSize(2 * Margin + 2 * width_, 2 * Margin + 6 * height_ + 3 * Gap);
        update();
    }

    // The images of the last show, for tests.
    const std::vector<QImage>& after() const { return after_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Laid out in device pixels, each glyph pixel a whole square of them at 1× and 2×.
        const qreal ratio = painterPixelRatio(p);
        const QPoint corner = devicePoint(p, QPointF(Margin, Margin));
        // Gap is in logical pixels, while everything below counts device pixels: at a ratio of 1.5
        // the 6 become 9.
        const int gap = qRound(Gap * ratio);
        int y = corner.y();
        for (const int zoom : {1, 2}) {
            const int side = wholeScale(zoom * ratio);
            for (const auto* row : {&before_, &after_}) {
                int x = corner.x();
                for (const QImage& image : *row) {
                    const int w = image.width() * side;
                    const int h = image.height() * side;
                    // Puts the glyph's lower edge on the row's lower edge. With height_ 16, a
                    // glyph 10 high and side 2, it starts 32 - 20 = 12 device pixels below the top
                    // of the row.
                    drawDeviceImage(p, QPoint(x, y + height_ * side - h), magnified(image, side));
                    x += w;
                }
                // The gap follows only the after row, so the before and after rows of one zoom
                // touch and the two zooms stand apart.
                y += height_ * side + (row == &after_ ? gap : 0);
            }
        }
    }

private:
    static constexpr int Margin = 4;
    static constexpr int Gap = 6;
    // One image per matched character. before_ and after_ run in parallel, so both have the same
    // length and order.
    std::vector<QImage> before_;
    std::vector<QImage> after_;
    // Size of one row at 1×, in glyph pixels; paintEvent multiplies the height by the zoom's side.
    int width_ = 0;
    int height_ = 0;
};

TfrmLetterEditor::TfrmLetterEditor(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmLetterEditor>()) {
    ui->setupUi(this);
    useFormFont(*this);
    buildControls();
}

// Defined here because unique_ptr needs the complete Ui::TfrmLetterEditor to delete it, and the
// header only declares that class.
TfrmLetterEditor::~TfrmLetterEditor() = default;

// Makes one labelled row of slider and spin box with the range -limit to limit, and returns the
// spin box, which table() reads. Only the spin box is connected to mappingChanged, so a slider
// move reaches the preview through it, once.
QSpinBox* TfrmLetterEditor::adjustmentRow(QGridLayout* grid, int row, const QString& label,
                                          int limit, const QString& suffix, const QString& name) {
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setRange(-limit, limit);
    auto* spin = new QSpinBox(this);
    spin->setObjectName(name);
    spin->setRange(-limit, limit);
    spin->setSuffix(suffix);
    // The two connections do not loop. Moving the slider to 20 sets the spin box to 20, whose
    // signal sets the slider to 20 again; that is no change, so no further signal follows.
    connect(slider, &QSlider::valueChanged, spin, &QSpinBox::setValue);
    connect(spin, &QSpinBox::valueChanged, slider, &QSlider::setValue);
    connectHandler(spin, &QSpinBox::valueChanged, this, &TfrmLetterEditor::mappingChanged);
    auto* caption = new QLabel(label, this);
    // The buddy lets the access key in the caption move the focus to the spin box.
    caption->setBuddy(spin);
    grid->addWidget(caption, row, 0);
    grid->addWidget(slider, row, 1);
    grid->addWidget(spin, row, 2);
    return spin;
}

void TfrmLetterEditor::buildControls() {
    // This installs the dialog's layout. Qt accepts one layout per widget, so the form loaded by
    // setupUi must not bring its own.
    auto* top = new QVBoxLayout(this);
    auto* upper = new QHBoxLayout;
    top->addLayout(upper);

    // The palette and the editor of the chosen swatch.
    auto* paletteBox = new QGroupBox(tr("Palette"), this);
    auto* paletteLayout = new QVBoxLayout(paletteBox);
    Swatches = new QTableWidget(0, 4, paletteBox);
    Swatches->setObjectName(QStringLiteral("Swatches"));
    Swatches->setHorizontalHeaderLabels({tr("Colour"), tr("Pixels"), tr("New colour"), {}});
    Swatches->setColumnHidden(3, true);
    Swatches->verticalHeader()->hide();
    Swatches->setSelectionBehavior(QAbstractItemView::SelectRows);
    // selectedRow relies on this: it looks at the first selected item only.
    Swatches->setSelectionMode(QAbstractItemView::SingleSelection);
    Swatches->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Swatches->horizontalHeader()->setStretchLastSection(false);
    Swatches->setMinimumWidth(300);
    Swatches->setMinimumHeight(200);
    paletteLayout->addWidget(Swatches);
    PaletteNote = new QLabel(paletteBox);
    PaletteNote->setObjectName(QStringLiteral("PaletteNote"));
    paletteLayout->addWidget(PaletteNote);

    auto* swatchRow = new QHBoxLayout;
    btnPick = new QPushButton(tr("&Pick..."), paletteBox);
    btnPick->setObjectName(QStringLiteral("btnPick"));
    edtWord = new QLineEdit(paletteBox);
    edtWord->setObjectName(QStringLiteral("edtWord"));
    // Room for "0x" and four digits.
    edtWord->setMaxLength(6);
    edtWord->setFixedWidth(64);
    edtWord->setToolTip(tr("The new colour as a 5-5-5 word, 0x0000 to 0x7fff"));
    swatchRow->addWidget(btnPick);
    swatchRow->addWidget(edtWord);
    // Makes the spin box of one channel and appends it to swatchRow, so the order of the three
    // calls below is the order on screen. The lambda refers to local variables and must not
    // outlive this method.
    const auto channel = [&](const QString& label, const QString& name) {
        auto* spin = new QSpinBox(paletteBox);
        spin->setObjectName(name);
        // Five bits a channel.
        spin->setRange(0, 31);
        spin->setPrefix(label);
        swatchRow->addWidget(spin);
        connectHandler(spin, &QSpinBox::valueChanged, this, &TfrmLetterEditor::channelsChanged);
        return spin;
    };
    spnRed = channel(tr("R "), QStringLiteral("spnRed"));
    spnGreen = channel(tr("G "), QStringLiteral("spnGreen"));
    spnBlue = channel(tr("B "), QStringLiteral("spnBlue"));
    btnKeep = new QPushButton(tr("&Keep"), paletteBox);
    btnKeep->setObjectName(QStringLiteral("btnKeep"));
    btnKeep->setToolTip(tr("Keep this swatch's own colour"));
    swatchRow->addWidget(btnKeep);
    paletteLayout->addLayout(swatchRow);
    upper->addWidget(paletteBox, 1);

    // The whole-set adjustments and the scope.
    auto* side = new QVBoxLayout;
    auto* adjustBox = new QGroupBox(tr("Adjust after the swatches"), this);
    auto* grid = new QGridLayout(adjustBox);
    spnHue = adjustmentRow(grid, 0, tr("&Hue"), MaxHueShift, tr("°"), QStringLiteral("spnHue"));
    spnSaturation = adjustmentRow(grid, 1, tr("&Saturation"), MaxPercent, tr(" %"),
                                  QStringLiteral("spnSaturation"));
    spnBrightness = adjustmentRow(grid, 2, tr("&Brightness"), MaxPercent, tr(" %"),
                                  QStringLiteral("spnBrightness"));
    side->addWidget(adjustBox);
    auto* scopeBox = new QGroupBox(tr("Recolour"), this);
    auto* scopeLayout = new QVBoxLayout(scopeBox);
    rbCurrentSet = new QRadioButton(scopeBox);
    rbCurrentSet->setObjectName(QStringLiteral("rbCurrentSet"));
    rbAllSets = new QRadioButton(tr("&All ten sets"), scopeBox);
    rbAllSets->setObjectName(QStringLiteral("rbAllSets"));
    rbSelected = new QRadioButton(tr("Selected &glyphs"), scopeBox);
    rbSelected->setObjectName(QStringLiteral("rbSelected"));
    rbSelected->setToolTip(tr("The glyphs selected in the grid, when there are several"));
    // edit() enables this when more than one glyph is selected. It also gives rbCurrentSet its
    // text, which contains the set number.
    rbSelected->setEnabled(false);
    scopeLayout->addWidget(rbCurrentSet);
    scopeLayout->addWidget(rbAllSets);
    scopeLayout->addWidget(rbSelected);
    side->addWidget(scopeBox);
    side->addStretch();
    upper->addLayout(side);

    // The preview.
    auto* previewBox = new QGroupBox(tr("Preview: before and after, 1× and 2×"), this);
    auto* previewLayout = new QVBoxLayout(previewBox);
    edtSample = new QLineEdit(DefaultSample, previewBox);
    edtSample->setObjectName(QStringLiteral("edtSample"));
    previewLayout->addWidget(edtSample);
    auto* scroll = new QScrollArea(previewBox);
    preview_ = new RecolourPreview(scroll);
    Preview = preview_;
    scroll->setWidget(preview_);
    // Lets the preview grow with the scroll area but never below its own minimum size, which is
    // what makes long samples scroll.
    scroll->setWidgetResizable(true);
    scroll->setMinimumHeight(180);
    previewLayout->addWidget(scroll);
    top->addWidget(previewBox, 1);

    ZeroNote = new QLabel(this);
    ZeroNote->setObjectName(QStringLiteral("ZeroNote"));
    ZeroNote->setWordWrap(true);
    top->addWidget(ZeroNote);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnApply = new QPushButton(tr("Apply"), this);
    btnApply->setObjectName(QStringLiteral("btnApply"));
    btnApply->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnApply);
    buttons->addWidget(btnCancel);
    top->addLayout(buttons);
    resize(760, 620);

    connectHandler(Swatches, &QTableWidget::itemSelectionChanged, this,
                   &TfrmLetterEditor::swatchSelected);
    // textEdited reports only the user's typing. With textChanged, the setText in swatchSelected
    // would come back here as if it had been typed.
    connectHandler(edtWord, &QLineEdit::textEdited, this, &TfrmLetterEditor::wordEdited);
    connectHandler(btnPick, &QPushButton::clicked, this, &TfrmLetterEditor::pickColour);
    connect(btnKeep, &QPushButton::clicked, this, [this] {
        runHandler([&] {
            // Keeping a colour means mapping it to itself, which setNewColour treats as removing
            // the entry.
            const int row = selectedRow();
            if (row >= 0)
                setNewColour(palette_.swatches[row].colour);
        });
    });
    for (QRadioButton* choice : {rbCurrentSet, rbAllSets, rbSelected})
        connect(choice, &QRadioButton::toggled, this, [this](bool on) {
            if (on) // the one left also says it toggled
                runHandler([this] { scopeChanged(); });
        });
    connectHandler(edtSample, &QLineEdit::textChanged, this, &TfrmLetterEditor::mappingChanged);
    connectHandler(btnApply, &QPushButton::clicked, this, &TfrmLetterEditor::btnApplyClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Prepares the dialog for one session; the caller then runs it. The document is kept by pointer
// and must outlive the session. Mappings from an earlier session are dropped, so the dialog opens
// with each colour kept. Two or more selected glyphs propose themselves as the scope, otherwise
// the current set is proposed.
void TfrmLetterEditor::edit(FontDocument& document, int set, std::vector<int> selected) {
    const GlyphSelection glyphs = glyphSelection(selected); // before anything changes
    document_ = &document;
    set_ = set;
    selected_ = glyphs;
    swatches_.clear();
    const bool several = selected_.count() > 1;
    {
        const QSignalBlocker a(spnHue), b(spnSaturation), c(spnBrightness), d(rbCurrentSet),
            e(rbAllSets), f(rbSelected);
        spnHue->setValue(0);
        spnSaturation->setValue(0);
        spnBrightness->setValue(0);
        // The three buttons share a parent and exclude each other, so checking one also unticks a
        // choice left from the last session.
        rbSelected->setEnabled(several);
        (several ? rbSelected : rbCurrentSet)->setChecked(true);
    }
    rbCurrentSet->setText(tr("&Current set (%1)").arg(set));
    rbSelected->setText(several ? tr("Selected &glyphs (%1)").arg(selected_.count())
                                : tr("Selected &glyphs"));
    // Called by hand because the buttons' signals were blocked above, and because a button that
    // was checked already would not report anything.
    scopeChanged();
}

SetScope TfrmLetterEditor::scope() const {
    if (rbSelected->isChecked())
        return {set_, false, selected_};
    // The glyphs member keeps its default here; only the selection scope fills it.
    return {set_, rbAllSets->isChecked()};
}

// The text that goes with the change in btnApplyClick, for example "Recolour 12 glyphs of set 3".
QString TfrmLetterEditor::stepText() const {
    if (rbAllSets->isChecked())
        return tr("Recolour all sets");
    if (rbSelected->isChecked())
        return tr("Recolour %1 glyphs of set %2").arg(selected_.count()).arg(set_);
    return tr("Recolour set %1").arg(set_);
}

// Built afresh at each call and not stored, so the preview and Apply both work from what the
// controls show at that moment.
RecolourTable TfrmLetterEditor::table() const {
    return RecolourTable(swatches_,
                         {spnHue->value(), spnSaturation->value(), spnBrightness->value()});
}

// A colour without an entry in swatches_ stands for itself. Because the map is keyed by colour and
// not by row, a choice survives when another scope reorders the table. A row outside the palette
// throws from at().
uint16_t TfrmLetterEditor::newColour(int row) const {
    const uint16_t colour = palette_.swatches.at(static_cast<size_t>(row)).colour;
    const auto it = swatches_.find(colour);
    return it == swatches_.end() ? colour : it->second;
}

// Runs when a session starts and when another scope is chosen. The order matters: makePalette
// reads the usage, the table shows the palette, and mappingChanged needs the usage again.
// swatches_ is left alone. Before the first edit() there is no document and nothing happens.
void TfrmLetterEditor::scopeChanged() {
    if (!document_)
        return;
    usage_.emplace(document_->sets(), scope());
    palette_ = makePalette(document_->sets(), scope(), *usage_);
    fillSwatches();
    mappingChanged();
}

void TfrmLetterEditor::fillSwatches() {
    // Changing rows and selection would call swatchSelected on a half-filled table; it is called
    // once at the end instead.
    const QSignalBlocker quiet(Swatches);
    Swatches->setRowCount(static_cast<int>(palette_.swatches.size()));
    for (int row = 0; row < Swatches->rowCount(); ++row) {
        const Swatch& s = palette_.swatches[row];
        auto* colour = new QTableWidgetItem(swatchIcon(s.colour), hexWord(s.colour));
        if (s.inReferenceGlyph)
            colour->setToolTip(tr("A colour of glyph 'A'"));
        Swatches->setItem(row, 0, colour);
        auto* count = new QTableWidgetItem(QString::number(s.pixels));
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Swatches->setItem(row, 1, count);
        // The item must exist before showSwatchRow, which fetches it from the table and writes to
        // it without a test for null.
        Swatches->setItem(row, 2, new QTableWidgetItem);
        showSwatchRow(row);
    }
    Swatches->resizeColumnsToContents();
    PaletteNote->setText(paletteNote());
    const bool any = !palette_.swatches.empty();
    for (QWidget* w :
         std::initializer_list<QWidget*>{btnPick, btnKeep, edtWord, spnRed, spnGreen, spnBlue})
        w->setEnabled(any);
    if (any)
        Swatches->selectRow(0);
    // With an empty palette no row is selected, so this returns at once and the disabled fields
    // keep their last values.
    swatchSelected();
}

QString TfrmLetterEditor::paletteNote() const {
    const qsizetype listed = static_cast<qsizetype>(palette_.swatches.size());
    if (listed == 0)
        return tr("No colours: every pixel is transparent.");
    // The first case that applies wins, so a shortened list says how much was left out and does
    // not mention glyph 'A'.
    if (palette_.unlisted > 0)
        return tr("The %1 most used colours; %2 more are not listed.")
            .arg(listed)
            .arg(palette_.unlisted);
    // A selection without 'A' has no colours of it to lead with.
    if (!scope().covers(set_, PaletteReferenceCode - FirstCharCode))
        return tr("%1 colours, by pixels.").arg(listed);
    return tr("%1 colours; glyph 'A' first, then by pixels.").arg(listed);
}

// Refreshes only the third column. A colour mapped to itself reads like "0x7fff (kept)"; a changed
// one shows just the new word.
void TfrmLetterEditor::showSwatchRow(int row) {
    const uint16_t to = newColour(row);
    QTableWidgetItem* item = Swatches->item(row, 2);
    const bool changed = to != palette_.swatches[row].colour;
    item->setIcon(swatchIcon(to));
    item->setText(changed ? hexWord(to) : tr("%1 (kept)").arg(hexWord(to)));
}

// A selected row yields several items, all of the same row, so the first is enough. The result is
// -1 when nothing is selected, and callers test for that.
int TfrmLetterEditor::selectedRow() const {
    const QList<QTableWidgetItem*> items = Swatches->selectedItems();
    return items.isEmpty() ? -1 : items.first()->row();
}

void TfrmLetterEditor::swatchSelected() {
    const int row = selectedRow();
    if (row < 0)
        return;
    const uint16_t to = newColour(row);
    // The three boxes are set one after the other. Unblocked, the first would call channelsChanged
    // with the new red and the old green and blue, and store that mixture as the swatch's new
    // colour.
    const QSignalBlocker a(spnRed), b(spnGreen), c(spnBlue);
    if (!typingWord_) // the user's half-typed text stays as it is
        edtWord->setText(hexWord(to));
    // Red is in bits 10 to 14, green in 5 to 9, blue in 0 to 4: 0x7C1F gives 31, 0 and 31.
    spnRed->setValue((to >> 10) & 0x1F);
    spnGreen->setValue((to >> 5) & 0x1F);
    spnBlue->setValue(to & 0x1F);
}

// The typed word, the channel boxes, the colour dialog and Keep all end here. After the map
// changes, the row, the editing fields and the preview are brought up to date in turn. Choosing
// the swatch's own colour erases its entry, so swatches_ holds only real changes.
void TfrmLetterEditor::setNewColour(uint16_t colour) {
    const int row = selectedRow();
    if (row < 0)
        return;
    const uint16_t from = palette_.swatches[row].colour;
    if (colour == from)
        swatches_.erase(from);
    else
        swatches_[from] = colour;
    showSwatchRow(row);
    swatchSelected();
    mappingChanged();
}

void TfrmLetterEditor::wordEdited() {
    QString text = edtWord->text().trimmed();
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    // Each prefix that is a valid word takes effect at once: typing 0x421 applies 0x0004, 0x0042
    // and then 0x0421. Words above ColourMask are ignored like unfinished ones, and the last valid
    // colour stays.
    if (!ok || text.isEmpty() || value > ColourMask)
        return; // half typed: nothing changes until it is a word
    // setNewColour leads to swatchSelected, which would rewrite "0x4" as "0x0004" after the first
    // digit. The field would then be full and the user could not type on.
    typingWord_ = true;
    setNewColour(static_cast<uint16_t>(value));
    typingWord_ = false;
}

void TfrmLetterEditor::channelsChanged() {
    // The reverse of the split in swatchSelected: 1, 1 and 1 give 1024 + 32 + 1 = 0x0421.
    setNewColour(
        static_cast<uint16_t>(spnRed->value() << 10 | spnGreen->value() << 5 | spnBlue->value()));
}

void TfrmLetterEditor::pickColour() {
    const int row = selectedRow();
    if (row < 0)
        return;
    // Opens on the swatch's present new colour, while the title names the colour being replaced.
    QColorDialog dialog(colourOf(newColour(row)), this);
    dialog.setObjectName(QStringLiteral("ColourDialog"));
    dialog.setWindowTitle(tr("New colour for %1").arg(hexWord(palette_.swatches[row].colour)));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (execModal(dialog) != QDialog::Accepted)
        return;
    // The dialog offers 8 bits a channel; the font keeps 5.
    setNewColour(wordFromRgb(dialog.selectedColor().rgb() & 0xFFFFFF));
}

void TfrmLetterEditor::mappingChanged() {
    if (!document_ || !usage_)
        return;
    // One table serves both the note and the preview, so the two cannot disagree.
    const RecolourTable t = table();
    const uint64_t lifted = liftedPixels(*usage_, t);
    ZeroNote->setText(lifted == 0 ? QString()
                                  : tr("%1 pixels would become 0x0000 and so transparent; they "
                                       "become 0x0421 (red, green and blue 1) instead.")
                                        .arg(lifted));
    // The preview shows the session's own set even when all sets are to be recoloured. A null set
    // is allowed and gives an empty preview.
    preview_->show(document_->sets()[set_].get(), edtSample->text(), t, scope().glyphs);
}

void TfrmLetterEditor::btnApplyClick() {
    if (!document_)
        return;
    RecolourSummary summary;
    // Uses the same scope() and table() as the preview. If building or making the change throws,
    // accept() is not reached and the dialog does not close as accepted.
    GlyphChange change = recolourChange(document_->sets(), scope(), table(), summary);
    document_->change(std::move(change), stepText());
    accept();
}

} // namespace glyvern
