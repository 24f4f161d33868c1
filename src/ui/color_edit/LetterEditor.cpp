/*
 * Runs the dialog that recolours a font's glyphs: it lists the colours used in the chosen scope,
 * lets the user replace them one by one or shift them all by hue, saturation and brightness, and
 * shows the result on a sample text. edit() must be called first to give it a document; from there
 * scopeChanged counts the colours and refills the table, and mappingChanged refreshes the note and
 * the preview. The ways of entering a single colour meet in setNewColour, which records it in
 * swatches_, a map from old colour to new. The document itself stays untouched until btnApplyClick
 * turns the scope and the mapping into one change.
 */
#include "ui/color_edit/LetterEditor.h"

#include "document/font_document.h"
#include "platform/rgb555.h"
#include "ui/color_edit/RecolourPreview.h"
#include "ui/shared/Background.h"
#include "ui/shared/ErrorHandling.h"
#include "ui/shared/FormSettings.h"
#include "ui/shared/Guide.h"
#include "ui/shared/Modal.h"
#include "ui_LetterEditor.h"

#include <QColorDialog>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>

#include <utility>
#include <vector>

namespace glyvern {

namespace {

const QString DefaultSample = [] {
    QString text;
    // The 95 printable ASCII characters. The loop ends at '~', 126, so the counter still fits a
    // signed char when it steps past it.
    for (char c = ' '; c <= '~'; ++c)
        text += QLatin1Char(c);
    return text;
}();

QString hexWord(uint16_t word) {
    // Padded to four digits, so 31 becomes 0x001f; typedWord reads the same form back.
    return QStringLiteral("0x%1").arg(word, 4, 16, QLatin1Char('0'));
}

QColor colourOf(uint16_t colour) {
    return QColor::fromRgb(rgbFrom555(colour));
}

// The swatch in its exact colour in every state: left to the style, a selected row's swatch
// would be tinted with the highlight and show a colour the font does not hold.
QIcon swatchIcon(uint16_t colour) {
    QPixmap pixmap(24, 14);
    pixmap.fill(colourOf(colour));
    {
        // The inner block ends the painter before the pixmap is handed to the icon, as a pixmap
        // should not be shared while it is being painted. The outline is drawn one pixel short
        // each way because drawRect with a pen covers width + 1 by height + 1 pixels.
        QPainter frame(&pixmap);
        frame.setPen(Qt::black);
        frame.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
    }
    QIcon icon;
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected})
        icon.addPixmap(pixmap, mode);
    return icon;
}

bool isEnterKey(const QEvent& event) {
    if (event.type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TfrmLetterEditor::TfrmLetterEditor(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmLetterEditor>()) {
    ui->setupUi(this);
    addGuideKey(*this, QStringLiteral("colours"));
    useFormFont(*this);
    // Must follow setupUi, which creates the widgets, and come before the lines below, which use
    // the copied pointers. The signals are connected last, so filling in the sample text and the
    // labels does not set off the handlers.
    takeControls();
    Swatches->setColumnHidden(3, true); // which a .ui cannot say
    edtSample->setText(DefaultSample);
    retranslate();
    connectControls();
}

// Defined here, where the generated Ui class is complete; the unique_ptr that holds it could not
// delete it from the header.
TfrmLetterEditor::~TfrmLetterEditor() = default;

void TfrmLetterEditor::takeControls() {
    Swatches = ui->Swatches;
    PaletteNote = ui->PaletteNote;
    btnPick = ui->btnPick;
    btnKeep = ui->btnKeep;
    edtWord = ui->edtWord;
    spnRed = ui->spnRed;
    spnGreen = ui->spnGreen;
    spnBlue = ui->spnBlue;
    spnHue = ui->spnHue;
    spnSaturation = ui->spnSaturation;
    spnBrightness = ui->spnBrightness;
    rbCurrentSet = ui->rbCurrentSet;
    rbAllSets = ui->rbAllSets;
    rbSelected = ui->rbSelected;
    edtSample = ui->edtSample;
    Preview = ui->Preview;
    ZeroNote = ui->ZeroNote;
    btnApply = ui->btnApply;
    btnCancel = ui->btnCancel;
}

void TfrmLetterEditor::connectControls() {
    // Slider and spin box drive each other without going round for ever, since both signal real
    // changes only: the slider moves to 30, the spin box follows, and the slider, already at 30,
    // stays silent. mappingChanged hangs on the spin box alone, so one move refreshes the preview
    // once.
    for (auto [slider, spin] :
         {std::pair{ui->sldHue, spnHue}, std::pair{ui->sldSaturation, spnSaturation},
          std::pair{ui->sldBrightness, spnBrightness}}) {
        connect(slider, &QSlider::valueChanged, spin, &QSpinBox::setValue);
        connect(spin, &QSpinBox::valueChanged, slider, &QSlider::setValue);
        connectHandler(spin, &QSpinBox::valueChanged, this, &TfrmLetterEditor::mappingChanged);
    }
    for (QSpinBox* channel : {spnRed, spnGreen, spnBlue})
        connectHandler(channel, &QSpinBox::valueChanged, this, &TfrmLetterEditor::channelsChanged);
    connectHandler(Swatches, &QTableWidget::itemSelectionChanged, this,
                   &TfrmLetterEditor::swatchSelected);
    // textEdited fires for the user's typing but not for setText, so the word that swatchSelected
    // writes into the field does not come back as an entry.
    connectHandler(edtWord, &QLineEdit::textEdited, this, &TfrmLetterEditor::wordEdited);
    connectHandler(edtWord, &QLineEdit::editingFinished, this, &TfrmLetterEditor::wordFinished);
    edtWord->installEventFilter(this);
    ZeroNote->installEventFilter(this);
    connectHandler(btnPick, &QPushButton::clicked, this, &TfrmLetterEditor::pickColour);
    // Giving a colour itself as its replacement makes setNewColour drop the entry, which is what
    // keeping it means.
    connect(btnKeep, &QPushButton::clicked, this, [this] {
        runHandler([&] {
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

bool TfrmLetterEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtWord && isEnterKey(*event)) {
        // Enter takes the typed colour; Apply, the default button, waits for its own Enter.
        runHandler([this] { wordFinished(); });
        // The key stops here, so it reaches neither the line edit nor the dialog's default button.
        // Leaving the field still ends in wordFinished through editingFinished.
        return true;
    }
    if (watched == ZeroNote && event->type() == QEvent::Resize)
        fitZeroNote(); // narrower, the note wraps into more lines
    return QDialog::eventFilter(watched, event);
}

void TfrmLetterEditor::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts back the texts of the form, so those that depend on the set, the
        // selection or the palette have to be written again after it.
        ui->retranslateUi(this);
        retranslate();
    }
    QDialog::changeEvent(event);
}

void TfrmLetterEditor::retranslate() {
    showScopeTexts();
    PaletteNote->setText(paletteNote());
    for (int row = 0; row < Swatches->rowCount(); ++row)
        showSwatchRow(row);
    showZeroNote();
}

void TfrmLetterEditor::showScopeTexts() {
    rbCurrentSet->setText(tr("&Current set (%1)").arg(set_));
    const int count = static_cast<int>(selected_.count());
    rbSelected->setText(count > 1 ? tr("Selected &glyphs (%n)", nullptr, count)
                                  : tr("Selected &glyphs"));
}

void TfrmLetterEditor::edit(FontDocument& document, int set, std::vector<int> selected) {
    const GlyphSelection glyphs = glyphSelection(selected); // before anything changes
    document_ = &document;
    set_ = set;
    selected_ = glyphs;
    // Replacements chosen in an earlier session of the dialog do not carry over to this one; a
    // change of scope, by contrast, keeps them.
    swatches_.clear();
    const bool several = selected_.count() > 1;
    {
        const QSignalBlocker a(spnHue), b(spnSaturation), c(spnBrightness), d(rbCurrentSet),
            e(rbAllSets), f(rbSelected);
        spnHue->setValue(0);
        spnSaturation->setValue(0);
        spnBrightness->setValue(0);
        rbSelected->setEnabled(several);
        (several ? rbSelected : rbCurrentSet)->setChecked(true);
    }
    showScopeTexts();
    // Called by hand because the radio buttons were silenced above, and because the document or
    // set may be new even when the same choice was already checked.
    scopeChanged();
}

SetScope TfrmLetterEditor::scope() const {
    if (rbSelected->isChecked())
        return {set_, false, selected_};
    return {set_, rbAllSets->isChecked()};
}

QString TfrmLetterEditor::stepText() const {
    if (rbAllSets->isChecked())
        return tr("Recolour all sets");
    // tr fills in %n from the count first, and arg then puts the set in place of %1.
    if (rbSelected->isChecked())
        return tr("Recolour %n glyphs of set %1", nullptr, static_cast<int>(selected_.count()))
            .arg(set_);
    return tr("Recolour set %1").arg(set_);
}

// Built from the controls at each call, so the note, the preview and Apply all work from the same
// mapping and there is no stored copy to go stale.
RecolourTable TfrmLetterEditor::table() const {
    return RecolourTable(swatches_,
                         {spnHue->value(), spnSaturation->value(), spnBrightness->value()});
}

// The replacement chosen for the row's colour, or the colour itself if there is none; the hue,
// saturation and brightness shifts are not in it. A row of -1 would make at() throw, so callers
// rule it out first.
uint16_t TfrmLetterEditor::newColour(int row) const {
    const uint16_t colour = palette_.swatches.at(static_cast<size_t>(row)).colour;
    const auto it = swatches_.find(colour);
    return it == swatches_.end() ? colour : it->second;
}

void TfrmLetterEditor::scopeChanged() {
    if (!document_)
        return;
    // The usage is counted before the palette, which is built from it, and is kept for zeroNote to
    // use as the mapping changes.
    usage_.emplace(document_->sets(), scope());
    palette_ = makePalette(document_->sets(), scope(), *usage_);
    fillSwatches();
    mappingChanged();
}

void TfrmLetterEditor::fillSwatches() {
    // Refilling and selecting would otherwise announce a selection while rows are half built. That
    // is why swatchSelected is called by hand at the end.
    const QSignalBlocker quiet(Swatches);
    Swatches->setRowCount(static_cast<int>(palette_.swatches.size()));
    for (int row = 0; row < Swatches->rowCount(); ++row) {
        const Swatch& s = palette_.swatches[row];
        Swatches->setItem(row, 0, new QTableWidgetItem(swatchIcon(s.colour), hexWord(s.colour)));
        auto* count = new QTableWidgetItem(QString::number(s.pixels));
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Swatches->setItem(row, 1, count);
        // showSwatchRow writes into this item without testing for null, so it has to be in place
        // before that call. The table owns the items and deletes the ones they replace.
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
    swatchSelected();
}

QString TfrmLetterEditor::paletteNote() const {
    const int listed = static_cast<int>(palette_.swatches.size());
    if (listed == 0)
        return tr("No colours: every pixel is transparent.");
    // With 64 colours listed and 10 left out this reads "The 64 most used colours; 10 more are not
    // listed." The plural follows the number left out.
    if (palette_.unlisted > 0)
        return tr("The %1 most used colours; %n more are not listed.", nullptr,
                  static_cast<int>(palette_.unlisted))
            .arg(listed);
    // A selection without 'A' has no colours of it to lead with.
    if (!scope().covers(set_, PaletteReferenceCode - FirstCharCode))
        return tr("%n colours, by pixels.", nullptr, listed);
    return tr("%n colours; glyph 'A' first, then by pixels.", nullptr, listed);
}

QString TfrmLetterEditor::zeroNote() const {
    // Empty until the first scopeChanged; the constructor already comes through here by way of
    // retranslate.
    if (!usage_)
        return {};
    // A font holds far fewer than 2^31 pixels.
    const int lifted = static_cast<int>(liftedPixels(*usage_, table()));
    if (lifted == 0)
        return {};
    return tr("%n pixels would become 0x0000 and so transparent; they become 0x0421 (red, "
              "green and blue 1) instead.",
              nullptr, lifted);
}

void TfrmLetterEditor::showZeroNote() {
    ZeroNote->setText(zeroNote());
    fitZeroNote();
}

// A window's layout leaves a wrapped label the height of one line in its minimum, and squeezes
// the rest to give it more: the note's lines at its width are made its minimum instead, so the
// window grows for them and the buttons stay whole.
void TfrmLetterEditor::fitZeroNote() {
    const int lines = ZeroNote->text().isEmpty() ? 0 : ZeroNote->heightForWidth(ZeroNote->width());
    // Setting the height can resize the label, which brings eventFilter back here; the comparison
    // ends that round once the height fits.
    if (ZeroNote->minimumHeight() != lines)
        ZeroNote->setMinimumHeight(lines);
}

void TfrmLetterEditor::showSwatchRow(int row) {
    const uint16_t to = newColour(row);
    QTableWidgetItem* item = Swatches->item(row, 2);
    const bool changed = to != palette_.swatches[row].colour;
    Swatches->item(row, 0)->setToolTip(
        palette_.swatches[row].inReferenceGlyph ? tr("A colour of glyph 'A'") : QString());
    item->setIcon(swatchIcon(to));
    item->setText(changed ? hexWord(to) : tr("%1 (kept)").arg(hexWord(to)));
}

// Answers -1 when nothing is selected, as with an empty palette. Callers test for it before they
// index the swatches.
int TfrmLetterEditor::selectedRow() const {
    const QList<QTableWidgetItem*> items = Swatches->selectedItems();
    return items.isEmpty() ? -1 : items.first()->row();
}

void TfrmLetterEditor::swatchSelected() {
    const int row = selectedRow();
    if (row < 0)
        return;
    const uint16_t to = newColour(row);
    // Without the blockers, setting red would run channelsChanged while green and blue still held
    // the previous swatch's values, and that mixture would be stored as the new colour.
    const QSignalBlocker a(spnRed), b(spnGreen), c(spnBlue);
    if (!typingWord_) // the user's half-typed text stays as it is
        edtWord->setText(hexWord(to));
    // Five bits a channel, red highest: 0x7C1F gives red 31, green 0 and blue 31.
    spnRed->setValue((to >> 10) & 0x1F);
    spnGreen->setValue((to >> 5) & 0x1F);
    spnBlue->setValue(to & 0x1F);
}

void TfrmLetterEditor::setNewColour(uint16_t colour) {
    const int row = selectedRow();
    if (row < 0)
        return;
    const uint16_t from = palette_.swatches[row].colour;
    // swatches_ holds real changes only; a colour set back to itself is erased, and its row reads
    // as kept again.
    if (colour == from)
        swatches_.erase(from);
    else
        swatches_[from] = colour;
    // The map is updated first, because the row, the fields and the preview all read the new
    // colour from it.
    showSwatchRow(row);
    swatchSelected();
    mappingChanged();
}

std::optional<uint16_t> TfrmLetterEditor::typedWord() const {
    QString text = edtWord->text().trimmed();
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    // A bare "0x" has become empty by now and is refused, as is a value above ColourMask, which is
    // no colour word.
    if (!ok || text.isEmpty() || value > ColourMask)
        return std::nullopt;
    return static_cast<uint16_t>(value);
}

void TfrmLetterEditor::wordEdited() {
    const std::optional<uint16_t> word = typedWord();
    if (!word)
        return; // half typed: nothing changes until it is a word
    // Keeps swatchSelected from rewriting the field under the cursor: after "1f" the text would
    // jump to 0x001f and the next digit would land in the wrong place.
    typingWord_ = true;
    setNewColour(*word);
    typingWord_ = false;
}

void TfrmLetterEditor::wordFinished() {
    // With typingWord_ off, a valid entry is also written back in full, so "1f" now turns into
    // 0x001f.
    if (const std::optional<uint16_t> word = typedWord())
        setNewColour(*word);
    else
        swatchSelected(); // text that is no word gives way to the colour again
}

void TfrmLetterEditor::channelsChanged() {
    // The reverse of the split in swatchSelected: red 31, green 0 and blue 1 make 0x7C01. It needs
    // the spin boxes to stay within 0 to 31, as a larger value would spill into the next channel.
    setNewColour(
        static_cast<uint16_t>(spnRed->value() << 10 | spnGreen->value() << 5 | spnBlue->value()));
}

void TfrmLetterEditor::pickColour() {
    const int row = selectedRow();
    if (row < 0)
        return;
    // The dialog starts from the present replacement, while its title names the colour the font
    // holds.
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
    // The handlers are connected in the constructor and may run before edit() has supplied a
    // document.
    if (!document_ || !usage_)
        return;
    showZeroNote();
    // The sample is drawn from set_ even when the scope is all sets.
    ui->Preview->setSample(document_->sets()[set_].get(), edtSample->text(), document_->codePage(),
                           table(), scope().glyphs);
}

void TfrmLetterEditor::setBackground(const Background& background) {
    ui->Preview->setBackground(background);
}

void TfrmLetterEditor::btnApplyClick() {
    if (!document_)
        return;
    RecolourSummary summary;
    // Uses the same scope and table as the preview, so what was shown is what is applied. accept
    // comes last: if building or making the change throws, the dialog stays open with its
    // settings.
    GlyphChange change = recolourChange(document_->sets(), scope(), table(), summary);
    document_->change(std::move(change), stepText());
    accept();
}

} // namespace glyvern
